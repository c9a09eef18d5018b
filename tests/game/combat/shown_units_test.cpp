// The shown-units lists follow units and allies as they are shown and hidden, in whichever way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "combat/ally.h"
#include "combat/shown_units.h"
#include "combat/state_machine.h"
#include "engine/core/game_object.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

using ShownUnitsTest = testing_support::EngineTest;

// Compares addresses and never reads through them, which the last checks of the test rely on: the
// unit and the ally are destroyed by then.
template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(ShownUnitsTest, FollowEveryWayOfShowingAndHiding) {
    // Both callbacks get the object and the component, so each row can flip the switch it is about
    // and ignore the other argument.
    struct Case {
        const char* name;
        std::function<void(engine::GameObject& body, engine::Component& c)> hide, show;
    } cases[] = {
        {"component", [](auto&, auto& c) { c.SetEnabled(false); }, [](auto&, auto& c) { c.SetEnabled(true); }},
        {"object", [](auto& g, auto&) { g.SetActive(false); }, [](auto& g, auto&) { g.SetActive(true); }},
        {"parent", [](auto& g, auto&) { g.transform().parent()->gameObject()->SetActive(false); },
         [](auto& g, auto&) { g.transform().parent()->gameObject()->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* group = engine::GameObject::Create("Group");
        engine::GameObject* body = engine::GameObject::Create("Unit");
        body->transform().SetParent(&group->transform());
        auto* unit = body->AddComponent<StateMachine>();
        auto* ally = body->AddComponent<Ally>();
        // Held by reference, so the later checks see the lists as each step changes them.
        const ShownUnits& shown = ShownUnitsIn(engine());
        EXPECT_TRUE(Holds(shown.units, unit));
        EXPECT_TRUE(Holds(shown.allies, ally));

        // In the object and parent rows the second call repeats a switch that is already off, and
        // repeating it must do no harm.
        c.hide(*body, *unit);
        c.hide(*body, *ally);
        EXPECT_FALSE(Holds(shown.units, unit));
        EXPECT_FALSE(Holds(shown.allies, ally));

        c.show(*body, *unit);
        c.show(*body, *ally);
        // Counted rather than looked up, because a unit entered twice by the repeated show would
        // still pass Holds.
        EXPECT_EQ(std::count(shown.units.begin(), shown.units.end(), unit), 1);
        EXPECT_EQ(std::count(shown.allies.begin(), shown.allies.end(), ally), 1);

        // Takes the child body and its components along at once, and they must leave the lists
        // even though they were still shown.
        engine::DestroyImmediate(group);
        EXPECT_FALSE(Holds(shown.units, unit));
        EXPECT_FALSE(Holds(shown.allies, ally));
    }
}

}  // namespace
