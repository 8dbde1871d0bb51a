#pragma once
// A 32-bit RGBA picture kept on the CPU. Pixels are straight (not premultiplied) alpha, bytes in
// the order R, G, B, A, row 0 at the top (as pictures are drawn and files are stored).
//
// Every change bumps version() and records which pixels it touched, so a renderer re-uploads a
// texture only when it changed, and then only the part that changed: ChangedSince(v) answers the
// union of every change made after version v — the whole picture when v is too old to tell
// (the texture remembers its last few changes only) or when a change did not say where it was.
// A painter that touches a small area each frame (a brush) marks that area with MarkDirty(rect);
// a consumer that looks once a frame then gets the frame's union of changes.
//
// Threads: a texture belongs to one thread at a time (a worker while it draws a picture, then the
// main thread); nothing here locks.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/PixelRect.h"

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
    /// Direct access for bulk writers; call MarkDirty() (or MarkDirty(rect) for the part written)
    /// after writing.
    uint8_t* mutableData() { return pixels_.data(); }
    size_t byteSize() const { return pixels_.size(); }
    /// The whole picture, {0, 0, width, height}.
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    /// Every pixel may have changed.
    void MarkDirty() { MarkDirty(bounds()); }
    /// The pixels of `rect` changed (clipped to the picture; an empty part changes nothing).
    void MarkDirty(const PixelRect& rect);
    uint64_t version() const { return version_; }
    /// The pixels that changed since `seenVersion` (an earlier version()): empty when none did.
    PixelRect ChangedSince(uint64_t seenVersion) const;

private:
    /// Changes remembered for ChangedSince; older ones are merged, which only widens answers.
    static constexpr size_t HISTORY = 8;

    int width_, height_;
    std::string name_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
    /// The version before the oldest remembered change: asked about anything older, the whole
    /// picture changed.
    uint64_t historyStart_ = 1;
    /// (the version a change made, what it touched), oldest first.
    std::vector<std::pair<uint64_t, PixelRect>> history_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
