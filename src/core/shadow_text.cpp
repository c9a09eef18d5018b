/*
 * Keeps two labels in step: the authored one serves as the shadow and a white child copy is drawn
 * over it. Init finds or makes the pair and is repeated before each text access, so text can be
 * set before Awake has run. Reads come from the shadow label, writes go to both.
 */
#include "core/shadow_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Brasswick {

namespace {
// "Fonts/DejaVuSans-Bold" -> "DejaVuSans-Bold".
std::string FontName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes the text and layout settings once; font, colour and offset are left to Init, which
// reapplies them on every call.
engine::Label* MakeCopy(engine::Label& source) {
    engine::GameObject* g = engine::GameObject::Create(source.gameObject()->name() + "Text", source.gameObject()->scene());
    g->SetLayer(source.gameObject()->layer());
    g->transform().SetParent(&source.transform(), false);
    g->AddComponent<engine::RectTransform>();
    auto* copy = g->AddComponent<engine::Label>();
    copy->fontSize = source.fontSize;
    copy->alignment = source.alignment;
    copy->wrap = source.wrap;
    copy->richText = source.richText;
    copy->lineSpacing = source.lineSpacing;
    copy->raycastTarget = false;
    copy->SetText(source.text());
    return copy;
}
}  // namespace

void ShadowText::Init() {
    if (!shadow) shadow = gameObject()->GetComponent<engine::Label>();
    engine::Label* visible = shadow.Get();
    if (!visible) return;
    if (!txt) txt = MakeCopy(*visible);
    engine::Label* copy = txt.Get();
    // With both handles on one label, the steps below would turn the shadow itself white and shift
    // it.
    if (!copy || copy == visible) return;

    const float fontSize = copy->fontSize;
    // Makes the x offset -1 at any font size, while y scales with it: size 30 with Dy 15 gives 2.
    Dx = -fontSize;
    if (auto* r = copy->gameObject()->GetComponent<engine::RectTransform>()) {
        r->Stretch();
        // x = fontSize / Dx = -1; y = fontSize / Dy.
        r->anchoredPosition = {Dx != 0 ? fontSize / Dx : 0.0f, Dy != 0 ? fontSize / Dy : 0.0f};
    }
    // Only the last path segment is kept, so a font from another folder is looked up under
    // "Fonts/" by the same name.
    copy->font = "Fonts/" + FontName(visible->font);
    copy->color = engine::UiColor{1, 1, 1, 1};
    // A copy made by cloning this object would bring its own ShadowText: it must stay off.
    if (auto* nested = copy->gameObject()->GetComponent<ShadowText>(); nested && nested != this) nested->SetEnabled(false);
}

std::string ShadowText::Text() {
    Init();
    const engine::Label* l = shadow.Get();
    return l ? l->text() : std::string();
}

void ShadowText::SetText(const std::string& text) {
    Init();
    if (engine::Label* l = shadow.Get()) l->SetText(text);
    if (engine::Label* l = txt.Get()) l->SetText(text);
}

}  // namespace Brasswick
