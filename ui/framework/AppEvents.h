#pragma once
// Application-wide events: the life of the application (start, background, foreground, quit,
// day change), ad availability, the home page's entry and the opening of every panel.
// Game events by id go through the message centre instead.
#include "runtime/event/MulticastEvent.h"

namespace runtime {
class GameObject;
}

namespace sudoku {

struct AppEvents {
    using Event = runtime::MulticastEvent<>;

    static inline Event ADVRunOutOf;
    static inline Event ADVLoaded;
    static inline Event IADVRunOutOf;
    static inline Event IADVLoaded;
    static inline Event GameStart;
    static inline Event GameExit;
    static inline Event GameQuit;
    static inline Event BeforeGameEnter;
    static inline Event GameEnter;
    // Number of recorded moves, raised at every positive multiple of 3.
    static inline runtime::MulticastEvent<int> KeyStepReach;
    // Kept for listeners that may subscribe; nothing in the game raises them.
    static inline runtime::MulticastEvent<int, long long, float> LoadingResFromServer;
    static inline runtime::MulticastEvent<int> MoneyChange;
    static inline runtime::MulticastEvent<int> ExpChange;
    static inline runtime::MulticastEvent<int> SwitchBagItem;
    static inline Event ChangeAllCards;
    static inline Event CrossDay;
    static inline runtime::MulticastEvent<runtime::GameObject*> OpenPopOrSlide;
    static inline runtime::MulticastEvent<int> UnlockNewBagItem;
    static inline Event FlyBagItemComplete;
    static inline Event SwitchLanguage;
    static inline Event OnColdBoot;
    static inline Event OnEnterHomePage;
    static inline Event OnEnterHomePageAni;

    // Drops every listener; a fresh game (or a test) starts from no listeners.
    static void ClearAll() {
        for (Event* e : {&ADVRunOutOf, &ADVLoaded, &IADVRunOutOf, &IADVLoaded, &GameStart, &GameExit, &GameQuit,
                         &BeforeGameEnter, &GameEnter, &ChangeAllCards, &CrossDay, &FlyBagItemComplete,
                         &SwitchLanguage, &OnColdBoot, &OnEnterHomePage, &OnEnterHomePageAni})
            e->clear();
        KeyStepReach.clear();
        LoadingResFromServer.clear();
        MoneyChange.clear();
        ExpChange.clear();
        SwitchBagItem.clear();
        OpenPopOrSlide.clear();
        UnlockNewBagItem.clear();
    }
};

}  // namespace sudoku
