/*
 * Turns shader source text into a linked GL program. BuildProgram compiles the vertex and then the
 * fragment source, each with the header for the build's dialect put in front, and links the two. A
 * failing step frees what was made so far, writes the GL log to error if one is given, and returns
 * 0.
 */
#include "gl_shader.h"

#include <vector>

namespace engine {
namespace {
GLuint Compile(GLenum kind, std::string_view body, std::string* error) {
    // GLSL wants #version before anything else, so the header goes first.
    const std::string source = ShaderHeader() + std::string(body);
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when GL reports a length of 0.
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    if (error) *error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::string ShaderHeader(ShaderDialect dialect) {
    // ES fragment shaders have no default float precision, so one is declared here.
    if (dialect == ShaderDialect::Es300) return "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
    return "#version 330 core\n";
}

std::string ShaderHeader() {
#ifdef BRASSWICK_GLES
    return ShaderHeader(ShaderDialect::Es300);
#else
    return ShaderHeader(ShaderDialect::Desktop330);
#endif
}

GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string* error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return program;
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length) + 1, '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    if (error) *error = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return 0;
}

}  // namespace engine
