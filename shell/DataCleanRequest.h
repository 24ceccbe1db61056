#pragma once
// The player's data-deletion request to the feedback server ("/dataclean"): the device
// description plus the player's message. It counts as done only when the server answers with
// a 2xx status; until then its body is kept and sent again at the next start.
#include <string>

namespace sudoku {

struct DataCleanRequest {
    static constexpr const char* Path = "/dataclean";
    // "hosts.feedback" + "/dataclean".
    static std::string Url();
    static std::string BuildBody(const std::string& message);
    // Keeps the body as pending and posts it.
    static void Send(const std::string& body);
    // A request of an earlier run that the server never confirmed.
    static void ResendPending();
    static inline int answered = 0;  // answers received this run (any status)
};

}  // namespace sudoku
