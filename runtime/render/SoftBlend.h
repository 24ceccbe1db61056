#pragma once
// Blending straight into an ARGB8888 picture for the two draws SDL's software renderer does
// slowly: a tinted or faded picture copied pixel for pixel, and a translucent rectangle. They
// give SDL's own results bit for bit (its blend-mode arithmetic, truncating divisions by 255),
// so a picture drawn either way is the same; SDL's general-purpose loop for a tinted copy
// costs about 35 ns a pixel, a full-screen background 18 ms.
#include <SDL.h>

namespace runtime {

// The area a draw at `dst` lands on: inside the picture, the viewport and, when set, the clip
// (given relative to the viewport, as SDL takes it). Empty when nothing is drawn.
SDL_Rect softDrawArea(const SDL_Surface* target, const SDL_Rect& dst, const SDL_Rect& viewport, const SDL_Rect* clip);

// Blends src's rectangle `from` (same size as `dst`) onto `target` at `dst` (picture
// coordinates), each texel's colour multiplied by `mod`'s colour and its alpha by mod's alpha,
// limited to `area` (from softDrawArea). Both surfaces are ARGB8888.
void softBlendCopy(SDL_Surface* target, const SDL_Rect& area, const SDL_Rect& dst, const SDL_Surface* src,
                   const SDL_Rect& from, SDL_Color mod);

// Sets every pixel of `area` to the (already mapped) pixel value, with ordinary stores: SDL's
// own fill writes past the cache, and the blends that follow then read the pixels back from
// memory.
void softFill(SDL_Surface* target, const SDL_Rect& area, Uint32 pixel);

// Blends the colour over `area` of the ARGB8888 target, as a blended rectangle fill does.
void softBlendFill(SDL_Surface* target, const SDL_Rect& area, SDL_Color color);

}  // namespace runtime
