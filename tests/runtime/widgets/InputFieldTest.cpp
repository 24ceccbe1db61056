/*
 * Drives two text fields of a loaded form through simulated taps, typing and keys, and checks
 * their text, focus and events. Input goes through the driver to whichever field has focus, so a
 * test must tap or activate a field before typing. Listeners on the name field record its changes
 * and finished edits in order, and the tests compare those whole lists.
 */
#include "runtime/core/GameObject.h"
#include "runtime/screen/Screen.h"
#include "runtime/ui/widgets/InputField.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace runtime;

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        Screen::setSize(1000, 1000);
        driver.instantiate("UI/InputForm");
        driver.step();
        name = driver.find("InputForm/Name")->getComponent<InputField>();
        age = driver.find("InputForm/Age")->getComponent<InputField>();
        // Only the name field is listened to, so edits of the age field never appear in changes or
        // ends.
        name->onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        name->onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
    }
    // The screen size is static state that outlives the fixture, so it is reset for the next test.
    ~InputFieldTest() override { Screen::reset(); }

    // Must stay above the driver, which is built from it and has to be destroyed first.
    testsupport::Harness harness;
    testsupport::Driver driver{harness, SUDOKU_TEST_DATA_DIR};
    InputField* name = nullptr;
    InputField* age = nullptr;
    std::vector<std::string> changes, ends;
};

}  // namespace

TEST_F(InputFieldTest, ATapFocusesItAndTypedTextShowsUpToTheLimit) {
    ASSERT_TRUE(name && age);
    EXPECT_TRUE(driver.isActive("InputForm/Name/Placeholder"));
    EXPECT_FALSE(driver.events().queue().textInputWanted());
    // Typing before the field has focus goes nowhere.
    driver.type("x");
    EXPECT_EQ(name->text(), "");

    ASSERT_TRUE(driver.tap("InputForm/Name"));
    EXPECT_TRUE(name->isFocused());
    EXPECT_TRUE(driver.events().queue().textInputWanted());  // the window switches OS text input on
    driver.type("Zoë");
    driver.type("abc");  // five characters at most; ë is one
    // Input over the limit is cut, not refused whole: "Zoë" is three characters, so a and b fit
    // and c is dropped.
    EXPECT_EQ(name->text(), "Zoëab");
    EXPECT_EQ(driver.text("InputForm/Name/Text"), "Zoëab");
    EXPECT_FALSE(driver.isActive("InputForm/Name/Placeholder"));
    driver.key(kKeyBackspace);
    driver.key(kKeyBackspace);
    driver.key(kKeyBackspace);  // removes the two bytes of ë together
    EXPECT_EQ(name->text(), "Zo");
    // One event per typed string, not per character, and one per backspace. The "x" typed without
    // focus left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "Zoëab", "Zoëa", "Zoë", "Zo"}));

    driver.key(kKeyReturn);
    EXPECT_FALSE(name->isFocused());
    EXPECT_FALSE(driver.events().queue().textInputWanted());
    EXPECT_EQ(ends, (std::vector<std::string>{"Zo"}));
    driver.type("more");
    EXPECT_EQ(name->text(), "Zo");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndContentTypesFilter) {
    ASSERT_TRUE(driver.tap("InputForm/Name"));
    driver.type("Al");
    ASSERT_TRUE(driver.tap("InputForm/Age"));  // focus moves on
    EXPECT_EQ(ends, (std::vector<std::string>{"Al"}));
    EXPECT_TRUE(age->isFocused());
    driver.type("1a2.-3");
    // The 7 was in the field before typing. New characters go after it, and a, the dot and the
    // minus are dropped.
    EXPECT_EQ(age->text(), "7123");
    driver.tapAt({20, 20});  // the background: nothing selectable
    EXPECT_FALSE(age->isFocused());
    EXPECT_EQ(driver.events().selected(), nullptr);

    // A minus counts only at the front, so "-12-3x" loses its second one. A decimal keeps its
    // first dot only: "-1.5.2" becomes "-1.52".
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* expected;
    } cases[] = {
        {InputField::ContentType::IntegerNumber, "-12-3x", "-123"},
        {InputField::ContentType::DecimalNumber, "-1.5.2", "-1.52"},
        {InputField::ContentType::Alphanumeric, "a b_9!Z", "ab9Z"},
        {InputField::ContentType::Standard, "a\nb", "ab"},  // single line
    };
    for (const Case& c : cases) {
        age->contentType = c.type;
        age->setTextWithoutNotify("");
        // The field lost focus above and again at the end of each pass, so without this the typed
        // text would go nowhere.
        age->activateInputField();
        driver.type(c.typed);
        EXPECT_EQ(age->text(), c.expected) << c.typed;
        age->deactivateInputField();
    }
}
