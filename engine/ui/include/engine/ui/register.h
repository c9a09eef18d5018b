#pragma once
namespace engine {
// Registers the interface components for documents: RectTransform, Canvas, CanvasScaler, Image,
// Label, Button, ScrollRect, RectMask, layout groups, LayoutElement, ContentSizeFitter,
// CanvasGroup, SafeAreaPanel, FloatingJoystick.
void RegisterUiComponents();
}  // namespace engine
