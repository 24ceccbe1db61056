#pragma once
// Collects the error lines logged while it lives, and keeps the console quiet meanwhile.
//
//   testsupport::ErrorLog log;
//   store.load("broken");
//   EXPECT_TRUE(log.contains("broken"));
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Whether any line holds this fragment.
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int observer_ = 0;
};

}  // namespace testsupport
