/*
 * Keeps the account of a read: where the reader is, what went wrong, and whether the result can
 * still be used. The templates in Record.h call enter and leave around each member, and finishRead
 * turns the collected problems into at most one log line.
 */
#include "runtime/json/Record.h"

#include <nlohmann/json.hpp>

#include "runtime/log/Log.h"

namespace runtime::json::detail {

void ReadLog::problem(std::string_view expected, const JsonNode& found) {
    // An empty path means that the value itself has the wrong shape, so no defaults can stand in
    // for it.
    if (path_.empty()) rootFailed_ = true;
    if (!problems_.empty()) problems_ += "; ";
    problems_ += path_.empty() ? std::string("the text") : "member '" + path_ + "'";
    problems_ += ": expected ";
    problems_ += expected;
    problems_ += ", found ";
    // Numbers out of range are still numbers: show the value then.
    if (found.value().is_number()) problems_ += found.value().dump();
    else problems_ += found.kindName();
}

std::size_t ReadLog::enter(std::string_view member) {
    const std::size_t mark = path_.size();
    if (!path_.empty()) path_ += '.';
    path_ += member;
    return mark;
}

std::size_t ReadLog::enter(std::size_t index) {
    const std::size_t mark = path_.size();
    // Gives paths such as "cells[2].value".
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return mark;
}

bool finishRead(const ReadLog& log, const std::type_info& type) {
    if (log.rootFailed()) {
        logError("JSON: cannot read {}: {}", typeName(type), log.problems());
        return false;
    }
    if (!log.problems().empty()) logError("JSON: {} read with defaults for {}", typeName(type), log.problems());
    return true;
}

std::optional<JsonDocument> parseFor(std::string_view text, const std::type_info& type) {
    std::string error;
    auto document = JsonDocument::parse(text, &error);
    if (!document) {
        constexpr std::size_t kShown = 80;
        std::string shown;
        // The cut counts bytes and may split a character; appendQuoted then shows U+FFFD for the
        // broken part.
        appendQuoted(shown, text.substr(0, kShown));
        logError("JSON: cannot read {}: {} (text {}{})", typeName(type), error, shown, text.size() > kShown ? "..." : "");
    }
    return document;
}

}  // namespace runtime::json::detail
