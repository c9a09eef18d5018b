/*
 * Shows one house ad at a time and reports to its caller whether it was watched. Requests come
 * from the ad network through Adapter, which forwards them while the screen exists. A non-empty
 * finished_ means an ad is up: Present stores it, Update counts down while it is set, and the
 * close button, a newer Present and OnDestroy all end the ad through Finish, which empties it
 * before calling it.
 */
#include "services/house_ad_screen.h"

#include <cmath>

#include "core/ez.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/house_ad_network.h"
#include <nlohmann/json.hpp>
#include "services/services.h"

namespace Brasswick {

namespace {
// The network holds this weakly; it dies with the screen.
class Adapter final : public engine::AdPresenter {
public:
    explicit Adapter(HouseAdScreen* screen) : screen_(screen) {}
    void Present(engine::AdFormat format, const std::string& placement, float watchSeconds,
                 std::function<void(bool)> finished) override {
        // With the screen gone the request is answered false at once, so the network is not left
        // waiting for a close.
        if (HouseAdScreen* s = screen_.Get())
            s->Present(format, placement, watchSeconds, std::move(finished));
        else if (finished)
            finished(false);
    }
    void ShowBanner(bool visible) override {
        if (HouseAdScreen* s = screen_.Get()) s->ShowBanner(visible);
    }

private:
    engine::Handle<HouseAdScreen> screen_;
};
}  // namespace

void HouseAdScreen::Awake() {
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (engine::GameObject* b = banner.Get()) b->SetActive(false);
    if (EasyButton* close = btnClose.Get()) close->OnClick([this] { Close_OnClick(); });
    // adapter_ is the owning reference. A local pointer would expire at the end of Awake and leave
    // the network's weak one empty.
    adapter_ = std::make_shared<Adapter>(this);
    const InstalledServices& services = Services::Current();
    if (services.houseAds && services.drawHouseAds) services.houseAds->SetPresenter(adapter_);
}

void HouseAdScreen::OnDestroy() {
    // An ad cut off by the screen going away was not watched; its network still hears the close.
    if (finished_) Finish(false);
    // Released after Finish, so the cut-off ad is reported before the adapter goes.
    adapter_.reset();
}

void HouseAdScreen::Present(engine::AdFormat format, const std::string& placement, float watchSeconds,
                            std::function<void(bool)> finished) {
    // An ad still up gets its false answer before its callback is overwritten.
    if (finished_) Finish(false);
    format_ = format;
    remaining_ = std::max(0.0f, watchSeconds);
    finished_ = std::move(finished);
    // The countdown is never negative, so -1 matches no value and forces the label to be rewritten
    // even if the new ad starts at the same second as the last.
    lastWhole_ = -1;
    ShowCard(nextCard_++);
    if (engine::Label* k = txtKind.Get())
        k->SetText(format == engine::AdFormat::Rewarded ? "REWARDED AD" : "AD");
    RefreshCountdown();
    if (engine::GameObject* p = panel.Get()) {
        p->SetActive(true);
        p->transform().SetAsLastSibling();
    }
    Ez::Log("house ad shown for \"" + placement + "\"");
}

void HouseAdScreen::ShowCard(int index) {
    const auto doc = engine::Resources::LoadJson(cards);
    if (!doc || !doc->contains("cards") || !(*doc)["cards"].is_array() || (*doc)["cards"].empty()) {
        Ez::LogError("HouseAdScreen: no cards in " + cards);
        return;
    }
    const auto& list = (*doc)["cards"];
    // The index keeps growing and wraps here: with 5 cards, index 7 shows card 2.
    const auto& c = list[static_cast<size_t>(index) % list.size()];
    if (engine::Label* t = txtTitle.Get()) t->SetText(c.value("title", ""));
    if (engine::Label* b = txtBody.Get()) b->SetText(c.value("body", ""));
    if (engine::Image* i = icon.Get()) i->SetSprite(c.value("icon", ""));
    engine::UiColor colour;
    // A card without a colour gets the default blue; one whose colour does not parse keeps the
    // face as the previous card left it.
    if (engine::Image* face = card.Get(); face && engine::UiColor::Parse(c.value("color", "#3A6FD8"), colour)) face->color = colour;
}

void HouseAdScreen::RefreshCountdown() {
    // Rounding up shows 3 for 2.1 seconds left, and 0 only when remaining_ has reached 0, the same
    // condition under which Close_OnClick counts the ad as watched.
    const int whole = static_cast<int>(std::ceil(remaining_));
    if (whole == lastWhole_) return;
    lastWhole_ = whole;
    engine::Label* label = txtCountdown.Get();
    if (!label) return;
    if (format_ == engine::AdFormat::Rewarded)
        label->SetText(whole > 0 ? "Reward in " + std::to_string(whole) + " s" : "Reward earned!");
    else
        label->SetText(whole > 0 ? std::to_string(whole) + " s" : "");
}

void HouseAdScreen::Update() {
    if (!finished_) return;
    // Clamped so that the end is exactly 0, however long the last frame was.
    if (remaining_ > 0) remaining_ = std::max(0.0f, remaining_ - engine::Time::unscaledDeltaTime());
    RefreshCountdown();
}

void HouseAdScreen::Close_OnClick() {
    if (finished_) Finish(remaining_ <= 0);
}

void HouseAdScreen::Finish(bool watched) {
    // The callback is moved out, finished_ cleared and the panel hidden before the call, so a
    // callback that presents another ad finds none running and its new state is not wiped
    // afterwards. The explicit nullptr is needed because a moved-from std::function is not
    // guaranteed to be empty.
    std::function<void(bool)> done = std::move(finished_);
    finished_ = nullptr;
    if (engine::GameObject* p = panel.Get()) p->SetActive(false);
    if (done) done(watched);
}

void HouseAdScreen::ShowBanner(bool visible) {
    if (engine::GameObject* b = banner.Get()) b->SetActive(visible);
}

}  // namespace Brasswick
