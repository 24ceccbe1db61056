/*
 * Draws copies and fills by changing a surface's 32-bit pixels in place, one row at a time.
 * softDrawArea first cuts a draw down to the pixels it may touch, and the other functions write
 * just that area. Where SSE2 is compiled in, the blends take four pixels at a time and leave the
 * end of the row to a scalar loop. Both loops divide and truncate at the same steps, so a pixel's
 * result does not depend on which one handled it. Nothing is kept between calls.
 */
#include "runtime/render/SoftBlend.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace runtime {

namespace {

// x / 255 for 0 <= x <= 65535, truncated as C's division is.
inline std::uint32_t div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The pitch is in bytes and may be larger than four times the width, so rows are stepped through a
// char pointer.
std::uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<char*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}
const std::uint32_t* rowOf(const SDL_Surface* s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(s->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s->pitch);
}

// Works on one pixel, alpha first because the colours are multiplied by it. Half-transparent red
// 0x80FF0000, unmodulated, over opaque black: sa is 128, red 128, keep 127, alpha 128 + 127 = 255,
// giving 0xFF800000. Each division truncates by itself, so merging two of them would change low
// bits.
inline std::uint32_t blendCopyPixel(std::uint32_t sp, std::uint32_t dp, std::uint32_t mr, std::uint32_t mg,
                                    std::uint32_t mb, std::uint32_t ma) {
    // Colour and alpha modulation, then the blend with the alpha premultiplied: at full alpha
    // the premultiplication changes nothing, so it needs no test.
    const std::uint32_t sa = div255((sp >> 24) * ma);
    const std::uint32_t sr = div255(div255(((sp >> 16) & 0xFF) * mr) * sa);
    const std::uint32_t sg = div255(div255(((sp >> 8) & 0xFF) * mg) * sa);
    const std::uint32_t sb = div255(div255((sp & 0xFF) * mb) * sa);
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t dr = sr + div255(keep * ((dp >> 16) & 0xFF));
    const std::uint32_t dg = sg + div255(keep * ((dp >> 8) & 0xFF));
    const std::uint32_t db = sb + div255(keep * (dp & 0xFF));
    const std::uint32_t da = sa + div255(keep * (dp >> 24));
    // No channel spills into its neighbour: each source colour is at most sa and each kept part at
    // most 255 - sa, so the sums stay within 255.
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// Expects the colour already multiplied by its alpha and keep equal to 255 - a; otherwise a sum
// could pass 255 and carry into the next channel.
inline std::uint32_t blendFillPixel(std::uint32_t dp, std::uint32_t keep, std::uint32_t r, std::uint32_t g,
                                    std::uint32_t b, std::uint32_t a) {
    const std::uint32_t dr = div255(keep * ((dp >> 16) & 0xFF)) + r;
    const std::uint32_t dg = div255(keep * ((dp >> 8) & 0xFF)) + g;
    const std::uint32_t db = div255(keep * (dp & 0xFF)) + b;
    const std::uint32_t da = div255(keep * (dp >> 24)) + a;
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

#if defined(__SSE2__)
// The same arithmetic on eight 16-bit lanes (two pixels, channels b g r a each): every product
// of two bytes fits in 16 bits, and so does the division's rounding term.
inline __m128i div255x8(__m128i x) {
    // The largest product, 255 * 255 = 65025, becomes 65025 + 1 + 254 = 65280, still below 65536,
    // and shifts down to 255. The shifts are logical, so lanes above 32767 are not taken as
    // negative.
    const __m128i one = _mm_set1_epi16(1);
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}
// Copies lane 3 of each half, a pixel's alpha, over that pixel's four lanes.
inline __m128i alphaOf(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
#endif

}  // namespace

SDL_Rect softDrawArea(const SDL_Surface* target, const SDL_Rect& dst, const SDL_Rect& viewport, const SDL_Rect* clip) {
    SDL_Rect area{0, 0, 0, 0};
    if (!target) return area;
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect bounds = viewport;
    // A viewport without a size stands for the whole surface.
    if (bounds.w <= 0 || bounds.h <= 0) bounds = whole;
    if (clip) {
        // Moves the clip into surface coordinates: a clip at 5,5 in a viewport at 10,0 starts at
        // 15,5.
        const SDL_Rect shifted{clip->x + viewport.x, clip->y + viewport.y, clip->w, clip->h};
        if (!SDL_IntersectRect(&bounds, &shifted, &bounds)) return area;
    }
    if (!SDL_IntersectRect(&bounds, &whole, &bounds)) return area;
    // On a miss SDL may have written a rectangle of zero or negative size into area, so a plain
    // empty one is returned instead.
    if (!SDL_IntersectRect(&bounds, &dst, &area)) return SDL_Rect{0, 0, 0, 0};
    return area;
}

void softBlendCopy(SDL_Surface* target, const SDL_Rect& area, const SDL_Rect& dst, const SDL_Surface* src,
                   const SDL_Rect& from, SDL_Color mod) {
    // Zero alpha can stop early because the blend would give back every target pixel unchanged.
    if (!target || !src || area.w <= 0 || area.h <= 0 || mod.a == 0) return;
    const std::uint32_t mr = mod.r, mg = mod.g, mb = mod.b, ma = mod.a;
    // What was cut off the left or top of dst is skipped in the source too: with dst.x at -3 and
    // area.x at 0, reading starts 3 texels into from.
    const int sx0 = from.x + (area.x - dst.x), sy0 = from.y + (area.y - dst.y);
    // A source rectangle reaching outside src draws nothing. The target has no such test, so area
    // must come from softDrawArea for this same target.
    if (sx0 < 0 || sy0 < 0 || sx0 + area.w > src->w || sy0 + area.h > src->h) return;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Lanes follow the bytes in memory, blue first, which is how ARGB8888 lies on the
    // little-endian processors that have SSE2.
    const __m128i mod16 = _mm_setr_epi16(mb, mg, mr, ma, mb, mg, mr, ma);
    const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    const __m128i full = _mm_set1_epi16(255);
    const auto blendHalf = [&](__m128i s16, __m128i d16) {
        const __m128i m = div255x8(_mm_mullo_epi16(s16, mod16));
        const __m128i sa = alphaOf(m);
        // Colour lanes times the alpha; the alpha lane times 255 keeps it.
        const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLanes, sa), _mm_and_si128(alphaLanes, full));
        const __m128i pre = div255x8(_mm_mullo_epi16(m, by));
        return _mm_add_epi16(pre, div255x8(_mm_mullo_epi16(_mm_sub_epi16(full, sa), d16)));
    };
#endif
    for (int y = 0; y < area.h; ++y) {
        const std::uint32_t* s = rowOf(src, sy0 + y) + sx0;
        std::uint32_t* d = rowOf(target, area.y + y) + area.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= area.w; x += 4) {
            const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i lo = blendHalf(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
            const __m128i hi = blendHalf(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
            // The lanes are within 255 already, so the saturating pack only narrows them.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
        }
#endif
        // Takes the pixels left over, or the whole row without SSE2: a width of 10 is two rounds
        // of four and then two pixels here.
        for (; x < area.w; ++x) d[x] = blendCopyPixel(s[x], d[x], mr, mg, mb, ma);
    }
}

void softFill(SDL_Surface* target, const SDL_Rect& area, Uint32 pixel) {
    if (!target || area.w <= 0 || area.h <= 0) return;
    for (int y = 0; y < area.h; ++y) std::fill_n(rowOf(target, area.y + y) + area.x, area.w, pixel);
}

void softBlendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color color) {
    if (!target || area.w <= 0 || area.h <= 0 || color.a == 0) return;
    const std::uint32_t a = color.a, keep = 255 - a;
    // The colour's share is the same for every pixel, so it is worked out once. Red 200 at alpha
    // 128 adds 100; over a red of 50, keep 127 leaves 24, and the result is 124.
    const std::uint32_t r = div255(color.r * a), g = div255(color.g * a), b = div255(color.b * a);
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i add16 = _mm_setr_epi16(b, g, r, a, b, g, r, a);
#endif
    for (int y = 0; y < area.h; ++y) {
        std::uint32_t* d = rowOf(target, area.y + y) + area.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= area.w; x += 4) {
            const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i lo = _mm_add_epi16(div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), keep16)), add16);
            const __m128i hi = _mm_add_epi16(div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), keep16)), add16);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < area.w; ++x) d[x] = blendFillPixel(d[x], keep, r, g, b, a);
    }
}

}  // namespace runtime
