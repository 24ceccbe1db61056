#pragma once
// The rows of the store: the VIP row that opens the VIP offer, the free row that pays coins for
// a watched rewarded video, and one row per coin pack, bought through the purchase manager.
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Handle.h"

namespace runtime {
class Text;
}

namespace sudoku {

class CtrStoreItem : public runtime::Component {
public:
    // Taps on the row's button go to OnButtonClick.
    virtual void Init();
    virtual void OnButtonClick(runtime::GameObject* clicked) = 0;
    virtual void Dispose() {}

    runtime::Handle<runtime::GameObject> Btn;

protected:
    // The child that takes the taps.
    virtual const char* ButtonPath() const { return "Btn"; }
    runtime::Text* TextAt(const char* path) const;
};

class CtrStoreItemVIP : public CtrStoreItem {
public:
    void OnButtonClick(runtime::GameObject* clicked) override;
};

class CtrStoreItemFree : public CtrStoreItem {
public:
    static constexpr const char* VIDEO_PLACEMENT = "VSF";
    void Init() override;
    void OnButtonClick(runtime::GameObject* clicked) override;
    void UpdateUI();

    runtime::Handle<runtime::Text> itemText;
    int itemNum = 0;
};

class CtrStoreItemPurchase : public CtrStoreItem {
public:
    void Init() override;
    void OnButtonClick(runtime::GameObject* clicked) override;
    void Dispose() override;
    void UpdateUI();
    void SetProductId(const std::string& id) { productId = id; }
    void OnPurchaseFinished(std::string id);

    // Whether a live row pays for this product when its purchase finishes.
    static bool Grants(const std::string& id);

    runtime::Handle<runtime::Text> itemText, costText, discountText;
    runtime::Handle<runtime::GameObject> discountTr;
    int Index = 0;
    int itemNum = 0;
    std::string price;
    float pricef = 0.0f;
    bool isDiscount = false;
    int discount = 0;
    std::string productId;

protected:
    const char* ButtonPath() const override { return "Price"; }
    void onDestroy() override { Dispose(); }

private:
    bool listening_ = false;
};

}  // namespace sudoku
