/*
 * Draws a frame's sorted batches with OpenGL, one instanced call per batch. Draw clears the
 * target, sets the frame's uniforms, uploads the instances together, then walks the batches,
 * changing pass and shading state only where they differ. The mesh and texture caches supply the
 * GPU objects and are collected now and then. A GL context must be current from creation through
 * destruction.
 */
#include "gl_backend.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/core/log.h"
#include "gl.h"
#include "gl_resources.h"
#include "gl_shader.h"
#include "world_shaders.h"

namespace engine {
namespace {

struct Uniforms {
    // A location is -1 when the linked program has no such active uniform, and GL ignores writes
    // to it.
    GLint viewProjection, texture, lit, lightDirection, lightColor, ambient, cameraPosition, fogColor, fogRange;
};

class GlBackend final : public RenderBackend {
public:
    // Kept apart from the constructor so a failed shader build can be reported to MakeGlBackend.
    bool Init() {
        std::string error;
        program_ = BuildProgram(world_shaders::kVertex, world_shaders::kFragment, &error);
        if (!program_) {
            Log::Error("world shader: " + error);
            return false;
        }
        u_.viewProjection = glGetUniformLocation(program_, "uViewProjection");
        u_.texture = glGetUniformLocation(program_, "uTexture");
        u_.lit = glGetUniformLocation(program_, "uLit");
        u_.lightDirection = glGetUniformLocation(program_, "uLightDirection");
        u_.lightColor = glGetUniformLocation(program_, "uLightColor");
        u_.ambient = glGetUniformLocation(program_, "uAmbient");
        u_.cameraPosition = glGetUniformLocation(program_, "uCameraPosition");
        u_.fogColor = glGetUniformLocation(program_, "uFogColor");
        u_.fogRange = glGetUniformLocation(program_, "uFogRange");
        glGenBuffers(1, &instanceBuffer_);
        return true;
    }
    // Also runs after a failed Init, when these names are still 0.
    ~GlBackend() override {
        if (program_) glDeleteProgram(program_);
        if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
    }

    int Draw(const FrameView& view, const DrawQueue& queue) override {
        glViewport(0, 0, view.viewport.x, view.viewport.y);
        // glClear obeys the depth mask; if it were left off, the old depth values would survive
        // the clear.
        glDepthMask(GL_TRUE);
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // The clear has already happened, so a frame without a camera or batches still shows the
        // clear colour. Such frames do not count towards the next collection.
        if (!view.hasCamera || queue.batches().empty()) return 0;

        glUseProgram(program_);
        // Vectors are columns, so the view applies first and the projection second.
        const glm::mat4 viewProjection = view.projection * view.view;
        glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform1i(u_.texture, 0);
        glUniform3fv(u_.lightDirection, 1, glm::value_ptr(view.lightDirection));
        glUniform3fv(u_.lightColor, 1, glm::value_ptr(view.lightColor));
        glUniform3fv(u_.ambient, 1, glm::value_ptr(view.ambient));
        glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
        glUniform3fv(u_.fogColor, 1, glm::value_ptr(view.fogColor));
        glUniform2f(u_.fogRange, view.fogStart, view.fogEnd);
        glActiveTexture(GL_TEXTURE0);

        // Every instance of the frame in one upload; each batch points at its slice.
        const auto& instances = queue.instances();
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Giving the buffer new storage each frame lets the driver keep the old one for draws
        // still in flight instead of waiting for them.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                     instances.data(), GL_STREAM_DRAW);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // The view flips Z, which mirrors the meshes' outward-counter-clockwise faces to clockwise.
        glFrontFace(GL_CW);
        int calls = 0;
        // These two follow what GL is currently set to, so the state and uLit are set to match
        // them before the loop.
        RenderPass pass = RenderPass::Opaque;
        Shading shading = Shading::Lit;
        SetPassState(pass);
        glUniform1i(u_.lit, 1);
        for (const DrawBatch& batch : queue.batches()) {
            if (batch.pass != pass || calls == 0) SetPassState(pass = batch.pass);
            if (batch.shading != shading) {
                shading = batch.shading;
                glUniform1i(u_.lit, shading == Shading::Lit ? 1 : 0);
            }
            const GpuMesh& mesh = meshes_.Get(batch.mesh);
            // The vertex array must be bound before PointInstances, because attribute pointers are
            // stored in whichever one is bound.
            glBindVertexArray(mesh.vao);
            PointInstances(batch.firstInstance);
            glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
            // The null pointer is an offset of 0 into the index buffer held by the bound vertex
            // array.
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.instanceCount));
            ++calls;
        }
        // Puts back the state the passes changed, and unbinds the vertex array so that later
        // buffer setup cannot alter a mesh's own.
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Collecting every 120th drawn frame, about two seconds at 60 a second, spares the other
        // frames the sweep.
        if (++framesSinceCollect_ >= 120) {
            framesSinceCollect_ = 0;
            meshes_.Collect();
            textures_.Collect();
        }
        return calls;
    }

private:
    // Sets each state both ways, so the result does not depend on which pass came before.
    void SetPassState(RenderPass pass) {
        const bool opaque = pass == RenderPass::Opaque;
        if (opaque) {
            glDisable(GL_BLEND);
            glEnable(GL_CULL_FACE);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Flat quads such as decals should show from either side.
            glDisable(GL_CULL_FACE);
        }
        // Blended surfaces are still tested against solid ones, except in the overlay, but write
        // no depth, so they do not cut out blended things drawn after them.
        glDepthMask(opaque ? GL_TRUE : GL_FALSE);
        if (pass == RenderPass::Overlay)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        // Decals lie on the ground; pull them forward so they do not fight it.
        if (pass == RenderPass::GroundDecal) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Negative values move depth towards the viewer: the first grows with the surface's
            // slope, the second is a constant step.
            glPolygonOffset(-1.0f, -4.0f);
        } else {
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
    }

    // Makes a batch start at its own slice by shifting the attribute offsets: with first = 10,
    // instance 0 of the draw reads entry 10. Hence it has to run again for each batch, even when
    // the mesh is the same.
    void PointInstances(uint32_t first) {
        // glVertexAttribPointer records the array buffer bound at the time, and fetching a mesh
        // may have bound another.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        const GLsizei stride = sizeof(InstanceData);
        const size_t base = static_cast<size_t>(first) * sizeof(InstanceData);
        // A matrix attribute takes four locations, one per column: 3 to 6 here, each 16 bytes
        // after the last. The colour and uv rectangle follow at 7 and 8, and the vertex shader
        // must use the same numbers.
        for (GLuint column = 0; column < 4; ++column) {
            const GLuint location = 3 + column;
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + offsetof(InstanceData, model) +
                                                                column * sizeof(glm::vec4)));
            // A divisor of 1 moves on once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        }
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(InstanceData, color)));
        glVertexAttribDivisor(7, 1);
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(InstanceData, uvRect)));
        glVertexAttribDivisor(8, 1);
    }

    GLuint program_ = 0;
    GLuint instanceBuffer_ = 0;
    Uniforms u_{};
    GpuMeshCache meshes_;
    GpuTextureCache textures_;
    int framesSinceCollect_ = 0;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeGlBackend() {
    auto backend = std::make_unique<GlBackend>();
    // Returning null destroys the half-made backend; callers must check for it.
    if (!backend->Init()) return nullptr;
    return backend;
}

}  // namespace engine
