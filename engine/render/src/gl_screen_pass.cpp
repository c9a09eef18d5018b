// The screen pass in GL. Shaders stay within GLES 3.0; desktop Mesa exports the core entry points.
#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/render/screen_pass.h"
#include "gl.h"
#include "gl_resources.h"
#include "gl_shader.h"

namespace engine {
namespace {

// The attribute locations must match the indices set up in Init. Positions are flat (z = 0), so
// any depth comes from the projection matrix.
constexpr const char* kVertex = R"(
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

// An alpha texture arrives in the red channel and is turned into white with that value as alpha,
// so the vertex colour alone gives the hue. Greying comes after the tint and leaves alpha alone:
// pure red with v_grey 1 becomes 0.299 in all three channels. The precision line is required by
// GLSL ES, which has no default float precision for fragment shaders.
constexpr const char* kFragment = R"(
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

// Draws batches of 2D triangles through one program, one VAO and a pair of buffers refilled for
// each batch. Init must succeed before use; then each pass runs Begin, some Draw calls and End.
// Draw relies on the program, blending and VAO that Begin left bound, so code between them must
// not change these. End drops the copies of released textures and puts back part of the GL state.
class GlScreenPass final : public ScreenPass {
public:
    bool Init() {
        std::string error;
        program_ = BuildProgram(kVertex, kFragment, &error);
        if (!program_) {
            Log::Error("screen shader: " + error);
            return false;
        }
        uProjection_ = glGetUniformLocation(program_, "u_projection");
        uTexture_ = glGetUniformLocation(program_, "u_texture");
        uAlpha_ = glGetUniformLocation(program_, "u_alphaTexture");

        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindVertexArray(vao_);
        // glVertexAttribPointer captures the buffer bound at the time of the call, so vbo_ must be
        // bound before the attributes are described.
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        const auto stride = static_cast<GLsizei>(sizeof(ScreenVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ScreenVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ScreenVertex, uv)));
        glEnableVertexAttribArray(2);
        // Colour is four bytes, normalised so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ScreenVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ScreenVertex, grey)));
        glBindVertexArray(0);
        return true;
    }

    // The checks cover a pass whose Init failed early. textures_ is destroyed after this body and
    // calls GL too, so the context has to outlast the whole object.
    ~GlScreenPass() override {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (program_) glDeleteProgram(program_);
    }

    void Begin(glm::ivec2 viewport) override {
        glViewport(0, 0, viewport.x, viewport.y);
        // Without culling, quads show whichever way their corners wind.
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for it would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        // The sampler reads unit 0, the same unit made active below, which is where Draw binds its
        // textures.
        glUniform1i(uTexture_, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao_);
    }

    void Draw(const ScreenBatch& batch) override {
        if (batch.indices.empty()) return;
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // This replaces the storage but keeps the buffer name, so the attribute pointers recorded
        // in Init remain valid.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size_bytes()), batch.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size_bytes()), batch.indices.data(), GL_STREAM_DRAW);
        if (batch.depthTest) {
            glEnable(GL_DEPTH_TEST);
            // Tested batches are hidden by nearer geometry but write no depth themselves. The mask
            // stays off until End; the other branch needs no mask, since GL writes no depth while
            // the test is disabled.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
        glUniformMatrix4fv(uProjection_, 1, GL_FALSE, glm::value_ptr(batch.projection));
        for (const ScreenDraw& draw : batch.draws) {
            if (draw.indexCount == 0) continue;
            if (draw.scissor) {
                glEnable(GL_SCISSOR_TEST);
                // The box is x, y, width, height. GL rejects a negative size and would keep the
                // previous box, so a width of -4 becomes 0 and nothing is drawn.
                glScissor(draw.scissorBox.x, draw.scissorBox.y, std::max(0, draw.scissorBox.z), std::max(0, draw.scissorBox.w));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            bool alphaOnly = false;
            glBindTexture(GL_TEXTURE_2D, textures_.Get(draw.texture, &alphaOnly));
            glUniform1i(uAlpha_, alphaOnly ? 1 : 0);
            // The last argument is a byte offset into the bound index buffer: firstIndex 6 means
            // byte 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<uintptr_t>(draw.firstIndex) * sizeof(uint32_t)));
        }
        glDisable(GL_SCISSOR_TEST);
    }

    void End() override {
        // Runs after the draws, so a texture name is not deleted while this pass still has to use
        // it.
        textures_.Collect();
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

private:
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    // -1 means no such uniform; GL silently ignores values set at that location.
    GLint uProjection_ = -1, uTexture_ = -1, uAlpha_ = -1;
    GpuTextureCache textures_;
};

}  // namespace

// Returns null when the shaders do not build; Init has logged the reason by then.
std::unique_ptr<ScreenPass> MakeGlScreenPass() {
    auto pass = std::make_unique<GlScreenPass>();
    if (!pass->Init()) return nullptr;
    return pass;
}

}  // namespace engine
