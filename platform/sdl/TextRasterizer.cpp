/*
 * Draws text requests into textures and remembers the results. Render looks a request's key up in
 * a least-recently-used cache; on a miss Rasterize splits the text into paragraphs, wraps them if
 * asked, places the lines by the anchor and draws them on a canvas. One mutex guards the cache,
 * its order and the counter. The hook given to the engine shares that state, so both ways in find
 * the same textures.
 */
#include "platform/sdl/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "art/Canvas.h"
#include "engine/ui/Text.h"

namespace sdl {

namespace {

using Key = std::tuple<std::string, std::string, float, int, float, float, float, int, int, int, bool, float>;

// Must hold every request field that Rasterize reads, or two different texts would share a
// texture. Alpha is left out because Rasterize always draws at alpha 1.
Key MakeKey(const engine::TextRequest& r) {
    return {r.text,    r.fontFamily, r.fontSize, static_cast<int>(r.fontStyle),
            r.color.r, r.color.g,    r.color.b,  static_cast<int>(r.alignment),
            r.width,   r.height,     r.wrap,     r.lineSpacing};
}

// Starts with one entry, so the result is never empty; "a\r\n\nb" gives "a", "" and "b".
std::vector<std::string> SplitParagraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back().push_back(c);
    }
    return out;
}

/// Greedy word wrap: as many words per line as fit in `width`; a word wider than the box gets a
/// line of its own (and overflows it).
std::vector<std::string> Wrap(const art::Canvas& canvas, const std::string& paragraph, const art::Font& font,
                              float width) {
    std::vector<std::string> words;
    for (size_t i = 0; i <= paragraph.size();) {
        // After the last word find returns npos, which min turns into the paragraph's size, so i
        // passes the end and the loop stops. Runs of spaces add no empty words, so they shrink to
        // one space.
        size_t space = std::min(paragraph.find(' ', i), paragraph.size());
        if (space > i) words.push_back(paragraph.substr(i, space - i));
        i = space + 1;
    }
    // A blank paragraph still yields one empty line, which keeps its height in the layout.
    if (words.empty()) return {std::string()};
    std::vector<std::string> lines;
    std::string line = words[0];
    for (size_t i = 1; i < words.size(); ++i) {
        std::string candidate = line + " " + words[i];
        if (canvas.MeasureText(candidate, font).logical.width > width) {
            lines.push_back(line);
            line = words[i];
        } else {
            line = std::move(candidate);
        }
    }
    lines.push_back(line);
    return lines;
}

bool IsRight(engine::TextAnchor a) {
    return a == engine::TextAnchor::UpperRight || a == engine::TextAnchor::MiddleRight ||
           a == engine::TextAnchor::LowerRight;
}
bool IsCenter(engine::TextAnchor a) {
    return a == engine::TextAnchor::UpperCenter || a == engine::TextAnchor::MiddleCenter ||
           a == engine::TextAnchor::LowerCenter;
}
bool IsLower(engine::TextAnchor a) {
    return a == engine::TextAnchor::LowerLeft || a == engine::TextAnchor::LowerCenter ||
           a == engine::TextAnchor::LowerRight;
}
bool IsMiddle(engine::TextAnchor a) {
    return a == engine::TextAnchor::MiddleLeft || a == engine::TextAnchor::MiddleCenter ||
           a == engine::TextAnchor::MiddleRight;
}

engine::TexturePtr Rasterize(const engine::TextRequest& r) {
    art::Canvas canvas(r.width, r.height);
    art::Font font;
    font.family = r.fontFamily.empty() ? art::LETTER_FAMILY : r.fontFamily;
    font.size = std::max(r.fontSize, 1.0f);
    font.weight = (r.fontStyle == engine::FontStyle::Bold || r.fontStyle == engine::FontStyle::BoldAndItalic)
                      ? art::FontWeight::Bold
                      : art::FontWeight::Regular;

    std::vector<std::string> lines;
    for (const std::string& p : SplitParagraphs(r.text)) {
        if (r.wrap) {
            for (auto& l : Wrap(canvas, p, font, static_cast<float>(r.width))) lines.push_back(std::move(l));
        } else {
            lines.push_back(p);
        }
    }
    // Measured on fixed letters so that every line gets the same height and baseline, whatever
    // characters it holds.
    art::TextExtents metrics = canvas.MeasureText("Ag", font);
    float ascent = -metrics.logical.y;
    float lineHeight = metrics.logical.height;
    float step = lineHeight * r.lineSpacing;
    // The first line takes its full height and each further one a step: three lines of height 20
    // at spacing 1.5 give 20 + 2 × 30 = 80. There is at least one line, so size() - 1 cannot wrap
    // round.
    float total = lineHeight + step * static_cast<float>(lines.size() - 1);
    float top = 0;
    if (IsMiddle(r.alignment)) top = (static_cast<float>(r.height) - total) / 2;
    if (IsLower(r.alignment)) top = static_cast<float>(r.height) - total;

    engine::Color color{r.color.r, r.color.g, r.color.b, 1};
    for (size_t i = 0; i < lines.size(); ++i) {
        // A blank line needs no drawing; its gap remains because positions come from the index i.
        if (lines[i].empty()) continue;
        float w = canvas.MeasureText(lines[i], font).logical.width;
        float x = 0;
        if (IsCenter(r.alignment)) x = (static_cast<float>(r.width) - w) / 2;
        if (IsRight(r.alignment)) x = static_cast<float>(r.width) - w;
        canvas.DrawText(lines[i], font, x, top + ascent + step * static_cast<float>(i), color);
    }
    return canvas.ToTexture("Text:" + r.text.substr(0, 32));
}

}  // namespace

struct TextRasterizer::Impl {
    // At least 1, because with 0 the eviction loop would drop each new entry at once.
    explicit Impl(size_t cap) : capacity(std::max<size_t>(cap, 1)) {}
    size_t capacity;
    std::mutex mutex;
    std::list<Key> order;  // most recently used first
    std::map<Key, std::pair<engine::TexturePtr, std::list<Key>::iterator>> cache;
    uint64_t renders = 0;

    engine::TexturePtr Render(const engine::TextRequest& r) {
        if (r.text.empty() || r.width <= 0 || r.height <= 0) return nullptr;
        Key key = MakeKey(r);
        {
            std::lock_guard lock(mutex);
            if (auto it = cache.find(key); it != cache.end()) {
                // Splicing moves the node without invalidating the iterator that the cache entry
                // holds.
                order.splice(order.begin(), order, it->second.second);
                return it->second.first;
            }
        }
        // Drawn without the lock, so other threads can use the cache meanwhile. Two threads may
        // then draw the same request: both count as renders, but the second returns the texture
        // already stored and drops its own.
        engine::TexturePtr texture = Rasterize(r);
        std::lock_guard lock(mutex);
        ++renders;
        if (auto it = cache.find(key); it != cache.end()) return it->second.first;
        order.push_front(key);
        cache.emplace(key, std::make_pair(texture, order.begin()));
        while (cache.size() > capacity) {
            // The cache entry goes first, since its key is read from the list node that pop_back
            // destroys.
            cache.erase(order.back());
            order.pop_back();
        }
        return texture;
    }
};

TextRasterizer::TextRasterizer(size_t capacity) : impl_(std::make_shared<Impl>(capacity)) {}
TextRasterizer::~TextRasterizer() = default;

engine::TexturePtr TextRasterizer::Render(const engine::TextRequest& request) {
    return impl_->Render(request);
}

engine::TextRenderHook TextRasterizer::Hook() const {
    auto impl = impl_;
    return [impl](const engine::TextRequest& r) { return impl->Render(r); };
}

void TextRasterizer::Install() const {
    engine::Text::SetRenderHook(Hook());
}

uint64_t TextRasterizer::renderCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->renders;
}

size_t TextRasterizer::cachedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->cache.size();
}

}  // namespace sdl
