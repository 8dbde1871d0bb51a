#pragma once
// RendererChoice: which SDL renderer draws the window. On a machine without a GPU, SDL's OpenGL
// renderer runs on a software GL rasteriser (Mesa's llvmpipe or softpipe) that costs several
// times the memory and CPU of SDL's own software renderer for the same picture, so "auto"
// takes the accelerated renderer only when its GL driver is real hardware.
#include <optional>
#include <string_view>

namespace sdl {

enum class RendererKind { Software, Accelerated };

const char* ToString(RendererKind kind);

class RendererChoice {
public:
    enum class Request { Auto, Software, Accelerated };

    /// "auto", "software" or "accelerated"; nullopt for anything else.
    static std::optional<Request> Parse(std::string_view text);
    /// True for a GL_RENDERER string of a software rasteriser (llvmpipe, softpipe, swrast,
    /// Mesa's "Software Rasterizer", SwiftShader, Microsoft's GDI Generic), case-insensitive.
    static bool IsSoftwareRasterizer(std::string_view glRenderer);
    /// False when this machine certainly has no GPU to draw with: on Linux, no DRM device
    /// (/dev/dri/card*, renderD*) and no NVIDIA device node, or LIBGL_ALWAYS_SOFTWARE is set.
    /// "auto" then skips trying the GL renderer, whose software rasteriser would stay loaded.
    static bool GpuMayBePresent();
    /// What "auto" settles on once the accelerated renderer reported its GL driver (empty when
    /// the driver is not GL, which is then trusted to be hardware).
    static RendererKind ForAuto(std::string_view glRenderer) {
        return IsSoftwareRasterizer(glRenderer) ? RendererKind::Software : RendererKind::Accelerated;
    }
};

}  // namespace sdl
