/*
 * Both fills work on a copy of the pixels and write it back once at the end. They take a queued
 * point, fill its row to the right and then to the left, and queue the open pixels directly above
 * and below. They differ in what stops them: FloodFillArea compares with the seed's colour, while
 * FloodFillBorder stops at a border colour and has to remember where it has been.
 */
#include "paint/TextureExtensions.h"

#include <limits>
#include <queue>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "paint/PaintUtilities.h"

namespace {

/// The pixels as colours, bottom row first.
std::vector<engine::Color> ReadPixels(const engine::Texture& t) {
    std::vector<engine::Color> out(static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()));
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            out[static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)] =
                t.GetPixel(x, t.height() - 1 - y);
    return out;
}

// Turns the rows over again, mirroring ReadPixels; the two must change together or a fill would
// flip the picture.
void WritePixels(engine::Texture& t, const std::vector<engine::Color>& pixels) {
    uint8_t* data = t.mutableData();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const engine::Color32 c = engine::Color32::From(
                pixels[static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)]);
            uint8_t* p = data + (static_cast<size_t>(t.height() - 1 - y) * static_cast<size_t>(t.width()) +
                                 static_cast<size_t>(x)) *
                                    4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    t.MarkDirty();
}

bool Fits(const engine::Texture& t, int x, int y, const char* fill) {
    // The queue stores 16-bit points, so a larger coordinate would wrap and the fill would go on
    // in the wrong place.
    constexpr int LIMIT = std::numeric_limits<int16_t>::max();
    if (t.width() > LIMIT || t.height() > LIMIT) {
        engine::Log::Warning(std::string("[TextureExtensions] ") + fill + ": the texture '" + t.name() +
                             "' is larger than 16-bit coordinates reach; nothing is filled");
        return false;
    }
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) {
        engine::Log::Warning(std::string("[TextureExtensions] ") + fill + ": the seed (" + std::to_string(x) +
                             ", " + std::to_string(y) + ") is outside the texture '" + t.name() + "'");
        return false;
    }
    return true;
}

}  // namespace

void TextureExtensions::FloodFillArea(engine::Texture& aTex, int aX, int aY,
                                      const engine::Color& aFillColor) {
    if (!Fits(aTex, aX, aY, "FloodFillArea")) return;
    const int w = aTex.width(), h = aTex.height();
    std::vector<engine::Color> colors = ReadPixels(aTex);
    auto at = [&](int x, int y) -> engine::Color& {
        return colors[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    };
    // A copy, not a reference: the seed pixel is overwritten by the first pass, and the comparison
    // needs its old colour.
    const engine::Color reference = at(aX, aY);
    // The second test makes a painted pixel count as done, which is what ends the fill. It also
    // means that filling with the seed's own colour changes nothing.
    auto fillable = [&](int x, int y) {
        return PaintUtilities::ColoursEqual(at(x, y), reference) &&
               !PaintUtilities::ColoursEqual(at(x, y), aFillColor);
    };
    std::queue<Point> nodes;
    nodes.emplace(aX, aY);
    // A pixel can be queued more than once before its row is filled. On a blank 3 × 2 texture with
    // seed (1, 0), the bottom row queues (1, 1), (2, 1) and (0, 1); the first fills the whole
    // upper row and the other two find nothing left to do.
    auto pass = [&](int x, int y) {
        at(x, y) = aFillColor;
        if (y + 1 < h && fillable(x, y + 1)) nodes.emplace(x, y + 1);
        if (y > 0 && fillable(x, y - 1)) nodes.emplace(x, y - 1);
    };
    while (!nodes.empty()) {
        const Point current = nodes.front();
        nodes.pop();
        const int y = current.y;
        for (int x = current.x; x < w && fillable(x, y); ++x) pass(x, y);
        // Starts one to the left because the loop above has already dealt with the starting pixel.
        if (current.x > 0)
            for (int x = current.x - 1; x >= 0 && fillable(x, y); --x) pass(x, y);
    }
    WritePixels(aTex, colors);
}

void TextureExtensions::FloodFillBorder(engine::Texture& aTex, int aX, int aY,
                                        const engine::Color& aFillColor, const engine::Color& aBorderColor) {
    if (!Fits(aTex, aX, aY, "FloodFillBorder")) return;
    const int w = aTex.width(), h = aTex.height();
    std::vector<engine::Color> colors = ReadPixels(aTex);
    // Colour alone cannot show what is done here: a filled pixel that differs from the border
    // still looks open, and without these marks the loop would not end.
    std::vector<bool> visited(colors.size(), false);
    auto index = [&](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    };
    // Whatever is not the border colour is open, so the fill also runs over differing colours and
    // over pixels that already had the fill colour.
    auto open = [&](int x, int y) {
        return !visited[index(x, y)] && !PaintUtilities::ColoursEqual(colors[index(x, y)], aBorderColor);
    };
    std::queue<Point> nodes;
    nodes.emplace(aX, aY);
    auto pass = [&](int x, int y) {
        colors[index(x, y)] = aFillColor;
        visited[index(x, y)] = true;
        if (y + 1 < h && open(x, y + 1)) nodes.emplace(x, y + 1);
        if (y > 0 && open(x, y - 1)) nodes.emplace(x, y - 1);
    };
    while (!nodes.empty()) {
        const Point current = nodes.front();
        nodes.pop();
        const int y = current.y;
        for (int x = current.x; x < w && open(x, y); ++x) pass(x, y);
        if (current.x > 0)
            for (int x = current.x - 1; x >= 0 && open(x, y); --x) pass(x, y);
    }
    WritePixels(aTex, colors);
}
