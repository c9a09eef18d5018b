#pragma once
// Skins rebuilt at run time: an attachment cloned onto another picture, and a skin repacked so that
// all its pictures share one texture.
#include <memory>
#include <string>

#include "engine/anim/skeleton2d/skin.h"

namespace engine::skeleton2d {

// A picture to put in place of an attachment's: a texture (or a rectangle of it) and the point of
// the picture, in 0..1 from its lower-left corner, that sits where the old picture's centre was.
struct Picture {
    TextureId texture = kNoTexture;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, rows from the top; width 0: the whole texture
    glm::vec2 pivot{0.5f, 0.5f};
};

// A copy of `source` drawing `picture`: regions keep the old size in skeleton units (the new
// picture's own pixel scale is not applied); meshes become linked meshes of the original with
// their texture coordinates shifted by the pivot's distance from the centre. Points are copied.
std::shared_ptr<Attachment> CloneWithPicture(const std::shared_ptr<const Attachment>& source, const Picture& picture);

struct RepackOptions {
    int maxSize = 1024;  // the texture is at most this wide and tall
    int padding = 2;     // pixels between regions
};

struct RepackResult {
    std::shared_ptr<Skin> skin;  // null when the pictures do not fit or none could be read
    TextureId texture = kNoTexture;
    int width = 0, height = 0;
    std::string error;
};

// Copies every picture the skin's attachments draw into one texture (RGBA, 8 bits a channel) and
// returns a skin whose attachments draw from it; attachments that draw nothing are kept as they
// are. With `reuse` set, that texture made in code is overwritten instead of adding a new one.
RepackResult RepackSkin(const Skin& source, std::string name, const RepackOptions& options = {},
                        TextureId reuse = kNoTexture);

}  // namespace engine::skeleton2d
