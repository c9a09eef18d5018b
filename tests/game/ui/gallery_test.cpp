// The widget gallery scene builds from its documents and its controls work.
#include "app/game_entry.h"
#include "core/manager_audio.h"
#include "core/manager_popup.h"
#include "core/manager_toast.h"
#include "core/shadow_text.h"
#include "core/system_panel.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/ui/floating_joystick.h"
#include "game_ui_fixture.h"
#include "ui/popup_gallery.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// Loads the real gallery scene for each test and finds its widgets by object name, so renaming an
// object in the scene document breaks the matching test.
class GalleryTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        // Registration must come before LoadScene: the scene's documents name their components by
        // type, and those names have to be known when the objects are built.
        RegisterGameComponents();
        engine::SceneManager::LoadScene("UIGallery");
        Step(3);
    }
    template <class T>
    T* Find(const char* name) const {
        // A missing object and a missing component both give nullptr, so one null check covers
        // either mistake in the document.
        engine::GameObject* g = engine::FindObject(name);
        return g ? g->GetComponent<T>() : nullptr;
    }
};

TEST_F(GalleryTest, BuildsWithoutErrors) {
    // Reports each collected message as its own failure, which shows the text of every error
    // instead of just a count.
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "UIGallery");
    EXPECT_NE(Find<EasyButton>("GoButton"), nullptr);
    EXPECT_NE(Find<engine::FloatingJoystick>("Joystick"), nullptr);
}

TEST_F(GalleryTest, OpensItsPopupOverTheShadeAndItsToast) {
    ASSERT_NE(ManagerPopup::Instance(), nullptr);
    ASSERT_TRUE(ManagerPopup::IsShowing());
    // The scene opens this popup by itself, without any tap, within the three frames of SetUp.
    const auto& popups = ManagerPopup::Instance()->listPopup();
    ASSERT_EQ(popups.size(), 1u);
    engine::GameObject* shade = ManagerPopup::Instance()->nShadow.Get();
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shade->activeSelf());
    // Siblings are drawn in index order, so an index one below the popup's puts the shade directly
    // behind it with nothing in between.
    EXPECT_EQ(shade->transform().GetSiblingIndex() + 1, popups[0]->transform().GetSiblingIndex());

    ASSERT_NE(ManagerToast::Instance(), nullptr);
    ASSERT_EQ(ManagerToast::Instance()->listToast().size(), 1u);
    EXPECT_EQ(ManagerToast::Instance()->listToast().front().mess, "NO ADS AVAILABLE, PLEASE TRY AGAIN");
}

TEST_F(GalleryTest, ItsButtonsDoWhatTheySay) {
    // Lets the popup that opens with the scene finish its motion before any tap is sent.
    Seconds(0.5);
    auto* count = Find<ShadowText>("Amount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Text(), "12,500");
    // One tap adds 2,500 to the amount, and the text shows the result with its thousands
    // separator.
    Tap(CenterOf(*Find<EasyButton>("CountButton")));
    EXPECT_EQ(count->Text(), "15,000");

    auto* buy = Find<EasyButton>("BuyButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->Disable()) << "greyed at the start";
    // The toggle acts on another button: BuyButton starts disabled, and one tap has to enable it.
    Tap(CenterOf(*Find<EasyButton>("ToggleButton")));
    EXPECT_FALSE(buy->Disable());

    Tap(CenterOf(*Find<EasyButton>("PopupButton")));
    EXPECT_EQ(ManagerPopup::Instance()->listPopup().size(), 2u) << "a second one over the first";

    Seconds(0.5);  // opened
    auto* claim = Find<EasyButton>("Claim");
    ASSERT_NE(claim, nullptr);
    // The same position is tapped twice. The first tap goes to the popup on top, popups[1], and
    // hides it; the second then reaches popups[0] below it.
    Tap(CenterOf(*claim));  // the top one takes the tap
    // Hidden popups stay in the list, which is why both entries can still be indexed after one has
    // been closed.
    const auto& popups = ManagerPopup::Instance()->listPopup();
    EXPECT_TRUE(popups[0]->gameObject()->activeSelf());
    EXPECT_FALSE(popups[1]->gameObject()->activeSelf());
    Tap(CenterOf(*claim));
    EXPECT_FALSE(ManagerPopup::IsShowing());
    EXPECT_FALSE(ManagerPopup::Instance()->nShadow->activeSelf());
}

}  // namespace

namespace {
using namespace Brasswick;

// The shared interface documents that scenes place by path build cleanly and carry their behaviour.
struct SharedDocument {
    const char* path;
    // A function pointer to one instance of Carries, so that a single table can ask each document
    // for a different component type.
    bool (*carries)(const engine::GameObject&);
    friend void PrintTo(const SharedDocument& d, std::ostream* os) { *os << d.path; }
};

template <class T>
bool Carries(const engine::GameObject& g) {
    // Looks at the root object of the copy; a component sitting on a child would not be found by
    // this call alone.
    return g.GetComponent<T>() != nullptr;
}

class SharedDocumentTest : public game_ui_test::GameUiTest, public ::testing::WithParamInterface<SharedDocument> {};

TEST_P(SharedDocumentTest, BuildsWithoutErrors) {
    RegisterGameComponents();
    engine::Canvas* canvas = MakeCanvas();
    // Gives null when no document exists at this path, in which case the test stops before making
    // a copy.
    engine::GameObject* prefab = engine::Resources::LoadPrefab(GetParam().path);
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* copy = engine::Instantiate(prefab, &canvas->transform());
    ASSERT_NE(copy, nullptr);
    // Runs the copy for two frames so that errors from its first updates are collected as well as
    // those from building it.
    Step(2);
    for (const auto& e : errors) ADD_FAILURE() << e;
    EXPECT_TRUE(GetParam().carries(*copy));
}

INSTANTIATE_TEST_SUITE_P(Documents, SharedDocumentTest,
                         ::testing::Values(SharedDocument{"UI/ManagerAudio", Carries<ManagerAudio>},
                                           SharedDocument{"UI/ManagerPopup", Carries<ManagerPopup>},
                                           SharedDocument{"UI/Toast", Carries<ManagerToast>},
                                           SharedDocument{"UI/SystemPanel", Carries<SystemPanel>},
                                           SharedDocument{"Popups/PopupGallery", Carries<PopupGallery>}),
                         [](const auto& info) {
                             // Slashes are not allowed in GoogleTest names, so UI/Toast becomes
                             // UI_Toast.
                             std::string n = info.param.path;
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

}  // namespace
