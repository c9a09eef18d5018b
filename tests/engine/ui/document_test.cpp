// Interface components read from documents as the game's content writes them.
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/json/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class DocumentTest : public UiFixture {};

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
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    GameObject* root = BuildFromDocument(std::make_shared<const Json>(doc));
    Log::SetSink(previous);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Canvas>()->sortOrder, 3);

    GameObject* go = root->transform().Find("Go")->gameObject();
    EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta, glm::vec2(500, 160));
    const Image* img = go->GetComponent<Image>();
    EXPECT_EQ(img->type, ImageType::Sliced);
    EXPECT_NEAR(img->color.g, 200 / 255.0f, 1e-5f);
    EXPECT_EQ(go->GetComponent<Button>()->pressedScale, 0.9f);
    const Label* caption = root->transform().Find("Go/Caption")->gameObject()->GetComponent<Label>();
    EXPECT_EQ(caption->text(), "<b>PLAY</b>");
    EXPECT_EQ(caption->effect, TextEffect::Outline);

    GameObject* list = root->transform().Find("List")->gameObject();
    const ScrollRect* scroll = list->GetComponent<ScrollRect>();
    EXPECT_EQ(scroll->movementType, ScrollMovement::Clamped);
    EXPECT_EQ(scroll->content.Get(), root->transform().Find("List/Content")->gameObject()->GetComponent<RectTransform>());
    const auto* v = root->transform().Find("List/Content")->gameObject()->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(v->padding.top, 4.0f);
    EXPECT_EQ(v->childAlignment, UiAlignment::UpperCenter);
}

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

TEST_F(DocumentTest, GalleryBuildsWithoutErrors) {
    if (!Resources::Exists("Scenes/UIGallery")) GTEST_SKIP() << "no gallery document";
    std::vector<std::string> errors;
    auto previous = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    SceneManager::LoadScene("UIGallery");
    Step(3);
    Log::SetSink(previous);
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_NE(FindObject("GoButton"), nullptr);
    EXPECT_NE(FindObject("Joystick"), nullptr);
}

}  // namespace
