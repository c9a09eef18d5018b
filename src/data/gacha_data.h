#pragma once
// Weights and prizes of the city's prize machines. Ratio lists are cumulative thresholds over a
// draw of 0..100: outcome i is the first with draw < ratio[i].
#include <optional>
#include <string_view>
#include <vector>

namespace Brasswick {

struct GachaData {
    static constexpr const char* kPath = "Data/GachaData";

    std::vector<int> listClawRatio;
    std::vector<int> listClawReward;  // coins per claw outcome
    std::vector<int> listBallRatio;
    std::vector<int> listBallReward;
    std::vector<int> listSlotRatio;  // per slot symbol; a draw past the last misses

    template <class F>
    void Fields(F& f) {
        f("listClawRatio", listClawRatio);
        f("listClawReward", listClawReward);
        f("listBallRatio", listBallRatio);
        f("listBallReward", listBallReward);
        f("listSlotRatio", listSlotRatio);
    }
    friend bool operator==(const GachaData&, const GachaData&) = default;

    // The settings document at `path`; none (with an error line) when missing or unreadable.
    static std::optional<GachaData> Load(std::string_view path = kPath);
};

}  // namespace Brasswick
