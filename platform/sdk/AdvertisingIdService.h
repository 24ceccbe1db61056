#pragma once
// The phone's advertising-identifier service. The desktop has none: a request is refused unless
// an answer is configured (tests). A configured answer arrives in a later frame, on the main
// thread.
#include <functional>
#include <optional>
#include <string>

namespace sudoku::platform {

struct AdvertisingIdAnswer {
    std::string identifier;
    bool trackingEnabled = false;
    std::string error;
};

class AdvertisingIdService {
public:
    using Callback = std::function<void(const AdvertisingIdAnswer&)>;
    // False when the platform cannot provide an identifier (nothing will be called).
    static bool RequestAsync(Callback callback);

    // Configuration: the answer the next requests get; nothing = not available.
    static void Configure(std::optional<AdvertisingIdAnswer> answer);

private:
    static inline std::optional<AdvertisingIdAnswer> answer_;
};

}  // namespace sudoku::platform
