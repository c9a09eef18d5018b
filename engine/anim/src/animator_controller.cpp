/*
 * Builds an AnimatorController from a JSON document, reading parameters first and then each
 * layer's states, transitions and mask. Most bad entries are skipped with a message appended to
 * the caller's errors vector, so a controller comes back even from a faulty document. Names are
 * resolved to indices while reading, which is why parameters and a layer's states must be in place
 * before its transitions. Part names from the layers' clips collect in one shared table, and the
 * masks are sized against it at the end.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

#include "engine/json/json.h"

namespace engine {
namespace {

// Booleans count as 1 or 0, so a parameter written with "default": true gets 1.0. A value of
// another type, such as a string, yields the fallback without an error.
float NumberOr(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number()) return it->get<float>();
    if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
    return fallback;
}

std::string StringOr(const Json& j, const char* key, std::string fallback = {}) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Matching is exact and case sensitive. An unknown word returns false and leaves out untouched, so
// the caller must drop the entry.
bool ReadParamType(const std::string& s, AnimParamType& out) {
    if (s == "bool") out = AnimParamType::Bool;
    else if (s == "float") out = AnimParamType::Float;
    else if (s == "int") out = AnimParamType::Int;
    else if (s == "trigger") out = AnimParamType::Trigger;
    else return false;
    return true;
}

bool ReadOp(const std::string& s, AnimConditionOp& out) {
    if (s == "if") out = AnimConditionOp::If;
    else if (s == "ifNot") out = AnimConditionOp::IfNot;
    else if (s == "greater") out = AnimConditionOp::Greater;
    else if (s == "less") out = AnimConditionOp::Less;
    else if (s == "equals") out = AnimConditionOp::Equals;
    else if (s == "notEqual") out = AnimConditionOp::NotEqual;
    else return false;
    return true;
}

// Gives each part name one stable index: entries are only appended, so indices handed out earlier
// stay valid. With parts {"hip"}, adding "arm" returns 1, and adding "arm" again returns 1 without
// growing the table.
int AddPart(AnimatorController& c, const std::string& name) {
    int i = c.FindPart(name);
    if (i >= 0) return i;
    c.parts.push_back(name);
    return static_cast<int>(c.parts.size()) - 1;
}

// Stored transitions hold positions in layer.states and c.parameters, so neither list may be
// reordered afterwards.
void ReadTransitions(const Json& layerJson, AnimatorController& c, AnimLayerDef& layer,
                     std::vector<std::string>& errors, const std::string& where) {
    auto it = layerJson.find("transitions");
    if (it == layerJson.end() || !it->is_array()) return;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& tj = (*it)[i];
        const std::string at = where + ".transitions[" + std::to_string(i) + "]";
        if (!tj.is_object()) {
            errors.push_back(at + ": expected an object");
            continue;
        }
        AnimTransition t;
        const std::string from = StringOr(tj, "from", "*");
        // A wildcard and a failed lookup both give -1, so the check below also compares the text
        // to tell them apart. Leaving out "from" means the wildcard.
        t.from = from == "*" ? -1 : layer.FindState(from);
        // A missing "to" looks up the empty string, which cannot match because parsing refuses
        // unnamed states.
        t.to = layer.FindState(StringOr(tj, "to"));
        if ((from != "*" && t.from < 0) || t.to < 0) {
            errors.push_back(at + ": names a state the layer does not have");
            continue;
        }
        t.duration = std::max(0.0f, NumberOr(tj, "duration", 0.0f));
        // An absent exitTime becomes -1, which keeps it distinct from an explicit 0.
        t.exitTime = NumberOr(tj, "exitTime", -1.0f);
        bool ok = true;
        if (auto conds = tj.find("conditions"); conds != tj.end() && conds->is_array())
            for (const Json& cj : *conds) {
                AnimCondition cond;
                cond.param = c.FindParameter(StringOr(cj, "param"));
                // An omitted op means "if", while an omitted param fails the lookup because
                // unnamed parameters are refused.
                if (cond.param < 0 || !ReadOp(StringOr(cj, "op", "if"), cond.op)) {
                    errors.push_back(at + ": a condition names an unknown parameter or op");
                    // One bad condition discards the whole transition; keeping it would let it
                    // pass on fewer conditions than the document lists. Stopping here also limits
                    // this to one message per transition.
                    ok = false;
                    break;
                }
                cond.value = NumberOr(cj, "value", 0.0f);
                t.conditions.push_back(cond);
            }
        if (ok) layer.transitions.push_back(std::move(t));
    }
}

}  // namespace

int AnimLayerDef::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Parsing accepts repeated parameter names, and the earliest one wins here.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindPart(std::string_view name) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == name) return static_cast<int>(i);
    return -1;
}

// Returns true the first time a key is seen and false from then on, which lets a caller report a
// problem once per controller. It writes to reported_ although the method is const.
bool AnimatorController::FirstReport(std::string_view key) const {
    if (reported_.find(key) != reported_.end()) return false;
    reported_.emplace(key);
    return true;
}

// The result is never null, so callers must look at errors to learn whether parsing went well.
// That vector is appended to, not cleared.
std::shared_ptr<AnimatorController> ParseAnimatorController(const Json& document, std::string path,
                                                            std::vector<std::string>& errors) {
    auto c = std::make_shared<AnimatorController>();
    c->path = std::move(path);
    if (!document.is_object()) {
        errors.push_back(c->path + ": expected an object");
        return c;
    }
    if (auto params = document.find("parameters"); params != document.end() && params->is_array())
        for (const Json& pj : *params) {
            AnimParamDef p;
            p.name = StringOr(pj, "name");
            if (p.name.empty() || !ReadParamType(StringOr(pj, "type", "bool"), p.type)) {
                errors.push_back(c->path + ".parameters: each needs a name and a type bool, float, int or trigger");
                continue;
            }
            // The default is held as a float whatever the parameter's type.
            p.defaultValue = NumberOr(pj, "default", 0.0f);
            c->parameters.push_back(std::move(p));
        }

    // Masks name parts by text; they become flags over the part table once every clip is known.
    std::vector<std::vector<std::string>> maskNames;
    std::vector<bool> hasMask;
    auto layers = document.find("layers");
    if (layers == document.end() || !layers->is_array() || layers->empty()) {
        errors.push_back(c->path + ": needs at least one layer");
        return c;
    }
    for (std::size_t li = 0; li < layers->size(); ++li) {
        const Json& lj = (*layers)[li];
        const std::string where = c->path + ".layers[" + std::to_string(li) + "]";
        AnimLayerDef layer;
        layer.name = StringOr(lj, "name", "Layer" + std::to_string(li));
        layer.weight = NumberOr(lj, "weight", 1.0f);
        if (auto states = lj.find("states"); states != lj.end() && states->is_array())
            for (const Json& sj : *states) {
                AnimStateDef s;
                s.name = StringOr(sj, "name");
                // Transitions find states by name, so a name must be unique within its layer; two
                // layers may use the same one.
                if (s.name.empty() || layer.FindState(s.name) >= 0) {
                    errors.push_back(where + ": a state without a name or with a repeated name");
                    continue;
                }
                const std::string clipPath = StringOr(sj, "clip");
                if (!clipPath.empty()) s.clip = LoadAnimClip(clipPath);
                // A state without a clip is reported but still kept, so transitions and the
                // default that name it continue to resolve.
                if (!s.clip) errors.push_back(where + ".states." + s.name + ": no clip '" + clipPath + "'");
                s.speed = NumberOr(sj, "speed", 1.0f);
                s.loop = s.clip ? s.clip->loop : false;
                // The clip's own loop flag applies unless the state gives a boolean of its own.
                if (auto loop = sj.find("loop"); loop != sj.end() && loop->is_boolean()) s.loop = loop->get<bool>();
                if (s.clip)
                    for (const AnimTrack& t : s.clip->tracks) s.trackParts.push_back(AddPart(*c, t.part));
                layer.states.push_back(std::move(s));
            }
        const std::string def = StringOr(lj, "default");
        // An unknown default gives -1, which the max turns into 0, the first state; the next line
        // reports it.
        layer.defaultState = def.empty() ? 0 : std::max(0, layer.FindState(def));
        if (!def.empty() && layer.FindState(def) < 0) errors.push_back(where + ": default state '" + def + "' missing");
        ReadTransitions(lj, *c, layer, errors, where);

        std::vector<std::string> names;
        auto mask = lj.find("mask");
        // Pushed once per layer to stay in step with c->layers. An empty mask array differs from
        // an absent one: it excludes every part, whereas no mask includes them all.
        hasMask.push_back(mask != lj.end() && mask->is_array());
        if (hasMask.back())
            for (const Json& m : *mask)
                if (m.is_string()) names.push_back(m.get<std::string>());
        maskNames.push_back(std::move(names));
        c->layers.push_back(std::move(layer));
    }
    for (std::size_t li = 0; li < c->layers.size(); ++li) {
        auto& mask = c->layers[li].mask;
        // With parts {hip, arm, head}, a layer without a mask gets {true, true, true} and a mask
        // of ["arm"] gives {false, true, false}. Names not in the part table are ignored.
        mask.assign(c->parts.size(), !hasMask[li]);
        for (const std::string& n : maskNames[li])
            if (int p = c->FindPart(n); p >= 0) mask[static_cast<std::size_t>(p)] = true;
    }
    return c;
}

}  // namespace engine
