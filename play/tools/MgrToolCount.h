#pragma once
// The counted tools: fast-pencil uses and hints. Universal hints carry over between games and
// are spent first; the game's special hint comes back with each new or restarted game. Counts
// live in the key/value store and are written at every change; VIP players spend nothing.
#include <functional>

#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

class MgrToolCount : public SingletonHolder<MgrToolCount> {
public:
    static constexpr const char* TypeName = "MgrToolCount";
    static constexpr const char* AUTO_PENCIL_COUNT_KEY = "AUTO_PENCIL_COUNT_KEY";
    static constexpr const char* NORMAL_HINT_COUNT_KEY = "NORMAL_HINT_COUNT_KEY";
    static constexpr int DEFAULT_AUTO_PENCIL = 0;
    static constexpr int HINT_UNIVERSAL_DEFAULT_COUNT = 2;
    // A new or restarted game's own hints.
    static constexpr int HINT_SPECIAL_DEFAULT_COUNT = 1;

    runtime::MulticastEvent<int> OnAutoPencilChanged;
    // With the total: universal plus special.
    runtime::MulticastEvent<int> OnTotalHintChanged;
    runtime::MulticastEvent<int> OnSpecialHintChanged;

    void Init(std::function<void()> callback) override;

    int AutoPencilCount() const { return autoPencilCount; }
    void AutoPencilCount(int n);
    int UniversalHintCount() const { return hintCount_universal; }
    void UniversalHintCount(int n);
    int SpecialHintCount() const { return hintCount_special; }
    void SpecialHintCount(int n);
    // The game's own hints, from its saved record's count, when a game becomes current or starts over.
    void LoadSpecialHints(int recordHintCount) { SpecialHintCount(recordHintCount); }
    int TotalHintCount() const { return hintCount_universal + hintCount_special; }
    bool CountHint = true;

    void UseHint();
    void UseAutoPencil();
    // Onto the stored counts, also when nothing has read them yet this run.
    void AddAutoPencils(int n);
    void AddHints(int n);
    // Added and stored at once with no change event: what shows the counts learns of them when
    // it next reads them.
    void AddHintsQuietly(int n);
    void AddAutoPencilsQuietly(int n);
    bool CanUseHint() const;
    bool CanUseAutoPencil() const;

private:
    friend class SingletonHolder<MgrToolCount>;
    MgrToolCount() = default;
    void EnsureLoaded();

    int autoPencilCount = DEFAULT_AUTO_PENCIL;
    int hintCount_universal = HINT_UNIVERSAL_DEFAULT_COUNT;
    int hintCount_special = HINT_SPECIAL_DEFAULT_COUNT;
    bool loaded_ = false;
};

}  // namespace sudoku
