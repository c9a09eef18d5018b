/*
 * Sets up an engine with interface, audio, tweens and input but no real output, builds the ad
 * object tree from its JSON document and lets a test press its buttons. SetUp registers component
 * types and installs the systems; a test then calls BuildAdLayer, which fills root, before it uses
 * OpenPopup. Tap feeds pointer events and steps frames, so whatever a button triggers has run by
 * the time it returns.
 */
#pragma once
// The persistent ad layer as the program builds it, on a headless interface.
#include <gtest/gtest.h>

#include "core/register_interface.h"
#include "engine/audio/audio.h"
#include "engine/audio/register.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#include "services/popup_gdpr.h"
#include "services/register_services.h"
#include "services_fixture.h"

namespace services_testing {

class AdLayerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        engine::RegisterUiComponents();
        engine::RegisterAudioComponents();
        Brasswick::RegisterInterfaceComponents();
        Brasswick::RegisterServiceComponents();
        engine::InstallInput(engine());
        engine::InstallTweens(engine());
        engine::InstallAudio(engine(), false);
        engine::InstallUi(engine(), false, 1080, 1920);
    }
    void TearDown() override {
        // The engine is shut down while the services the base fixture provides are still in place;
        // the base teardown comes after it.
        engine().Shutdown();
        ServicesTest::TearDown();
    }
    void BuildAdLayer() {
        auto doc = engine::Resources::LoadJson("Ads/AdsRoot");
        // A failed ASSERT leaves just this helper, not the calling test, so root is still null
        // when the document can't be loaded.
        ASSERT_TRUE(doc);
        root = engine::BuildFromDocument(doc);
        ASSERT_NE(root, nullptr);
        Frame();
    }
    Brasswick::PopupGDPR* OpenPopup() const {
        std::vector<Brasswick::PopupGDPR*> found;
        root->GetComponentsInChildren(found);
        // The search can also return popups that are switched off, so the active state through all
        // parents decides; null means no popup is open.
        for (Brasswick::PopupGDPR* p : found)
            if (p->gameObject()->activeInHierarchy()) return p;
        return nullptr;
    }
    void Tap(Brasswick::EasyButton* button) {
        const glm::vec2 at = engine::Ui::ScreenCenterOf(*button->gameObject()->GetComponent<engine::RectTransform>());
        engine::Input::FeedPointer(0, engine::PointerPhase::Move, at.x, at.y);
        engine::Input::FeedPointer(0, engine::PointerPhase::Down, at.x, at.y, engine::PointerButton::Primary);
        // Press and release are fed in separate frames, so the interface sees the button held
        // before it is let go.
        Frame();
        engine::Input::FeedPointer(0, engine::PointerPhase::Up, at.x, at.y, engine::PointerButton::Primary);
        Frame();
    }
    // Exactly one start is required: a second init call with the same key would make this false as
    // well.
    bool AdsStarted() const { return ads->Count("init:b7e1a93c0") == 1; }
    engine::GameObject* root = nullptr;
};

}  // namespace services_testing
