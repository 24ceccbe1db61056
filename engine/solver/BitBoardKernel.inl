// The bit-board search, written once over a 16-lane vector of 16-bit lanes. The including
// file defines Vec and its operations (Load, Store, Zero, And, Or, AndNot = ~a & b, Set16,
// Sub16, Eq16, AnyBits, LaneBits = one bit per lane at bit 2 x lane) in its own namespace,
// under the instruction set it is built for, and includes this file there.

// A placed cell keeps its bits in the other digits' planes; the open masks hide them, so a
// placement touches one plane per kind.
inline void Place(Run& run, State& s, int k, int d) {
    const Tables::Cell& c = run.tables->cell[static_cast<std::size_t>(k)];
    for (int kind = 0; kind < 3; ++kind) {
        Lanes& plane = s.plane[d][kind];
        Store(plane, AndNot(Load(c.peers[kind]), Load(plane)));
        std::uint16_t& used = s.used[kind].v[c.unit[kind]];
        used = static_cast<std::uint16_t>(used | (1u << d));
        std::uint16_t& open = s.open[kind].v[c.unit[kind]];
        open = static_cast<std::uint16_t>(open & ~(1u << c.pos[kind]));
    }
    --s.empty;
    run.trailCell[run.trailTop] = static_cast<std::uint8_t>(k);
    run.trailDigit[run.trailTop] = static_cast<std::uint8_t>(d + 1);
    ++run.trailTop;
}

inline bool IsCandidate(const Run& run, const State& s, int k, int d) {
    const Tables::Cell& c = run.tables->cell[static_cast<std::size_t>(k)];
    return ((s.plane[d][0].v[c.unit[0]] & s.open[0].v[c.unit[0]]) >> c.pos[0]) & 1u;
}

// Places every cell with one candidate left. -1 on a cell without candidates, else the
// number placed.
inline int NakedSingles(Run& run, State& s) {
    const Tables& t = *run.tables;
    const int n = t.n;
    Vec once = Zero(), twice = Zero();
    for (int e = 0; e < n; ++e) {
        const Vec x = Load(s.plane[e][0]);
        twice = Or(twice, And(once, x));
        once = Or(once, x);
    }
    const Vec open = Load(s.open[0]);
    if (AnyBits(AndNot(once, open))) return -1;
    const Vec single = And(AndNot(twice, once), open);
    if (!AnyBits(single)) return 0;
    int placed = 0;
    for (int e = 0; e < n; ++e) {
        const Vec hits = And(Load(s.plane[e][0]), single);
        if (!AnyBits(hits)) continue;
        Lanes rows;
        Store(rows, hits);
        for (std::uint32_t lanes = ~LaneBits(Eq16(hits, Zero())) & 0x55555555u; lanes; lanes &= lanes - 1) {
            const int r = __builtin_ctz(lanes) >> 1;
            for (std::uint32_t cols = rows.v[r]; cols; cols &= cols - 1) {
                const int k = t.unitCell[0][r][__builtin_ctz(cols)];
                // An earlier placement of this pass may have taken the last candidate; the
                // next pass finds that cell empty-handed.
                if (IsCandidate(run, s, k, e)) {
                    Place(run, s, k, e);
                    ++placed;
                }
            }
        }
    }
    return placed;
}

// Places every digit with one cell left in some unit of this kind. -1 on a unit where a
// missing digit has no cell, else the number placed.
inline int HiddenSingles(Run& run, State& s, int kind) {
    const Tables& t = *run.tables;
    const int n = t.n;
    const Vec valid = Load(t.valid);
    const Vec one = Set16(1);
    int placed = 0;
    for (int e = 0; e < n; ++e) {
        const Vec x = And(Load(s.plane[e][kind]), Load(s.open[kind]));
        const Vec none = Eq16(x, Zero());
        const Vec missing = And(Eq16(And(Load(s.used[kind]), Set16(static_cast<std::uint16_t>(1u << e))), Zero()), valid);
        if (AnyBits(And(none, missing))) return -1;
        const Vec single = AndNot(none, Eq16(And(x, Sub16(x, one)), Zero()));
        std::uint32_t lanes = LaneBits(single);
        if (!lanes) continue;
        Lanes where;
        Store(where, x);
        for (; lanes; lanes &= lanes - 1) {
            const int u = __builtin_ctz(lanes) >> 1;
            const int k = t.unitCell[kind][u][__builtin_ctz(where.v[u])];
            if (IsCandidate(run, s, k, e)) {
                Place(run, s, k, e);
                ++placed;
            }
        }
    }
    return placed;
}

// Singles until none is left; false on a contradiction.
inline bool Propagate(Run& run, State& s) {
    for (;;) {
        const int naked = NakedSingles(run, s);
        if (naked < 0) return false;
        if (s.empty == 0) return true;
        if (naked > 0) continue;
        int hidden = 0;
        for (int kind = 0; kind < 3; ++kind) {
            const int got = HiddenSingles(run, s, kind);
            if (got < 0) return false;
            hidden += got;
        }
        if (hidden == 0) return true;
    }
}

// The plain search's branch cell: the first empty cell in row order with two candidates,
// else the first with the fewest.
inline int BranchCell(const Run& run, const State& s, std::uint32_t& candidates) {
    const Tables& t = *run.tables;
    const int n = t.n;
    Vec once = Zero(), twice = Zero(), more = Zero();
    for (int e = 0; e < n; ++e) {
        const Vec x = Load(s.plane[e][0]);
        more = Or(more, And(twice, x));
        twice = Or(twice, And(once, x));
        once = Or(once, x);
    }
    const Vec two = And(AndNot(more, twice), Load(s.open[0]));
    int best = -1, bestCount = 99;
    if (const std::uint32_t lanes = ~LaneBits(Eq16(two, Zero())) & 0x55555555u) {
        Lanes pairs;
        Store(pairs, two);
        const int r = __builtin_ctz(lanes) >> 1;
        best = t.unitCell[0][r][__builtin_ctz(pairs.v[r])];
    }
    if (best < 0) {
        for (int r = 0; r < n; ++r) {
            for (std::uint32_t cols = s.open[0].v[r]; cols; cols &= cols - 1) {
                const int c = __builtin_ctz(cols);
                int count = 0;
                for (int e = 0; e < n; ++e) count += (s.plane[e][0].v[r] >> c) & 1u;
                if (count < bestCount) {
                    bestCount = count;
                    best = t.unitCell[0][r][c];
                }
            }
        }
    }
    candidates = 0;
    for (int e = 0; e < n; ++e)
        if (IsCandidate(run, s, best, e)) candidates |= 1u << e;
    return best;
}

// Digits past n have no planes worth copying.
inline void CopyState(const Run& run, State& to, const State& from) {
    std::memcpy(static_cast<void*>(&to), &from, offsetof(State, plane) + sizeof(Lanes) * 3 * static_cast<std::size_t>(run.tables->n));
}

inline void SearchNode(Run& run, State& s) {
    if (run.nodeBudget == 0) return;
    if (run.nodeBudget > 0) --run.nodeBudget;
    if (!Propagate(run, s)) return;
    if (s.empty == 0) {
        if (run.found == 0 && run.solution) RecordSolution(run);
        ++run.found;
        return;
    }
    std::uint32_t candidates = 0;
    const int best = BranchCell(run, s, candidates);
    int digits[16];
    int nd = 0;
    for (std::uint32_t m = candidates; m; m &= m - 1) digits[nd++] = __builtin_ctz(m) + 1;
    if (run.rng) ShuffleDigits(run, digits, nd);
    const int top = run.trailTop;
    for (int i = 0; i < nd && run.found < run.limit; ++i) {
        run.trailTop = top;
        State next;
        CopyState(run, next, s);
        Place(run, next, best, digits[i] - 1);
        SearchNode(run, next);
        if (run.nodeBudget == 0) return;
    }
}

inline bool Start(Run& run, const int* grid) {
    const Tables& t = *run.tables;
    State s;
    const Vec fresh = And(Load(t.valid), Set16(static_cast<std::uint16_t>((1u << t.n) - 1u)));
    for (int kind = 0; kind < 3; ++kind) {
        for (int e = 0; e < t.n; ++e) Store(s.plane[e][kind], fresh);
        Store(s.used[kind], Zero());
        Store(s.open[kind], fresh);
    }
    s.empty = t.cells;
    run.trailTop = 0;
    run.found = 0;
    if (grid) {
        for (int k = 0; k < t.cells; ++k) {
            const int d = grid[k];
            if (d == 0) continue;
            if (d < 0 || d > t.n || !IsCandidate(run, s, k, d - 1)) return false;
            Place(run, s, k, d - 1);
        }
    }
    SearchNode(run, s);
    return true;
}
