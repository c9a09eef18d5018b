#pragma once
// The triangles of one canvas, as the drawing pass sends them to GL (no GL here, so tests and
// benchmarks build them headless).
#include "mesh_builder.h"

namespace engine {
class Canvas;
}

namespace engine::ui_detail {
// Clears `out` and fills it with the canvas's graphics in drawing order, clipped by their masks;
// `pixelScale` is screen pixels per canvas unit (glyphs are baked for it). Builds twice when a
// font atlas had to start over midway, so no glyph points into a voided atlas. The commands come
// out batched (MeshBuilder::Batch).
void BuildCanvasMesh(Canvas& canvas, MeshBuilder& out, float pixelScale);
}  // namespace engine::ui_detail
