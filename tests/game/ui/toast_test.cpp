// Toasts: one at a time from a queue, each fading in, staying its time and fading out.
#include <unistd.h>

#include <filesystem>

#include "core/manager_toast.h"
#include "data/data_use_in_game.h"
#include "data/save_keeper.h"
#include "engine/prefs/preferences.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "engine/ui/layout.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// Drives the toast manager frame by frame and checks what the player would see. SetUp builds a
// canvas and one ManagerToast on it; the tests add messages through the static Show, step frames,
// and read the alpha, the text and the queue. Fades advance by frame and the stay by time, which
// is why the tests count frames for each phase. The last test uses the same queue to check what
// SaveKeeper tells the player when the store is full.
class ToastTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        canvas = MakeCanvas();
        toast = MakeManager("Toast");
    }
    ManagerToast* MakeManager(const std::string& name) {
        engine::Image* back = MakeImage(canvas->transform(), name, {0, 0}, {200, 100});
        auto* group = back->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* layout = back->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->padding = {40, 40, 20, 20};
        layout->controlChildHeight = true;
        auto* fitter = back->gameObject()->AddComponent<engine::ContentSizeFitter>();
        fitter->horizontalFit = engine::FitMode::PreferredSize;
        fitter->verticalFit = engine::FitMode::PreferredSize;
        engine::RectTransform* text = MakeRect(back->transform(), "Text", {0, 0}, {100, 60});
        auto* label = text->gameObject()->AddComponent<engine::Label>();
        label->fontSize = 48;
        auto* element = text->gameObject()->AddComponent<engine::LayoutElement>();
        // The object is switched off while the manager is added and its references are filled in,
        // so that the manager does not wake with empty fields. Switching it on again at the end
        // wakes it complete.
        back->gameObject()->SetActive(false);
        auto* m = back->gameObject()->AddComponent<ManagerToast>();
        m->canvas = group;
        m->layoutGroup = layout;
        m->layoutElement = element;
        m->txtContent = label;
        back->gameObject()->SetActive(true);
        return m;
    }
    float alpha() const { return toast->canvas->alpha; }
    const std::string& text() const { return toast->txtContent->text(); }

    // Frames, per phase, that one toast spends on screen, read off the alpha frame by frame.
    struct Phases {
        // Full counts frames at alpha 1 or above; the two fades count the frames strictly between
        // 0 and 1.
        int fadingIn = 0, full = 0, fadingOut = 0;
    };
    // Returns on the first invisible frame after a toast was fully shown, or after maxFrames. A
    // second call therefore picks up the next toast in the queue.
    Phases Watch(int maxFrames, float dt = 1.0f / 60.0f) {
        Phases p;
        // The same alpha occurs on the way up and on the way down; having been full once is what
        // tells the two apart.
        bool wasFull = false;
        for (int i = 0; i < maxFrames; ++i) {
            StepBy(dt);
            const float a = alpha();
            if (a >= 1.0f) {
                ++p.full;
                wasFull = true;
            } else if (a > 0.0f) {
                // Frames at zero before the fade in match no branch and are not counted, so a late
                // start does not change the result.
                ++(wasFull ? p.fadingOut : p.fadingIn);
            } else if (wasFull) {
                break;
            }
        }
        return p;
    }

    engine::Canvas* canvas = nullptr;
    ManagerToast* toast = nullptr;
};

TEST_F(ToastTest, FadesInStaysItsTimeAndFadesOutByFixedFrameSteps) {
    ManagerToast::Show("HELLO", 1.0f);
    // Show only adds to the queue; nothing is visible until a frame runs.
    EXPECT_EQ(alpha(), 0.0f);
    const Phases p = Watch(400);
    // 1 / 0.03 is 33.3, so the 34th step reaches full. The tolerance of one covers whether that
    // frame counts as fading or as full.
    EXPECT_NEAR(p.fadingIn, 34, 1) << "0.03 a frame";
    EXPECT_NEAR(p.full, 60, 2) << "one second at 60 frames a second";
    EXPECT_NEAR(p.fadingOut, 34, 1);
    // Gives the manager a little time after the last visible frame to drop the finished toast from
    // its list.
    Step(2);
    EXPECT_TRUE(toast->listToast().empty());
    EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(ToastTest, FadesTakeTheSameFramesAtAnyFrameRate) {
    ManagerToast::Show("HELLO", 1.0f);
    // At 30 frames a second the one-second stay takes 30 frames instead of 60, while the fades
    // still need 34 because they move by a fixed amount a frame.
    const Phases p = Watch(400, 1.0f / 30.0f);
    EXPECT_NEAR(p.fadingIn, 34, 1);
    EXPECT_NEAR(p.full, 30, 2) << "the stay is in seconds";
    EXPECT_NEAR(p.fadingOut, 34, 1);
}

TEST_F(ToastTest, RepeatedMessageInARowShowsOnce) {
    for (int i = 0; i < 5; ++i) ManagerToast::Show("NO ADS AVAILABLE, PLEASE TRY AGAIN", 1.0f);
    EXPECT_EQ(toast->listToast().size(), 1u);
    // After 50 frames the fade in is over and the toast is in its stay. It remains in the list
    // while shown, so the repeat can still be matched against it.
    Step(50);
    ManagerToast::Show("NO ADS AVAILABLE, PLEASE TRY AGAIN", 1.0f);  // while it is on screen
    EXPECT_EQ(toast->listToast().size(), 1u);
    // One toast takes about 34 + 60 + 34 = 128 frames, so 180 are enough for one, but not for a
    // second one had the repeat been queued.
    Seconds(3);
    EXPECT_TRUE(toast->listToast().empty());
}

TEST_F(ToastTest, DifferentMessagesShowOneAfterTheOtherEachWithItsOwnTime) {
    ManagerToast::Show("FIRST", 0.5f);
    ManagerToast::Show("SECOND", 2.0f);
    ManagerToast::Show("FIRST", 0.5f);  // after a different one: shows again
    EXPECT_EQ(toast->listToast().size(), 3u);
    // These two frames already belong to the first toast's fade in, so only its full phase is
    // checked below.
    Step(2);
    EXPECT_EQ(text(), "FIRST");
    const Phases first = Watch(400);
    EXPECT_NEAR(first.full, 30, 2);
    // Watch stopped on the frame where the first toast became invisible, and the text has already
    // changed by then.
    EXPECT_EQ(text(), "SECOND") << "the next one starts as soon as the first is gone";
    const Phases second = Watch(400);
    EXPECT_NEAR(second.fadingIn, 34, 1);
    EXPECT_NEAR(second.full, 120, 2);
    EXPECT_EQ(text(), "FIRST");
}

TEST_F(ToastTest, WideMessageWrapsAt1500AndANarrowOneIsFree) {
    const std::string wide(80, 'W');
    ManagerToast::Show(wide, 0.5f);
    Step(3);
    ASSERT_EQ(text(), wide);
    EXPECT_GT(toast->txtContent->preferredWidth(), ManagerToast::kMaxWidth);
    // The manager sets the limit as the preferred width only when the text wants more than that.
    EXPECT_EQ(toast->layoutElement->preferredWidth, ManagerToast::kMaxWidth);
    // Forces the layout now, so that the sizes read next belong to the new text.
    engine::LayoutRebuilder::ForceRebuild(*toast->txtContent->rectTransform());
    EXPECT_NEAR(toast->txtContent->rectTransform()->size().x, ManagerToast::kMaxWidth, 1.0f);
    EXPECT_GT(toast->txtContent->lineCount(), 1) << "the text wraps";

    // The wide toast must be gone first, as otherwise the short one would wait in the queue and
    // the label would still hold the wide text.
    Seconds(3);
    ManagerToast::Show("SHORT", 0.5f);
    Step(3);
    // A value of -1 switches the element's preference off, so the width from the earlier wide
    // message does not linger and the label's own width counts.
    EXPECT_EQ(toast->layoutElement->preferredWidth, -1.0f);
    engine::LayoutRebuilder::ForceRebuild(*toast->txtContent->rectTransform());
    EXPECT_LT(toast->txtContent->rectTransform()->size().x, 400.0f);
    EXPECT_EQ(toast->txtContent->lineCount(), 1);
}

TEST_F(ToastTest, TheFirstLiveManagerKeepsTheJobAndADestroyedOneGivesItUp) {
    ManagerToast* second = MakeManager("Toast2");
    EXPECT_EQ(ManagerToast::Instance(), toast) << "a later manager leaves the first alone";
    engine::Destroy(toast->gameObject());
    Step();
    // The second manager is alive but was created while the first held the place, so it does not
    // move up. Only one created afterwards, like the third, takes over.
    EXPECT_EQ(ManagerToast::Instance(), nullptr);
    ManagerToast::Show("NOBODY", 1.0f);  // does nothing, and does not crash
    EXPECT_TRUE(second->listToast().empty());

    ManagerToast* third = MakeManager("Toast3");
    EXPECT_EQ(ManagerToast::Instance(), third) << "the next scene's manager takes over";
    ManagerToast::Show("HELLO", 1.0f);
    EXPECT_EQ(third->listToast().size(), 1u);
}

TEST_F(ToastTest, QueueSurvivesDeactivationAndShowsWhenTheManagerReturns) {
    ManagerToast::Show("A", 0.2f);
    // Ten frames in, the first toast is still fading in, so the deactivation interrupts it
    // halfway.
    Step(10);
    toast->gameObject()->SetActive(false);
    // The manager keeps its place while inactive, so the message is queued behind the interrupted
    // one.
    ManagerToast::Show("B", 0.2f);
    toast->gameObject()->SetActive(true);
    // Each toast takes about 34 + 12 + 34 = 80 frames, so both fit into these 180.
    Seconds(3);
    EXPECT_TRUE(toast->listToast().empty()) << "both shown after all";
}

// A store that stops taking writes (a full disk): the player is told once for the whole spell of
// failed saves and retries, the retries back off, and once a save lands they hear that too.
TEST_F(ToastTest, AFullStorageIsToldOnceForTheSpellAndTheRetriesBackOffUntilASaveLands) {
    // The process id keeps test runs at the same time from using one folder.
    const auto dir = std::filesystem::temp_directory_path() / ("brasswick_save_toast_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto store = std::make_shared<engine::SqlitePreferenceStore>(dir);
    engine::Preferences::Use(store);
    // The first load and save go through while there is room, so the failure below can come only
    // from the page limit.
    DataUseInGame::LoadData();
    DataUseInGame::SaveData();
    ASSERT_FALSE(SaveKeeper::Pending());

    store->LimitPages(1);
    auto countShown = [&](const std::string& text) {
        int n = 0;
        // Finished toasts leave the list, so this counts the matching ones still waiting or on
        // screen, not all that were ever shown.
        for (const auto& t : toast->listToast()) n += t.mess == text;
        return n;
    };
    const std::string full = SaveKeeper::ToastText(engine::WriteProblem::Full);
    double now = engine::Time::unscaledTime();
    DataUseInGame::gameData()->userGold = 123;
    // A record that has grown: it needs pages the file cannot get.
    for (int i = 0; i < 4000; ++i) DataUseInGame::gameData()->tempListAlphabetMap.push_back("map1");
    DataUseInGame::SaveData();
    ASSERT_TRUE(SaveKeeper::Pending());
    // Tick takes the time as an argument, so the waits below are tested by passing later times,
    // without stepping through them.
    SaveKeeper::Tick(now);
    EXPECT_EQ(countShown(full), 1);
    Seconds(5);  // the toast has come and gone
    ASSERT_TRUE(toast->listToast().empty());

    // Retries at 0.5 s, then doubling up to 8 s; more saves in the same spell say nothing new.
    const double start = SaveKeeper::NextAttemptAt() - SaveKeeper::kFirstRetrySeconds;
    // Each gap is the wait that ends in this round, and the next one must be twice as long but at
    // most 8 s: after 0.5 comes 1, after 4 comes 8, and after 8 comes 8 again.
    for (double gap : {0.5, 1.0, 2.0, 4.0, 8.0, 8.0}) {
        SCOPED_TRACE(gap);
        now = SaveKeeper::NextAttemptAt();
        // A new save during the spell must not bring the next attempt forward, which the check
        // after the early Tick confirms.
        DataUseInGame::SaveData();
        SaveKeeper::Tick(now - 0.01);  // not due yet: nothing is tried
        EXPECT_DOUBLE_EQ(SaveKeeper::NextAttemptAt(), now);
        SaveKeeper::Tick(now);
        EXPECT_TRUE(SaveKeeper::Pending());
        EXPECT_DOUBLE_EQ(SaveKeeper::NextAttemptAt() - now, gap * 2 > 8.0 ? 8.0 : gap * 2);
        EXPECT_TRUE(toast->listToast().empty()) << "told again within one spell";
    }
    EXPECT_GT(now, start);

    store->LimitPages(0);  // room again
    SaveKeeper::Tick(SaveKeeper::NextAttemptAt());
    EXPECT_FALSE(SaveKeeper::Pending());
    EXPECT_EQ(countShown(SaveKeeper::kSavedAgainText), 1);
    // A second store opened on the same folder reads what is really on disk, not what the first
    // one may hold in memory.
    engine::SqlitePreferenceStore reopened(dir);
    EXPECT_NE(reopened.GetString("gamedata", "").find("\"userGold\":123"), std::string::npos);

    // A new spell is told again.
    Seconds(5);
    store->LimitPages(1);
    DataUseInGame::gameData()->userGold = 456;
    // The record has to grow again, since the last save that landed already gave the file the
    // pages for its present size.
    for (int i = 0; i < 4000; ++i) DataUseInGame::gameData()->tempListAlphabetMap.push_back("map1");
    DataUseInGame::SaveData();
    SaveKeeper::Tick(engine::Time::unscaledTime());
    EXPECT_EQ(countShown(full), 1);
    // Leaving while the disk is still full: the exit says so (and the program exits non-zero).
    SaveKeeper::SetExitGrace(0.05);
    // FinishAtExit returns the problem as text, or an empty string once the record is stored. The
    // short grace set above keeps the failing call from holding up the test.
    EXPECT_NE(SaveKeeper::FinishAtExit().find("storage full"), std::string::npos);
    store->LimitPages(0);
    EXPECT_EQ(SaveKeeper::FinishAtExit(), "") << "once there is room, the exit stores the record";
    // The game lets go of this store before its folder is deleted.
    engine::Preferences::Use(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
