#pragma once
// Small records shared by the network, analytics and activity code.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/json/JsonValue.h"
#include "runtime/json/Record.h"

namespace sudoku {

// What an HTTP callback receives: the status code and the body (or the error text).
struct HttpResult {
    std::int64_t reponseCode = 0;
    std::string str;
};

// The fixed base information of every analytics event.
struct GameBaseInfo {
    static runtime::json::JsonValue BuildBaseInfo() {
        runtime::json::JsonValue info = runtime::json::JsonValue::object();
        info["Difficulty"] = "Expert";
        return info;
    }
};

// The pictures of an activity puzzle configuration.
struct ImagesItem {
    std::string image;
    int version = 0;
    ImagesItem() = default;
    ImagesItem(std::string imageName, int imageVersion) : image(std::move(imageName)), version(imageVersion) {}
    RUNTIME_RECORD(ImagesItem, image, version)
};

struct BundlesItem {
    int id = 0;
    std::string startTime;
    std::string endTime;
    std::string activity_name;
    std::string activity_type;
    std::vector<ImagesItem> images;
    RUNTIME_RECORD(BundlesItem, id, startTime, endTime, activity_name, activity_type, images)
};

}  // namespace sudoku
