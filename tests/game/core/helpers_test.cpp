/*
 * Checks small helpers: the picks, colours, positions and bone lookup of Ez, and the JSON tables
 * of JsonHelper. RowData stands for a table record and lists its fields once, for reading as well
 * as writing. CoreGame::DEV is shared state that decides whether Ez logs, so a test sets it before
 * looking at the collected messages.
 */
#include <gtest/gtest.h>

#include "core/core_game.h"
#include "core/ez.h"
#include "core/json_helper.h"
#include "core/manager_game.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

// The numbers matter because the JSON text stores them: a TYPE of 1 is read as Diamond.
enum class Kind { Coin = 0, Diamond = 1 };

struct RowData {
    int ID = 0;
    std::string NAME;
    Kind TYPE = Kind::Coin;
    std::vector<int> AMOUNTS;
    // Hands each name with a reference to its member to f, so reading and writing share one list.
    // A field absent from the text keeps the default given above.
    template <class F>
    void Fields(F& f) {
        f("ID", ID);
        f("NAME", NAME);
        f("TYPE", TYPE);
        f("AMOUNTS", AMOUNTS);
    }
};

using HelpersTest = testing_support::EngineTest;

TEST_F(HelpersTest, StringsAndColours) {
    EXPECT_EQ(Ez::GetString({}), "");
    EXPECT_EQ(Ez::GetString({"a", "b"}), "a");
    // The fourth argument is 0 and the alpha still comes out as 1; 128 / 255 gives the 0.50196 for
    // green.
    const glm::vec4 c = Ez::GetColor(255, 128, 0, 0);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    // An empty list gives the type's default value, 0 or an empty string.
    EXPECT_EQ(Ez::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(Ez::GetRandom(std::vector<int>{42}), 42);
    EXPECT_EQ(Ez::GetRandomString({}), "");
}

TEST_F(HelpersTest, TablesAreBareJsonArraysOfRecords) {
    auto empty = JsonHelper::GetJsonList<RowData>("[]");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());

    auto rows = JsonHelper::GetJsonList<RowData>(R"([{"ID": 1, "NAME": "a", "TYPE": 1, "AMOUNTS": [5, 6]}, {"ID": 2}])");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].TYPE, Kind::Diamond);
    EXPECT_EQ((*rows)[0].AMOUNTS, (std::vector<int>{5, 6}));
    EXPECT_EQ((*rows)[1].NAME, "");

    const std::string text = JsonHelper::ListToJson(*rows);
    EXPECT_EQ(text.front(), '[');
    auto back = JsonHelper::GetJsonList<RowData>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)[0].NAME, "a");
    EXPECT_EQ((*back)[1].ID, 2);

    // Switched on before the broken text is read, since the log is checked afterwards.
    CoreGame::DEV() = true;
    EXPECT_FALSE(JsonHelper::GetJsonList<RowData>("[{").has_value());
    EXPECT_TRUE(LoggedError("RowData")) << "the type's name is in the error log";
    // An object at the top is a failure too. No value means failure, which a caller can tell apart
    // from the empty list that "[]" gives.
    EXPECT_FALSE(JsonHelper::GetJsonList<RowData>(R"({"ID": 1})").has_value());
}

TEST_F(HelpersTest, DebugOutputOnlyWhileDevIsOn) {
    CoreGame::DEV() = false;
    Ez::Log("hidden");
    Ez::LogError("hidden error");
    EXPECT_TRUE(infos.empty());
    EXPECT_TRUE(errors.empty());
    CoreGame::DEV() = true;
    Ez::Log("shown");
    Ez::LogByte({1, 2, 255});
    ASSERT_EQ(infos.size(), 2u);
    // The bytes are written in decimal with nothing between them, so 1, 2 and 255 run together.
    EXPECT_EQ(infos[1], "12255");
}

TEST_F(HelpersTest, TimeModScalesTheFrameTimeAndLocalPositions) {
    // Gives deltaTime the length of a frame; with a zero there, any scale would pass the check.
    Step(1);
    ManagerGame::TIME_SCALE() = 2;
    EXPECT_FLOAT_EQ(Ez::TimeMod(), engine::Time::deltaTime() * 2);
    ManagerGame::TIME_SCALE() = 1;
    // A null object counts as standing at the origin.
    EXPECT_EQ(Ez::Lpos(nullptr), glm::vec2(0, 0));
    auto* g = engine::GameObject::Create();
    g->transform().SetLocalPosition({1, 2, 3});
    Ez::LposY(g, 9);
    EXPECT_EQ(g->transform().localPosition(), glm::vec3(1, 9, 3));
    EXPECT_EQ(Ez::Lpos(g), glm::vec2(1, 9));
}

TEST_F(HelpersTest, UpdateRootRebindsBonesByName) {
    auto* root = engine::GameObject::Create("Root");
    auto* hip = engine::GameObject::Create("Hip");
    hip->transform().SetParent(&root->transform());
    auto* head = engine::GameObject::Create("Head");
    head->transform().SetParent(&hip->transform());
    // These two lie outside Root and share only names with what may be under it.
    auto* oldHead = engine::GameObject::Create("Head");
    auto* oldTail = engine::GameObject::Create("Tail");
    std::vector<engine::Transform*> bones{&oldHead->transform(), &oldTail->transform()};
    engine::Transform* rootBone = nullptr;
    // Head is found although it sits two levels down. Tail has no namesake under Root, so its slot
    // becomes null and the list keeps its length and order.
    Ez::UpdateRoot(bones, rootBone, &root->transform());
    EXPECT_EQ(rootBone, &root->transform());
    EXPECT_EQ(bones[0], &head->transform());
    EXPECT_EQ(bones[1], nullptr);
}

}  // namespace
