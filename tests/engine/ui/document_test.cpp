// Interface components read from documents as the game's content writes them.
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "engine/ui/button.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/tap.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class DocumentTest : public UiFixture {};

// Builds a small object tree from JSON text and reads typed fields back from it: numbers, vectors,
// enum names, a hex colour and a reference to another object's component.
TEST_F(DocumentTest, FieldsReadByName) {
    Json doc;
    ASSERT_TRUE(ParseJson(R"({
      "name": "Canvas",
      "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortOrder": 3}, {"type": "CanvasScaler", "matchWidthOrHeight": 0.5}],
      "children": [
        {"name": "Go", "components": [
          {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0},
           "anchoredPosition": {"x": 0, "y": 200}, "sizeDelta": {"x": 500, "y": 160}},
          {"type": "Image", "sprite": "Sprites/UI/Button", "imageType": "Sliced", "color": "#3CC84BFF"},
          {"type": "Button", "pressedScale": 0.9}],
         "children": [{"name": "Caption", "components": [
           {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
           {"type": "Label", "text": "<b>PLAY</b>", "fontSize": 64, "alignment": "MiddleCenter", "effect": "Outline"}]}]},
        {"name": "List", "components": [{"type": "RectTransform"}, {"type": "ScrollRect", "content": "Content", "movementType": "Clamped"}],
         "children": [{"name": "Content", "components": [{"type": "RectTransform"}, {"type": "VerticalLayoutGroup", "spacing": 12,
           "padding": {"left": 8, "right": 8, "top": 4, "bottom": 4}, "childAlignment": "UpperCenter"}]}]}
      ]})", doc));
    std::vector<std::string> errors;
    // Errors are gathered only while the tree is built. The previous sink is put back straight
    // after, because this one refers to a local vector.
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    GameObject* root = BuildFromDocument(std::make_shared<const Json>(doc));
    Log::SetSink(previous);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortOrder, 3);

    // Paths given to Find start below the root, so the canvas's own name is not part of them.
    GameObject* go = root->transform().Find("Go")->gameObject();
    EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta, glm::vec2(500, 160));
    const Image* img = go->GetComponent<Image>();
    EXPECT_EQ(img->type, ImageType::Sliced);
    // The green byte of the colour is C8 in hex, which is 200, so the channel reads 200 / 255,
    // about 0.784.
    EXPECT_NEAR(img->color.g, 200 / 255.0f, 1e-5f);
    EXPECT_EQ(go->GetComponent<Button>()->pressedScale, 0.9f);
    const Label* caption = root->transform().Find("Go/Caption")->gameObject()->GetComponent<Label>();
    EXPECT_EQ(caption->text(), "<b>PLAY</b>");
    EXPECT_EQ(caption->effect, TextEffect::Outline);

    GameObject* list = root->transform().Find("List")->gameObject();
    const ScrollRect* scroll = list->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->movementType, ScrollMovement::Clamped);
    // The document gives only the name "Content", and does so before the child of that name
    // appears. The reference still has to end up at that child's RectTransform, not merely be
    // non-null.
    EXPECT_EQ(scroll->content.Get(), root->transform().Find("List/Content")->gameObject()->GetComponent<RectTransform>());
    const auto* v = root->transform().Find("List/Content")->gameObject()->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(v->padding.top, 4.0f);
    EXPECT_EQ(v->childAlignment, UiAlignment::UpperCenter);
}

// A misspelt or unsupported enum name in content must not pass silently. At least one error is
// required; its wording and the object that results are left open.
TEST_F(DocumentTest, UnknownEnumNameIsReported) {
    Json doc;
    ASSERT_TRUE(ParseJson(R"({"name": "X", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Tiled"}]})", doc));
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    BuildFromDocument(std::make_shared<const Json>(doc));
    Log::SetSink(previous);
    ASSERT_FALSE(errors.empty());
}

// A small screen of its own, loaded as a scene: a button with a rich caption, a list laid out by a
// group and sized by a fitter, and the joystick.
constexpr const char* kScreen = R"({
  "name": "UiDocumentCheck",
  "objects": [{
    "name": "Canvas",
    "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": {"x": 1080, "y": 1920}}],
    "children": [
      {"name": "GoButton", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0},
         "anchoredPosition": {"x": 0, "y": 200}, "sizeDelta": {"x": 500, "y": 160}},
        {"type": "Image", "sprite": "Sprites/UI/Button", "imageType": "Sliced", "color": "#3CC84B"},
        {"type": "Button"}],
       "children": [{"name": "Caption", "components": [
         {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
         {"type": "Label", "text": "<color=#FFD700>12,500</color> <size=30>coins</size>", "fontSize": 56, "effect": "Shadow"}]}]},
      {"name": "List", "components": [
        {"type": "RectTransform", "anchoredPosition": {"x": 0, "y": 300}, "sizeDelta": {"x": 600, "y": 400}},
        {"type": "Image", "color": "#00000040"}, {"type": "RectMask"},
        {"type": "ScrollRect", "content": "Content", "movementType": "Clamped", "snapToItems": true}],
       "children": [{"name": "Content", "components": [
         {"type": "RectTransform", "anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 1, "y": 1}, "pivot": {"x": 0.5, "y": 1},
          "sizeDelta": {"x": 0, "y": 0}},
         {"type": "VerticalLayoutGroup", "spacing": 10, "controlChildWidth": true, "controlChildHeight": true, "childForceExpandWidth": true,
          "padding": {"left": 0, "right": 0, "top": 20, "bottom": 20}},
         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        "children": [
          {"name": "Row0", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 120}]},
          {"name": "Row1", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 120}]},
          {"name": "Row2", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 120}]},
          {"name": "Row3", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 120}]}]}]},
      {"name": "Joystick", "components": [
        {"type": "RectTransform", "anchorMin": {"x": 0, "y": 0.5}, "anchorMax": {"x": 1, "y": 1}, "sizeDelta": {"x": 0, "y": 0}},
        {"type": "Image", "color": "#FFFFFF00"},
        {"type": "FloatingJoystick", "background": "Base", "handle": "Base/Handle"}],
       "children": [{"name": "Base", "components": [{"type": "RectTransform", "sizeDelta": {"x": 300, "y": 300}},
                                                    {"type": "Image", "sprite": "Sprites/UI/JoystickBase"}],
        "children": [{"name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": {"x": 120, "y": 120}},
                                                       {"type": "Image", "sprite": "Sprites/UI/JoystickHandle"}]}]}]}
    ]}]})";

TEST_F(DocumentTest, ScreenDocumentBuildsLaysOutAndTakesTaps) {
    Json doc;
    ASSERT_TRUE(ParseJson(kScreen, doc));
    // The document is registered under the "Scenes/" folder, while the load below uses the bare
    // scene name. This lets the test go through the normal scene loading path without a file.
    Resources::AddDocument("Scenes/UiDocumentCheck", doc);
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    SceneManager::LoadScene("UiDocumentCheck");
    // The rectangles are read only after two frames, which gives the scene load and the layout
    // time to run.
    Step(2);
    Log::SetSink(previous);
    // Each logged error becomes a failure of its own without stopping the test, so one run shows
    // them all.
    for (const auto& e : errors) ADD_FAILURE() << e;

    // The fitter made the content as tall as its rows, and the group stacked them.
    auto* content = Ui::FindByPath("Canvas/List/Content")->GetComponent<RectTransform>();
    // The document gives the content a height of 0, so the 550 comes from the layout: 20 of
    // padding at each end, four rows of 120 and the three gaps of 10 between them.
    EXPECT_NEAR(content->rect().height(), 20 + 4 * 120 + 3 * 10 + 20, 1e-3f);
    auto* row2 = Ui::FindByPath("Canvas/List/Content/Row2")->GetComponent<RectTransform>();
    // The row's top edge is converted into the content's space and measured down from the
    // content's top. Two rows with their gaps lie above it, 2 * (120 + 10), plus the padding of
    // 20, which makes 280.
    EXPECT_NEAR(content->rect().max.y - Ui::ConvertPoint(*row2, *content, row2->rect().max).y, 20 + 2 * 130, 1e-3f);
    // The width passes down from the list's 600: the content is stretched across its parent, and
    // the group expands each row to the content's width.
    EXPECT_NEAR(row2->rect().width(), 600, 1e-3f);

    auto* caption = Ui::FindByPath("Canvas/GoButton/Caption")->GetComponent<Label>();
    // A loose lower bound, since the exact width depends on the font; it shows that the rich text
    // was measured at all.
    EXPECT_GT(caption->preferredWidth(), 100.0f);
    // The bare name is enough here, although the joystick sits below the canvas.
    auto* joystick = Ui::FindByPath("Joystick")->GetComponent<FloatingJoystick>();
    // The base is given by name in the document, like the list's content. The check stops the test
    // on a null reference, because the next line goes through it.
    ASSERT_NE(joystick->background.Get(), nullptr);
    EXPECT_FALSE(joystick->background->gameObject()->activeSelf()) << "the base hides until pressed";

    auto* go = Ui::FindByPath("Canvas/GoButton")->GetComponent<Button>();
    // Goes by path through the same tap call that reports what happened, so a covered or missing
    // button would show in the result.
    ASSERT_EQ(Ui::Tap("Canvas/GoButton"), TapResult::Tapped);
    Step();
    // The count is read a frame after the tap, and exactly one shows that the tap was not
    // delivered twice.
    EXPECT_EQ(go->clickCount(), 1);
}

}  // namespace
