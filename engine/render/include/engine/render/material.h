#pragma once
// Materials: a base colour and an optional texture. Documents "Material/<name>" hold
// {"BaseColor": [r, g, b, a], "texture": "Sprites/<name>"}; loaded ones are shared and read-only,
// renderers copy one when they change it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/render/color.h"

namespace engine {

struct Material {
    std::string name;     // the resource path it came from, or a made-up name
    Color baseColor;
    std::string texture;  // resource path of an image ("" for none)

    // Colour properties by the name content uses; "BaseColor" is the one there is. Unknown names
    // change nothing and log once per name: SetColor returns false, GetColor white.
    static bool HasProperty(std::string_view property);
    bool SetColor(std::string_view property, Color color);
    Color GetColor(std::string_view property) const;
};

// Shared, cached by path. Null (with a log line) when the document is missing.
std::shared_ptr<const Material> LoadMaterial(std::string_view path);
// A material built from a document's content (for tests and generated content).
Material MaterialFromDocument(const Json& document, std::string name);
// Forgets loaded materials, so edited documents are read again.
void ClearMaterialCache();

}  // namespace engine
