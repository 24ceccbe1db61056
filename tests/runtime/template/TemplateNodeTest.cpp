/*
 * Checks the step that turns template JSON into a tree of nodes, before objects are built from it.
 * One test parses a page with a rect, components, children and a reference and looks at the
 * resulting fields; the other feeds faulty texts and expects no node plus a message. The template
 * path is handed in beside the text so that the message can name it.
 */
#include "runtime/template/TemplateNode.h"

#include <gtest/gtest.h>

using runtime::parseTemplate;

TEST(TemplateNode, ReadsATreeWithComponentsRectAndAReference) {
    std::string error;
    auto node = parseTemplate(R"({
        "name": "Page", "format": 1,
        "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0], "localRotation": 90},
        "components": [{"type": "Image", "color": "#FF0000", "raycastTarget": false}, {"type": "CanvasGroup"}],
        "children": [
            {"name": "Title", "active": false},
            {"template": "UI/Parts/Button", "name": "Ok", "rect": {"anchoredPosition": [10, -5]}}
        ]})",
                              "UI/Page", error);
    ASSERT_TRUE(node) << error;
    EXPECT_EQ(node->name, "Page");
    // A missing "active" stays unset instead of turning into true, which keeps it apart from the
    // explicit false that Title carries below.
    EXPECT_FALSE(node->active.has_value());
    ASSERT_TRUE(node->rect.sizeDelta);
    EXPECT_EQ((*node->rect.sizeDelta)[0], -20.0f);
    EXPECT_EQ(node->rect.localRotation, 90.0f);
    EXPECT_FALSE(node->rect.pivot);
    ASSERT_EQ(node->components.size(), 2u);
    EXPECT_EQ(node->components[0].type, "Image");
    // Properties keep their order and lose the type name.
    ASSERT_EQ(node->components[0].properties.size(), 2u);
    EXPECT_EQ(node->components[0].properties.begin().key(), "color");
    ASSERT_EQ(node->children.size(), 2u);
    EXPECT_EQ(node->children[0].active, false);
    EXPECT_EQ(node->children[1].reference, "UI/Parts/Button");
    EXPECT_EQ((*node->children[1].rect.anchoredPosition)[1], -5.0f);
}

TEST(TemplateNode, MalformedTemplatesSayWhereTheFaultIs) {
    // mentions is a fragment the message has to contain, not the whole message. Positions count
    // from 0, so children[1] is the second child. 1e300 and -1e39 are well-formed JSON numbers but
    // lie beyond a float's range of about 3.4e38, so they are reported like values of the wrong
    // kind.
    struct Case {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"{\"name\": \"A\", ", "not valid JSON"},
        {"[1, 2]", "must be a JSON object"},
        {R"({"children": [{}, {"components": [{"color": "#fff"}]}]})", "children[1].components[0]: a component needs a \"type\""},
        {R"({"rect": {"pivot": [0.5]}})", "rect.pivot must be an array of 2 numbers"},
        {R"({"rect": {"pivot": [0.5, "x"]}})", "rect.pivot must be an array of 2 numbers"},
        {R"({"rect": {"sizeDelta": [1e300, 10]}})", "rect.sizeDelta must be an array of 2 numbers"},
        {R"({"rect": {"localRotation": -1e39}})", "rect.localRotation must be a number"},
        {R"({"rect": {"anchors": [0, 0]}})", "unknown rect value 'anchors'"},
        {R"({"children": [{"nmae": "A"}]})", "children[0]: unknown member 'nmae'"},
        {R"({"name": "a/b"})", "must not contain '/'"},
        {R"({"active": "yes"})", "active must be true or false"},
        {R"({"children": [{"template": ""}]})", "template must be a template path"},
        {R"({"children": [{"format": 1}]})", "unknown member 'format'"},
        {R"({"format": 2})", "unsupported template format"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // checks.
        std::string error;
        EXPECT_FALSE(parseTemplate(c.text, "UI/Broken", error)) << c.text;
        EXPECT_NE(error.find("UI/Broken"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << "got: " << error;
    }
}
