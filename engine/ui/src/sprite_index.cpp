/*
 * Looks up nine-slice borders by picture path in a JSON index held by the running engine. The
 * first lookup parses the whole index, recording malformed borders as flags rather than reporting
 * them. Each lookup then checks the entry against the real picture size, and logs and returns zero
 * when they disagree.
 */
#include "sprite_index.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::ui_detail {
namespace {
constexpr std::string_view kIndexPath = "Sprites/index";

struct IndexEntry {
    bool hasSize = false;
    int width = 0, height = 0;
    bool hasBorder = false;
    bool borderValid = false;
    glm::vec4 border{0.0f};
};

struct SpriteIndex {
    bool read = false;
    std::map<std::string, IndexEntry, std::less<>> entries;
};

// The running engine's.
SpriteIndex& Index() { return EngineLocal<SpriteIndex>(); }

// Accepts 3 and 3.0, refuses -1 and 2.5. The output is untouched on refusal.
bool WholeNonNegative(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < 0 || d != std::floor(d)) return false;
    out = static_cast<float>(d);
    return true;
}

IndexEntry ReadEntry(const nlohmann::json& s) {
    IndexEntry e;
    // Without two integer sizes the entry has no size, and the later comparison with the picture
    // is skipped.
    if (s.contains("width") && s.contains("height") && s["width"].is_number_integer() && s["height"].is_number_integer()) {
        e.hasSize = true;
        e.width = s["width"].get<int>();
        e.height = s["height"].get<int>();
    }
    if (!s.contains("border")) return e;
    // Set before the checks, so a malformed border is told apart from an absent one: the first is
    // logged on lookup, the second is silently zero.
    e.hasBorder = true;
    const auto& b = s["border"];
    if (!b.is_array() || b.size() != 4) return e;
    for (int i = 0; i < 4; ++i)
        if (!WholeNonNegative(b[static_cast<size_t>(i)], e.border[i])) return e;
    // An early return above can leave the border half filled, so its values count only once this
    // flag is set.
    e.borderValid = true;
    return e;
}

void Read(SpriteIndex& index) {
    // Set before loading, so a missing or malformed index is reported once and not read again for
    // each picture.
    index.read = true;
    index.entries.clear();
    const std::optional<std::string> text = Resources::LoadText(kIndexPath, {".json"});
    if (!text) {
        Log::Error("sprite index " + std::string(kIndexPath) + ".json not found: pictures load without nine-slice borders");
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value, tested below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        Log::Error("sprite index " + std::string(kIndexPath) + ".json is not {\"sprites\": [...]}: pictures load without nine-slice borders");
        return;
    }
    for (const auto& s : doc["sprites"]) {
        if (!s.is_object() || !s.contains("path") || !s["path"].is_string()) {
            Log::Error("sprite index: an entry without a path is left out");
            continue;
        }
        // When a path is listed twice, the later entry replaces the earlier.
        index.entries[s["path"].get<std::string>()] = ReadEntry(s);
    }
}
}  // namespace

glm::vec4 IndexedBorder(std::string_view path, int width, int height) {
    SpriteIndex& index = Index();
    if (!index.read) Read(index);
    const auto it = index.entries.find(path);
    if (it == index.entries.end() || !it->second.hasBorder) return glm::vec4(0.0f);
    const IndexEntry& e = it->second;
    const std::string where = "sprite index, " + std::string(path) + ": ";
    if (!e.borderValid) {
        Log::Error(where + "\"border\" is not four whole pixel counts [left, bottom, right, top]; drawn without one");
        return glm::vec4(0.0f);
    }
    if (e.hasSize && (e.width != width || e.height != height)) {
        // Borders of another version of the picture would cut it in the wrong places.
        Log::Error(where + "listed as " + std::to_string(e.width) + "x" + std::to_string(e.height) + " but the picture is " +
                   std::to_string(width) + "x" + std::to_string(height) + "; drawn without a border (run the sprite tool again)");
        return glm::vec4(0.0f);
    }
    // Opposite sides may meet but not overlap: in a picture 32 wide, left 16 and right 16 pass,
    // while left 20 and right 16 need 36 and are refused.
    if (e.border.x + e.border.z > static_cast<float>(width) || e.border.y + e.border.w > static_cast<float>(height)) {
        Log::Error(where + "the border is wider or taller than the picture; drawn without one");
        return glm::vec4(0.0f);
    }
    return e.border;
}

void ClearSpriteIndex() {
    if (SpriteIndex* index = EngineLocalIfMade<SpriteIndex>()) *index = SpriteIndex{};
}

}  // namespace engine::ui_detail
