#pragma once
// Plays an AnimatorController on the rig below its object: layer 0 upper body, layer 1 lower body,
// each with its current state, fixed-time cross-fades and its own avatar mask.
//   animator->CrossFadeInFixedTime("pistol_shoot", 0.2f, 0);
//   animator->CrossFadeInFixedTime("run", 0.2f, 1);
// The AnimatorSystem advances every enabled animator after the behaviours' Update and writes the
// local poses of the rig's parts (found by name below the object once, then kept as handles).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace engine {

// A clip event as the animator reports it.
struct AnimatorEvent {
    std::string_view name;
    std::string_view value;
    std::string_view state;
    int layer = 0;
};

class Animator : public Component {
public:
    std::string controller;                // resource path, "Anim/Soldier/Controller"
    float speed = 1.0f;                    // multiplies every state's speed
    std::vector<std::string> initialStates;  // per layer; empty entries keep the layer's default

    template <class F>
    void Fields(F& f) {
        f("controller", controller);
        f("speed", speed);
        f("initialStates", initialStates);
    }
    unsigned frameHooks() const override { return 0; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Switches at once (no blend). `layer` -1 takes the first layer that has the state. An empty
    // name does nothing; an unknown one does nothing and logs once per name.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);
    // Blends from the pose now showing on the layer into `state` over `seconds`. Fading into the
    // state already playing restarts it.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedTimeOffset = 0.0f);

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;

    int layerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(std::string_view state, int layer) const;

    // "" when the layer does not exist or nothing is loaded.
    const std::string& GetCurrentStateName(int layer) const;
    // Seconds played / clip length; past 1 for a finished once-state, the loop count for loops.
    float GetNormalizedTime(int layer) const;
    bool IsInTransition(int layer) const;
    // Weight of the incoming state of the layer's fade, 1 when not fading.
    float GetTransitionWeight(int layer) const;

    // Called for every clip event passed by a layer's current state (once per loop).
    std::function<void(const AnimatorEvent&)> onEvent;

    // Advances the states by `deltaSeconds` of game time (times `speed`), runs transitions, writes
    // the parts' poses and reports events. The AnimatorSystem calls it every frame.
    void Tick(float deltaSeconds);
    // Finds the parts again (after the rig below the object was rebuilt).
    void Rebind();
    // Plays another controller from its default states.
    void SetController(std::string path);
    const AnimatorController* controllerData() const { return data_.get(); }

private:
    struct Source {  // a state being played on a layer
        int state = -1;
        float time = 0.0f;  // seconds into the state, before wrapping
    };
    struct LayerRuntime {
        Source current;
        Source previous;                  // the outgoing state of a fade
        bool previousIsSnapshot = false;  // a fade that was interrupted fades from a frozen pose
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
        float weight = 1.0f;
        std::vector<PartPose> snapshot;
    };

    bool EnsureLoaded();
    void ResetStates();
    int ResolveLayer(std::string_view state, int layer, int* stateIndex) const;
    void StartState(int layer, int state, float seconds, float timeOffset, bool fade);
    void Advance(LayerRuntime& layer, int layerIndex, float dt);
    void RunTransitions(int layerIndex);
    bool ConditionsHold(const AnimTransition& t) const;
    void Bind();
    void SampleSource(const AnimLayerDef& def, const Source& source, std::vector<PartPose>& out) const;
    void EvaluateLayer(int layerIndex, std::vector<PartPose>& out);
    void CollectEvents(int layerIndex, float from, float to);
    void WritePose();
    int ParamIndex(std::string_view name, AnimParamType expected) const;
    void ReportOnce(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> data_;
    bool loadTried_ = false;
    std::string triedPath_;
    bool wasDisabled_ = false;
    std::vector<LayerRuntime> layers_;
    std::vector<float> params_;
    std::vector<Handle<GameObject>> parts_;
    std::vector<PartPose> rest_;
    std::vector<PartPose> layerPose_, finalPose_, scratch_;
    std::vector<bool> driven_;
    bool bound_ = false;
    struct PendingEvent {
        const AnimEvent* event;
        int layer;
        int state;
    };
    std::vector<PendingEvent> pending_;
};

}  // namespace engine
