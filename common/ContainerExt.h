/*
 * Helpers for maps and vectors that are passed by reference. Those that modify work in place and
 * hand back the same container, so calls can be chained; the lookups return copies, which stay
 * valid when the container changes later.
 */
#pragma once
// Small dictionary and list operations used across the game.
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace sudoku::ContainerExt {

template <typename Map, typename K, typename V>
Map& AddIfAbsent(Map& map, const K& key, const V& value) {
    // emplace leaves an existing entry alone, so the first value stored under a key wins.
    map.emplace(key, value);
    return map;
}

template <typename Map, typename K, typename V>
Map& Set(Map& map, const K& key, const V& value) {
    // Overwrites an existing value; a missing key is first default-constructed, so the mapped type
    // needs a default constructor.
    map[key] = value;
    return map;
}

template <typename Map, typename K, typename V>
typename Map::mapped_type GetOrDefault(const Map& map, const K& key, const V& fallback) {
    // An empty text key never names an entry.
    if constexpr (std::is_convertible_v<K, std::string>)
        if (std::string(key).empty()) return fallback;
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type(fallback) : it->second;
}

// The value at a position of the map's enumeration order; none past the end.
template <typename Map>
std::optional<typename Map::mapped_type> ValueAt(const Map& map, int position) {
    if (position < 0 || position >= static_cast<int>(map.size())) return std::nullopt;
    auto it = map.begin();
    // Steps entry by entry on map iterators, so the cost grows with the position.
    std::advance(it, position);
    return it->second;
}

template <typename T>
std::vector<T>& RemoveIfPresent(std::vector<T>& list, const T& item) {
    // Only the first match goes; later duplicates stay.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
    return list;
}

template <typename T>
std::vector<T>& Swap(std::vector<T>& list, int a, int b) {
    const int n = static_cast<int>(list.size());
    if (a < 0 || b < 0 || a >= n || b >= n) throw std::out_of_range("Swap position outside the list");
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
    return list;
}

}  // namespace sudoku::ContainerExt
