#pragma once
// Enemies to defeat to leave each battle-pass level: resource "Data/BPProgressData".
#include <optional>
#include <vector>

namespace Brasswick {

struct BPProgressData {
    static constexpr const char* kPath = "Data/BPProgressData";

    int LEVEL = 0;
    int ENEMY_REQUIRED = 0;

    template <class F>
    void Fields(F& f) {
        f("LEVEL", LEVEL);
        f("ENEMY_REQUIRED", ENEMY_REQUIRED);
    }
    friend bool operator==(const BPProgressData&, const BPProgressData&) = default;

    static std::vector<BPProgressData>& listBPProgress();  // the running game's
    static std::vector<BPProgressData> GetListData();
    static std::optional<BPProgressData> GetData(int level);
};

}  // namespace Brasswick
