#pragma once
// Small saved records of the skin shop, the city plots, the conquest buildings and the squad.
#include <string>

namespace Brasswick {

// A hat unlocked by watching ads.
struct AdsItem {
    int id = 0;                  // the hat's item id
    int numberOfAds = 0;         // ads needed to unlock it
    int currentNumberOfAds = 0;  // ads watched so far

    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("numberOfAds", numberOfAds);
        f("currentNumberOfAds", currentNumberOfAds);
    }
    friend bool operator==(const AdsItem&, const AdsItem&) = default;
};

// A plot of the mini-game city and how far it is paid.
struct LandData {
    int id = 0;
    int progress = 0;

    LandData() = default;
    LandData(int id_, int progress_) : id(id_), progress(progress_) {}
    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("progress", progress);
    }
    friend bool operator==(const LandData&, const LandData&) = default;
};

// A conquest building: soldiers it held when last looked at, and when that was.
struct ConquerBuildingData {
    int id = 0;
    int lastUnitAmount = 0;
    std::string lastTime;

    ConquerBuildingData() = default;
    ConquerBuildingData(int id_, int lastUnitAmount_, std::string lastTime_)
        : id(id_), lastUnitAmount(lastUnitAmount_), lastTime(std::move(lastTime_)) {}
    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("lastUnitAmount", lastUnitAmount);
        f("lastTime", lastTime);
    }
    friend bool operator==(const ConquerBuildingData&, const ConquerBuildingData&) = default;
};

// Per squad-member data.
struct CharacterData {
    int playerLevel = 1;

    template <class F>
    void Fields(F& f) {
        f("playerLevel", playerLevel);
    }
    friend bool operator==(const CharacterData&, const CharacterData&) = default;
};

}  // namespace Brasswick
