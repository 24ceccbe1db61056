#pragma once
// Which of each garden's three gift boxes have been opened, saved as JSON under "GardenGiftKey".
#include <array>
#include <functional>
#include <vector>

#include "play/common/SingletonHolder.h"

namespace sudoku {

struct GardenGiftItem {
    int gardenID = 0;
    bool gift1 = false, gift2 = false, gift3 = false;
};

struct GardenGiftEntity {
    std::vector<GardenGiftItem> gardenGifts;
};

class MgrGardenGift : public SingletonHolder<MgrGardenGift> {
public:
    static constexpr const char* TypeName = "MgrGardenGift";
    static constexpr const char* Key = "GardenGiftKey";

    GardenGiftEntity data;

    void Load();
    std::array<bool, 3> GetFlags(int gardenId);
    bool IsOpened(int gardenId, int box);
    void MarkOpened(int gardenId, int box);
    void Save();

private:
    friend class SingletonHolder<MgrGardenGift>;
    MgrGardenGift() = default;
};

}  // namespace sudoku
