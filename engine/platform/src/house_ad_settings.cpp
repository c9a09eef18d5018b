/*
 * Builds the ad network's settings from a JSON side file, starting from the defaults and replacing
 * them key by key. An absent file is silent, while an unreadable or malformed one is logged, and
 * both give the defaults. A value of the wrong type costs that key alone, and ranges are corrected
 * after reading.
 */
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/house_ad_network.h"
#include "side_file.h"

namespace engine {
namespace {

template <class T>
void Read(const nlohmann::json& doc, const char* key, T& into, const std::string& path) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    try {
        // A type mismatch throws inside get, before the assignment, so the old value is intact and
        // can be named in the log.
        into = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Error(path + ": \"" + key + "\" has the wrong type; keeping " + nlohmann::json(into).dump());
    }
}

double Chance(double value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

}  // namespace

HouseAdSettings HouseAdSettings::Load(const std::string& path) {
    HouseAdSettings s;
    std::string why;
    bool missing = false;
    const std::optional<std::string> text = ReadSideFile(path, why, missing);
    if (!text) {
        if (!missing) Log::Error(why + "; the ad network uses its defaults");
        return s;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is not an object
    // and so takes the same path as a top-level array.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error(path + " is not a JSON object; the ad network uses its defaults");
        return s;
    }
    Read(doc, "loadLatencySeconds", s.loadLatencySeconds, path);
    if (auto fill = doc.find("fill"); fill != doc.end() && fill->is_object()) {
        Read(*fill, "rewarded", s.fill.rewarded, path);
        Read(*fill, "interstitial", s.fill.interstitial, path);
        Read(*fill, "banner", s.fill.banner, path);
        Read(*fill, "appOpen", s.fill.appOpen, path);
    }
    // Brings the chances into 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
    s.fill = {Chance(s.fill.rewarded), Chance(s.fill.interstitial), Chance(s.fill.banner), Chance(s.fill.appOpen)};
    if (auto fail = doc.find("failFirstLoads"); fail != doc.end() && fail->is_object()) {
        Read(*fail, "rewarded", s.failFirstRewarded, path);
        Read(*fail, "interstitial", s.failFirstInterstitial, path);
        Read(*fail, "banner", s.failFirstBanner, path);
        Read(*fail, "appOpen", s.failFirstAppOpen, path);
    }
    Read(doc, "rewardBeforeClose", s.rewardBeforeClose, path);
    Read(doc, "watchSeconds", s.watchSeconds, path);
    Read(doc, "headlessWatchToEnd", s.headlessWatchToEnd, path);
    Read(doc, "headlessShowSeconds", s.headlessShowSeconds, path);
    Read(doc, "revenue", s.revenue, path);
    Read(doc, "country", s.country, path);
    Read(doc, "seed", s.seed, path);
    // A negative headlessShowSeconds needs no such line, as the worker's Post treats negative
    // delays as 0.
    if (s.loadLatencySeconds < 0) s.loadLatencySeconds = 0;
    if (s.watchSeconds < 0) s.watchSeconds = 0;
    return s;
}

}  // namespace engine
