#pragma once
// The state machine description an Animator plays: layers with masks, states playing clips,
// parameters and transitions.
//
// Document "Anim/<rig>/Controller":
//   {"parameters": [{"name": "Dead", "type": "bool" | "float" | "int" | "trigger", "default": 0}],
//    "layers": [{"name": "Upper", "weight": 1, "mask": ["Torso", "Head", ...],   absent: every part
//                "default": "idle",                                              absent: first state
//                "states": [{"name": "idle", "clip": "Anim/Soldier/idle", "speed": 1,
//                            "loop": true}],                           "loop" absent: the clip's
//                "transitions": [{"from": "shoot" | "*", "to": "idle", "duration": 0.2,
//                                 "exitTime": 0.9,                     absent: no exit time
//                                 "conditions": [{"param": "Dead", "op": "if"}]}]}]}
// Condition ops: "if", "ifNot" (bools and triggers), "greater", "less", "equals", "notEqual"
// (numbers, against "value"). A transition fires when every condition holds and, if it has an exit
// time, the state's normalized time has reached it; the triggers it used are then consumed.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_clip.h"
#include "engine/core/json_fwd.h"

namespace engine {

enum class AnimParamType { Bool, Float, Int, Trigger };

struct AnimParamDef {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultValue = 0.0f;
};

enum class AnimConditionOp { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimCondition {
    int param = -1;  // index into parameters
    AnimConditionOp op = AnimConditionOp::If;
    float value = 0.0f;
};

struct AnimTransition {
    int from = -1;  // state index in the layer; -1 from any state
    int to = 0;
    float duration = 0.0f;    // seconds of cross-fade
    float exitTime = -1.0f;   // normalized; negative: none
    std::vector<AnimCondition> conditions;
};

struct AnimStateDef {
    std::string name;
    std::shared_ptr<const AnimClip> clip;  // null when the clip is missing: the state holds the rest pose
    float speed = 1.0f;
    bool loop = true;
    // Per track of the clip, the index of its part in the controller's part table.
    std::vector<int> trackParts;
};

struct AnimLayerDef {
    std::string name;
    float weight = 1.0f;
    std::vector<bool> mask;  // per part of the table: this layer drives it
    int defaultState = 0;
    std::vector<AnimStateDef> states;
    std::vector<AnimTransition> transitions;

    int FindState(std::string_view name) const;
};

struct AnimatorController {
    std::string path;
    std::vector<AnimParamDef> parameters;
    std::vector<AnimLayerDef> layers;
    // Every part some clip animates, by name; the animator binds these under its object.
    std::vector<std::string> parts;

    int FindParameter(std::string_view name) const;
    int FindPart(std::string_view name) const;
    // True the first time a name is reported, so that a bad name logs once per controller.
    bool FirstReport(std::string_view key) const;

private:
    mutable std::set<std::string, std::less<>> reported_;
};

// Clips are loaded through LoadAnimClip; problems are appended to `errors`.
std::shared_ptr<AnimatorController> ParseAnimatorController(const Json& document, std::string path,
                                                            std::vector<std::string>& errors);
// Loaded once per document and shared; null (with a log line) when missing.
std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view path);

}  // namespace engine
