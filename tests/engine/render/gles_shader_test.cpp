// The world's shaders must build for phones too: compiled and linked here in an OpenGL ES 3.0
// context (Mesa offers one under Xvfb), with the header phones get.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gl_shader.h"
#include "world_shaders.h"

namespace {

// Entry points taken from the ES context itself, not from the desktop library.
struct EsFunctions {
    // These pointers are null until Load fills them in, and they belong to the context that was
    // current at that moment.
    PFNGLCREATESHADERPROC createShader;
    PFNGLSHADERSOURCEPROC shaderSource;
    PFNGLCOMPILESHADERPROC compileShader;
    PFNGLGETSHADERIVPROC getShaderiv;
    PFNGLGETSHADERINFOLOGPROC getShaderInfoLog;
    PFNGLCREATEPROGRAMPROC createProgram;
    PFNGLATTACHSHADERPROC attachShader;
    PFNGLLINKPROGRAMPROC linkProgram;
    PFNGLGETPROGRAMIVPROC getProgramiv;
    PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog;
    using GetStringFn = const GLubyte* (*)(GLenum);
    GetStringFn getString;

    // Needs a current context, because SDL looks the names up for that one. Returns false if a
    // single function is missing, so that a test never calls through a null pointer.
    bool Load() {
        auto get = [](const char* name) { return SDL_GL_GetProcAddress(name); };
        createShader = reinterpret_cast<PFNGLCREATESHADERPROC>(get("glCreateShader"));
        shaderSource = reinterpret_cast<PFNGLSHADERSOURCEPROC>(get("glShaderSource"));
        compileShader = reinterpret_cast<PFNGLCOMPILESHADERPROC>(get("glCompileShader"));
        getShaderiv = reinterpret_cast<PFNGLGETSHADERIVPROC>(get("glGetShaderiv"));
        getShaderInfoLog = reinterpret_cast<PFNGLGETSHADERINFOLOGPROC>(get("glGetShaderInfoLog"));
        createProgram = reinterpret_cast<PFNGLCREATEPROGRAMPROC>(get("glCreateProgram"));
        attachShader = reinterpret_cast<PFNGLATTACHSHADERPROC>(get("glAttachShader"));
        linkProgram = reinterpret_cast<PFNGLLINKPROGRAMPROC>(get("glLinkProgram"));
        getProgramiv = reinterpret_cast<PFNGLGETPROGRAMIVPROC>(get("glGetProgramiv"));
        getProgramInfoLog = reinterpret_cast<PFNGLGETPROGRAMINFOLOGPROC>(get("glGetProgramInfoLog"));
        getString = reinterpret_cast<GetStringFn>(get("glGetString"));
        return createShader && shaderSource && compileShader && getShaderiv && getShaderInfoLog && createProgram &&
               attachShader && linkProgram && getProgramiv && getProgramInfoLog && getString;
    }

    // Returns the shader's name, or 0 if it does not compile; OpenGL never gives 0 to a real
    // shader. `log` is written only on failure, so after a success it keeps what it held before.
    GLuint Compile(GLenum kind, const std::string& source, std::string& log) const {
        const GLuint shader = createShader(kind);
        const char* text = source.c_str();
        // A null length array tells OpenGL that the text ends at its zero byte, which c_str
        // provides.
        shaderSource(shader, 1, &text, nullptr);
        compileShader(shader);
        GLint ok = 0;
        getShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            // Filled with zeros, so the buffer is a valid string even if the driver writes
            // nothing. A log longer than 4095 characters is cut short.
            std::vector<char> buffer(4096, '\0');
            getShaderInfoLog(shader, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
            log = buffer.data();
            return 0;
        }
        return shader;
    }
};

// Opens an ES context directly through SDL, without the engine's own window. The tests then
// compile through gl_, and a machine that cannot offer such a context skips them.
class GlesShaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL reads these attributes when the window and context are created, so they have to be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // Nothing is drawn. The window exists only because SDL needs one to create a context for.
        window_ = SDL_CreateWindow("es", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        context_ = SDL_GL_CreateContext(window_);
        // A missing ES driver says nothing about the shaders, so it skips the test where the other
        // checks here fail it.
        if (!context_) GTEST_SKIP() << "this display offers no OpenGL ES 3.0 context: " << SDL_GetError();
        ASSERT_TRUE(gl_.Load());
        const char* version = reinterpret_cast<const char*>(gl_.getString(GL_VERSION));
        ASSERT_NE(version, nullptr);
        // Getting a context does not prove that it is the kind asked for, so the version string
        // decides. A 3.1 or 3.2 context passes as well.
        ASSERT_NE(std::string(version).find("OpenGL ES 3"), std::string::npos) << version;
    }
    void TearDown() override {
        // SetUp can stop at several points, and gtest calls TearDown all the same, so either
        // handle may still be null. The context goes before the window it was made for.
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    // The braces set every pointer to null until Load runs.
    EsFunctions gl_{};
};

TEST_F(GlesShaderTest, WorldShadersBuildAsGlslEs300) {
    const std::string header = engine::ShaderHeader(engine::ShaderDialect::Es300);
    std::string log;
    // The ES header goes in front of the same source text for both stages, so only the header is
    // particular to this dialect.
    const GLuint vs = gl_.Compile(GL_VERTEX_SHADER, header + engine::world_shaders::kVertex, log);
    ASSERT_NE(vs, 0u) << "vertex shader: " << log;
    const GLuint fs = gl_.Compile(GL_FRAGMENT_SHADER, header + engine::world_shaders::kFragment, log);
    ASSERT_NE(fs, 0u) << "fragment shader: " << log;
    const GLuint program = gl_.createProgram();
    gl_.attachShader(program, vs);
    gl_.attachShader(program, fs);
    // Two shaders that compile alone can still disagree, for instance when the fragment shader
    // reads an input the vertex shader does not write with the same type. Only linking finds that.
    gl_.linkProgram(program);
    GLint linked = 0;
    gl_.getProgramiv(program, GL_LINK_STATUS, &linked);
    std::vector<char> buffer(4096, '\0');
    // The log is fetched either way, but gtest prints it only if the check below fails.
    gl_.getProgramInfoLog(program, static_cast<GLsizei>(buffer.size()), nullptr, buffer.data());
    EXPECT_TRUE(linked) << buffer.data();
}

TEST_F(GlesShaderTest, TheCheckRejectsDesktopOnlyGlsl) {
    // The same check must be able to fail: a desktop-only construct does not build here.
    const std::string header = engine::ShaderHeader(engine::ShaderDialect::Es300);
    std::string log;
    // GLSL ES 3.00 has no double type, while desktop GLSL has had one since 4.00. The header and
    // the Compile call are those of the test above, so a pass there cannot come from a check that
    // accepts everything.
    const GLuint fs = gl_.Compile(GL_FRAGMENT_SHADER,
                                  header + "out vec4 o; void main() { o = vec4(gl_FragCoord.xy, 0.0, 1.0) * double(1.0); }", log);
    EXPECT_EQ(fs, 0u);
    // The text shows that the compiler gave a reason, and that Compile hands it on.
    EXPECT_FALSE(log.empty());
}

}  // namespace
