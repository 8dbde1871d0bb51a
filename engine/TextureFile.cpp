/*
 * Writes a texture to a new PNG file without ever replacing an existing one. The encoder,
 * installed per engine, writes to a temporary name, and only a finished file is moved to the
 * requested path, so a failed encode leaves nothing under that name. The overload that takes a
 * writer does not look up the current engine.
 */
#include "engine/TextureFile.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/Engine.h"

namespace engine {

namespace {

struct PngWriterState {
    explicit PngWriterState(Engine&) {}
    TextureFile::PngWriter writer;
};

/// Moves `from` to `to` unless `to` exists; 0 or an errno value.
int MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two codes lead to the hard-link fallback; others, such as EEXIST for a taken
    // name, go back to the caller.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link fails when the name is taken.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// Returns false so that callers can report and leave in one statement; a null error drops the
// message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

void TextureFile::SetPngWriter(PngWriter writer) {
    Engine::Current().Service<PngWriterState>().writer = std::move(writer);
}

TextureFile::PngWriter TextureFile::Writer() {
    return Engine::Current().Service<PngWriterState>().writer;
}

bool TextureFile::WritePng(const Texture& texture, const std::filesystem::path& path, std::string* error) {
    return WritePng(Writer(), texture, path, error);
}

bool TextureFile::WritePng(const PngWriter& writer, const Texture& texture, const std::filesystem::path& path,
                           std::string* error) {
    if (!writer) return Fail(error, "no PNG encoder is installed to write " + path.string());
    if (texture.width() <= 0 || texture.height() <= 0)
        return Fail(error, "an empty picture cannot be written to " + path.string());
    std::error_code ec;
    // Saves encoding a picture whose name is already taken. It does not settle the matter, since
    // the file may appear during encoding; the move below decides.
    if (std::filesystem::exists(path, ec)) return Fail(error, path.string() + " exists already");

    static std::atomic<unsigned> serial{0};
    std::filesystem::path temporary = path;
    // Stays in the target's folder because a rename cannot cross file systems. The process id
    // separates processes and the serial separates calls within one, as in a.png.tmp-1234-0.
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    std::string why;
    if (!writer(texture, temporary, why)) {
        // The encoder may have left a partial file. The result in ec is ignored so that the
        // encoder's own reason is the one reported.
        std::filesystem::remove(temporary, ec);
        return Fail(error, "cannot write " + path.string() + (why.empty() ? "" : ": " + why));
    }
    if (int e = MoveWithoutReplacing(temporary, path); e != 0) {
        std::filesystem::remove(temporary, ec);
        return Fail(error, e == EEXIST ? path.string() + " exists already"
                                       : "cannot write " + path.string() + ": " + std::strerror(e));
    }
    return true;
}

}  // namespace engine
