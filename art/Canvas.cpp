/*
 * Wraps a Cairo context on an in-memory ARGB32 surface, with Pango laying out the text. Append
 * calls build up a current path in the context, Fill and Stroke paint it and leave it in place,
 * and Clip uses it up; transform, blend mode and clip are state that Save and Restore bracket.
 * Layers redirect drawing until EndLayer, so the output methods, which read the base surface, see
 * a layer's content only after it is closed. Colour is premultiplied inside and straight in
 * textures, and is converted on the way in and out.
 */
#include "art/Canvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/AlphaMap.h"
#include "engine/Log.h"

namespace art {
namespace {

constexpr int MAX_SIDE = 16384;

double Channel(float v) {
    return std::clamp(static_cast<double>(v), 0.0, 1.0);
}

// Makes the paint the context's current source. Gradient points are taken in the transform in
// force at this call.
void SetSource(cairo_t* cr, const Paint& paint) {
    if (const auto* c = std::get_if<engine::Color>(&paint.value)) {
        cairo_set_source_rgba(cr, Channel(c->r), Channel(c->g), Channel(c->b), Channel(c->a));
        return;
    }
    const auto& g = std::get<Gradient>(paint.value);
    cairo_pattern_t* pattern =
        g.kind == Gradient::Kind::Linear
            ? cairo_pattern_create_linear(g.start.x, g.start.y, g.end.x, g.end.y)
            : cairo_pattern_create_radial(g.start.x, g.start.y, std::max(0.0f, g.startRadius), g.end.x,
                                          g.end.y, std::max(0.0f, g.endRadius));
    for (const auto& s : g.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, Channel(s.offset), Channel(s.color.r), Channel(s.color.g),
                                          Channel(s.color.b), Channel(s.color.a));
    }
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so this one can go now.
    cairo_pattern_destroy(pattern);
}

// Round leaves the switch and shares the final return, which also serves a value that is not
// listed.
cairo_line_join_t ToCairo(LineJoin j) {
    switch (j) {
        case LineJoin::Miter:
            return CAIRO_LINE_JOIN_MITER;
        case LineJoin::Bevel:
            return CAIRO_LINE_JOIN_BEVEL;
        case LineJoin::Round:
            break;
    }
    return CAIRO_LINE_JOIN_ROUND;
}

cairo_line_cap_t ToCairo(LineCap c) {
    switch (c) {
        case LineCap::Butt:
            return CAIRO_LINE_CAP_BUTT;
        case LineCap::Square:
            return CAIRO_LINE_CAP_SQUARE;
        case LineCap::Round:
            break;
    }
    return CAIRO_LINE_CAP_ROUND;
}

// Erase removes what is underneath in proportion to the source's alpha; the source's colour has no
// effect.
cairo_operator_t ToCairo(BlendMode m) {
    switch (m) {
        case BlendMode::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case BlendMode::Add:
            return CAIRO_OPERATOR_ADD;
        case BlendMode::Normal:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

// Straight RGBA into a new premultiplied ARGB32 surface.
cairo_surface_t* SurfaceFromTexture(const engine::Texture& t) {
    // The surface is at least 1x1 even for an empty texture. The caller must destroy it, also when
    // it comes back in an error state.
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(t.width(), 1), std::max(t.height(), 1));
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
    cairo_surface_flush(s);
    unsigned char* dst = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    const uint8_t* src = t.data();
    for (int y = 0; y < t.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * stride);
        for (int x = 0; x < t.width(); ++x) {
            const uint8_t* p = src + (static_cast<size_t>(y) * t.width() + x) * 4;
            uint32_t a = p[3];
            // Rounded product: colour 200 at alpha 128 is stored as 100.
            auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    // Cairo has to be told that its pixels were written directly; the flush above is the other
    // half of that rule.
    cairo_surface_mark_dirty(s);
    return s;
}

// Layouts are hinting-free with unrounded glyph positions, so text scales smoothly and measures
// the same at every size and transform.
PangoLayout* MakeLayout(cairo_t* cr, std::string_view text, const Font& font) {
    // The caller owns the layout and must g_object_unref it.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    // A layout does not notice changes made directly to its context, so it has to be told.
    pango_layout_context_changed(layout);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.family.c_str());
    pango_font_description_set_weight(
        desc, font.weight == FontWeight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units instead of points, so the resolution setting plays no
    // part. Size 24 becomes 24 × 1024 Pango units; the floor keeps it above zero.
    pango_font_description_set_absolute_size(desc, std::max(font.size, 0.1f) * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

// Pango requires valid UTF-8, so the text methods check here before they build a layout.
bool ValidText(std::string_view text) {
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return true;
    engine::Log::Warning("[Canvas] Text is not valid UTF-8; nothing drawn");
    return false;
}

// Distance in pixels from the layout's top down to its first baseline. Pango places a layout by
// its top-left corner; subtracting this lets callers give a baseline position instead.
float Baseline(PangoLayout* layout) {
    return static_cast<float>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
}

}  // namespace

// Owns the surface and the context. Copying is disabled because two owners would destroy them
// twice.
struct Canvas::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 1, height = 1;
    // 'S' for Save, 'L' for BeginLayer: Cairo's state stack must be popped in the same order,
    // and an unbalanced pop would put the context into a permanent error state.
    std::vector<char> stack;

    Impl(int w, int h) : width(w), height(h) {
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
    }
    ~Impl() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Pixel data after pending drawing has landed; null when the surface failed to allocate.
    const unsigned char* Pixels() const {
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
        cairo_surface_flush(surface);
        return cairo_image_surface_get_data(surface);
    }
    int Stride() const { return cairo_image_surface_get_stride(surface); }
};

Canvas::Canvas(int width, int height) {
    // A bad size never reaches Cairo, and the canvas stays usable as a single pixel.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) {
        engine::Log::Warning("[Canvas] Invalid size " + std::to_string(width) + "x" + std::to_string(height) +
                             "; using 1x1");
        width = height = 1;
    }
    impl_ = std::make_unique<Impl>(width, height);
}

Canvas::~Canvas() = default;
// A moved-from canvas has no Impl, so it can only be destroyed or assigned to.
Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

int Canvas::width() const {
    return impl_->width;
}
int Canvas::height() const {
    return impl_->height;
}

// Replaces the pixels, alpha included, instead of blending, and ignores the clip and blend mode in
// force. The save and restore bring both back afterwards; the current path is not touched.
void Canvas::Clear(const engine::Color& color) {
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    SetSource(cr, color);
    cairo_paint(cr);
    cairo_restore(cr);
}

// --- Paths ---------------------------------------------------------------------------------

void Canvas::NewPath() {
    cairo_new_path(impl_->cr);
}

// Points go through the transform in force now, so a later Translate or Rotate does not move what
// is already appended.
void Canvas::AppendPath(const Path& path) {
    cairo_t* cr = impl_->cr;
    for (const auto& e : path.elements()) {
        const auto* p = e.points;
        switch (e.verb) {
            case Path::Verb::MoveTo:
                cairo_move_to(cr, p[0].x, p[0].y);
                break;
            case Path::Verb::LineTo:
                cairo_line_to(cr, p[0].x, p[0].y);
                break;
            case Path::Verb::CurveTo:
                cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                break;
            case Path::Verb::Close:
                cairo_close_path(cr);
                break;
        }
    }
}

void Canvas::AppendCircle(float cx, float cy, float radius) {
    AppendPath(Path::Circle(cx, cy, radius));
}
void Canvas::AppendEllipse(float cx, float cy, float rx, float ry) {
    AppendPath(Path::Ellipse(cx, cy, rx, ry));
}
void Canvas::AppendRoundedRect(float x, float y, float width, float height, float radius) {
    AppendPath(Path::RoundedRect(x, y, width, height, radius));
}
void Canvas::AppendPolygon(std::span<const engine::Vector2> points, float cornerRadius) {
    AppendPath(Path::Polygon(points, cornerRadius));
}

// Adds the text's outlines to the current path without painting them; x, y is where the baseline
// starts. Empty or invalid text leaves the path as it was.
void Canvas::AppendGlyphPath(std::string_view text, const Font& font, float x, float y) {
    if (text.empty() || !ValidText(text)) return;
    cairo_t* cr = impl_->cr;
    PangoLayout* layout = MakeLayout(cr, text, font);
    cairo_move_to(cr, x, y - Baseline(layout));
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
}

// Gives the path in the coordinates of the current transform. If Cairo cannot copy it, the result
// is an empty path.
Path Canvas::CopyPath() const {
    Path out;
    cairo_path_t* path = cairo_copy_path(impl_->cr);
    if (path->status == CAIRO_STATUS_SUCCESS) {
        // Cairo stores an element as a header followed by its points, and length counts both: a
        // curve takes 4 entries, with its points at 1 to 3.
        for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
            const cairo_path_data_t* d = &path->data[i];
            // A move that starts nothing (Cairo adds one after every close, and text drawing
            // leaves one at its origin) would only stretch the path's bounds.
            int next = i + d->header.length;
            if (d->header.type == CAIRO_PATH_MOVE_TO &&
                (next >= path->num_data || path->data[next].header.type == CAIRO_PATH_MOVE_TO)) {
                continue;
            }
            auto px = [d](int k) { return static_cast<float>(d[k].point.x); };
            auto py = [d](int k) { return static_cast<float>(d[k].point.y); };
            switch (d->header.type) {
                case CAIRO_PATH_MOVE_TO:
                    out.MoveTo(px(1), py(1));
                    break;
                case CAIRO_PATH_LINE_TO:
                    out.LineTo(px(1), py(1));
                    break;
                case CAIRO_PATH_CURVE_TO:
                    out.CurveTo(px(1), py(1), px(2), py(2), px(3), py(3));
                    break;
                case CAIRO_PATH_CLOSE_PATH:
                    out.Close();
                    break;
            }
        }
    }
    cairo_path_destroy(path);
    return out;
}

// Bounds of the area a fill would cover, with no stroke width added. A single straight line
// encloses nothing and gives an empty box.
Box Canvas::PathExtents() const {
    double x0, y0, x1, y1;
    cairo_fill_extents(impl_->cr, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0)};
}

// Keeps the path, so one shape can be filled and then stroked without appending it again.
void Canvas::Fill(const Paint& paint, FillRule rule) {
    cairo_t* cr = impl_->cr;
    SetSource(cr, paint);
    cairo_set_fill_rule(cr, rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(cr);
}

// The line width is scaled by the transform in force here, not by the one used while the path was
// built.
void Canvas::Stroke(const Paint& paint, const StrokeStyle& style) {
    if (style.width <= 0) return;
    cairo_t* cr = impl_->cr;
    SetSource(cr, paint);
    cairo_set_line_width(cr, style.width);
    cairo_set_line_join(cr, ToCairo(style.join));
    cairo_set_line_cap(cr, ToCairo(style.cap));
    cairo_stroke_preserve(cr);
}

// Replaces the current path and leaves this one behind, so a caller who appends afterwards needs
// NewPath first.
void Canvas::FillPath(const Path& path, const Paint& paint, FillRule rule) {
    NewPath();
    AppendPath(path);
    Fill(paint, rule);
}

void Canvas::StrokePath(const Path& path, const Paint& paint, const StrokeStyle& style) {
    NewPath();
    AppendPath(path);
    Stroke(paint, style);
}

void Canvas::FillCircle(float cx, float cy, float radius, const Paint& paint) {
    FillPath(Path::Circle(cx, cy, radius), paint);
}

// Covers everything inside the clip; the current path is neither used nor changed.
void Canvas::FillAll(const Paint& paint) {
    SetSource(impl_->cr, paint);
    cairo_paint(impl_->cr);
}

// Narrows the clip to its overlap with the current path, then empties the path. Later calls can
// only narrow it further; going back to a wider clip takes a Save made beforehand.
void Canvas::Clip() {
    cairo_clip(impl_->cr);
}

// --- State ---------------------------------------------------------------------------------

void Canvas::Save() {
    cairo_save(impl_->cr);
    impl_->stack.push_back('S');
}

// Only the innermost open bracket can be closed: after Save and BeginLayer, a Restore is refused
// until EndLayer has run.
void Canvas::Restore() {
    if (impl_->stack.empty() || impl_->stack.back() != 'S') {
        engine::Log::Warning("[Canvas] Restore without a matching Save; ignored");
        return;
    }
    impl_->stack.pop_back();
    cairo_restore(impl_->cr);
}

void Canvas::Translate(float dx, float dy) {
    cairo_translate(impl_->cr, dx, dy);
}
void Canvas::Rotate(float radians) {
    cairo_rotate(impl_->cr, radians);
}
void Canvas::Scale(float sx, float sy) {
    // A zero scale would make the matrix singular, which Cairo treats as a permanent error.
    if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) {
        engine::Log::Warning("[Canvas] Scale by zero or a non-finite factor; ignored");
        return;
    }
    cairo_scale(impl_->cr, sx, sy);
}
void Canvas::SetBlendMode(BlendMode mode) {
    cairo_set_operator(impl_->cr, ToCairo(mode));
}

// Cairo saves the state along with the group, so transform, clip and blend mode changes made
// inside the layer are undone by EndLayer.
void Canvas::BeginLayer() {
    cairo_push_group(impl_->cr);
    impl_->stack.push_back('L');
}

void Canvas::EndLayer(float opacity) {
    if (impl_->stack.empty() || impl_->stack.back() != 'L') {
        engine::Log::Warning("[Canvas] EndLayer without a matching BeginLayer; ignored");
        return;
    }
    impl_->stack.pop_back();
    // The finished layer becomes the source and is painted with the clip and blend mode that were
    // in force at BeginLayer.
    cairo_pop_group_to_source(impl_->cr);
    cairo_paint_with_alpha(impl_->cr, Channel(opacity));
}

// Runs `draw` once on a transparent layer, paints the layer's filtered alpha as the shadow, then
// the layer itself on top. Overlapping shapes in `draw` therefore cast one common shadow.
void Canvas::DrawWithShadow(const Shadow& shadow, const std::function<void(Canvas&)>& draw) {
    Canvas layer(impl_->width, impl_->height);
    cairo_matrix_t matrix;
    cairo_get_matrix(impl_->cr, &matrix);
    // With the same transform, coordinates inside `draw` mean what they mean on this canvas. The
    // clip is not copied; it takes effect when the results are painted back.
    cairo_set_matrix(layer.impl_->cr, &matrix);
    draw(layer);

    const unsigned char* px = layer.impl_->Pixels();
    if (!px) return;
    int stride = layer.impl_->Stride();
    Box ink = layer.InkBounds();
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    // The layer already holds transformed pixels, so it goes back one to one. Offset, spread and
    // blur are therefore in canvas pixels, whatever the scale or rotation.
    cairo_identity_matrix(cr);
    if (!ink.empty() && shadow.color.a > 0) {
        // Only the inked part plus room for the spread and blur is filtered.
        int margin =
            static_cast<int>(std::ceil(std::max(shadow.spread, 0.0f) + std::max(shadow.blur, 0.0f) * 1.5f)) +
            2;
        // Spread 4 with blur 8 gives a margin of 18: 4, then the 12 pixels that three box passes
        // of radius 4 can reach, then 2 to spare. Clamping keeps the region inside the canvas.
        int x0 = std::max(0, static_cast<int>(ink.x) - margin),
            y0 = std::max(0, static_cast<int>(ink.y) - margin);
        int x1 = std::min(impl_->width, static_cast<int>(ink.right()) + margin);
        int y1 = std::min(impl_->height, static_cast<int>(ink.bottom()) + margin);
        AlphaMap alpha(x1 - x0, y1 - y0);
        for (int y = y0; y < y1; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(px + static_cast<size_t>(y) * stride);
            for (int x = x0; x < x1; ++x) alpha.set(x - x0, y - y0, static_cast<uint8_t>(row[x] >> 24));
        }
        // Growing comes before blurring, so that the grown edge is softened too.
        alpha.Dilate(shadow.spread);
        alpha.Blur(shadow.blur);
        // Cairo needs its own row stride: five A8 pixels take 8 bytes, while AlphaMap rows are
        // packed tightly.
        int maskStride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, alpha.width());
        std::vector<unsigned char> maskData(static_cast<size_t>(maskStride) * alpha.height());
        for (int y = 0; y < alpha.height(); ++y) {
            std::copy_n(alpha.data() + static_cast<size_t>(y) * alpha.width(), alpha.width(),
                        maskData.data() + static_cast<size_t>(y) * maskStride);
        }
        // The surface borrows maskData instead of copying it, so it has to be destroyed while the
        // vector is still alive.
        cairo_surface_t* mask = cairo_image_surface_create_for_data(
            maskData.data(), CAIRO_FORMAT_A8, alpha.width(), alpha.height(), maskStride);
        SetSource(cr, shadow.color);
        cairo_mask_surface(cr, mask, x0 + shadow.offsetX, y0 + shadow.offsetY);
        cairo_surface_destroy(mask);
    }
    cairo_set_source_surface(cr, layer.impl_->surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// --- Text ----------------------------------------------------------------------------------

TextExtents Canvas::MeasureText(std::string_view text, const Font& font) const {
    if (text.empty() || !ValidText(text)) return {};
    PangoLayout* layout = MakeLayout(impl_->cr, text, font);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    float baseline = Baseline(layout);
    g_object_unref(layout);
    // Moves the origin from the layout's top to the baseline: ink that starts 5 below the top,
    // with the baseline at 20, gets y = -15.
    auto box = [baseline](const PangoRectangle& r) {
        constexpr float S = PANGO_SCALE;
        return Box{r.x / S, r.y / S - baseline, r.width / S, r.height / S};
    };
    return {box(ink), box(logical)};
}

// The baseline starts at x, y. The current path is discarded, because the text position is itself
// set by a move in the path.
void Canvas::DrawText(std::string_view text, const Font& font, float x, float y, const Paint& paint) {
    if (text.empty() || !ValidText(text)) return;
    cairo_t* cr = impl_->cr;
    PangoLayout* layout = MakeLayout(cr, text, font);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - Baseline(layout));
    SetSource(cr, paint);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
    g_object_unref(layout);
}

void Canvas::DrawTextCentered(std::string_view text, const Font& font, float cx, float cy,
                              const Paint& paint) {
    // Centres the visible ink, not the line box: ink from 2 to 42 has its centre at 22, so for cx
    // = 100 the text starts at 78. Words with and without descenders therefore get different
    // baselines for the same cy.
    TextExtents e = MeasureText(text, font);
    DrawText(text, font, cx - e.ink.centerX(), cy - e.ink.centerY(), paint);
}

// --- Pictures ------------------------------------------------------------------------------

void Canvas::DrawTexture(const engine::Texture& texture, float x, float y, float width, float height,
                         float opacity) {
    // Also keeps zero out of the scale below, which would put the context into a permanent error
    // state.
    if (texture.width() <= 0 || texture.height() <= 0 || width <= 0 || height <= 0) return;
    // The whole texture is converted again on each call, so repeated drawing pays for it every
    // time.
    cairo_surface_t* s = SurfaceFromTexture(texture);
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / texture.width(), height / texture.height());
    cairo_set_source_surface(cr, s, 0, 0);
    // The filter belongs to the pattern that the line above creates, so it has to be set after it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Cairo's save does not cover the path, so the caller's current path is lost here.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, texture.width(), texture.height());
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, Channel(opacity));
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

void Canvas::DrawTexture(const engine::Texture& texture, float x, float y, float opacity) {
    DrawTexture(texture, x, y, static_cast<float>(texture.width()), static_cast<float>(texture.height()),
                opacity);
}

// --- Output --------------------------------------------------------------------------------

Box Canvas::InkBounds(int threshold) const {
    const unsigned char* px = impl_->Pixels();
    if (!px) return {};
    int stride = impl_->Stride();
    // The limits start reversed, so the first inked pixel sets all four; r still at -1 afterwards
    // means that none was found.
    int l = impl_->width, t = impl_->height, r = -1, b = -1;
    for (int y = 0; y < impl_->height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(px + static_cast<size_t>(y) * stride);
        for (int x = 0; x < impl_->width; ++x) {
            if (static_cast<int>(row[x] >> 24) > threshold) {
                l = std::min(l, x), r = std::max(r, x);
                t = std::min(t, y), b = std::max(b, y);
            }
        }
    }
    if (r < 0) return {};
    // Both ends are inked pixels, so columns 3 to 7 make a width of 5.
    return {static_cast<float>(l), static_cast<float>(t), static_cast<float>(r - l + 1),
            static_cast<float>(b - t + 1)};
}

engine::TexturePtr Canvas::ToTexture(std::string name) const {
    return ToTexture(std::move(name),
                     Box{0, 0, static_cast<float>(impl_->width), static_cast<float>(impl_->height)});
}

engine::TexturePtr Canvas::ToTexture(std::string name, const Box& crop) const {
    // Rounds outwards to whole pixels: x 2.3 with width 4 covers columns 2 to 6. An end is never
    // clamped below its start, so a crop outside the canvas gives a size of zero instead of a
    // negative one.
    int x0 = std::clamp(static_cast<int>(std::floor(crop.x)), 0, impl_->width);
    int y0 = std::clamp(static_cast<int>(std::floor(crop.y)), 0, impl_->height);
    int x1 = std::clamp(static_cast<int>(std::ceil(crop.right())), x0, impl_->width);
    int y1 = std::clamp(static_cast<int>(std::ceil(crop.bottom())), y0, impl_->height);
    auto texture = std::make_shared<engine::Texture>(x1 - x0, y1 - y0, std::move(name));
    const unsigned char* px = impl_->Pixels();
    if (!px) return texture;
    int stride = impl_->Stride();
    uint8_t* out = texture->mutableData();
    // Cairo keeps native-endian 0xAARRGGBB words with premultiplied colour; textures hold
    // straight R, G, B, A bytes.
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(px + static_cast<size_t>(y) * stride);
        for (int x = x0; x < x1; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint8_t* o = out + (static_cast<size_t>(y - y0) * texture->width() + (x - x0)) * 4;
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Divides the alpha back out with rounding. Stored 100 at alpha 128 gives 199 where
            // 200 may have gone in; the lower the alpha, the coarser the recovered colour.
            auto straight = [a](uint32_t c) {
                return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
            };
            o[0] = straight((p >> 16) & 0xff);
            o[1] = straight((p >> 8) & 0xff);
            o[2] = straight(p & 0xff);
            o[3] = static_cast<uint8_t>(a);
        }
    }
    texture->MarkDirty();
    return texture;
}

bool Canvas::WritePng(const std::string& path) const {
    // Called for its flush; a surface that failed to allocate shows up in the status below.
    impl_->Pixels();
    cairo_status_t status = cairo_surface_write_to_png(impl_->surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        engine::Log::Warning("[Canvas] Could not write PNG " + path + ": " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace art
