/*
 * Builds the finished picture in memory and stores it as a PNG without holding up the caller. Save
 * does the checks that can fail at once, then hands the loader a job. The job's prepare step
 * composes the picture, makes the folder and tries names from FreeName until a write succeeds; its
 * activate step logs whatever went wrong. The two steps share one string, where empty means
 * success.
 */
#include "paint/PaintGallery.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <system_error>

#include "core/Debug.h"
#include "engine/AsyncLoader.h"
#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "engine/TextureFile.h"
#include "engine/UserFiles.h"

namespace {

/// a over b for one straight-alpha channel onto an opaque background, rounded.
uint8_t Over(unsigned source, unsigned below, unsigned alpha) {
    // Adding 127 before the division rounds to the nearest value: source 255 over 0 at alpha 128
    // gives 32767 / 255 = 128. The largest sum is 65152, which still divides to 255, so the cast
    // to a byte loses nothing.
    const unsigned v = source * alpha + below * (255 - alpha) + 127;
    return static_cast<uint8_t>(v / 255);
}

// gmtime_r fills the local struct instead of a buffer shared between threads, which matters
// because this runs on the worker.
std::string UtcStamp(std::time_t when) {
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

engine::TexturePtr PaintGallery::Compose(const engine::Texture* colour, const engine::Texture& coverage,
                                         const engine::Texture* outline, const engine::Color& paper) {
    const int w = colour ? colour->width() : coverage.width(),
              h = colour ? colour->height() : coverage.height();
    auto out = std::make_shared<engine::Texture>(w, h, "gallery picture");
    // The paper's own alpha is ignored; the background must be opaque for Over to hold.
    const engine::Color32 base = engine::Color32::From({paper.r, paper.g, paper.b, 1});
    const int cw = coverage.width(), ch = coverage.height();
    // The outline is read with the same offset as the output, so one of another size is left out
    // rather than scaled.
    const bool useOutline = outline && outline->width() == w && outline->height() == h;
    uint8_t* dst = out->mutableData();
    for (int y = 0; y < h; ++y) {
        // Samples at pixel centres. With h = 4 and ch = 2, rows 0 to 3 give 2/8, 6/8, 10/8 and
        // 14/8, so coverage rows 0, 0, 1, 1. The 64-bit factor keeps the product from overflowing
        // an int. Coverage without rows gives -1, which switches the colour layer off below.
        const int cy = ch > 0 ? std::min(ch - 1, static_cast<int>((2LL * y + 1) * ch / (2LL * h))) : -1;
        for (int x = 0; x < w; ++x) {
            const size_t p = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
            unsigned r = base.r, g = base.g, b = base.b;
            if (colour && cy >= 0 && cw > 0) {
                const int cx = std::min(cw - 1, static_cast<int>((2LL * x + 1) * cw / (2LL * w)));
                const unsigned cover = coverage.data()[(static_cast<size_t>(cy) * static_cast<size_t>(cw) +
                                                        static_cast<size_t>(cx)) *
                                                           4 +
                                                       3];
                const uint8_t* c = colour->data() + p;
                // Coverage scales the stroke's alpha, not its colour: alpha 200 under coverage 128
                // becomes 25727 / 255 = 100.
                const unsigned a = (c[3] * cover + 127) / 255;
                r = Over(c[0], r, a), g = Over(c[1], g, a), b = Over(c[2], b, a);
            }
            // Blended after the strokes and without coverage, so the lines stay visible over the
            // paint and where nothing was painted.
            if (useOutline) {
                const uint8_t* o = outline->data() + p;
                r = Over(o[0], r, o[3]), g = Over(o[1], g, o[3]), b = Over(o[2], b, o[3]);
            }
            dst[p] = static_cast<uint8_t>(r), dst[p + 1] = static_cast<uint8_t>(g),
            dst[p + 2] = static_cast<uint8_t>(b);
            dst[p + 3] = 255;
        }
    }
    out->MarkDirty();
    return out;
}

std::filesystem::path PaintGallery::FreeName(const std::filesystem::path& folder, const std::string& letter,
                                             std::time_t when) {
    const std::string stem = letter + "-" + UtcStamp(when);
    std::error_code ec;
    std::filesystem::path path = folder / (stem + ".png");
    // With an error code, exists does not throw; a failed lookup counts as "not there" and ends
    // the loop. The name is only looked up, not reserved, so the caller must cope with losing it.
    for (int n = 2; std::filesystem::exists(path, ec); ++n)
        path = folder / (stem + "-" + std::to_string(n) + ".png");
    return path;
}

bool PaintGallery::Save(const std::string& letter, std::shared_ptr<const engine::Texture> colour,
                        std::shared_ptr<const engine::Texture> coverage,
                        std::shared_ptr<const engine::Texture> outline, const engine::Color& paper) {
    const std::optional<std::filesystem::path> home = engine::UserFiles::Folder();
    if (!home) {
        Debug::LogWarning("[PaintGallery] There is no folder for the gallery; the picture of '" + letter +
                          "' is not kept.");
        return false;
    }
    engine::TextureFile::PngWriter writer = engine::TextureFile::Writer();
    if (!writer || !coverage) {
        Debug::LogWarning("[PaintGallery] Pictures cannot be written here; the picture of '" + letter +
                          "' is not kept.");
        return false;
    }
    const std::filesystem::path folder = *home / FOLDER;
    // Taken here so the name carries the moment of saving, not the moment the worker gets to it.
    const std::time_t now = std::time(nullptr);
    // Owned by both closures, because Save has returned long before the job ends.
    auto failure = std::make_shared<std::string>();
    auto op = std::make_shared<engine::AsyncOperation>();
    engine::AsyncLoader::Job job;
    job.description = "gallery picture of '" + letter + "'";
    // The worker only reads the pictures (nobody changes them) and writes to the file system.
    job.prepare = [writer, colour, coverage, outline, paper, folder, letter, now, failure] {
        // Save has already refused a null coverage, so it can be dereferenced; colour and outline
        // may be null, which Compose accepts.
        const engine::TexturePtr picture = Compose(colour.get(), *coverage, outline.get(), paper);
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            *failure = "cannot make " + folder.string() + ": " + ec.message();
            return;
        }
        // Another run may take a name between looking and writing: then the next one.
        for (int attempt = 0; attempt < 16; ++attempt) {
            // Looked up anew on each attempt, so a name lost in the last round is now skipped.
            const std::filesystem::path path = FreeName(folder, letter, now);
            std::string error;
            if (engine::TextureFile::WritePng(writer, *picture, path, &error)) return;
            // A failed write with a file now at that path means the name was lost, so another is
            // tried. With no file there the write itself failed, and trying again would not help.
            if (!std::filesystem::exists(path, ec)) {
                *failure = error;
                return;
            }
        }
        *failure = "no free name for it in " + folder.string();
    };
    job.activate = [failure, letter] {
        if (!failure->empty())
            Debug::LogWarning("[PaintGallery] The picture of '" + letter + "' was not kept: " + *failure);
    };
    // True from here on means only that the job was started; a later failure reaches the log, not
    // the caller.
    engine::Engine::Current().Service<engine::AsyncLoader>().Start(op, std::move(job));
    return true;
}
