/*
 * Pixel storage and the change log behind it. Writes through SetPixel32 and Fill end in MarkDirty,
 * which raises the version and logs a rectangle; ChangedSince replays that log for a consumer that
 * remembers the version it last saw.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Clamps before scaling so the result fits a byte, then rounds to nearest: 0.5 becomes 127.5 and
// is stored as 128.
Color32 Color32::From(const Color& c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Negative sizes become 0, giving an empty picture; other pictures start as transparent black.
Texture::Texture(int width, int height, std::string name)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    MarkDirty(PixelRect{x, y, 1, 1});
}

void Texture::Fill(Color32 c) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r, pixels_[i + 1] = c.g, pixels_[i + 2] = c.b, pixels_[i + 3] = c.a;
    }
    MarkDirty();
}

// The version rises only after clipping, so a rectangle wholly outside the picture causes no
// upload. With versions 2 to 9 logged, change 10 first folds the area of 2 into entry 3;
// ChangedSince(2) then also reports that area, but no change is lost.
void Texture::MarkDirty(const PixelRect& rect) {
    const PixelRect part = rect.Intersect(bounds());
    if (part.empty()) return;
    ++version_;
    if (history_.size() == HISTORY) {
        if (history_[0].second == bounds()) {
            // Forgetting a change of everything tells nobody less: whoever saw the picture before
            // it is answered the whole picture anyway.
            historyStart_ = history_[0].first;
        } else {
            // The two oldest become one: a consumer between them is told a little more than
            // changed.
            history_[1].second = history_[0].second.Union(history_[1].second);
        }
        history_.erase(history_.begin());
    }
    history_.emplace_back(version_, part);
}

// A consumer starting at 0 gets the whole picture, because historyStart_ begins at 1.
PixelRect Texture::ChangedSince(uint64_t seenVersion) const {
    if (seenVersion >= version_) return {};
    if (seenVersion < historyStart_) return bounds();
    PixelRect changed;
    for (const auto& [version, rect] : history_)
        if (version > seenVersion) changed = changed.Union(rect);
    return changed;
}

}  // namespace engine
