/*
 * Gathers the facts for choosing a renderer: the parsed request, a cheap look for GPU device
 * nodes, and a check of the driver's name once one is running.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace sdl {

const char* ToString(RendererKind kind) {
    return kind == RendererKind::Software ? "software" : "accelerated";
}

std::optional<RendererChoice::Request> RendererChoice::Parse(std::string_view text) {
    if (text == "auto") return Request::Auto;
    if (text == "software") return Request::Software;
    if (text == "accelerated") return Request::Accelerated;
    return std::nullopt;
}

bool RendererChoice::IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Taking unsigned char matters: std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* marker :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "gdi generic"})
        if (lower.find(marker) != std::string::npos) return true;
    return false;
}

bool RendererChoice::GpuMayBePresent() {
    // Unset, empty and "0" let the search go on; any other value, even "false", rules the GPU out.
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        forced && *forced && std::string(forced) != "0")
        return false;
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
    // With the error code, a missing directory gives an empty loop instead of an exception, and
    // the answer is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace sdl
