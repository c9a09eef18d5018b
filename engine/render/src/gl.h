#pragma once
// The one place that pulls in GL. Mesa exports the core functions, so no loader is needed.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
