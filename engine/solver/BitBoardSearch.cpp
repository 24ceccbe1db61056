/*
 * Prepares the lookup tables for the bit-board search and runs that search on SSE2 or AVX2
 * registers. The search kernel is a text include compiled twice, in the namespaces sse2 and avx2,
 * each time against a local Vec type and the same set of small operations. Search picks one of the
 * two by Unit, and a caller asks Available first. Tables are only read during a search, while Run
 * carries its limits in and its results out.
 */
#include "engine/solver/BitBoardSearch.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SUDOKU_BITBOARD_X86 1
#endif

namespace sudoku::bitboard {

// Lanes and index arrays have 16 entries, so the side length may be at most 16; cell numbers then
// reach 255 and still fit a byte.
Tables::Tables(const BoardGeometry& g) : n(g.N), cells(g.N * g.N), cell(static_cast<std::size_t>(g.N * g.N)) {
    for (int u = 0; u < 16; ++u) valid.v[u] = u < n ? 0xFFFF : 0;
    for (auto& kind : unitCell)
        for (auto& unit : kind)
            for (auto& k : unit) k = 0;
    // Finds a cell's unit and its position in that unit, for kind 0 rows, 1 columns, 2 boxes. On
    // the 6x6 board cell 22 is row 3, column 4, which gives box 4 / 3 + (3 / 2) * 2 = 3 and
    // position 1 * 3 + 1 = 4.
    auto place = [&](int k, int& unit, int& pos, int kind) {
        const int r = k / n, c = k % n;
        if (kind == 0) unit = r, pos = c;
        else if (kind == 1) unit = c, pos = r;
        else unit = c / g.COL_SQUARE + (r / g.ROW_SQUARE) * g.ROW_SQUARE, pos = (r % g.ROW_SQUARE) * g.COL_SQUARE + c % g.COL_SQUARE;
    };
    for (int k = 0; k < cells; ++k) {
        Cell& ck = cell[static_cast<std::size_t>(k)];
        for (int kind = 0; kind < 3; ++kind) {
            int unit = 0, pos = 0;
            place(k, unit, pos, kind);
            ck.unit[kind] = static_cast<std::uint8_t>(unit);
            ck.pos[kind] = static_cast<std::uint8_t>(pos);
            unitCell[kind][unit][pos] = static_cast<std::uint8_t>(k);
        }
    }
    // Needs a second pass, since it reads the units and positions of all cells filled in above.
    for (int k = 0; k < cells; ++k) {
        Cell& ck = cell[static_cast<std::size_t>(k)];
        for (int kind = 0; kind < 3; ++kind) {
            ck.peers[kind] = Lanes{};
        }
        for (int p = 0; p < cells; ++p) {
            const Cell& cp = cell[static_cast<std::size_t>(p)];
            const bool peer = cp.unit[0] == ck.unit[0] || cp.unit[1] == ck.unit[1] || cp.unit[2] == ck.unit[2];
            if (!peer) continue;
            // Each peer is marked in all three kinds, whichever unit it shares. For cell 0 of a
            // 9x9 board the row lanes become 0x1FF for row 0, 0x7 for rows 1 and 2, and 0x1 for
            // rows 3 to 8: 21 cells, itself included.
            for (int kind = 0; kind < 3; ++kind)
                ck.peers[kind].v[cp.unit[kind]] = static_cast<std::uint16_t>(ck.peers[kind].v[cp.unit[kind]] | (1u << cp.pos[kind]));
        }
    }
}

// Writes through run.solution unchecked, so it must not be null. Cells absent from the trail stay
// 0.
void RecordSolution(Run& run) {
    run.solution->assign(static_cast<std::size_t>(run.tables->cells), 0);
    for (int i = 0; i < run.trailTop; ++i) (*run.solution)[run.trailCell[i]] = run.trailDigit[i];
}

// Needs run.rng to be set. It draws through std::shuffle as the plain search does, so equal digit
// lists use up the generator equally.
void ShuffleDigits(Run& run, int* digits, int count) {
    std::shuffle(digits, digits + count, *run.rng);
}

#ifdef SUDOKU_BITBOARD_X86

// Every x86-64 processor has SSE2: the 16 lanes take two registers.
namespace sse2 {
namespace {

struct Vec {
    __m128i lo, hi;
};
// Aligned loads need addresses on 16-byte boundaries, which the alignment of Lanes guarantees.
inline Vec Load(const Lanes& l) {
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(l.v)), _mm_load_si128(reinterpret_cast<const __m128i*>(l.v + 8))};
}
inline void Store(Lanes& l, Vec v) {
    _mm_store_si128(reinterpret_cast<__m128i*>(l.v), v.lo);
    _mm_store_si128(reinterpret_cast<__m128i*>(l.v + 8), v.hi);
}
inline Vec Zero() { return {_mm_setzero_si128(), _mm_setzero_si128()}; }
inline Vec And(Vec a, Vec b) { return {_mm_and_si128(a.lo, b.lo), _mm_and_si128(a.hi, b.hi)}; }
inline Vec Or(Vec a, Vec b) { return {_mm_or_si128(a.lo, b.lo), _mm_or_si128(a.hi, b.hi)}; }
// Complements the first operand, not the second: the result is ~a & b.
inline Vec AndNot(Vec a, Vec b) { return {_mm_andnot_si128(a.lo, b.lo), _mm_andnot_si128(a.hi, b.hi)}; }
inline Vec Set16(std::uint16_t x) {
    const __m128i v = _mm_set1_epi16(static_cast<short>(x));
    return {v, v};
}
inline Vec Sub16(Vec a, Vec b) { return {_mm_sub_epi16(a.lo, b.lo), _mm_sub_epi16(a.hi, b.hi)}; }
inline Vec Eq16(Vec a, Vec b) { return {_mm_cmpeq_epi16(a.lo, b.lo), _mm_cmpeq_epi16(a.hi, b.hi)}; }
inline bool AnyBits(Vec v) {
    // Zero bytes compare as 0xFF, so a mask of 0xFFFF means that no bit is set in either half.
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v.lo, v.hi), _mm_setzero_si128())) != 0xFFFF;
}
// Meant for lanes that are all ones or all zeros, such as those from Eq16. The byte mask has two
// bits per lane and the even one is kept, so lane u shows at bit 2u: lane 3 gives bit 6.
inline std::uint32_t LaneBits(Vec v) {
    const std::uint32_t bits = static_cast<std::uint32_t>(_mm_movemask_epi8(v.lo)) |
                               (static_cast<std::uint32_t>(_mm_movemask_epi8(v.hi)) << 16);
    return bits & 0x55555555u;
}

#include "engine/solver/BitBoardKernel.inl"

}  // namespace

bool Run16(Run& run, const int* grid) { return Start(run, grid); }

}  // namespace sse2

// AVX2 code is built for that instruction set alone and only entered after the processor
// has been asked; the rest of the program stays plain x86-64.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace avx2 {
namespace {

// One register holds all 16 lanes, in the same lane order as the two-register form, so the kernel
// works with either. Loads and stores need the 32-byte alignment of Lanes.
struct Vec {
    __m256i v;
};
inline Vec Load(const Lanes& l) { return {_mm256_load_si256(reinterpret_cast<const __m256i*>(l.v))}; }
inline void Store(Lanes& l, Vec v) { _mm256_store_si256(reinterpret_cast<__m256i*>(l.v), v.v); }
inline Vec Zero() { return {_mm256_setzero_si256()}; }
inline Vec And(Vec a, Vec b) { return {_mm256_and_si256(a.v, b.v)}; }
inline Vec Or(Vec a, Vec b) { return {_mm256_or_si256(a.v, b.v)}; }
inline Vec AndNot(Vec a, Vec b) { return {_mm256_andnot_si256(a.v, b.v)}; }
inline Vec Set16(std::uint16_t x) { return {_mm256_set1_epi16(static_cast<short>(x))}; }
inline Vec Sub16(Vec a, Vec b) { return {_mm256_sub_epi16(a.v, b.v)}; }
inline Vec Eq16(Vec a, Vec b) { return {_mm256_cmpeq_epi16(a.v, b.v)}; }
inline bool AnyBits(Vec v) { return !_mm256_testz_si256(v.v, v.v); }
inline std::uint32_t LaneBits(Vec v) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(v.v)) & 0x55555555u; }

#include "engine/solver/BitBoardKernel.inl"

}  // namespace

bool Run16(Run& run, const int* grid) { return Start(run, grid); }

}  // namespace avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool Available(Unit unit) {
    if (unit == Unit::Sse2) return true;
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

// Does not ask the processor itself: Unit::Avx2 may be passed only after Available has returned
// true for it.
bool Search(Unit unit, Run& run, const int* grid) {
    return unit == Unit::Avx2 ? avx2::Run16(run, grid) : sse2::Run16(run, grid);
}

#else

// On other processors neither unit is offered, which leaves BruteForceSolver on its plain path.
bool Available(Unit) { return false; }
bool Search(Unit, Run&, const int*) { return false; }

#endif

}  // namespace sudoku::bitboard
