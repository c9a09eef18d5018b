// The interface's drawing pass: each root canvas's triangles, batched, go to the drawing module's
// screen pass; pictures and font atlases are lent to its texture store.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <vector>

#include "canvas_mesh.h"
#include "draw_system.h"
#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/screen_pass.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "mesh_builder.h"
#include "ui_state.h"

namespace engine::ui_detail {
namespace {

class UiDrawSystem final : public System {
public:
    explicit UiDrawSystem(std::unique_ptr<ScreenPass> pass) : pass_(std::move(pass)) {}

    // The store (an engine local) is gone by now; the pass deletes its GPU copies itself.
    ~UiDrawSystem() override = default;

    void Render() override {
        if (!pass_) return;
        const glm::vec2 screen = State().screen;
        pass_->Begin({static_cast<int>(screen.x), static_cast<int>(screen.y)});
        SortedRootCanvases(canvases_);
        for (Canvas* canvas : canvases_) DrawCanvas(*canvas, screen);
        ReleaseUnusedTextures();
        pass_->End();
    }

private:
    struct Lent {
        TextureId id = kNoTexture;
        uint64_t version = 0;
        std::shared_ptr<const Sprite> keep;
    };

    TextureId TextureFor(const TextureRef& ref, const MeshBuilder& mesh) {
        if (ref.atlas) {
            Lent& t = atlases_[ref.atlas];
            if (!t.id) {
                BorrowedPixels pixels;
                pixels.width = pixels.height = FontAtlas::kSize;
                pixels.pixels = ref.atlas->pixels.data();
                pixels.format = PixelFormat::Alpha8;
                t.id = AddBorrowedTexture(pixels);
            } else if (t.version != ref.atlas->version) {
                MarkTextureEdited(t.id);
            }
            t.version = ref.atlas->version;
            return t.id;
        }
        if (!ref.sprite || ref.sprite->rgba.empty()) return kNoTexture;
        auto it = sprites_.find(ref.sprite);
        if (it == sprites_.end()) {
            Lent t;
            BorrowedPixels pixels;
            pixels.width = ref.sprite->width;
            pixels.height = ref.sprite->height;
            pixels.pixels = ref.sprite->rgba.data();
            t.id = AddBorrowedTexture(pixels);
            // Held so the pixels, and the address, stay while the store lends them: the owner the
            // mesh held, else the picture registered under that path.
            t.keep = mesh.HeldSprite(ref.sprite);
            if (!t.keep) t.keep = Sprites::Load(ref.sprite->path);
            it = sprites_.emplace(ref.sprite, t).first;
        }
        return it->second.id;
    }

    // A picture only this cache still holds was replaced or dropped (a skeleton's texture that
    // changed, say): it leaves the store, so replaced pictures do not pile up.
    void ReleaseUnusedTextures() {
        for (auto it = sprites_.begin(); it != sprites_.end();) {
            if (it->second.keep && it->second.keep.use_count() == 1) {
                ReleaseTexture(it->second.id);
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
        draws_.clear();
        for (const DrawCommand& cmd : mesh_.commands()) {
            if (cmd.indexCount == 0) continue;
            ScreenDraw d;
            d.texture = TextureFor(cmd.texture, mesh_);
            d.firstIndex = cmd.firstIndex;
            d.indexCount = cmd.indexCount;
            if (cmd.hasClip && !world) {
                d.scissor = true;
                const glm::vec2 a = glm::floor(cmd.clip.min * scale), b = glm::ceil(cmd.clip.max * scale);
                d.scissorBox = {static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(std::max(0.0f, b.x - a.x)),
                                static_cast<int>(std::max(0.0f, b.y - a.y))};
            }
            draws_.push_back(d);
        }
        ScreenBatch batch;
        batch.depthTest = world;
        if (world) {
            batch.projection = State().worldViewProjection * canvas.canvasToWorldMatrix();
        } else {
            const glm::vec2 size = screen / scale;
            batch.projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
        }
        batch.vertices = mesh_.vertices();
        batch.indices = mesh_.indices();
        batch.draws = draws_;
        pass_->Draw(batch);
    }

    std::unique_ptr<ScreenPass> pass_;
    MeshBuilder mesh_;
    std::vector<Canvas*> canvases_;
    std::vector<ScreenDraw> draws_;
    std::map<const Sprite*, Lent> sprites_;
    std::map<const FontAtlas*, Lent> atlases_;
};
}  // namespace

std::unique_ptr<System> MakeUiDrawSystem() {
    std::unique_ptr<ScreenPass> pass = MakeGlScreenPass();
    if (!pass) Log::Error("ui: no screen pass, the interface is not drawn");
    return std::make_unique<UiDrawSystem>(std::move(pass));
}

}  // namespace engine::ui_detail
