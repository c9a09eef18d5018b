// The results panel's flying rewards: a burst of coin (or diamond) icons from the claim button that
// then fly one by one to the home screen's counter, which catches up as each lands.
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "home/progress_panel.h"
#include "home/results_canvas_point.h"
#include "home/results_counters.h"

namespace Brasswick {
namespace {
// Each gap is shorter than the motion it spaces, so neighbouring icons overlap: one starts its
// flight every 0.1 s and takes 0.2 s to land.
constexpr float kBurstSeconds = 0.1f, kBurstGap = 0.05f, kFlySeconds = 0.2f, kFlyGap = 0.1f, kAfterLastSeconds = 0.2f;

// Tweens an interface object's anchored position (its transform's local one outside a canvas).
engine::TweenHandle MoveAnchored(engine::GameObject& g, glm::vec2 to, float seconds) {
    auto* rect = g.GetComponent<engine::RectTransform>();
    if (!rect) return engine::Tween::LocalMove(&g, {to, 0.0f}, seconds);
    // The tween runs over several frames and the icon may be destroyed meanwhile, so the getter
    // and setter go through a handle.
    engine::Handle<engine::RectTransform> r = rect;
    return engine::Tween::To<glm::vec2>(
        engine::Handle<engine::Object>(&g), [r] { return r ? r->anchoredPosition : glm::vec2(0.0f); },
        [r](glm::vec2 p) {
            if (r) r->anchoredPosition = p;
        },
        to, seconds);
}

// The anchored position that puts `g`'s pivot on a point of the canvas.
glm::vec2 AnchoredAt(engine::GameObject& g, glm::vec2 canvasPoint) {
    auto* rect = g.GetComponent<engine::RectTransform>();
    if (!rect) return canvasPoint;
    // Measures by doing: the object is moved to the point, its anchored position is read, and the
    // old one is put back before anything else runs. Without a rect transform the canvas point is
    // returned unchanged.
    const glm::vec2 before = rect->anchoredPosition;
    MoveToCanvasPoint(g, canvasPoint);
    const glm::vec2 at = rect->anchoredPosition;
    rect->anchoredPosition = before;
    return at;
}
}  // namespace

// Only the show: OnRewardedAnswer has already credited and saved the full reward, so an
// interrupted flight costs the player nothing. With no template or parent there are no icons, and
// the routine still waits and then goes home.
engine::Routine ProgressPanel::FlyingReward(int spawnNum, engine::Handle<engine::GameObject> parent, int reward) {
    SetButtonsEnabled(false);
    const auto& templates = rewardType == Results::RewardType::DIAMOND ? listImgRewardDiamond : listImgRewardGold;
    engine::GameObject* icon = templates.empty() ? nullptr : templates.front().Get();
    // Copied because the routine spans many frames, and all icons must land in the currency they
    // started with.
    const Results::RewardType type = rewardType;
    // Whole units per icon, rounded down: a reward of 100 over 12 icons gives 8 each.
    const int share = spawnNum > 0 ? reward / spawnNum : 0;

    std::vector<engine::Handle<engine::GameObject>> clones;
    if (icon && parent) {
        for (int i = 0; i < spawnNum; ++i) {
            engine::GameObject* clone = engine::Instantiate(icon, &parent->transform());
            if (!clone) break;
            if (auto* rect = clone->GetComponent<engine::RectTransform>()) {
                // Anchors at the parent's centre make the random spread below an offset from the
                // middle of the claim button.
                rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
                rect->anchoredPosition = {0.0f, 0.0f};
            } else {
                clone->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            }
            clone->SetActive(true);
            clones.emplace_back(clone);
            const glm::vec2 spread{static_cast<float>(engine::Random::Range(-250, 250)),
                                   static_cast<float>(engine::Random::Range(-100, 100))};
            MoveAnchored(*clone, spread, kBurstSeconds);
            co_await engine::WaitSeconds{kBurstGap};
        }
    }

    Results::Counters* landing = &counters();
    for (const auto& handle : clones) {
        engine::GameObject* clone = handle.Get();
        if (!clone) continue;
        const std::optional<glm::vec2> to = landing->CanvasPointOf(type);
        // Everything is captured by value, since the callback runs after this turn of the loop has
        // ended.
        auto arrive = [handle, landing, type, share] {
            landing->Add(type, share);
            if (engine::GameObject* g = handle.Get()) g->SetActive(false);
        };
        if (to) {
            // The burst tween may still be moving this icon; two tweens would write the same
            // position.
            engine::Tween::KillTweensOf(engine::Handle<engine::Object>(clone));
            MoveAnchored(*clone, AnchoredAt(*clone, *to), kFlySeconds).OnComplete(arrive);
        } else {
            // With no counter position to fly to, the share is added at once and the icon is
            // hidden where it is.
            arrive();
        }
        co_await engine::WaitSeconds{kFlyGap};
    }

    // Leaves time for the last flight to land before the panel goes. For 12 icons the wait is 12 *
    // 0.1 + 0.2 = 1.4 s, after about 0.6 s of burst and 1.2 s of launches.
    co_await engine::WaitSeconds{static_cast<float>(spawnNum) * kFlyGap + kAfterLastSeconds};
    HidePanel();
    GoToCityScene();
}

}  // namespace Brasswick
