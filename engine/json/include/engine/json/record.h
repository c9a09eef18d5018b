#pragma once
// Everything needed to describe records and move them in and out of documents.
#include "engine/json/context.h"
#include "engine/json/json.h"
#include "engine/json/read.h"
#include "engine/json/text.h"
#include "engine/json/write.h"
