#pragma once
// Coins, the game's only currency. The counted item keeps the total, writes it to the key/value
// store on every change and tells the coin bars what to show. Coins granted with an animation
// go into the total at once (so they are saved) and into a cache the bars do not show yet; the
// flight takes them out of the cache when it arrives and refreshes the bars.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "common/PlainSingleton.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

enum class PropType : std::int32_t { Coin = 0 };

class PropItem {
public:
    static constexpr const char* SAVE_KEY_PREFIX = "PROP_SAVE_KEY";

    PropItem(std::int32_t defaultCount, PropType type, const std::string& keySuffix);

    std::int32_t GetShownCount() const { return ItemCount - cache; }
    void AddWithCache(std::int32_t n);
    void Add(std::int32_t n);
    bool Spend(std::int32_t n);
    void UseCache(std::int32_t n);
    void ForceUpdate();

    std::int32_t itemCount() const { return ItemCount; }
    std::int32_t Cache() const { return cache; }
    const std::string SAVE_KEY;
    const std::int32_t DEFAULT_COUNT;
    const PropType type;

    // The count the bars must show now.
    runtime::MulticastEvent<std::int32_t> OnForceUpdateItemCount;
    // The new total after every change.
    runtime::MulticastEvent<std::int32_t> OnChanged;

private:
    void Init();
    void Save(std::int32_t);

    std::int32_t ItemCount = 0;
    std::int32_t cache = 0;
};

class MgrProp : public PlainSingleton<MgrProp> {
public:
    PropItem& GetItem(PropType type);
    std::int32_t GetCount(PropType type) { return GetItem(type).itemCount(); }
    std::int32_t GetCoin() { return GetCount(PropType::Coin); }
    std::int32_t GetShownCount(PropType type) { return GetItem(type).GetShownCount(); }
    void AddWithCache(PropType type, std::int32_t n) { GetItem(type).AddWithCache(n); }
    bool Spend(PropType type, std::int32_t n) { return GetItem(type).Spend(n); }
    void UseCache(PropType type, std::int32_t n) { GetItem(type).UseCache(n); }

protected:
    void Init() override;

private:
    friend class PlainSingleton<MgrProp>;
    MgrProp() = default;
    std::map<PropType, std::unique_ptr<PropItem>> dic;
};

}  // namespace sudoku
