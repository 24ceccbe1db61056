#pragma once
// Ordered containers of small ints whose enumeration order every solving technique's
// tie-breaks rest on. Elements sit in numbered slots and enumerate in slot order; a new
// element takes the most recently freed slot (last freed, first reused), otherwise the slot
// after the last one used. A set emptied by removals starts afresh; a map only when cleared.
// Fixed capacity, no heap: values (keys) lie in [0, ValueRange), at most SlotCount at once.
// A set of small values whose slots hold its elements in ascending order (one filled in order
// and then only removed from, as most candidate sets are) enumerates by its bit mask instead
// of visiting slot by slot: the same order.
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace sudoku {

// Thrown by the solvers when their bookkeeping is broken; it abandons the run.
class SolverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <int ValueRange, int SlotCount = ValueRange>
class SlotSet {
    static_assert(ValueRange <= 32767 && SlotCount <= 255 + 1);

public:
    SlotSet() { ResetSlots(); }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    bool Contains(int v) const {
        if constexpr (kHasMask) return v >= 0 && v < ValueRange && ((mask_ >> v) & 1u);
        else return v >= 0 && v < ValueRange && pos_[v] >= 0;
    }
    // Bit v set for each element v (small value ranges only).
    std::uint32_t Mask() const {
        static_assert(kHasMask);
        return mask_;
    }

    // Inserts v; false when it was present.
    bool Add(int v) {
        if (v < 0 || v >= ValueRange) throw SolverError("SlotSet value out of range");
        if (pos_[v] >= 0) return false;
        int slot;
        if (freeTop_ > 0) {
            slot = free_[--freeTop_];
            ascending_ = false;
        } else {
            if (top_ >= SlotCount) throw SolverError("SlotSet full");
            slot = top_++;
            if constexpr (kHasMask) ascending_ = ascending_ && (mask_ >> v) == 0;
        }
        val_[slot] = static_cast<std::int16_t>(v);
        pos_[v] = static_cast<std::int16_t>(slot);
        ++count_;
        if constexpr (kHasMask) mask_ |= 1u << v;
        return true;
    }

    // Removes v; false when it was absent.
    bool Remove(int v) {
        if (!Contains(v)) return false;
        const int slot = pos_[v];
        pos_[v] = -1;
        val_[slot] = -1;
        --count_;
        if constexpr (kHasMask) mask_ &= ~(1u << v);
        if (count_ == 0) {
            top_ = 0;
            freeTop_ = 0;
            ascending_ = true;
        } else {
            free_[freeTop_++] = static_cast<std::uint8_t>(slot);
        }
        return true;
    }

    // The same as Remove(v[0]) ... Remove(v[m - 1]) and then Add(v[0]) ... Add(v[m - 1]):
    // the elements (distinct, all present) take back each other's slots in reverse, so the
    // trial removals of a search cost no slot bookkeeping. Should the removals empty the set,
    // it starts afresh as Remove does and the elements come back in the order given.
    void RemoveAndAddBack(const int* v, int m) {
        if (m >= count_) {
            for (int i = 0; i < m; ++i) Remove(v[i]);
            for (int i = 0; i < m; ++i) Add(v[i]);
            return;
        }
        if (m >= 2) ascending_ = false;
        for (int i = 0, j = m - 1; i < j; ++i, --j) {
            const int si = pos_[v[i]], sj = pos_[v[j]];
            val_[si] = static_cast<std::int16_t>(v[j]);
            val_[sj] = static_cast<std::int16_t>(v[i]);
            pos_[v[i]] = static_cast<std::int16_t>(sj);
            pos_[v[j]] = static_cast<std::int16_t>(si);
        }
    }

    void Clear() {
        for (int s = 0; s < top_; ++s) {
            if (val_[s] >= 0) pos_[val_[s]] = -1;
            val_[s] = -1;
        }
        top_ = 0;
        count_ = 0;
        freeTop_ = 0;
        mask_ = 0;
        ascending_ = true;
    }

    // First element in enumeration order; an empty set is a broken invariant.
    int First() const {
        if (ByMask()) {
            if (mask_ != 0) return std::countr_zero(mask_);
            throw SolverError("HashSet<int> Error");
        }
        for (int s = 0; s < top_; ++s)
            if (val_[s] >= 0) return val_[s];
        throw SolverError("HashSet<int> Error");
    }

    // Inserts the other's elements in its enumeration order.
    template <typename Other>
    void UnionWith(const Other& other) {
        if (count_ == 0 && other.Count() <= SlotCount) {
            // An empty set has no slot history: the elements take slots 0, 1, ... in order.
            other.ForEach([this](int v) {
                if (v < 0 || v >= ValueRange) throw SolverError("SlotSet value out of range");
                val_[top_] = static_cast<std::int16_t>(v);
                pos_[v] = top_++;
                if constexpr (kHasMask) {
                    ascending_ = ascending_ && (mask_ >> v) == 0;
                    mask_ |= 1u << v;
                }
            });
            count_ = top_;
            return;
        }
        other.ForEach([this](int v) { Add(v); });
    }
    // Removes, in slot order, every element the other lacks.
    template <typename Other>
    void IntersectWith(const Other& other) {
        for (int s = 0; s < top_ && count_ > 0; ++s) {
            const int v = val_[s];
            if (v >= 0 && !other.Contains(v)) Remove(v);
        }
    }
    // Removes the other's elements in its enumeration order.
    template <typename Other>
    void ExceptWith(const Other& other) {
        other.ForEach([this](int v) { Remove(v); });
    }

    // Makes this an exact copy, slots included.
    template <int R2, int S2>
    void CopyFrom(const SlotSet<R2, S2>& other) {
        Clear();
        other.ForEachSlot([this](int slot, int v) {
            val_[slot] = static_cast<std::int16_t>(v);
            pos_[v] = static_cast<std::int16_t>(slot);
        });
        top_ = other.top_;
        count_ = other.count_;
        freeTop_ = other.freeTop_;
        if constexpr (kHasMask) {
            mask_ = 0;
            ascending_ = true;
            other.ForEach([this](int v) {
                ascending_ = ascending_ && (mask_ >> v) == 0;
                mask_ |= 1u << v;
            });
        }
        for (int i = 0; i < freeTop_; ++i) free_[i] = other.free_[i];
    }

    // Visits the elements in enumeration order. The callback must not change the set.
    template <typename F>
    void ForEach(F&& f) const {
        if (ByMask()) {
            for (std::uint32_t m = mask_; m != 0; m &= m - 1) f(std::countr_zero(m));
            return;
        }
        for (int s = 0; s < top_; ++s)
            if (val_[s] >= 0) f(static_cast<int>(val_[s]));
    }
    // Visits elements in order until f returns true; answers whether it did.
    template <typename F>
    bool Any(F&& f) const {
        if (ByMask()) {
            for (std::uint32_t m = mask_; m != 0; m &= m - 1)
                if (f(std::countr_zero(m))) return true;
            return false;
        }
        for (int s = 0; s < top_; ++s)
            if (val_[s] >= 0 && f(static_cast<int>(val_[s]))) return true;
        return false;
    }

    // Elements in enumeration order, into out (room for Count()); returns the count.
    int ToArray(int* out) const {
        int n = 0;
        if (ByMask()) {
            for (std::uint32_t m = mask_; m != 0; m &= m - 1) out[n++] = std::countr_zero(m);
            return n;
        }
        for (int s = 0; s < top_; ++s)
            if (val_[s] >= 0) out[n++] = val_[s];
        return n;
    }

    template <typename F>
    void ForEachSlot(F&& f) const {
        for (int s = 0; s < top_; ++s)
            if (val_[s] >= 0) f(s, static_cast<int>(val_[s]));
    }

    // Same elements, whatever the order.
    template <typename Other>
    bool SameElements(const Other& other) const {
        if (Count() != other.Count()) return false;
        return !Any([&](int v) { return !other.Contains(v); });
    }

private:
    template <int, int>
    friend class SlotSet;

    void ResetSlots() {
        for (int v = 0; v < ValueRange; ++v) pos_[v] = -1;
        for (int s = 0; s < SlotCount; ++s) val_[s] = -1;
        top_ = 0;
        count_ = 0;
        freeTop_ = 0;
        mask_ = 0;
        ascending_ = true;
    }

    static constexpr bool kHasMask = ValueRange <= 32;
    bool ByMask() const {
        if constexpr (kHasMask) return ascending_;
        else return false;
    }
    std::uint32_t mask_ = 0;
    // The slots hold the elements in ascending order (small value ranges only).
    bool ascending_ = true;

    std::int16_t val_[SlotCount];   // value in each slot, -1 when free
    std::int16_t pos_[ValueRange];  // slot of each value, -1 when absent
    std::uint8_t free_[SlotCount];  // freed slots, last freed on top
    std::int16_t top_ = 0;          // slots ever used since the last fresh start
    std::int16_t count_ = 0;
    std::int16_t freeTop_ = 0;
};

// Map from small int keys to ints with the same slot rules, except that removing the last
// entry keeps the freed slots: only Clear starts it afresh.
template <int KeyRange, int SlotCount = KeyRange>
class SlotMap {
public:
    SlotMap() { Clear(); }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    bool ContainsKey(int k) const { return k >= 0 && k < KeyRange && pos_[k] >= 0; }
    int Get(int k) const {
        if (!ContainsKey(k)) throw SolverError("SlotMap key missing");
        return value_[pos_[k]];
    }
    bool TryGet(int k, int& out) const {
        if (!ContainsKey(k)) return false;
        out = value_[pos_[k]];
        return true;
    }

    // Adds a new key; an existing key is a broken invariant.
    void Add(int k, int v) {
        if (k < 0 || k >= KeyRange) throw SolverError("SlotMap key out of range");
        if (pos_[k] >= 0) throw SolverError("SlotMap key already present");
        int slot;
        if (freeTop_ > 0) {
            slot = free_[--freeTop_];
        } else {
            if (top_ >= SlotCount) throw SolverError("SlotMap full");
            slot = top_++;
        }
        key_[slot] = static_cast<std::int16_t>(k);
        value_[slot] = v;
        pos_[k] = static_cast<std::int16_t>(slot);
        ++count_;
    }
    // Sets the value of a present key in place (its slot does not move).
    void Set(int k, int v) {
        if (!ContainsKey(k)) throw SolverError("SlotMap key missing");
        value_[pos_[k]] = v;
    }
    bool Remove(int k) {
        if (!ContainsKey(k)) return false;
        const int slot = pos_[k];
        pos_[k] = -1;
        key_[slot] = -1;
        --count_;
        free_[freeTop_++] = static_cast<std::uint8_t>(slot);
        return true;
    }
    void Clear() {
        for (int k = 0; k < KeyRange; ++k) pos_[k] = -1;
        for (int s = 0; s < SlotCount; ++s) key_[s] = -1;
        top_ = 0;
        count_ = 0;
        freeTop_ = 0;
    }

    // Visits (key, value) in enumeration order.
    template <typename F>
    void ForEach(F&& f) const {
        for (int s = 0; s < top_; ++s)
            if (key_[s] >= 0) f(static_cast<int>(key_[s]), value_[s]);
    }
    // First entry in enumeration order; false when empty.
    bool First(int& key, int& value) const {
        for (int s = 0; s < top_; ++s)
            if (key_[s] >= 0) {
                key = key_[s];
                value = value_[s];
                return true;
            }
        return false;
    }

private:
    std::int16_t key_[SlotCount];
    int value_[SlotCount];
    std::int16_t pos_[KeyRange];
    std::uint8_t free_[SlotCount];
    std::int16_t top_ = 0;
    std::int16_t count_ = 0;
    std::int16_t freeTop_ = 0;
};

// The sizes the solvers use: digits 1..16 (and small unit numbers), cell indices 0..255.
using DigitSet = SlotSet<17, 17>;
using CellSet = SlotSet<256, 256>;
using UnitCellSet = SlotSet<256, 16>;  // the empty cells of one row, column or box
using DigitMap = SlotMap<17, 17>;

}  // namespace sudoku
