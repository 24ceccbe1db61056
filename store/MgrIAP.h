#pragma once
// The purchase manager the game uses: product lists, whether purchases are ready, the last
// subscription query answer, and one `FinishPurchaseProduct` per purchase the store completed.
//
// A purchase is granted exactly once: the store hands every purchase over with its token until
// the game consumes it. The manager raises `FinishPurchaseProduct` (whose listeners grant it)
// and records the token as granted in the same frame, so both reach the saved store together;
// it consumes the purchase only in the next frame, after that frame was written. A purchase
// handed over again (a second answer, or after a restart) whose token is recorded is consumed
// without a second grant; one the game never got to grant is granted at the next start.
#include <string>
#include <vector>

#include "play/common/SingletonHolder.h"
#include "runtime/event/MulticastEvent.h"

namespace sudoku {

struct IAPProductIds {
    static const std::vector<std::string> subscription_id_list;
    static const std::vector<std::string> consumable_id_list;
    static const std::vector<std::string> nonConsumable_id_list;
};

class MgrIAP : public SingletonHolder<MgrIAP> {
public:
    static constexpr const char* TypeName = "MgrIAP";
    static constexpr const char* GrantedKey = "IAP_GRANTED_TOKENS";
    static constexpr std::size_t GrantedKept = 200;

    static inline std::vector<std::string> INAPP_productIdList;
    static inline std::vector<std::string> SUBS_productIdList;
    static inline runtime::MulticastEvent<> OnQuerySubscriptionReady;
    static inline runtime::MulticastEvent<std::string> FinishPurchaseProduct;
    // A purchase that ended without a grant (cancelled or failed), with the store's text.
    static inline runtime::MulticastEvent<std::string> PurchaseFailed;
    static inline std::string SubscriptionResultJsonData;
    static inline std::string CurSubscriptionprodyceID;

    bool PurchaseReady = false;

    void Init(std::function<void()> callback) override;
    void Buy(const std::string& productId);
    bool HasActiveSubscription() const;
    static bool IsSubscriptionProduct(const std::string& productId);

    // The store's answers (through the receiver).
    void OnInitSuccess();
    void OnInitFailed(const std::string& text);
    void OnProductInfos(const std::string& text);
    void OnQuerySubscriptionResult(const std::string& text);
    void OnPurchaseComplete(const std::string& text);
    void OnPurchaseFailed(const std::string& text);

    SingletonBase& ResetState() override;
    ~MgrIAP() override;

private:
    friend class SingletonHolder<MgrIAP>;
    MgrIAP() = default;
    void InitProducts();
    std::vector<std::string> Granted() const;
};

}  // namespace sudoku
