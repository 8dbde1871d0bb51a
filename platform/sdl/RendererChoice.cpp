#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sdl {

const char* ToString(RendererKind kind) { return kind == RendererKind::Software ? "software" : "accelerated"; }

std::optional<RendererChoice::Request> RendererChoice::Parse(std::string_view text) {
    if (text == "auto") return Request::Auto;
    if (text == "software") return Request::Software;
    if (text == "accelerated") return Request::Accelerated;
    return std::nullopt;
}

bool RendererChoice::IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* marker : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic"})
        if (lower.find(marker) != std::string::npos) return true;
    return false;
}

}  // namespace sdl
