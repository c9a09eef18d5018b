#pragma once
// Every level kind of the main scene: one include names them all.
#include "levels/map_bonus.h"
#include "levels/map_boss.h"
#include "levels/map_data.h"
#include "levels/map_normal.h"
#include "levels/map_raid.h"
