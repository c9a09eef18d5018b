// The interface's GL pass. Shaders stay within GLES 3.0; desktop Mesa exports the core entry points.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <memory>

#include "canvas_mesh.h"
#include "draw_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/render/font.h"
#include "mesh_builder.h"
#include "ui_state.h"

namespace engine::ui_detail {
namespace {

// Has no #version line because Compile puts kHeader in front. The attribute locations 0 to 3 must
// match the pointers set up in the UiDrawSystem constructor.
const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_grey;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
out float v_grey;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_grey = a_grey;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// A font atlas has one channel, which arrives in red; it is turned into white with that value as
// alpha, so the vertex colour tints the glyph. Greying comes after the tint: pure red has a
// luminance of 0.299, so v_grey 1 gives 0.299 in all three channels and 0.5 gives about (0.65,
// 0.15, 0.15).
const char* kFragment = R"(
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_grey;
uniform sampler2D u_texture;
uniform int u_alphaTexture;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    if (u_alphaTexture == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    vec4 c = t * v_color;
    float lum = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    c.rgb = mix(c.rgb, vec3(lum), v_grey);
    o_color = c;
}
)";

#ifdef __ANDROID__
const char* kHeader = "#version 300 es\n";
#else
const char* kHeader = "#version 330 core\n";
#endif

GLuint Compile(GLenum type, const char* body) {
    const GLuint s = glCreateShader(type);
    // GLSL wants #version before everything but blanks and comments, so the header goes in as the
    // first of the two strings.
    const char* parts[2] = {kHeader, body};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("ui: shader did not compile: ") + log);
    }
    return s;
}

// Owns the program, the buffers and the texture caches, so it must be created, used and destroyed
// with the GL context current. Each frame Render walks the sorted canvases, rebuilds one shared
// mesh for each and draws its commands in order.
class UiDrawSystem final : public System {
public:
    UiDrawSystem() {
        const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        // A shader attached to a program is only marked here; GL frees it when the program goes.
        glDeleteShader(vs);
        glDeleteShader(fs);
        uProjection_ = glGetUniformLocation(program_, "u_projection");
        uTexture_ = glGetUniformLocation(program_, "u_texture");
        uAlpha_ = glGetUniformLocation(program_, "u_alphaTexture");

        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        // The vertex array records the attribute pointers, with the buffer bound at that moment,
        // and the index buffer binding. Both buffers must therefore be bound while it is, before
        // the pointers are set.
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
        glEnableVertexAttribArray(2);
        // Normalized: a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, grey)));
        glBindVertexArray(0);

        // One white texel lets plain coloured shapes use the same shader, since white times the
        // vertex colour is that colour.
        const uint8_t white[4] = {255, 255, 255, 255};
        white_ = MakeTexture(1, 1, GL_RGBA, white, false);
    }

    ~UiDrawSystem() override {
        for (auto& [_, t] : sprites_) glDeleteTextures(1, &t.id);
        for (auto& [_, t] : atlases_) glDeleteTextures(1, &t.id);
        glDeleteTextures(1, &white_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }

    void Render() override {
        const glm::vec2 screen = State().screen;
        glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own source factor of ONE so that an opaque target stays opaque: 0.5 over 1
        // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glUniform1i(uTexture_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao_);
        SortedRootCanvases(canvases_);
        for (Canvas* canvas : canvases_) DrawCanvas(*canvas, screen);
        ReleaseUnusedTextures();
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        // World canvases switch depth writes off, and a depth clear obeys that mask, so it has to
        // be on again before the next frame.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

private:
    // `version` is used for atlases, `keep` for sprites.
    struct Tex {
        GLuint id = 0;
        uint64_t version = 0;
        std::shared_ptr<const Sprite> keep;
    };

    static GLuint MakeTexture(int w, int h, GLenum format, const void* pixels, bool smooth) {
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        // Rows are tightly packed. The default alignment of 4 would misread a one-channel picture
        // whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLint internal = format == GL_RED ? GL_R8 : GL_RGBA8;
        glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
        // The default minifying filter wants mipmaps, and without them the texture would be
        // incomplete, so a plain filter must be set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    GLuint TextureFor(const TextureRef& ref, const MeshBuilder& mesh) {
        if (ref.atlas) {
            // A new entry has id 0 and gets a full texture. After that the atlas is uploaded
            // again, whole, only when its version differs from the one last sent.
            Tex& t = atlases_[ref.atlas];
            if (!t.id) t.id = MakeTexture(FontAtlas::kSize, FontAtlas::kSize, GL_RED, ref.atlas->pixels.data(), true);
            else if (t.version != ref.atlas->version) {
                glBindTexture(GL_TEXTURE_2D, t.id);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FontAtlas::kSize, FontAtlas::kSize, GL_RED, GL_UNSIGNED_BYTE, ref.atlas->pixels.data());
            }
            t.version = ref.atlas->version;
            return t.id;
        }
        if (!ref.sprite || ref.sprite->rgba.empty()) return white_;
        // Found by address and uploaded once: changing the pixels of a cached Sprite does not
        // reach the GPU, a new Sprite object does.
        auto it = sprites_.find(ref.sprite);
        if (it == sprites_.end()) {
            Tex t;
            t.id = MakeTexture(ref.sprite->width, ref.sprite->height, GL_RGBA, ref.sprite->rgba.data(), true);
            // Held so the address cannot be reused by another sprite while the texture is cached:
            // the owner the mesh held, else the picture registered under that path.
            t.keep = mesh.HeldSprite(ref.sprite);
            if (!t.keep) t.keep = Sprites::Load(ref.sprite->path);
            it = sprites_.emplace(ref.sprite, t).first;
        }
        return it->second.id;
    }

    // A picture only this cache still holds was replaced or dropped (a skeleton's texture that
    // changed, say): its GPU copy goes with it, so replaced pictures do not pile up.
    void ReleaseUnusedTextures() {
        for (auto it = sprites_.begin(); it != sprites_.end();) {
            // A use count of 1 is the cache's own reference. An entry without an owner cannot be
            // judged this way and stays until the destructor.
            if (it->second.keep && it->second.keep.use_count() == 1) {
                glDeleteTextures(1, &it->second.id);
                it = sprites_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void DrawCanvas(Canvas& canvas, glm::vec2 screen) {
        const bool world = canvas.renderMode == CanvasRenderMode::World;
        const float scale = canvas.scaleFactor();
        BuildCanvasMesh(canvas, mesh_, world ? 2.0f : scale);
        if (mesh_.indices().empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Each canvas replaces the whole contents of both buffers, so its draw calls must be
        // issued before the next canvas is built.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.vertices().size() * sizeof(UiVertex)), mesh_.vertices().data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh_.indices().size() * sizeof(uint32_t)), mesh_.indices().data(), GL_STREAM_DRAW);

        glm::mat4 projection;
        if (world) {
            projection = State().worldViewProjection * canvas.canvasToWorldMatrix();
            // Scene geometry in front hides a world canvas, but the canvas writes no depth, so its
            // own coplanar layers follow draw order.
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        } else {
            // Canvas units, origin at the bottom left: 1920 pixels at scale 1.5 are 1280 units
            // across.
            const glm::vec2 size = screen / scale;
            projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
            glDisable(GL_DEPTH_TEST);
        }
        glUniformMatrix4fv(uProjection_, 1, GL_FALSE, glm::value_ptr(projection));
        for (const DrawCommand& cmd : mesh_.commands()) {
            if (cmd.indexCount == 0) continue;
            if (cmd.hasClip && !world) {
                glEnable(GL_SCISSOR_TEST);
                // Rounded outwards so partly covered pixels stay: 10.5 to 20.2 at scale 2 is 21 to
                // 40.4, which becomes 21 to 41, a width of 20. An inverted clip is held at zero
                // because glScissor rejects negative sizes.
                const glm::vec2 a = glm::floor(cmd.clip.min * scale), b = glm::ceil(cmd.clip.max * scale);
                glScissor(static_cast<GLint>(a.x), static_cast<GLint>(a.y), static_cast<GLsizei>(std::max(0.0f, b.x - a.x)),
                          static_cast<GLsizei>(std::max(0.0f, b.y - a.y)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            // TextureFor may bind textures of its own while uploading, so the bind comes after it
            // returns.
            glBindTexture(GL_TEXTURE_2D, TextureFor(cmd.texture, mesh_));
            glUniform1i(uAlpha_, cmd.texture.atlas ? 1 : 0);
            // With an index buffer bound, the last argument is a byte offset: first index 6 means
            // byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
        }
        glDisable(GL_SCISSOR_TEST);
    }

    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    GLint uProjection_ = -1, uTexture_ = -1, uAlpha_ = -1;
    MeshBuilder mesh_;
    std::vector<Canvas*> canvases_;
    // Keyed by raw address, which is only sound while `keep` holds the sprite alive.
    std::map<const Sprite*, Tex> sprites_;
    std::map<const FontAtlas*, Tex> atlases_;
};
}  // namespace

std::unique_ptr<System> MakeUiDrawSystem() { return std::make_unique<UiDrawSystem>(); }

}  // namespace engine::ui_detail
