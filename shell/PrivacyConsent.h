#pragma once
// The player's privacy answers, kept in the key/value store: whether they agreed to the
// privacy policy on the loading page ("Key_Privacy") and whether they asked for their data to
// be deleted ("Key_DataClean"). Personal data may be used only while no deletion was asked for.
//
// A deletion request counts as done only once the server has answered it with a 2xx status;
// until then it stays pending ("Key_DataClean_Pending" holds the body) and is sent again at the
// next start. The player's wish holds at once, though: while a request is pending personal data
// is not used either.
#include <functional>
#include <string>
#include <vector>

namespace runtime {
class GameObject;
}

namespace sudoku {

class PrivacyConsent {
public:
    static constexpr const char* Key_Privacy = "Key_Privacy";
    static constexpr const char* Key_DataClean = "Key_DataClean";
    static constexpr const char* Key_DataClean_Pending = "Key_DataClean_Pending";

    static PrivacyConsent& Instance();
    // Forgets what was read, so the next question reads the store again (a new run or test).
    static void Reset();

    void Init();
    bool IsAgreed();
    void Agree();
    void AddAgreeListener(std::function<void()> callback);

    bool DataDeletionRequested();
    bool AllowPersonalData() { return !DataDeletionRequested(); }
    // The server has confirmed the request (stored "Key_DataClean" = 1).
    bool DeletionConfirmed();
    // The server confirmed the request: from now on personal data is never used.
    void RequestDataDeletion();
    // A request that was sent but not confirmed: its body, sent again at the next start.
    void SetPendingDeletion(const std::string& body);
    std::string PendingDeletion() const;

    // Every SDK to limited data use, the ad consent withdrawn.
    void LimitDataUse();

    void OpenPolicyLink(runtime::GameObject* clicked);
    void OpenTermsLink(runtime::GameObject* clicked);
    // "hosts.privacy" + path: the page on the privacy host; with no host set, the copy shipped
    // in ShippedFolder of the game's data (a file address); empty (logged) when neither exists.
    static std::string PrivacyPageUrl(const std::string& path);
    static constexpr const char* ShippedFolder = "Legal";

    static inline bool Policy_Pref_Read = false;

private:
    bool agreeResult = false;
    bool cleanDataRequest = false;
    bool pendingRequest = false;
    bool pref_readed = false;
    std::vector<std::function<void()>> agreeAction;
};

}  // namespace sudoku
