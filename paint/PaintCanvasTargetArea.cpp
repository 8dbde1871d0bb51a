#include "paint/PaintCanvasTargetArea.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "paint/PaintCanvas.h"

namespace Marrowind::Paint {

namespace {

constexpr int DEBUG_SORTING_ORDER = 1000;
/// Pixels of the outline the overlay draws round the area.
constexpr int DEBUG_OUTLINE = 3;

/// The whole-number range [first, last] of i in [0, count) with low ≤ i ≤ high (as floats);
/// first > last when there is none.
std::pair<int, int> InclusiveRange(float low, float high, int count) {
    if (!(low <= high) || count <= 0) return {0, -1};  // also a NaN
    const double first = std::max(0.0, std::ceil(static_cast<double>(low)));
    const double last = std::min(static_cast<double>(count - 1), std::floor(static_cast<double>(high)));
    if (first > last) return {0, -1};
    return {static_cast<int>(first), static_cast<int>(last)};
}

/// Pixels of one row of RGBA bytes whose alpha byte is not 0.
int64_t CountCovered(const uint8_t* row, int pixels) {
    int64_t covered = 0;
    for (int i = 0; i < pixels; ++i) {
        uint32_t word;
        std::memcpy(&word, row + static_cast<size_t>(i) * 4, 4);
        // R, G, B, A in memory: alpha is the top byte of the little-endian word.
        covered += (word >> 24) != 0;
    }
    return covered;
}

}  // namespace

void PaintCanvasTargetArea::Start() {
    canvas = GetComponent<PaintCanvas>();
    if (PaintCanvas* c = canvas.get())
        c->PaintEndEvent.Add(this, &PaintCanvasTargetArea::OnPaintEnd);
    else
        engine::Log::Warning("[PaintCanvasTargetArea] '" + name() + "' has no PaintCanvas to measure");
    if (debugDraw) CreateDebugTexture();
}

void PaintCanvasTargetArea::Init(const engine::Rect& newRect) {
    rect = newRect;
    StopChecking();
    StartCoroutine(CheckPaintProgress());
}

void PaintCanvasTargetArea::StopChecking() {
    StopAllCoroutines();
}

engine::Routine PaintCanvasTargetArea::CheckPaintProgress() {
    for (;;) {
        co_await engine::WaitForSeconds{CHECK_SECONDS};
        OnPaintEnd();
    }
}

int PaintCanvasTargetArea::CalculatePaintPercent() const {
    const PaintCanvas* c = canvas.get();
    const engine::Texture* texture = c ? c->CanvasTexture().get() : nullptr;
    if (!texture) return 0;
    const int w = texture->width(), h = texture->height();
    const auto [column0, column1] = InclusiveRange(rect.x, rect.x + rect.width, w);
    const auto [row0, row1] = InclusiveRange(rect.y, rect.y + rect.height, h);
    if (column0 > column1 || row0 > row1) return 0;
    const int columns = column1 - column0 + 1;
    int64_t painted = 0;
    for (int row = row0; row <= row1; ++row) {
        // Rows are counted from the bottom; the texture keeps its top row first.
        const size_t textureRow = static_cast<size_t>(h - 1 - row);
        painted += CountCovered(
            texture->data() + (textureRow * static_cast<size_t>(w) + static_cast<size_t>(column0)) * 4,
            columns);
    }
    const int64_t inside = static_cast<int64_t>(columns) * (row1 - row0 + 1);
    const float percent = static_cast<float>(painted) / static_cast<float>(inside) * 100.0f;
    return static_cast<int>(percent);
}

void PaintCanvasTargetArea::OnPaintEnd() {
    PercentCompleteEvent.Raise(CalculatePaintPercent());
}

void PaintCanvasTargetArea::CreateDebugTexture() {
    const PaintCanvas* c = canvas.get();
    if (!c || !c->CanvasTexture()) return;
    const int w = c->Width(), h = c->Height();
    debugTexture = std::make_shared<engine::Texture>(w, h, name() + " target area");
    debugTexture->Fill(engine::Color32::From(debugColorBG));
    // The area's outline in debugColor (rows from the top in the texture).
    const engine::Color32 line = engine::Color32::From(debugColor);
    const auto [x0, x1] = InclusiveRange(rect.x, rect.x + rect.width, w);
    const auto [y0, y1] = InclusiveRange(rect.y, rect.y + rect.height, h);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (x - x0 < DEBUG_OUTLINE || x1 - x < DEBUG_OUTLINE || y - y0 < DEBUG_OUTLINE ||
                y1 - y < DEBUG_OUTLINE)
                debugTexture->SetPixel32(x, h - 1 - y, line);

    engine::GameObject* go = engine::GameObject::Create(DEBUG_OBJECT_NAME, transform());
    go->SetLayer(gameObject()->layer());
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite.texture = debugTexture;
    // Drawn at the canvas's own scale, so the overlay lies exactly over it.
    renderer->sprite.pixelsPerUnit = static_cast<float>(c->pixelUnits);
    renderer->sortingOrder = DEBUG_SORTING_ORDER;
    debugSpriteRenderer = renderer;
}

void PaintCanvasTargetArea::OnDestroy() {
    StopAllCoroutines();
    if (PaintCanvas* c = canvas.get()) c->PaintEndEvent.Remove(this, &PaintCanvasTargetArea::OnPaintEnd);
    debugSpriteRenderer.Reset();
    canvas.Reset();
}

}  // namespace Marrowind::Paint
