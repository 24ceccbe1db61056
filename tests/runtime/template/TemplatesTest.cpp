/*
 * Builds live object trees from templates and checks names, nesting, component values, references
 * between objects and the errors logged for faulty input. A path is answered by an added source
 * first and otherwise by a JSON file in the templates' folder; instantiate then makes the tree
 * under the given parent, or at top level without one. A null result means nothing was built,
 * while bad property values are only logged. Some tests read files from the test data folder,
 * others register a source that returns JSON written inline. Tests that depend on component hooks
 * step the engine before checking.
 */
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/io/DataPaths.h"
#include "runtime/log/Log.h"
#include "runtime/template/Templates.h"
#include "runtime/ui/graphics/Canvas.h"
#include "runtime/ui/graphics/CanvasGroup.h"
#include "runtime/ui/graphics/Image.h"
#include "runtime/ui/graphics/Text.h"
#include "runtime/ui/widgets/Button.h"
#include "runtime/ui/widgets/GridLayoutGroup.h"
#include "runtime/ui/widgets/ScrollRect.h"
#include "runtime/ui/widgets/Slider.h"
#include "runtime/ui/widgets/Toggle.h"
#include "runtime/ui/widgets/ToggleGroup.h"

#include "tests/support/ErrorLog.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <string>
#include <vector>

using namespace runtime;

namespace {

// gtest constructs a new fixture for each test, so objects and sources added by one test do not
// reach the next. That is why some tests can leave their source registered.
class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        // Member initialisers have run before this body, so the engine is ready and the null first
        // given to parent is replaced here.
        parent = engine.scene().createObject("Layer");
    }

    // Declared first and therefore destroyed last: templates and errors are gone before the engine
    // and its scene are.
    Engine engine{{1080.0f, 1920.0f}};
    Templates templates{SUDOKU_TEST_DATA_DIR};
    GameObject* parent = nullptr;
    testsupport::ErrorLog errors;
};

}  // namespace

TEST_F(TemplatesTest, ANestedTemplateBuildsItsSharedPartsWithTheirOverrides) {
    GameObject* page = templates.instantiate("UI/PageNested", engine.scene(), parent);
    ASSERT_NE(page, nullptr);
    // gtest evaluates the streamed text only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
    EXPECT_EQ(page->name(), "PageNested");
    EXPECT_EQ(page->parent(), parent);
    EXPECT_TRUE(page->activeInHierarchy());

    // Two copies of the same part, each with the referring node's name and values.
    GameObject* ok = page->find("Ok");
    GameObject* cancel = page->find("Cancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_NE(ok->getComponent<Button>(), nullptr);
    EXPECT_NE(ok->find("Label"), nullptr);
    EXPECT_EQ(ok->rectTransform().anchoredPosition(), Vec2(0, -300));
    EXPECT_EQ(ok->rectTransform().sizeDelta(), Vec2(240, 90));  // from the part
    EXPECT_FALSE(cancel->activeSelf());
    // The referring node adds components after the part's, and children after its children.
    ASSERT_EQ(cancel->componentCount(), 2u);
    EXPECT_NE(cancel->getComponent<Slider>(), nullptr);
    EXPECT_EQ(cancel->getComponent<Slider>()->value(), 4.0f);  // whole numbers round
    EXPECT_EQ(cancel->child(0)->name(), "Label");
    EXPECT_EQ(cancel->child(1)->name(), "Badge");

    // References between objects resolve inside the new tree.
    GameObject* list = page->find("List");
    // Used without a null check of its own: were List missing from the data file, the test would
    // crash here instead of reporting a failure.
    auto* scroll = list->getComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->content(), page->find("List/Viewport/Content"));
    EXPECT_EQ(scroll->viewport(), page->find("List/Viewport"));
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.5f);
    auto* grid = page->find("List/Viewport/Content")->getComponent<GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->padding.top, 5.0f);

    auto* group = page->find("Tabs")->getComponent<ToggleGroup>();
    auto* day = page->find("Tabs/Day")->getComponent<Toggle>();
    auto* night = page->find("Tabs/Night")->getComponent<Toggle>();
    ASSERT_TRUE(group && day && night);
    // The reference in the template leads to an object, and what the toggle ends up holding is the
    // ToggleGroup component on it.
    EXPECT_EQ(day->group(), group);
    EXPECT_TRUE(night->isOn());
    EXPECT_FALSE(day->isOn());
    // The checkmark follows isOn once the components are live.
    EXPECT_FALSE(page->find("Tabs/Day/Check")->activeSelf());
    // No engine step has run so far, so the checkmarks have to be in their final state by the time
    // instantiate returns.
    EXPECT_TRUE(page->find("Tabs/Night/Check")->activeSelf());
}

TEST_F(TemplatesTest, EachInstanceIsItsOwnTree) {
    GameObject* a = templates.instantiate("UI/Parts/OkButton", engine.scene(), parent);
    GameObject* b = templates.instantiate("UI/Parts/OkButton", engine.scene(), parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Both instances carry the same name under one parent; a second build neither replaces nor
    // reuses the first.
    EXPECT_EQ(parent->childCount(), 2u);
    a->find("Label")->setName("Changed");
    EXPECT_NE(b->find("Label"), nullptr);
    // Top level when no parent is given.
    const auto roots = engine.scene().rootCount();
    // The count is compared with the one taken just before, so objects already at top level do not
    // matter.
    EXPECT_NE(templates.instantiate("UI/Parts/OkButton", engine.scene()), nullptr);
    EXPECT_EQ(engine.scene().rootCount(), roots + 1);
}

// These faults stop the whole build, unlike bad property values, which cost only the property. The
// log has to name the requested path as well as the cause: for UI/Broken/MissingPart that means
// both its own path and that of the part it refers to.
TEST_F(TemplatesTest, BrokenTemplatesLogWhyAndMakeNothing) {
    struct Case {
        const char* path;
        const char* mentions;
    } cases[] = {
        {"UI/NoSuchPage", "UI/NoSuchPage does not exist"},
        {"UI/Broken/Malformed", "UI/Broken/Malformed is not valid JSON"},
        {"UI/Broken/UnknownComponent", "unknown component type 'Buton'"},
        {"UI/Broken/CycleA", "a cycle"},
        {"UI/Broken/MissingPart", "UI/Parts/DoesNotExist"},
        {"../Broken/Outside", "not a valid name"},
    };
    const auto roots = engine.scene().rootCount();
    for (const Case& c : cases) {
        // Messages from the previous case must go first, or they could satisfy the checks for this
        // one.
        errors.clear();
        EXPECT_EQ(templates.instantiate(c.path, engine.scene(), parent), nullptr) << c.path;
        // This check can fail with nothing logged at all, so the failure text tests for an empty
        // list before it calls front().
        EXPECT_TRUE(errors.contains(c.mentions)) << c.path << ": " << (errors.lines().empty() ? "no error" : errors.lines().front());
        EXPECT_TRUE(errors.contains(c.path)) << c.path;
    }
    // Checked once after the loop: a half-built tree left by one of the cases, under the parent or
    // at top level, would show up in these counts.
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_EQ(engine.scene().rootCount(), roots);
}

// Covers the milder kind of fault: a value of the wrong type, a misspelt key, a reference to an
// absent object and an unknown enum name each lose only that property.
TEST_F(TemplatesTest, BadPropertiesAreLoggedOneByOneAndTheObjectIsStillMade) {
    GameObject* o = templates.instantiate("UI/Broken/BadProperties", engine.scene(), parent);
    ASSERT_NE(o, nullptr);
    auto* scroll = o->getComponent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontal);  // kept its default
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Elastic);
    // The messages all come from a single instantiate call, so reading has to carry on after each
    // bad property instead of stopping at the first.
    EXPECT_TRUE(errors.contains("property 'horizontal' must be true or false"));
    EXPECT_TRUE(errors.contains("unknown property 'elastcity'"));
    EXPECT_TRUE(errors.contains("property 'content' names no object: \"Nowhere\""));
    EXPECT_TRUE(errors.contains("property 'movementType' must be one of: Unrestricted, Elastic, Clamped"));
    EXPECT_TRUE(errors.contains("UI/Broken/BadProperties"));
}

// Numbers no int or float holds are wrong values like any other: logged, the default kept.
TEST_F(TemplatesTest, NumbersBeyondWhatAPropertyHoldsAreRefused) {
    // A source is a function from template path to JSON text. It returns nullopt for paths it does
    // not have, and the returned id is what removeSource needs later.
    const int id = templates.addSource([](std::string_view path) -> std::optional<std::string> {
        if (path != "UI/Huge") return std::nullopt;
        // 3000000000 is a whole number but exceeds the 2147483647 that a 32-bit int can hold, so
        // it gets the same message as 4.2e109. The color has one component out of range, which is
        // enough to report the property.
        return R"({"name": "Huge",
                   "components": [{"type": "Text", "fontSize": 4.2e109, "maxSize": 3000000000,
                                   "lineSpacing": -1e300, "color": [1, 1e300, 1]}]})";
    });
    GameObject* o = templates.instantiate("UI/Huge", engine.scene(), parent);
    // The source is needed only while the tree is built; the object made from its text stays
    // usable afterwards.
    templates.removeSource(id);
    ASSERT_NE(o, nullptr);
    auto* text = o->getComponent<Text>();
    ASSERT_NE(text, nullptr);
    // A default-constructed Text supplies the expected value, so this test keeps working when the
    // defaults are changed.
    EXPECT_EQ(text->fontSize(), Text().fontSize());
    EXPECT_EQ(text->lineSpacing(), Text().lineSpacing());
    EXPECT_TRUE(errors.contains("property 'fontSize' must be a whole number"));
    EXPECT_TRUE(errors.contains("property 'maxSize' must be a whole number"));
    EXPECT_TRUE(errors.contains("property 'lineSpacing' must be a number"));
    EXPECT_TRUE(errors.contains("property 'color'"));
}

// The folder has a template under this same path, which makes the order visible: the source's
// FromBundle wins while it is registered, and the folder's OkButton comes back once it is removed.
TEST_F(TemplatesTest, AnExtraSourceComesBeforeTheFolder) {
    const int id = templates.addSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "UI/Parts/OkButton") return R"({"name": "FromBundle", "components": [{"type": "Toggle"}]})";
        return std::nullopt;
    });
    GameObject* o = templates.instantiate("UI/Parts/OkButton", engine.scene(), parent);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "FromBundle");
    EXPECT_NE(o->getComponent<Toggle>(), nullptr);
    templates.removeSource(id);
    // The same path has just been built from the source's text, so this also shows that the
    // earlier text is not reused after the source has gone.
    GameObject* again = templates.instantiate("UI/Parts/OkButton", engine.scene(), parent);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name(), "OkButton");
}

TEST_F(TemplatesTest, HooksRunOnlyOnceEveryPropertyIsRead) {
    // A group that needs one toggle on, built with none on: the first is switched on when the
    // group starts, and the toggles had their group before any hook ran.
    templates.addSource([](std::string_view path) -> std::optional<std::string> {
        if (path != "UI/Test/Group") return std::nullopt;
        // ".." is resolved from the toggle's own object and names its parent, which carries the
        // ToggleGroup. Neither toggle sets isOn, so both begin switched off.
        return R"({"components": [{"type": "ToggleGroup"}], "children": [
            {"name": "A", "components": [{"type": "Toggle", "group": ".."}]},
            {"name": "B", "components": [{"type": "Toggle", "group": ".."}]}]})";
    });
    GameObject* o = templates.instantiate("UI/Test/Group", engine.scene(), parent);
    ASSERT_NE(o, nullptr);
    // The group does its part when it starts, so a frame has to pass before the isOn values are
    // checked.
    engine.step(1.0 / 60);
    auto* group = o->getComponent<ToggleGroup>();
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_TRUE(o->find("A")->getComponent<Toggle>()->isOn());
    EXPECT_FALSE(o->find("B")->getComponent<Toggle>()->isOn());
}

// Works in both directions: each expected name must be registered, and each registered name must
// build. A newly registered component is therefore tried here without being added to the expected
// list.
TEST_F(TemplatesTest, EveryEngineComponentHasANameAndCanBeMadeFromATemplate) {
    const std::vector<std::string> expected = {
        "Animation", "Animator", "Button", "Canvas", "CanvasGroup", "CanvasScaler", "GraphicRaycaster",
        "GridLayoutGroup", "Image", "InputField", "RawImage", "RectMask2D", "ScrollRect", "SkeletonGraphic",
        "Slider", "Text", "Toggle", "ToggleGroup"};
    const auto names = ComponentRegistry::engine().names();
    for (const auto& n : expected) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    for (const auto& n : names) {
        errors.clear();
        const std::string path = "UI/Test/Only" + n;
        // Captures path and n by reference, both of which belong to this round of the loop, so the
        // source is removed again before the round ends.
        const int id = templates.addSource([&](std::string_view p) -> std::optional<std::string> {
            if (p != path) return std::nullopt;
            return R"({"components": [{"type": ")" + n + R"("}]})";
        });
        GameObject* o = templates.instantiate(path, engine.scene(), parent);
        ASSERT_NE(o, nullptr) << n;
        ASSERT_EQ(o->componentCount(), 1u) << n;
        // The registry maps the live component back to the name it was made from, closing the
        // circle between name and type.
        EXPECT_EQ(ComponentRegistry::engine().nameOf(*o->component(0)), n);
        EXPECT_TRUE(errors.lines().empty()) << n << ": " << errors.lines().front();
        templates.removeSource(id);
    }
    // The objects from the loop still hang under the parent, so this frame runs with one of each
    // registered component present and none of their properties set.
    engine.step(1.0 / 60);
}

// The keys in a template are not always the names of the getters: sortOrder is read back through
// sortingOrder, bestFit through resizeTextForBestFit and maxSize through resizeTextMaxSize. An
// Image uses imageType for its own type, since "type" already names the component.
TEST_F(TemplatesTest, GraphicPropertiesAreRead) {
    templates.addSource([](std::string_view p) -> std::optional<std::string> {
        if (p != "UI/Test/Graphics") return std::nullopt;
        return R"({"components": [{"type": "Canvas", "sortOrder": 7, "overrideSorting": true}, {"type": "CanvasGroup", "alpha": 0.5, "interactable": false}],
                   "children": [
            {"name": "Bar", "components": [{"type": "Image", "color": "#00FF0080", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25, "raycastTarget": false}]},
            {"name": "Title", "components": [{"type": "Text", "text": "Hi", "fontSize": 44, "alignment": "MiddleCenter", "fontStyle": "Bold", "bestFit": true, "maxSize": 50, "color": [1, 0, 0, 1]}]}]})";
    });
    GameObject* o = templates.instantiate("UI/Test/Graphics", engine.scene(), parent);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(errors.lines().empty()) << errors.lines().front();
    EXPECT_EQ(o->getComponent<Canvas>()->sortingOrder(), 7);
    EXPECT_TRUE(o->getComponent<Canvas>()->overrideSorting());
    EXPECT_FLOAT_EQ(o->getComponent<CanvasGroup>()->alpha(), 0.5f);
    EXPECT_FALSE(o->getComponent<CanvasGroup>()->interactable());
    auto* bar = o->find("Bar")->getComponent<Image>();
    EXPECT_EQ(bar->type(), Image::Type::Filled);
    EXPECT_EQ(bar->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_FALSE(bar->raycastTarget());
    // Eight hex digits carry the alpha last, and 80 has to survive the way into the component and
    // back to text.
    EXPECT_EQ(bar->color().toHtml(), "#00FF0080");
    auto* title = o->find("Title")->getComponent<Text>();
    EXPECT_EQ(title->text(), "Hi");
    EXPECT_EQ(title->fontSize(), 44);
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title->fontStyle(), FontStyle::Bold);
    EXPECT_TRUE(title->resizeTextForBestFit());
    EXPECT_EQ(title->resizeTextMaxSize(), 50);
    // The array form of a color uses components from 0 to 1, so [1, 0, 0, 1] is opaque red.
    EXPECT_EQ(title->color().toHtml(), "#FF0000FF");
}

// References inside the copied tree must point at the copy's own objects; otherwise the new list
// would scroll the original's content and its tabs would answer to the original's group.
TEST_F(TemplatesTest, AClonedTreeKeepsItsReferencesInsideTheCopy) {
    GameObject* page = templates.instantiate("UI/PageNested", engine.scene(), parent);
    ASSERT_NE(page, nullptr);
    GameObject* copy = page->clone(parent);
    ASSERT_NE(copy, nullptr);
    engine.step(1.0 / 60);
    auto* scroll = copy->find("List")->getComponent<ScrollRect>();
    EXPECT_EQ(scroll->content(), copy->find("List/Viewport/Content"));
    EXPECT_EQ(scroll->viewport(), copy->find("List/Viewport"));
    auto* day = copy->find("Tabs/Day")->getComponent<Toggle>();
    EXPECT_EQ(day->group(), copy->find("Tabs")->getComponent<ToggleGroup>());
    EXPECT_EQ(day->graphic(), copy->find("Tabs/Day/Check"));
    // Switching the copy's tab leaves the original's alone.
    day->setIsOn(true);
    // Turning Day on makes its group turn Night off. That happening in the copy while the original
    // keeps Night on shows that there are two separate groups.
    EXPECT_FALSE(copy->find("Tabs/Night")->getComponent<Toggle>()->isOn());
    EXPECT_TRUE(page->find("Tabs/Night")->getComponent<Toggle>()->isOn());
    EXPECT_FALSE(page->find("Tabs/Day")->getComponent<Toggle>()->isOn());
}

TEST_F(TemplatesTest, TheHostsTemplatesFollowTheDataFolder) {
    testsupport::TempDir a, b;
    // An ofstream does not create missing folders, so UI has to exist before the files are
    // written.
    std::filesystem::create_directories(a / "UI");
    std::filesystem::create_directories(b / "UI");
    // The stream is a temporary that ends with the statement, which flushes and closes the file
    // before it is read below.
    std::ofstream(a / "UI" / "Page.json") << R"({"name": "FromA"})";
    std::ofstream(b / "UI" / "Page.json") << R"({"name": "FromB"})";
    // The data folder is shared by everything that uses DataPaths::current(), so it is remembered
    // here and put back before the assertions, where a failure could leave the test early.
    const auto saved = DataPaths::current().dataFolder();
    Templates host{std::filesystem::path{}};  // empty: the current data folder
    DataPaths::current().setDataFolder(a.path());
    GameObject* first = host.instantiate("UI/Page", engine.scene(), parent);
    DataPaths::current().setDataFolder(b.path());
    // Same object and same path as before: the folder is looked up again at each call, and the
    // text read from the first folder is not reused.
    GameObject* second = host.instantiate("UI/Page", engine.scene(), parent);
    DataPaths::current().setDataFolder(saved);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "FromA");
    EXPECT_EQ(second->name(), "FromB");
}
