/*
 * Reads the real animation files from the resource folder, not test data, and parses them with the
 * runtime's own parsers. The first test walks the whole Anim tree, picks the parser by subfolder
 * and demands that no error was logged; the second looks up named animations in one skeleton.
 */
#include "runtime/anim/AnimationClip.h"
#include "runtime/anim/SkeletonData.h"

#include "runtime/io/Files.h"
#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every clip and skeleton the game ships reads without a single error and plays for a while.
TEST(ShippedAnimData, EveryClipAndSkeletonReadsCleanly) {
    // Parsers can log a bad part and still return a result, so non-null results alone would not
    // prove a file sound.
    std::vector<std::string> errors;
    const int id = runtime::log::addObserver([&](runtime::LogLevel level, std::string_view line) {
        if (level == runtime::LogLevel::Error) errors.emplace_back(line);
    });
    const std::filesystem::path root = std::filesystem::path(SUDOKU_RESOURCE_DIR) / "Anim";
    int clips = 0, skeletons = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        // The path relative to the Anim folder decides how a file is read. Calling rfind with
        // position 0 tests for a prefix.
        const std::string name = std::filesystem::relative(entry.path(), root).string();
        // Adds the file's name to any failure reported in this pass of the loop.
        SCOPED_TRACE(name);
        const auto text = runtime::files::readText(entry.path());
        ASSERT_TRUE(text.ok());
        if (name.rfind("Skeletons/", 0) == 0) {
            auto data = runtime::SkeletonData::parse(*text, name);
            ASSERT_TRUE(data);
            EXPECT_FALSE(data->animations.empty());
            for (const auto& [animation, clip] : data->animations) EXPECT_GT(clip->length, 0.0f) << animation;
            ++skeletons;
        } else if (name.rfind("Controllers/", 0) != 0) {
            auto clip = runtime::AnimationClip::parse(*text, name);
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length, 0.0f);
            EXPECT_FALSE(clip->curves.empty());
            ++clips;
        }
    }
    // Without these two checks an empty folder would pass the test.
    EXPECT_GT(clips, 0);
    EXPECT_GT(skeletons, 0);
    // Comparing with an empty list, not just a count, prints the logged messages on failure.
    EXPECT_EQ(errors, std::vector<std::string>{});
    runtime::log::removeObserver(id);
}

// The plant skeleton has what a plant view plays: a one-shot tap and a looping idle.
TEST(ShippedAnimData, PlantSkeletonHasTapAndIdle) {
    const auto text = runtime::files::readText(std::filesystem::path(SUDOKU_RESOURCE_DIR) / "Anim/Skeletons/Plant.json");
    ASSERT_TRUE(text.ok());
    auto data = runtime::SkeletonData::parse(*text, "Anim/Skeletons/Plant");
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->findAnimation("dianji"));
    ASSERT_TRUE(data->findAnimation("bide"));
    // Reached only if both lookups succeeded, so the result can be dereferenced.
    EXPECT_EQ(data->findAnimation("bide")->wrap, runtime::ClipWrap::Loop);
}

}  // namespace
