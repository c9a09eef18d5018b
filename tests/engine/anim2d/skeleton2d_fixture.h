/*
 * Supplies the 2D skeleton tests with a document, its parsed form and a recorder of reports.
 * TestSkeletonDocument returns a new value on each call, so a test can add to it before
 * registering it, and TestSkeletonData fails the running test if parsing reports an error. The key
 * times, sizes and offsets in the document are worked into the numbers the tests expect, so
 * changing one means changing those as well.
 */
#pragma once
// A small skeleton written in the test: an arm on a root, with two slots, two skins, events and
// animations of every timeline kind.
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton2d/animation_state.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#include "engine_fixture.h"

namespace skeleton2d_test {

using engine::Json;

// In the setup pose the arm stands at x 10 and the hand 50 further along it. The marker slot
// starts without an attachment and its skin entry is a point, so two of the three slots draw.
inline Json TestSkeletonDocument() {
    // The default mix is 0, so a switch cuts at once unless it goes from "raise" to "lower", which
    // takes 0.4 s.
    return Json::parse(R"({
      "bones": [{"name": "root"},
                {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 0},
                {"name": "hand", "parent": "arm", "x": 50}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                {"name": "arm", "bone": "arm", "attachment": "arm"},
                {"name": "marker", "bone": "hand"}],
      "skins": {
        "default": {"body": {"body": {"image": "Spine/lever/base", "width": 20, "height": 10}},
                    "arm": {"arm": {"image": "Spine/lever/stick", "width": 50, "height": 8, "x": 25},
                            "arm_mesh": {"type": "mesh", "image": "Spine/lever/stick",
                                         "vertices": [0, -4, 50, -4, 50, 4, 0, 4],
                                         "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "triangles": [0, 1, 2, 0, 2, 3]}},
                    "marker": {"tip": {"type": "point", "x": 3}}},
        "red": {"arm": {"arm": {"image": "Spine/lever/knob", "width": 50, "height": 8, "x": 25}}},
        "blue": {"arm": {"arm": {"image": "Spine/hand/ring", "width": 60, "height": 8, "x": 30}},
                 "body": {"body": {"image": "Spine/hand/hand", "width": 20, "height": 10}}}
      },
      "events": {"step": {"int": 1}, "shout": {"string": "hey"}},
      "mix": {"default": 0, "pairs": [{"from": "raise", "to": "lower", "duration": 0.4}]},
      "animations": {
        "walk": {"duration": 1.0,
                 "events": [{"time": 0.0, "name": "step"}, {"time": 0.25, "name": "shout"},
                            {"time": 0.75, "name": "step", "int": 2}]},
        "raise": {"bones": {"arm": {"rotate": [{"time": 0, "value": 90}, {"time": 0.5, "value": 90}]}}},
        "lower": {"bones": {"arm": {"rotate": [{"time": 0, "value": -90}, {"time": 0.5, "value": -90}]}}},
        "slide": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 20}]}}},
        "swap": {"slots": {"arm": {"attachment": [{"time": 0, "name": "arm"}, {"time": 0.5, "name": "arm_mesh"},
                                                   {"time": 0.8, "name": null}]}}},
        "tint": {"slots": {"body": {"color": [{"time": 0, "color": "#ff000000"}, {"time": 1, "color": "#ff0000ff"}]}}},
        "short": {"duration": 0.2, "events": [{"time": 0.1, "name": "step"}]}
      }
    })");
}

// A parse error is reported with EXPECT, which lets the test go on, so the failure shows the first
// message and the data is returned as it came.
inline std::shared_ptr<const engine::skeleton2d::SkeletonData> TestSkeletonData() {
    std::vector<std::string> errors;
    auto data = engine::skeleton2d::ParseSkeletonData(TestSkeletonDocument(), "Test/skeleton", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return data;
}

// Records what an animation state reports, as "<track>:<animation>:<what>@<track time>".
struct Recorder {
    // Events and completions share this list, so their order relative to each other can be
    // checked.
    std::vector<std::string> lines;
    // Both listeners capture this recorder, so it must stay at its address for as long as the
    // state reports. They add two to the state's listener count.
    void Attach(engine::skeleton2d::AnimationState& state) {
        state.AddEventListener([this](engine::skeleton2d::TrackEntry& entry, const engine::skeleton2d::Event& e) {
            // The time is cut to four characters, not rounded: 0.25 prints as "0.250000" and
            // becomes "0.25".
            lines.push_back(std::to_string(entry.track) + ":" + entry.animationName() + ":" + e.name() + "@" +
                            std::to_string(e.time).substr(0, 4));
        });
        state.AddCompleteListener([this](engine::skeleton2d::TrackEntry& entry) {
            lines.push_back(std::to_string(entry.track) + ":" + entry.animationName() + ":complete");
        });
    }
};

}  // namespace skeleton2d_test
