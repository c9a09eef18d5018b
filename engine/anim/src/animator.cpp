/*
 * Plays a shared controller's layered state machine on the parts of a game object. Playback calls
 * and parameter setters load the controller through EnsureLoaded before changing layer or
 * parameter state, and nothing is posed until Tick. Tick moves every layer forward in time, lets
 * it take at most one transition, then samples and blends the layers into a single pose and writes
 * it to the part transforms. Clip events met on the way are queued and handed to onEvent last.
 * Binding, which finds the parts and records their rest pose, waits for the first Tick or the
 * first interrupted fade.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A state without a clip counts as one second long, so normalized times and exit times still work
// for it: 0.5 means half a second.
float ClipLength(const AnimStateDef& s) { return s.clip ? s.clip->length : 1.0f; }

// State times are stored unwrapped and only brought into the clip here. For a looping clip of
// length 1, a time of 2.25 gives 0.25, and -0.25 (backward playback) gives 0.75 through the added
// length. Without looping, the time holds at either end.
float WrapTime(const AnimStateDef& s, float time) {
    const float len = ClipLength(s);
    if (s.loop) {
        const float t = std::fmod(time, len);
        return t < 0.0f ? t + len : t;
    }
    return std::clamp(time, 0.0f, len);
}

// The duration test also protects the callers that divide elapsed by duration: they do so only
// after this returned true.
bool Fading(float elapsed, float duration) { return duration > 0.0f && elapsed < duration; }

// Name getters return a reference, so the empty answer needs an object that outlives the call.
const std::string kNoName;

}  // namespace

void Animator::Awake() { EnsureLoaded(); }

// Parameters other than triggers, and layer weights, survive the restart, since ResetStates leaves
// them alone.
void Animator::OnEnable() {
    // Like a pooled unit coming back: it starts over from the default states.
    if (wasDisabled_ && data_) ResetStates();
    wasDisabled_ = false;
    AnimatorSystem::Add(this);
}

void Animator::OnDisable() {
    wasDisabled_ = true;
    AnimatorSystem::Remove(this);
}

// Clearing loadTried_ makes even the same path be looked up again, and clearing bound_ makes the
// new controller's part list be resolved. Parameters and layers are rebuilt from the new
// controller once it loads.
void Animator::SetController(std::string path) {
    controller = std::move(path);
    loadTried_ = false;
    data_.reset();
    bound_ = false;
    EnsureLoaded();
}

// Once data_ is set, the controller field is no longer looked at; switching afterwards goes
// through SetController. A failed path is remembered in triedPath_, so Tick does not repeat the
// lookup every frame, while a different path is tried at once.
bool Animator::EnsureLoaded() {
    if (data_) return true;
    // A controller set after the component was added (from code) is picked up on first use; a
    // missing one is looked for once.
    if (controller.empty() || (loadTried_ && triedPath_ == controller)) return false;
    loadTried_ = true;
    triedPath_ = controller;
    data_ = LoadAnimatorController(controller);
    if (!data_) return false;
    params_.clear();
    for (const AnimParamDef& p : data_->parameters) params_.push_back(p.defaultValue);
    layers_.assign(data_->layers.size(), LayerRuntime{});
    for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].weight = data_->layers[i].weight;
    ResetStates();
    return true;
}

// Needs data_ loaded and layers_ sized to it. An entry of initialStates overrides its layer's
// default state; an unknown name is reported and the default stays. A layer without states gets
// -1, which the other methods treat as nothing to play.
void Animator::ResetStates() {
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimLayerDef& def = data_->layers[i];
        LayerRuntime& L = layers_[i];
        int state = def.states.empty() ? -1 : def.defaultState;
        if (i < initialStates.size() && !initialStates[i].empty()) {
            const int s = def.FindState(initialStates[i]);
            if (s >= 0) state = s;
            else ReportOnce("state:" + std::to_string(i) + ":" + initialStates[i],
                            "no state '" + initialStates[i] + "' in layer " + std::to_string(i));
        }
        L.current = {state, 0.0f};
        L.previous = {};
        L.previousIsSnapshot = false;
        L.fadeElapsed = L.fadeDuration = 0.0f;
    }
    for (std::size_t i = 0; i < params_.size(); ++i)
        if (data_->parameters[i].type == AnimParamType::Trigger) params_[i] = 0.0f;
}

// The keys are remembered by the controller, which animators share, so a problem is logged once
// for the controller and not once for each animator. Without a controller, nothing filters the
// message.
void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    if (data_ && !data_->FirstReport(key)) return;
    Log::Error("animator on '" + gameObject()->name() + "' (" + controller + "): " + message);
}

// Layer -1 searches all layers from the first and takes the first that has the state; any other
// value searches just that layer. stateIndex is written only on success, so callers must test the
// returned layer first.
int Animator::ResolveLayer(std::string_view state, int layer, int* stateIndex) const {
    if (state.empty() || !data_) return -1;
    const int n = static_cast<int>(data_->layers.size());
    if (layer >= n || layer < -1) {
        ReportOnce("layer:" + std::to_string(layer), "no layer " + std::to_string(layer));
        return -1;
    }
    for (int i = (layer < 0 ? 0 : layer); i < (layer < 0 ? n : layer + 1); ++i) {
        const int s = data_->layers[static_cast<std::size_t>(i)].FindState(state);
        if (s >= 0) {
            *stateIndex = s;
            return i;
        }
    }
    ReportOnce("state:" + std::to_string(layer) + ":" + std::string(state),
               "no state '" + std::string(state) + "'" + (layer < 0 ? "" : " in layer " + std::to_string(layer)));
    return -1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!EnsureLoaded()) return;
    int s = -1;
    const int l = ResolveLayer(state, layer, &s);
    if (l < 0) return;
    const AnimStateDef& def = data_->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)];
    // The offset is converted to seconds: 0.5 into a two second clip starts at 1.0.
    StartState(l, s, 0.0f, normalizedTime * ClipLength(def), false);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset) {
    if (!EnsureLoaded()) return;
    int s = -1;
    const int l = ResolveLayer(state, layer, &s);
    if (l < 0) return;
    StartState(l, s, seconds, fixedTimeOffset, seconds > 0.0f);
}

// Expects indices already checked by the caller. Without a fade, the layer switches at once and
// any running fade is dropped. With one, the outgoing side is either the old state, which keeps
// playing, or a frozen snapshot if a fade was already running.
void Animator::StartState(int layer, int state, float seconds, float timeOffset, bool fade) {
    LayerRuntime& L = layers_[static_cast<std::size_t>(layer)];
    if (fade) {
        if (Fading(L.fadeElapsed, L.fadeDuration)) {
            // Interrupted: fade from the blend as it shows now, frozen.
            if (!bound_) Bind();
            // Must run before the fade fields and L.current change, as it reads them. If A to B is
            // 0.2 s into a 0.5 s fade when C starts, the snapshot holds A and B blended at 0.4,
            // and C fades in from there without a jump. Binding comes first because sampling needs
            // rest_, and because a later Bind would overwrite the snapshot.
            EvaluateLayer(layer, L.snapshot);
            L.previousIsSnapshot = true;
        } else {
            L.previous = L.current;
            L.previousIsSnapshot = false;
        }
        L.fadeElapsed = 0.0f;
        L.fadeDuration = seconds;
    } else {
        L.previous = {};
        L.previousIsSnapshot = false;
        L.fadeElapsed = L.fadeDuration = 0.0f;
    }
    L.current = {state, timeOffset};
}

// Returns -1 for an unknown name or a different type, so setters then do nothing and getters give
// false or 0. There is no conversion between types: SetFloat on an Int parameter is reported and
// ignored.
int Animator::ParamIndex(std::string_view name, AnimParamType expected) const {
    if (!data_) return -1;
    const int i = data_->FindParameter(name);
    if (i < 0) {
        ReportOnce("param:" + std::string(name), "no parameter '" + std::string(name) + "'");
        return -1;
    }
    if (data_->parameters[static_cast<std::size_t>(i)].type != expected) {
        ReportOnce("paramtype:" + std::string(name), "parameter '" + std::string(name) + "' has another type");
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!EnsureLoaded()) return;
    if (int i = ParamIndex(name, AnimParamType::Bool); i >= 0) params_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (!EnsureLoaded()) return;
    if (int i = ParamIndex(name, AnimParamType::Float); i >= 0) params_[static_cast<std::size_t>(i)] = value;
}
// All parameter types share one float array, so whole numbers are exact only up to 16777216 in
// size.
void Animator::SetInteger(std::string_view name, int value) {
    if (!EnsureLoaded()) return;
    if (int i = ParamIndex(name, AnimParamType::Int); i >= 0) params_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
// The trigger stays set until a transition that tests it is taken, ResetTrigger is called, or the
// states are reset.
void Animator::SetTrigger(std::string_view name) {
    if (!EnsureLoaded()) return;
    if (int i = ParamIndex(name, AnimParamType::Trigger); i >= 0) params_[static_cast<std::size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (!EnsureLoaded()) return;
    if (int i = ParamIndex(name, AnimParamType::Trigger); i >= 0) params_[static_cast<std::size_t>(i)] = 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParamIndex(name, AnimParamType::Bool);
    return i >= 0 && params_[static_cast<std::size_t>(i)] != 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParamIndex(name, AnimParamType::Float);
    return i >= 0 ? params_[static_cast<std::size_t>(i)] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParamIndex(name, AnimParamType::Int);
    return i >= 0 ? static_cast<int>(params_[static_cast<std::size_t>(i)]) : 0;
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}
// Does not load the controller: before loading there are no layers and the call is ignored, and
// loading sets the weights from the controller.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(std::string_view state, int layer) const {
    if (!data_ || layer < 0 || layer >= static_cast<int>(data_->layers.size())) return false;
    return data_->layers[static_cast<std::size_t>(layer)].FindState(state) >= 0;
}

// During a fade this is already the state being faded to.
const std::string& Animator::GetCurrentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoName;
    const int s = layers_[static_cast<std::size_t>(layer)].current.state;
    return s < 0 ? kNoName : data_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(s)].name;
}

// Not wrapped: 2.5 on a looping state means halfway through its third pass, and a state that does
// not loop goes on past 1 after its clip ends.
float Animator::GetNormalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    const Source& c = layers_[static_cast<std::size_t>(layer)].current;
    if (c.state < 0) return 0.0f;
    return c.time / ClipLength(data_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(c.state)]);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    const LayerRuntime& L = layers_[static_cast<std::size_t>(layer)];
    return Fading(L.fadeElapsed, L.fadeDuration);
}

float Animator::GetTransitionWeight(int layer) const {
    if (!IsInTransition(layer)) return 1.0f;
    const LayerRuntime& L = layers_[static_cast<std::size_t>(layer)];
    return L.fadeElapsed / L.fadeDuration;
}

// The next Bind takes the transforms as they stand then as the rest pose, including whatever an
// animation last wrote to them.
void Animator::Rebind() { bound_ = false; }

// A part name matches the animator's own object first, then a descendant. Names not found keep an
// empty handle, so indices still line up with the controller's parts and WritePose skips them. All
// pose buffers get their size here, which sampling and blending rely on.
void Animator::Bind() {
    bound_ = true;
    if (!data_) return;
    const std::size_t n = data_->parts.size();
    parts_.assign(n, Handle<GameObject>());
    rest_.assign(n, PartPose{});
    GameObject* self = gameObject();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& name = data_->parts[i];
        Transform* t = self->name() == name ? &self->transform() : self->transform().FindDeep(name);
        if (!t) continue;
        parts_[i] = t->gameObject();
        rest_[i] = {t->localPosition(), t->localRotation(), t->localScale()};
    }
    layerPose_ = finalPose_ = scratch_ = rest_;
    driven_.assign(n, false);
    for (LayerRuntime& L : layers_) L.snapshot = rest_;
}

// Starts from the rest pose, so parts the clip has no track for come out at rest instead of
// keeping values from an earlier sample.
void Animator::SampleSource(const AnimLayerDef& def, const Source& source, std::vector<PartPose>& out) const {
    out = rest_;
    if (source.state < 0) return;
    const AnimStateDef& s = def.states[static_cast<std::size_t>(source.state)];
    if (!s.clip) return;
    const float t = WrapTime(s, source.time);
    for (std::size_t i = 0; i < s.clip->tracks.size(); ++i)
        SampleTrack(s.clip->tracks[i], t, out[static_cast<std::size_t>(s.trackParts[i])]);
}

// Uses scratch_ for the incoming state, so `out` must be a different buffer. It may be the layer's
// own snapshot, as when StartState freezes a fade that itself began from a snapshot; the copy is
// then skipped and the blend happens in place.
void Animator::EvaluateLayer(int layerIndex, std::vector<PartPose>& out) {
    const AnimLayerDef& def = data_->layers[static_cast<std::size_t>(layerIndex)];
    LayerRuntime& L = layers_[static_cast<std::size_t>(layerIndex)];
    if (!Fading(L.fadeElapsed, L.fadeDuration)) {
        SampleSource(def, L.current, out);
        return;
    }
    const float w = L.fadeElapsed / L.fadeDuration;
    SampleSource(def, L.current, scratch_);
    if (L.previousIsSnapshot) {
        if (&out != &L.snapshot) out = L.snapshot;
    } else {
        SampleSource(def, L.previous, out);
    }
    for (std::size_t p = 0; p < out.size(); ++p) out[p] = BlendPose(out[p], scratch_[p], w);
}

// The range includes `from` and excludes `to`, so an event on the border of two steps is reported
// once, by the later one. Nothing is collected when time stands still or runs backward.
void Animator::CollectEvents(int layerIndex, float from, float to) {
    const Source& c = layers_[static_cast<std::size_t>(layerIndex)].current;
    const AnimStateDef& s = data_->layers[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(c.state)];
    if (!s.clip || s.clip->events.empty() || !(to > from)) return;
    const float len = s.clip->length;
    if (!s.loop) {
        for (const AnimEvent& e : s.clip->events)
            if (from <= e.time && e.time < to) pending_.push_back({&e, layerIndex, c.state});
        return;
    }
    // Each loop passed in this step reports its events once.
    const long first = static_cast<long>(std::floor(from / len));
    // With length 1, a step from 0.9 to 1.2 covers passes 0 and 1, so an event at 0.1 is found at
    // 1.1. The limit bounds the work of a huge step to 65 passes; events in later passes are not
    // reported.
    const long last = std::min(static_cast<long>(std::floor(to / len)), first + 64);
    for (long k = first; k <= last; ++k)
        for (const AnimEvent& e : s.clip->events) {
            const float at = static_cast<float>(k) * len + e.time;
            if (from <= at && at < to) pending_.push_back({&e, layerIndex, c.state});
        }
}

// Only the current state reports events; one that is fading out keeps moving silently. State
// speeds scale clip time but not the fade, which runs on dt alone.
void Animator::Advance(LayerRuntime& L, int layerIndex, float dt) {
    const AnimLayerDef& def = data_->layers[static_cast<std::size_t>(layerIndex)];
    if (L.current.state >= 0) {
        const float before = L.current.time;
        L.current.time += dt * def.states[static_cast<std::size_t>(L.current.state)].speed;
        CollectEvents(layerIndex, before, L.current.time);
    }
    if (!Fading(L.fadeElapsed, L.fadeDuration)) return;
    if (!L.previousIsSnapshot && L.previous.state >= 0)
        L.previous.time += dt * def.states[static_cast<std::size_t>(L.previous.state)].speed;
    L.fadeElapsed += dt;
    if (!Fading(L.fadeElapsed, L.fadeDuration)) {
        // Clearing the finished fade lets RunTransitions start the next transition within the same
        // Tick.
        L.fadeElapsed = L.fadeDuration = 0.0f;
        L.previous = {};
        L.previousIsSnapshot = false;
    }
}

bool Animator::ConditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        const float v = params_[static_cast<std::size_t>(c.param)];
        bool ok = false;
        switch (c.op) {
            case AnimConditionOp::If: ok = v != 0.0f; break;
            case AnimConditionOp::IfNot: ok = v == 0.0f; break;
            case AnimConditionOp::Greater: ok = v > c.value; break;
            case AnimConditionOp::Less: ok = v < c.value; break;
            case AnimConditionOp::Equals: ok = v == c.value; break;
            case AnimConditionOp::NotEqual: ok = v != c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Nothing is taken during a fade, so conditions wait and triggers stay set until it ends.
// Otherwise the first transition in the controller's order that passes every test wins.
void Animator::RunTransitions(int layerIndex) {
    LayerRuntime& L = layers_[static_cast<std::size_t>(layerIndex)];
    if (Fading(L.fadeElapsed, L.fadeDuration) || L.current.state < 0) return;
    const AnimLayerDef& def = data_->layers[static_cast<std::size_t>(layerIndex)];
    for (const AnimTransition& t : def.transitions) {
        // A negative `from` means any state, but then a transition to the state already playing is
        // skipped, or it would restart that state again and again while its conditions hold.
        if (t.from >= 0 ? t.from != L.current.state : t.to == L.current.state) continue;
        if (t.exitTime >= 0.0f && GetNormalizedTime(layerIndex) < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Only the transition taken consumes its triggers. Parameters are shared between layers
        // and layers run in order, so a later layer no longer sees a trigger used by an earlier
        // one.
        for (const AnimCondition& c : t.conditions)
            if (data_->parameters[static_cast<std::size_t>(c.param)].type == AnimParamType::Trigger)
                params_[static_cast<std::size_t>(c.param)] = 0.0f;
        StartState(layerIndex, t.to, t.duration, 0.0f, t.duration > 0.0f);
        return;
    }
}

// Layers stack in order, each blended over the result so far by its weight. A part in the mask
// counts as driven even if the clip has no track for it, so it is pulled toward rest. Parts no
// layer drives are not written and keep their present transform.
void Animator::WritePose() {
    const std::size_t n = parts_.size();
    finalPose_ = rest_;
    std::fill(driven_.begin(), driven_.end(), false);
    for (int li = 0; li < layerCount(); ++li) {
        const LayerRuntime& L = layers_[static_cast<std::size_t>(li)];
        if (L.weight <= 0.0f) continue;
        EvaluateLayer(li, layerPose_);
        const std::vector<bool>& mask = data_->layers[static_cast<std::size_t>(li)].mask;
        for (std::size_t p = 0; p < n; ++p)
            if (mask[p]) {
                // A part some earlier layer drove blends over that layer; else over its rest pose.
                finalPose_[p] = BlendPose(finalPose_[p], layerPose_[p], L.weight);
                driven_[p] = true;
            }
    }
    for (std::size_t p = 0; p < n; ++p) {
        if (!driven_[p]) continue;
        GameObject* part = parts_[p].Get();
        if (!part) continue;
        // Parts a clip holds still keep their world pose, and what hangs below them stays valid.
        part->transform().SetLocalPose(finalPose_[p].position, finalPose_[p].rotation, finalPose_[p].scale);
    }
}

// Each layer advances before its transitions are tested, so exit times see the new time and events
// up to the switch are kept. A state entered here shows its start offset this frame and first
// advances in the next Tick.
void Animator::Tick(float deltaSeconds) {
    if (!EnsureLoaded()) return;
    if (!bound_) Bind();
    const float dt = deltaSeconds * speed;
    pending_.clear();
    for (int li = 0; li < layerCount(); ++li) {
        Advance(layers_[static_cast<std::size_t>(li)], li, dt);
        RunTransitions(li);
    }
    WritePose();
    if (!onEvent || pending_.empty()) return;
    // Reported after the pose is written; a handler may switch states or even controllers.
    const std::shared_ptr<const AnimatorController> keep = data_;
    // A handler that calls Tick refills pending_, hence the second bound in the loop and the copy
    // of each entry. The controller is held in `keep` because the state name passed on belongs to
    // it.
    const std::size_t count = pending_.size();
    for (std::size_t i = 0; i < count && i < pending_.size(); ++i) {
        const PendingEvent pe = pending_[i];
        const AnimStateDef& s = keep->layers[static_cast<std::size_t>(pe.layer)].states[static_cast<std::size_t>(pe.state)];
        onEvent(AnimatorEvent{pe.event->name, pe.event->value, s.name, pe.layer});
    }
}

}  // namespace engine
