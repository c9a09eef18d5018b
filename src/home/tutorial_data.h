#pragma once
// One step the tutorial manager can show, with the text it carries (empty for every step today).
#include <string>

#include "data/tut_type.h"

namespace Brasswick {

struct TuTData {
    TutType ID = TutType::NONE;
    std::string Content;
};

}  // namespace Brasswick
