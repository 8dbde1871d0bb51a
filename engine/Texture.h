#pragma once
// A 32-bit RGBA picture kept on the CPU. Pixels are straight (not premultiplied) alpha, bytes in
// the order R, G, B, A, row 0 at the top (as pictures are drawn and files are stored).
// Every change bumps version(), so a renderer re-uploads a texture only when it changed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture {
public:
    Texture(int width, int height, std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    /// x from the left, y from the top; out-of-range reads give transparent black.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }
    void Fill(Color32 c);

    /// width × height × 4 bytes, row 0 at the top.
    const uint8_t* data() const { return pixels_.data(); }
    /// Direct access for bulk writers; call MarkDirty() after writing.
    uint8_t* mutableData() { return pixels_.data(); }
    size_t byteSize() const { return pixels_.size(); }

    void MarkDirty() { ++version_; }
    uint64_t version() const { return version_; }

private:
    int width_, height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
