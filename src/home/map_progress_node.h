#pragma once
// One stop of the home screen's level strip: passed, current or ahead, with a tag on the stops
// that are special levels of every ten (bonus, raid, boss).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class MapProgressNode : public engine::Component {
public:
    static constexpr int kCurrent = 0, kPassed = 1, kAhead = 2;

    std::vector<std::string> arrNodeSprites;  // [0] current, [1] passed, [2] ahead
    std::vector<std::string> arrTagSprites;   // [0] stop 4, [1] stop 5, [3] stop 7
    engine::Handle<engine::Image> imgNode, imgTag;
    engine::Handle<engine::Label> txtNumber;  // optional: the stop's level number
    // The stop's number, 1 to 9 ("id" in documents; Object::id() is the engine's identity).
    int nodeId = 0;

    template <class F>
    void Fields(F& f) {
        f("arrNodeSprites", arrNodeSprites);
        f("arrTagSprites", arrTagSprites);
        f("imgNode", imgNode);
        f("imgTag", imgTag);
        f("txtNumber", txtNumber);
        f("id", nodeId);
    }

    // Which node picture stop `id` shows at player level `currentLevel`.
    static int StateFor(int currentLevel, int id);
    // Which tag picture stop `id` carries; -1 for none.
    static int TagFor(int id);

    void Init(int currentLevel, int id);
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
