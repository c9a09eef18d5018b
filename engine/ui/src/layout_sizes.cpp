/*
 * Answers how much room an element asks for along one axis. The first enabled source among layout
 * group, label and image supplies the starting sizes, and an enabled LayoutElement then overrides
 * them value by value.
 */
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

LayoutSizes GetLayoutSizes(RectTransform& element, int axis) {
    LayoutSizes s;
    GameObject* g = element.gameObject();
    if (auto* group = g->GetComponent<LayoutGroup>(); group && group->enabled()) {
        // These are the totals stored by the last CalculateLayout for this axis, so nested groups
        // have to be measured before their parents ask.
        s = group->sizes(axis);
    } else if (auto* label = g->GetComponent<Label>(); label && label->enabled()) {
        // A label's height depends on its current width when it wraps, which is why widths are
        // settled first.
        s.preferred = axis == 0 ? label->preferredWidth() : label->preferredHeight();
    } else if (auto* image = g->GetComponent<Image>(); image && image->enabled()) {
        if (auto sprite = image->spriteData()) {
            if (image->type == ImageType::Sliced) {
                const glm::vec4 b = image->border == glm::vec4(0.0f) ? sprite->border : image->border;
                // A sliced image can stretch its middle, so it asks only for its two borders.
                s.preferred = (axis == 0 ? b.x + b.z : b.y + b.w) / std::max(image->pixelsPerUnit, 1e-3f);
            } else {
                s.preferred = static_cast<float>(axis == 0 ? sprite->width : sprite->height);
            }
        }
    }
    if (auto* e = g->GetComponent<LayoutElement>(); e && e->enabled()) {
        const float mn = axis == 0 ? e->minWidth : e->minHeight;
        const float pf = axis == 0 ? e->preferredWidth : e->preferredHeight;
        const float fx = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        // A negative value means not set and leaves the measured size in place, while zero is a
        // real override.
        if (mn >= 0) s.min = mn;
        if (pf >= 0) s.preferred = pf;
        if (fx >= 0) s.flexible = fx;
    }
    // Minimum wins: 50 with a preferred 30 gives 50 for both.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

void LayoutElement::OnEnable() {
    if (auto* r = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkDirty(*r);
}
// Removing the overrides changes the sizes just as adding them does, so the same marking applies.
void LayoutElement::OnDisable() { OnEnable(); }

}  // namespace engine
