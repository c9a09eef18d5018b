#pragma once
#include <string>
#include <string_view>

#include "gl.h"

namespace engine {

// Shader sources are written without a #version line: the common subset of GLSL 3.30 core and
// GLSL ES 3.00, with the header chosen here.
enum class ShaderDialect { Desktop330, Es300 };
std::string ShaderHeader(ShaderDialect dialect);
// The dialect of this build's context.
std::string ShaderHeader();

// A linked program, or 0 with the compile or link log in `error`.
GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string* error);

}  // namespace engine
