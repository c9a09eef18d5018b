#pragma once
// One queued short message: its text and its seconds on screen.
#include <string>

namespace Brasswick {

struct Toast {
    std::string mess;
    float time = 0;
};

}  // namespace Brasswick
