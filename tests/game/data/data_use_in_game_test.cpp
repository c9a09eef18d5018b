/*
 * Tests the component that gives the game its shared data. There is one current instance, while
 * the conquest levels and the player record are static and outlive it. Creating the component
 * loads the levels and the machine ratios; the record appears only with LoadData and is written
 * when the application loses focus. The remaining tests cover missing files, the new item mark and
 * building the component from a document.
 */
#include "data/register_data.h"
#include "data_fixture.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"

using namespace Brasswick;

namespace {

class DataUseInGameTest : public data_test::DataTest {
protected:
    DataUseInGame* Create(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<DataUseInGame>();
    }
};

TEST_F(DataUseInGameTest, ANewerInstanceDestroysTheObjectOfTheOlder) {
    DataUseInGame* first = Create("first");
    // A handle can still be tested after its object is destroyed, which a plain pointer could not.
    engine::Handle<engine::GameObject> firstObject(first->gameObject());
    EXPECT_EQ(DataUseInGame::instance().Get(), first);
    DataUseInGame* second = Create("second");
    EXPECT_EQ(DataUseInGame::instance().Get(), second);
    EXPECT_FALSE(firstObject) << "the older object reads as dead at once";
    // Lets a frame pass after the destruction. Whatever cleanup the older component does by then
    // must not clear the instance, which already points to the second.
    Step();
    EXPECT_EQ(DataUseInGame::instance().Get(), second);
}

TEST_F(DataUseInGameTest, CreationLoadsTheConquestLevelsAndTheMachineRatios) {
    DataUseInGame* data = Create("data");
    ASSERT_FALSE(DataUseInGame::listLevelData().empty());
    EXPECT_EQ(DataUseInGame::listLevelData().front().Level, 1);
    EXPECT_FALSE(data->gachaData.listSlotRatio.empty());
    EXPECT_EQ(DataUseInGame::gameData(), nullptr) << "creation does not touch the record";
}

TEST_F(DataUseInGameTest, LosingFocusSavesTheRecord) {
    DataUseInGame* data = Create("data");
    data->OnApplicationFocus(false);
    EXPECT_FALSE(store->HasKey(GameDataStore::kKey)) << "nothing loaded, nothing to save";
    DataUseInGame::LoadData();
    // 321 differs from the 0 of a new record, so finding it in the stored text proves that the
    // changed record was written.
    DataUseInGame::gameData()->userDiamond = 321;
    data->OnApplicationFocus(true);
    EXPECT_FALSE(store->HasKey(GameDataStore::kKey));
    data->OnApplicationFocus(false);
    EXPECT_NE(StoredText().find("\"userDiamond\":321"), std::string::npos);
}

TEST_F(DataUseInGameTest, LoadFileDataLogsAMissingResource) {
    EXPECT_EQ(DataUseInGame::LoadFileData("Data/NoSuchTable"), "");
    EXPECT_TRUE(LoggedError("File Data/NoSuchTable not found"));
    EXPECT_FALSE(DataUseInGame::LoadFileData("LevelData").empty());
    // A name that climbs out of the content folder gives the same empty text as a missing one.
    EXPECT_EQ(DataUseInGame::LoadFileData("../secrets"), "");
}

TEST_F(DataUseInGameTest, MissingLevelTableLeavesTheListEmpty) {
    UseTempContent();
    // Three entries are put in beforehand so that the empty list below shows that a failed load
    // clears old levels and does not just add none.
    DataUseInGame::listLevelData().resize(3);
    DataUseInGame::LoadConquerLevelData();
    EXPECT_TRUE(DataUseInGame::listLevelData().empty());
    EXPECT_TRUE(LoggedError("File LevelData not found"));
}

TEST_F(DataUseInGameTest, ResetNewItemClearsTheMark) {
    DataUseInGame::ResetNewItem();  // before any load: nothing to do, no crash
    DataUseInGame::LoadData();
    // Both values differ from what the reset leaves, -1 and 0, so the checks cannot pass by
    // chance.
    DataUseInGame::gameData()->currentNewItemID = 4;
    DataUseInGame::gameData()->newItemProgress = 3;
    DataUseInGame::ResetNewItem();
    EXPECT_EQ(DataUseInGame::gameData()->currentNewItemID, -1);
    EXPECT_EQ(DataUseInGame::gameData()->newItemProgress, 0);
}

TEST_F(DataUseInGameTest, ADocumentCanNameTheComponentAndCarryItsRatios) {
    // Find knows only registered types, so this has to come first.
    RegisterDataComponents();
    const engine::ComponentType* type = engine::ComponentRegistry::Find("DataUseInGame");
    ASSERT_NE(type, nullptr);
    auto component = type->create();
    engine::Json fields = {{"gachaData", {{"listSlotRatio", {10, 30, 60}}}}, {"gachaDataPath", ""}};
    engine::JsonReadContext ctx;
    // Reading does not stop the caller on a bad field; problems are gathered in the context, so
    // the test has to look there as well.
    type->read(*component, fields, ctx);
    EXPECT_TRUE(ctx.errors.empty());
    auto& data = static_cast<DataUseInGame&>(*component);
    EXPECT_EQ(data.gachaData.listSlotRatio, (std::vector<int>{10, 30, 60}));
    EXPECT_EQ(data.gachaDataPath, "");
}

}  // namespace
