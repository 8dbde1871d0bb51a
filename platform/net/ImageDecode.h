#pragma once
// ImageDecode: a downloaded picture (PNG or JPEG) into an RGBA texture, any thread.
//
// The picture's size is read from its header before anything is decoded, so a small file that
// claims a huge picture is refused without allocating it.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace net {

class ImageDecode {
public:
    struct Size {
        int width = 0, height = 0;
    };
    /// The size a PNG or JPEG header gives; nullopt for anything else.
    static std::optional<Size> HeaderSize(std::string_view bytes);
    /// null with `error` set for another format, a picture over the bounds, or bad data.
    static engine::TexturePtr Decode(std::string_view bytes, int maxWidth, int maxHeight, std::string* error);
};

}  // namespace net
