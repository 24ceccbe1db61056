/*
 * Tests an object pool, an event list, container helpers, a singleton base and JSON text
 * conversion in small separate scenarios. The pool tests hand objects out and back and read a log
 * that the objects write themselves. The event list and the singleton keep static state that
 * outlasts a test, so their tests clear it at the start and again at the end. Expected error
 * reports are caught in an ErrorLog made before the step that causes them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ContainerExt.h"
#include "common/PlainSingleton.h"
#include "runtime/log/Log.h"
#include "storage/ConfEventList.h"
#include "storage/ReusePool.h"
#include "tests/support/ErrorLog.h"

namespace sudoku {
namespace {

// Writes each pool callback to a log owned by the test. The pointer is raw, so the log is declared
// before the pool and outlives the items it holds.
struct Item : IPoolItem {
    std::vector<std::string>* log;
    explicit Item(std::vector<std::string>* l) : log(l) {}
    void OnBackToPool() override { log->push_back("back"); }
    void OnOutPool() override { log->push_back("out"); }
};

TEST(ReusePool, FactoryObjectsSkipOutPoolAndReturnedOnesComeBackInOrder) {
    std::vector<std::string> log;
    int made = 0;
    ReusePool<Item> pool([&] {
        ++made;
        return std::make_shared<Item>(&log);
    });
    auto a = pool.Take();
    auto b = pool.Take();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(log.empty()) << "a new object's OnOutPool is not called";

    pool.Give(a);
    pool.Give(b);
    EXPECT_EQ(pool.IdleCount(), 2);
    EXPECT_EQ(pool.Take(), a) << "first in, first out";
    // Two returns give two "back" entries and the third Take gives the single "out". The first two
    // Takes left nothing, because those objects came from the factory.
    EXPECT_EQ(log, (std::vector<std::string>{"back", "back", "out"}));
}

TEST(ReusePool, GivingAnIdleObjectAgainLogsOnceAndKeepsOneCopy) {
    std::vector<std::string> log;
    ReusePool<Item> pool([&] { return std::make_shared<Item>(&log); });
    auto a = pool.Take();
    testsupport::ErrorLog errors;
    pool.Give(a);
    pool.Give(a);
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_EQ(errors.lines(), (std::vector<std::string>{"Pool Contains"}));

    // The one idle object is reused and two are made, which leaves the pool empty. Giving back
    // from index 1 then returns elements 1 and 2, so two are idle.
    auto many = pool.TakeMany(3);
    EXPECT_EQ(many.size(), 3u);
    pool.Give(many, 1, 5);  // a count past the end gives what is there
    EXPECT_EQ(pool.IdleCount(), 2);
}

TEST(ConfEventList, ACallbackIsHeldOnceAndMovesToTheEnd) {
    ConfEventList::Clear();
    std::vector<std::string> calls;
    struct L {
        std::vector<std::string>* calls;
        std::string tag;
        void On(std::string name, int version) { calls->push_back(tag + name + std::to_string(version)); }
    } a{&calls, "a:"}, b{&calls, "b:"};
    using CB = ConfEventList::FinishCallback;
    ConfEventList::Subscribe(ConfEventId::OnOneConfDownloadFinish, CB::bind(&a, &L::On));
    ConfEventList::Subscribe(ConfEventId::OnOneConfDownloadFinish, CB::bind(&b, &L::On));
    // A fresh bind of the same object and method equals the earlier one, so this moves a behind b
    // instead of adding a second call. Unsubscribe finds its entry the same way.
    ConfEventList::Subscribe(ConfEventId::OnOneConfDownloadFinish, CB::bind(&a, &L::On));
    ConfEventList::Raise(ConfEventId::OnOneConfDownloadFinish, "plants", 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:plants3", "a:plants3"}));

    calls.clear();
    ConfEventList::Unsubscribe(ConfEventId::OnOneConfDownloadFinish, CB::bind(&b, &L::On));
    ConfEventList::Raise(ConfEventId::OnOneConfDownloadFinish, "x", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x1"}));
    // a is still subscribed here and is a local, so the static list must drop it before the test
    // returns.
    ConfEventList::Clear();
}

TEST(ContainerExt, DictionaryAndListOperations) {
    std::map<std::string, int> m;
    ContainerExt::AddIfAbsent(m, std::string("a"), 1);
    ContainerExt::AddIfAbsent(m, std::string("a"), 2);
    EXPECT_EQ(m["a"], 1);
    ContainerExt::Set(m, std::string("a"), 3);
    EXPECT_EQ(m["a"], 3);
    m[""] = 9;  // an empty key never reads through
    EXPECT_EQ(ContainerExt::GetOrDefault(m, std::string(""), 7), 7);
    EXPECT_EQ(ContainerExt::GetOrDefault(m, std::string("zz"), 7), 7);
    EXPECT_EQ(ContainerExt::GetOrDefault(m, std::string("a"), 7), 3);
    // Positions follow the map's sorted keys: "" is at 0 and "a" at 1, so index 2 is already past
    // the end.
    EXPECT_EQ(ContainerExt::ValueAt(m, 1), 3);
    EXPECT_FALSE(ContainerExt::ValueAt(m, 2).has_value());
    EXPECT_FALSE(ContainerExt::ValueAt(m, -1).has_value());

    std::vector<int> v{1, 2, 3};
    ContainerExt::RemoveIfPresent(v, 2);
    ContainerExt::RemoveIfPresent(v, 5);
    EXPECT_EQ(v, (std::vector<int>{1, 3}));
    ContainerExt::Swap(v, 0, 1);
    EXPECT_EQ(v, (std::vector<int>{3, 1}));
    // Index 2 is one past the two elements. The list has to be unchanged after the throw, so
    // nothing may move before the range check.
    EXPECT_THROW(ContainerExt::Swap(v, 0, 2), std::out_of_range);
    EXPECT_EQ(v, (std::vector<int>{3, 1}));
}

class Counter : public PlainSingleton<Counter> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
    friend class PlainSingleton<Counter>;
};

TEST(PlainSingleton, MadeOnceOnFirstUseAndASecondConstructionIsRefused) {
    Counter::DestroyInstance();
    EXPECT_FALSE(Counter::HasInstance());
    Counter& first = Counter::Instance();
    EXPECT_EQ(&first, &Counter::Instance());
    EXPECT_EQ(first.inits, 1);

    testsupport::ErrorLog errors;
    // Constructing a derived type also constructs a Counter, which the base refuses while the
    // first one exists. The message names Counter, not Sneaky.
    struct Sneaky : Counter {};
    EXPECT_THROW(Sneaky{}, std::logic_error);
    EXPECT_EQ(errors.lines(), (std::vector<std::string>{"This Counter Singleton is not null !"}));
    EXPECT_EQ(&first, &Counter::Instance()) << "the first instance stays";
    Counter::DestroyInstance();
}

}  // namespace
}  // namespace sudoku

#include "storage/JsonText.h"
#include "storage/SharedRecords.h"

namespace sudoku {
namespace {

TEST(JsonText, NothingForNothingAndRecordsInDeclarationOrder) {
    const BundlesItem* none = nullptr;
    EXPECT_FALSE(JsonText::ToJsonOrNull(none).has_value());
    EXPECT_FALSE(JsonText::FromJsonOrDefault<BundlesItem>("").has_value());

    BundlesItem item;
    item.id = 3;
    item.activity_name = "Autumn";
    item.images = {ImagesItem("0", 1), ImagesItem("1", 2)};
    const auto text = JsonText::ToJsonOrNull(&item);
    ASSERT_TRUE(text.has_value());
    // Unset strings are written as "" instead of being left out.
    EXPECT_EQ(*text,
              R"({"id":3,"startTime":"","endTime":"","activity_name":"Autumn","activity_type":"","images":[{"image":"0","version":1},{"image":"1","version":2}]})");
    const auto back = JsonText::FromJsonOrDefault<BundlesItem>(*text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->images.size(), 2u);
    EXPECT_EQ(back->images[1].version, 2);

    const auto map = JsonMapText::FromMappedJson<std::map<std::string, int>>(R"({"plants":3,"shelves":7})");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->at("shelves"), 7);
    EXPECT_EQ(runtime::json::dumpValue(GameBaseInfo::BuildBaseInfo()), R"({"Difficulty":"Expert"})");
}

}  // namespace
}  // namespace sudoku
