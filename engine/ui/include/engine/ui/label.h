#pragma once
// Text in a rectangle, from a TrueType font by resource path ("Fonts/DejaVuSans-Bold").
// Rich text (when on): <color=#rrggbb[aa]> (or a plain name: red, yellow, ...), <size=N>, <b>, each
// with its closing tag; anything else stays text.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextEffect : uint8_t { None, Shadow, Outline };
template <>
struct UiEnumNames<TextEffect> {
    static constexpr std::array names{"None", "Shadow", "Outline"};
};

namespace ui_detail {
struct TextLayout;
}

class Label : public Graphic {
public:
    Label();
    ~Label() override;

    std::string font = "Fonts/DejaVuSans-Bold";
    float fontSize = 40;
    UiAlignment alignment = UiAlignment::MiddleCenter;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    TextEffect effect = TextEffect::None;
    UiColor effectColor{0, 0, 0, 0.75f};
    glm::vec2 effectDistance{3.0f, -3.0f};

    template <class F>
    void Fields(F& f) {
        f("text", text_);
        f("font", font);
        f("fontSize", fontSize);
        f("color", color);
        f("alignment", alignment);
        f("wrap", wrap);
        f("richText", richText);
        f("lineSpacing", lineSpacing);
        f("effect", effect);
        f("effectColor", effectColor);
        f("effectDistance", effectDistance);
        f("raycastTarget", raycastTarget);
    }

    const std::string& text() const { return text_; }
    // Changes the text and asks the layout around it to rearrange.
    void SetText(std::string text);

    // Width of the text on one line per explicit line break (no wrapping).
    float preferredWidth();
    // Height of the text when wrapped to the current width (or not wrapped when wrap is off).
    float preferredHeight();
    // Height when wrapped to `width`.
    float PreferredHeightFor(float width);
    // Number of lines at the current width.
    int lineCount();

    void BuildMesh(ui_detail::MeshBuilder& out, const ui_detail::ResolvedRect& where, float alpha) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const ui_detail::TextLayout& LayoutFor(float width, bool wrapping);
    const ui_detail::TextLayout& LayoutFor(float width, bool wrapping, std::unique_ptr<ui_detail::TextLayout>& cache);
    std::string text_;
    std::unique_ptr<ui_detail::TextLayout> cache_, measureCache_;
};

}  // namespace engine
