#pragma once
// Everything the tween module offers, in one include.
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_control.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tween_types.h"
#include "engine/tween/value_tweens.h"
