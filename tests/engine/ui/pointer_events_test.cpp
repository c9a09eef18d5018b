// The order and pointer ids of the events handlers receive.
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

// Writes every event it gets as "kind:id".
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public DragHandler {
public:
    // Both recorders write to the one string owned by the fixture, so the order of events across
    // the two shows. Note dereferences this unchecked: it must be set before the first event
    // arrives, which Make does right after adding the component.
    std::string* log = nullptr;
    std::string name;
    // A trailing space closes each entry, so expected strings must end in one too, as in
    // "L.enter:0 ".
    void Note(const char* kind, const UiPointerEvent& e) { *log += name + "." + kind + ":" + std::to_string(e.pointerId) + " "; }
    void OnPointerDown(const UiPointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const UiPointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const UiPointerEvent& e) override { Note("click", e); }
    void OnPointerEnter(const UiPointerEvent& e) override { Note("enter", e); }
    void OnPointerExit(const UiPointerEvent& e) override { Note("exit", e); }
    void OnBeginDrag(const UiPointerEvent& e) override { Note("begin", e); }
    void OnDrag(const UiPointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const UiPointerEvent& e) override { Note("end", e); }
    unsigned frameHooks() const override { return 0; }
};

// Two 400-wide recorders side by side: L covers x 90 to 490 and R 590 to 990, leaving a gap of 100
// between them. No input is fed in SetUp, so each test starts with an empty log.
class PointerEventsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        left = Make(canvas, "L", {-250, 0});
        right = Make(canvas, "R", {250, 0});
        Step();
    }
    Recorder* Make(Canvas* canvas, const char* name, glm::vec2 pos) {
        RectTransform* r = Centered(canvas, name, pos, {400, 400});
        r->gameObject()->AddComponent<Image>();
        auto* rec = r->gameObject()->AddComponent<Recorder>();
        rec->log = &log;
        rec->name = name;
        return rec;
    }
    // Hands over the log and empties it, so each comparison covers just the events since the last
    // one. The strings are compared whole, so an extra event fails as surely as a missing one.
    std::string Take() {
        std::string s = log;
        log.clear();
        return s;
    }
    Recorder *left = nullptr, *right = nullptr;
    std::string log;
    // The middles of L and R on screen: 540 - 250 = 290 and 540 + 250 = 790.
    const glm::vec2 l{290, 960}, r{790, 960};
};

TEST_F(PointerEventsTest, MouseHoversPressesDragsAndReleases) {
    Input::FeedPointer(kMousePointerId, PointerPhase::Move, l.x, l.y);
    Step();
    EXPECT_EQ(Take(), "L.enter:0 ");
    Input::FeedPointer(kMousePointerId, PointerPhase::Down, l.x, l.y);
    Step();
    EXPECT_EQ(Take(), "L.down:0 ");
    // Moving 60 pixels is enough to start a drag, and the begin and the first drag arrive in the
    // same frame.
    Input::FeedPointer(kMousePointerId, PointerPhase::Move, l.x + 60, l.y);
    Step();
    EXPECT_EQ(Take(), "L.begin:0 L.drag:0 ");
    // Hover and drag part ways here: enter and exit follow the pointer, while drag events go on to
    // L.
    Input::FeedPointer(kMousePointerId, PointerPhase::Move, r.x, r.y);
    Step();
    EXPECT_EQ(Take(), "L.exit:0 R.enter:0 L.drag:0 ") << "the drag stays with where it began";
    Input::FeedPointer(kMousePointerId, PointerPhase::Up, r.x, r.y);
    Step();
    EXPECT_EQ(Take(), "L.up:0 L.end:0 ") << "no click after a drag; the mouse still hovers R";
}

// Unlike the mouse, a finger has no hover before it touches, so its enter comes in the same frame
// as its down.
TEST_F(PointerEventsTest, TwoFingersKeepTheirOwnIds) {
    Input::FeedPointer(1, PointerPhase::Down, l.x, l.y);
    Input::FeedPointer(2, PointerPhase::Down, r.x, r.y);
    Step();
    EXPECT_EQ(Take(), "L.enter:1 L.down:1 R.enter:2 R.down:2 ");
    Input::FeedPointer(2, PointerPhase::Up, r.x, r.y);
    Step();
    EXPECT_EQ(Take(), "R.up:2 R.click:2 R.exit:2 ") << "a lifted finger hovers nothing";
    // The 3 pixel move leaves no begin or drag in the log, so the release still counts as a click.
    Input::FeedPointer(1, PointerPhase::Move, l.x + 3, l.y);  // under the drag threshold
    Input::FeedPointer(1, PointerPhase::Up, l.x + 3, l.y);
    Step();
    EXPECT_EQ(Take(), "L.up:1 L.click:1 L.exit:1 ");
}

// The whole gesture is fed before a single Step, so the events of one frame must be worked through
// in order and not merged into the last position. R sees the finger enter and leave, but up and
// end go to L, where the press began.
TEST_F(PointerEventsTest, ReleasedElsewhereIsNoClick) {
    Input::FeedPointer(1, PointerPhase::Down, l.x, l.y);
    Input::FeedPointer(1, PointerPhase::Move, r.x, r.y);
    Input::FeedPointer(1, PointerPhase::Up, r.x, r.y);
    Step();
    EXPECT_EQ(Take(), "L.enter:1 L.down:1 L.exit:1 R.enter:1 L.begin:1 L.drag:1 L.up:1 L.end:1 R.exit:1 ");
}

}  // namespace
