#pragma once
// Reading start values and writing eased values for each kind of value tween.
#include "tween_record.h"

namespace engine::tween_detail {

// Reads where the tween starts from; turns relative ends into absolute ones.
void CaptureStart(TweenRecord& r);
// Writes the value at eased progress `e` (0 start, 1 end; beyond for overshooting eases).
void ApplyValue(TweenRecord& r, float e);

}  // namespace engine::tween_detail
