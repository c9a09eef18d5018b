#pragma once
// Skeleton data: the setup pose, skins and animations of one 2D skeleton, shared by every
// skeleton made from it.
//
// Document "Spine/<name>/<name>" (content/Spine/<name>/<name>.json); lengths are skeleton units
// (picture pixels at scale 1), angles degrees counter-clockwise, colours "#rrggbb[aa]" or [r,g,b,a]:
//   {"size": [w, h],                                      the drawn area, for interface graphics
//    "bones": [{"name": "root"}, {"name": "lid", "parent": "root", "x": 0, "y": 40,
//               "rotation": 0, "scaleX": 1, "scaleY": 1}],          parents before children
//    "slots": [{"name": "lid", "bone": "lid", "attachment": "lid", "color": "#ffffff"}],
//                                                                    in draw order, back first
//    "skins": {"default": {"lid": {"lid": {"type": "region", "image": "Spine/chest/lid",
//                                          "x": 0, "y": 0, "rotation": 0, "width": 120,
//                                          "height": 60, "region": [x, y, w, h]}}}},
//              attachment types: "region"; "mesh" with "vertices" [x, y, ...], "uvs" [u, v, ...]
//              (0..1 of the picture, v up) and "triangles"; "linkedmesh" with "parent" (an
//              attachment of the same slot in the default skin); "point" with x, y, rotation.
//    "events": {"hit": {"int": 0, "float": 0, "string": ""}},
//    "mix": {"default": 0.1, "pairs": [{"from": "idle", "to": "roll", "duration": 0.2}]},
//    "animations": {"open": {"duration": 1.0,                         absent: the last key
//        "bones": {"lid": {"rotate": [{"time": 0, "value": 0, "curve": "smooth"}],
//                          "translate": [{"time": 0, "x": 0, "y": 0}],
//                          "scale": [{"time": 0, "x": 1, "y": 1}]}},
//        "slots": {"lid": {"attachment": [{"time": 0, "name": "lid_open"}],   null name hides
//                          "color": [{"time": 0, "color": "#ffffffff"}]}},
//        "events": [{"time": 0.5, "name": "hit", "int": 1, "float": 0.5, "string": "x"}]}}}
// Curves: "linear" (default), "stepped", "smooth" (eases in and out).
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton2d/animation.h"
#include "engine/anim/skeleton2d/skin.h"
#include "engine/core/json_fwd.h"

namespace engine::skeleton2d {

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; "" for none
    glm::vec4 color{1.0f};
};

struct MixData {
    std::string from, to;
    float duration = 0;
};

struct SkeletonData {
    std::string path;
    glm::vec2 size{0.0f};
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<const Skin>> skins;  // the default skin first
    std::vector<EventData> events;
    std::vector<Animation> animations;
    float defaultMix = 0;
    std::vector<MixData> mixes;

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindEvent(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view name) const;
    // The skin named "default", or null.
    std::shared_ptr<const Skin> defaultSkin() const;
    float MixDuration(std::string_view from, std::string_view to) const;
};

// Problems are appended to `errors`; bad entries are skipped, the rest is kept. Null when the
// document is not a skeleton at all.
std::shared_ptr<const SkeletonData> ParseSkeletonData(const Json& document, std::string path,
                                                      std::vector<std::string>& errors);
// Loaded once per path and shared; null (with a log line) when missing or not a skeleton.
std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path);
void ClearSkeletonDataCache();

}  // namespace engine::skeleton2d
