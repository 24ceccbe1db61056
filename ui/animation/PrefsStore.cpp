/*
 * Every call asks the engine for its current key/value store afresh through one helper, so no
 * pointer to a store is kept between calls. That helper logs the absence of a store, which leaves
 * each method only a null test before it reads or writes.
 */
#include "ui/animation/PrefsStore.h"

#include "runtime/log/Log.h"
#include "runtime/store/KeyValueStore.h"

namespace sudoku {

namespace {
// May return null, so each caller must test the result; what and key only fill in the error
// message.
runtime::KeyValueStore* store(std::string_view what, std::string_view key) {
    runtime::KeyValueStore* s = runtime::KeyValueStore::current();
    if (!s) runtime::logError("no key/value store to {} \"{}\"", what, key);
    return s;
}
}  // namespace

int PrefsStore::GetInt(std::string_view key, int fallback) {
    auto* s = store("read", key);
    // A null store and an absent key both end in the fallback, and the null test comes first so
    // that s is never dereferenced without a store.
    return s && s->hasKey(key) ? s->getInt(key, fallback) : fallback;
}
float PrefsStore::GetFloat(std::string_view key, float fallback) {
    auto* s = store("read", key);
    return s && s->hasKey(key) ? s->getFloat(key, fallback) : fallback;
}
std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) {
    auto* s = store("read", key);
    return s && s->hasKey(key) ? s->getString(key, fallback) : std::string(fallback);
}
void PrefsStore::SetInt(std::string_view key, int value) {
    if (auto* s = store("write", key)) s->setInt(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    if (auto* s = store("write", key)) s->setFloat(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    if (auto* s = store("write", key)) s->setString(key, value);
}
bool PrefsStore::HasKey(std::string_view key) {
    auto* s = store("read", key);
    return s && s->hasKey(key);
}
void PrefsStore::SaveAll() {
    if (auto* s = store("save", "")) s->save();
}
void PrefsStore::DeleteKey(std::string_view key) {
    auto* s = store("delete", key);
    // An absent key stops here and never reaches deleteKey.
    if (s && s->hasKey(key)) s->deleteKey(key);
}

}  // namespace sudoku
