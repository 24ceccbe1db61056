#pragma once
// A fixture for the managers that keep their state in the key/value store: a headless engine and
// a store on a file in a fresh temporary folder (not attached to the engine; commit it by hand).
//
//   struct Recommend : testsupport::StoreFixture { ... };
//   EXPECT_EQ(store->getString("SAVE_GROUP_KEY"), "1|1|1|1");
#include <gtest/gtest.h>

#include <memory>

#include "runtime/core/Engine.h"
#include "runtime/store/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace testsupport {

struct StoreFixture : ::testing::Test {
    TempDir dir;
    runtime::Engine engine;
    std::unique_ptr<runtime::KeyValueStore> store =
        std::make_unique<runtime::KeyValueStore>(runtime::KeyValueStore::fileIn(dir.path()));
};

}  // namespace testsupport
