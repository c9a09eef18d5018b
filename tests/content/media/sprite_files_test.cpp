// The game's pictures in content/Sprites: every picture the game loads by path is there, drawn
// (not blank), and tells its kind apart: each weapon its own silhouette, currencies in their colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "png_pixels.h"

namespace {
namespace fs = std::filesystem;
using media_test::Pixels;
using media_test::ReadPng;
using nlohmann::json;

// Content root fixed at build time. All paths in these tests are relative to it.
const fs::path kContent = BRASSWICK_TEST_CONTENT_DIR;

// Takes a path without its extension, the form in which the item table and the index also store
// it, and adds ".png" here. A failed read shows in ok(), so callers check that before they touch
// pixels.
Pixels Load(const std::string& path) { return ReadPng(kContent / (path + ".png")); }

// Walks the alpha bytes, which sit at index 3, 7, 11 and so on, and divides the count above 128 by
// the picture's area. A 64 x 64 picture with 1024 such pixels gives 0.25. The area must not be
// zero, so call it after ok() has passed.
float OpaqueShare(const Pixels& p) {
    size_t n = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] > 128 ? 1 : 0;
    return static_cast<float>(n) / static_cast<float>(p.width * p.height);
}

// Both ends are included: first 0 and last 3 give four paths. A first above last gives an empty
// list.
std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Pictures looked up by id: weapon types 0-10, weapon levels 0-3 (merges stop at 3), rewards 0
// coins, 1 diamonds, 2-4 the chests of types 1-3, the six raid maps.
std::vector<std::string> PathsLoadedById() {
    std::vector<std::string> all;
    // The groups add up to 11 + 4 + 5 + 6 = 26 paths. A new weapon, reward or map needs its upper
    // bound raised here, or the tests will not look at its picture.
    for (auto group : {Numbered("Sprites/Weapons/weapon", 0, 10), Numbered("Sprites/Borders/border", 0, 3),
                       Numbered("Sprites/Rewards/rw_", 0, 4), Numbered("Sprites/MapBanners/raid", 0, 5)})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

TEST(SpriteFiles, EveryPictureLoadedByIdIsThereAndDrawn) {
    for (const std::string& path : PathsLoadedById()) {
        const Pixels p = Load(path);
        // ASSERT rather than EXPECT, because the checks below read pixels and need a decoded
        // picture.
        ASSERT_TRUE(p.ok()) << path << " is missing or not a PNG";
        const float share = OpaqueShare(p);
        EXPECT_GT(share, 0.05f) << path << " is all but empty";
        // Index 3 is alpha. The top left corner has to be fully transparent, so art drawn right
        // into that corner fails too.
        EXPECT_EQ(p.at(0, 0)[3], 0) << path << ": a picture, not a filled box";
    }
}

// Takes the paths from the item table itself, so an item added there without its icon fails with
// no change to this test.
TEST(SpriteFiles, TheSkinShopIconsOfTheItemTableExist) {
    std::ifstream in(kContent / "Data" / "ItemInfo.json");
    ASSERT_TRUE(in);
    const json items = json::parse(in);
    // Counts the icons checked. Two empty lists would otherwise pass without a single picture
    // being looked at.
    size_t seen = 0;
    for (const char* list : {"listInfoBody", "listInfoHead"})
        for (const auto& item : items[list]) {
            const std::string path = item["imgIcon"];
            const Pixels p = Load(path);
            ASSERT_TRUE(p.ok()) << path;
            EXPECT_GT(OpaqueShare(p), 0.05f) << path;
            ++seen;
        }
    EXPECT_GT(seen, 0u);
}

// Checks both directions: what the index lists must exist with the stated size, and what the game
// loads by id must be listed.
TEST(SpriteFiles, TheIndexMatchesTheFiles) {
    std::ifstream in(kContent / "Sprites" / "index.json");
    ASSERT_TRUE(in) << "content/Sprites/index.json is missing";
    const json index = json::parse(in);
    ASSERT_FALSE(index["sprites"].empty());
    for (const auto& s : index["sprites"]) {
        const std::string path = s["path"];
        const Pixels p = Load(path);
        ASSERT_TRUE(p.ok()) << path;
        EXPECT_EQ(p.width, s["width"].get<int>()) << path;
        EXPECT_EQ(p.height, s["height"].get<int>()) << path;
        // The border is optional. Where present it holds four widths in pixels, and opposite sides
        // are added up against the picture's size.
        if (s.contains("border")) {
            const auto& b = s["border"];  // left, bottom, right, top
            ASSERT_EQ(b.size(), 4u) << path;
            // Strictly less, so at least one column remains between the borders: 20 + 20 in a
            // picture 64 wide leaves 24, while 32 + 32 leaves none and fails.
            EXPECT_LT(b[0].get<int>() + b[2].get<int>(), p.width) << path << ": the middle must be left to stretch";
            EXPECT_LT(b[1].get<int>() + b[3].get<int>(), p.height) << path;
        }
    }
    for (const std::string& path : PathsLoadedById()) {
        // Compares the whole path string, so a different case or an added extension counts as not
        // listed.
        const bool listed = std::any_of(index["sprites"].begin(), index["sprites"].end(), [&](const json& s) { return s["path"] == path; });
        EXPECT_TRUE(listed) << path;
    }
}

// Share of opaque pixels the two pictures have in common, over those either has.
float Overlap(const Pixels& a, const Pixels& b) {
    // Intersection over union: 600 shared pixels out of 1000 covered by either picture give 0.6.
    // The loops run over a's size and read b at the same places, so b must be at least as large.
    size_t both = 0, either = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const bool in = a.at(x, y)[3] > 128, in2 = b.at(x, y)[3] > 128;
            both += in && in2;
            either += in || in2;
        }
    // Two blank pictures count as identical. That avoids dividing by zero and makes them fail a
    // test that wants a low overlap.
    return either ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
}

TEST(SpriteFiles, EveryWeaponHasItsOwnSilhouette) {
    std::vector<Pixels> w;
    for (const std::string& path : Numbered("Sprites/Weapons/weapon", 0, 10)) w.push_back(Load(path));
    // This loop has to finish before the pictures are compared, since Overlap relies on equal
    // sizes.
    for (size_t i = 0; i < w.size(); ++i) {
        ASSERT_TRUE(w[i].ok());
        ASSERT_EQ(w[i].width, w[0].width) << "weapon pictures share one size";
        ASSERT_EQ(w[i].height, w[0].height);
    }
    // Starting j after i visits each pair once and never compares a picture with itself: 55 pairs
    // for 11 weapons.
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t j = i + 1; j < w.size(); ++j) EXPECT_LT(Overlap(w[i], w[j]), 0.7f) << "weapon" << i << " and weapon" << j;
}

// The reach of a picture: the greatest distance between two of its opaque pixels (sampled).
float Reach(const Pixels& p) {
    // Taking every second row and column keeps about a quarter of the opaque pixels, at the cost
    // of a pixel or so of accuracy at the ends.
    std::vector<std::pair<int, int>> pts;
    for (int y = 0; y < p.height; y += 2)
        for (int x = 0; x < p.width; x += 2)
            if (p.at(x, y)[3] > 128) pts.emplace_back(x, y);
    float best = 0;
    // Comparing pairs is quadratic, so only each seventh point is used: 7000 points become 1000,
    // and 49 million pairs become one million. With no points the loops do not run and the reach
    // stays 0.
    for (size_t i = 0; i < pts.size(); i += 7)
        for (size_t j = 0; j < pts.size(); j += 7)
            best = std::max(best, std::hypot(static_cast<float>(pts[i].first - pts[j].first), static_cast<float>(pts[i].second - pts[j].second)));
    return best;
}

// Compares ratios instead of pixel lengths, so the limits survive a change of picture size. With a
// pistol reach of 100, a long gun must exceed 140.
TEST(SpriteFiles, HandgunsAreShortAndLongGunsLong) {
    const float pistol = Reach(Load("Sprites/Weapons/weapon0")), revolver = Reach(Load("Sprites/Weapons/weapon7"));
    for (int longGun : {1, 4, 5, 6}) {
        const float reach = Reach(Load("Sprites/Weapons/weapon" + std::to_string(longGun)));
        EXPECT_GT(reach, 1.4f * pistol) << "weapon" << longGun;
        EXPECT_GT(reach, 1.2f * revolver) << "weapon" << longGun;
    }
}

// Mean hue (degrees) of the picture's opaque, well-saturated pixels.
float MeanHue(const Pixels& p) {
    // Hues lie on a circle, so they are summed as unit vectors. Hues of 350 and 10 average to 0
    // this way, where a plain mean would give 180.
    double sx = 0, sy = 0;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        if (p.rgba[i + 3] < 200) continue;
        const float r = p.rgba[i] / 255.0f, g = p.rgba[i + 1] / 255.0f, b = p.rgba[i + 2] / 255.0f;
        const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
        // Greys, whites and dark outlines have no telling hue and are left out. It also keeps mx -
        // mn away from zero for the divisions below.
        if (mx - mn < 0.35f) continue;
        float h;
        // Adding 6 before the remainder keeps reds that lean to blue positive: -0.5 becomes 5.5,
        // which is 330 degrees.
        if (mx == r) h = 60.0f * std::fmod((g - b) / (mx - mn) + 6.0f, 6.0f);
        else if (mx == g) h = 60.0f * ((b - r) / (mx - mn) + 2.0f);
        else h = 60.0f * ((r - g) / (mx - mn) + 4.0f);
        sx += std::cos(h * M_PI / 180.0);
        sy += std::sin(h * M_PI / 180.0);
    }
    // atan2 answers from -180 to 180, so negative angles are moved up by a full turn. If no pixel
    // counted, both sums are zero and the hue is 0.
    const double deg = std::atan2(sy, sx) * 180.0 / M_PI;
    return static_cast<float>(deg < 0 ? deg + 360.0 : deg);
}

TEST(SpriteFiles, CurrenciesKeepTheirColours) {
    struct Case {
        const char* path;
        float lo, hi;
    };
    // Allowed hue range in degrees for each picture. A currency's icon and its reward picture
    // share one range. Hue 0, the result for a colourless picture, lies outside all of them.
    const Case cases[] = {{"Sprites/Icons/Coin", 35, 60},     {"Sprites/Rewards/rw_0", 35, 60}, {"Sprites/Icons/Diamond", 175, 200},
                          {"Sprites/Rewards/rw_1", 175, 200}, {"Sprites/Icons/Ticket", 310, 345}};
    for (const Case& c : cases) {
        const Pixels p = Load(c.path);
        ASSERT_TRUE(p.ok()) << c.path;
        const float hue = MeanHue(p);
        EXPECT_GE(hue, c.lo) << c.path;
        EXPECT_LE(hue, c.hi) << c.path;
    }
}

TEST(SpriteFiles, EachWeaponLevelHasItsOwnFrameColour) {
    std::vector<float> hues;
    for (const std::string& path : Numbered("Sprites/Borders/border", 1, 4)) hues.push_back(MeanHue(Load(path)));
    for (size_t i = 0; i < hues.size(); ++i)
        for (size_t j = i + 1; j < hues.size(); ++j) {
            // Distance around the colour circle: hues 350 and 10 differ by 340 one way but by 20
            // the other, and the shorter way counts.
            const float d = std::abs(hues[i] - hues[j]);
            EXPECT_GT(std::min(d, 360.0f - d), 25.0f) << "border" << i + 1 << " and border" << j + 1;
        }
}

TEST(SpriteFiles, ThePicturesStaySmall) {
    uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(kContent / "Sprites"))
        if (e.is_regular_file()) total += e.file_size();
    // The limit is 4 MiB, 4194304 bytes, for the whole folder with its subfolders, index.json
    // included.
    EXPECT_LT(total, 4u << 20);
}

}  // namespace
