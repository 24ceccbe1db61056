#pragma once
// The engine's key/value store under short names. Without a store (very early start-up, or a
// tool) reads give their defaults and writes are dropped, logged.
#include <string>
#include <string_view>

namespace sudoku {

struct PrefsStore {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Writes everything to permanent storage now.
    static void SaveAll();
    // Nothing happens for a key that is not there.
    static void DeleteKey(std::string_view key);
};

}  // namespace sudoku
