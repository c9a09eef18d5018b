#pragma once
// Clips drawing and pointer hits of everything below to this rectangle (scroll viewports).
#include "engine/core/component.h"
#include "engine/core/component_registry.h"

namespace engine {
class RectMask : public Component, public NoFields {
public:
    using NoFields::Fields;
    unsigned frameHooks() const override { return 0; }
};
}  // namespace engine
