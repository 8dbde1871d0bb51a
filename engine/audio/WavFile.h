#pragma once
// RIFF/WAVE reading and writing for clips: PCM, 16 bits, 44100 Hz. Writing always produces mono;
// reading also accepts stereo (mixed down to mono). Other formats and rates are refused with a
// message rather than converted, since every clip the game uses is rendered by us.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
public:
    /// Writes the clip to path (replacing it). `note`, when not empty, is stored in a private
    /// "zcue" chunk that other players skip; the clip cache keeps its checksum there. Returns
    /// false and fills *error (when given) if the file cannot be written.
    static bool Write(const AudioClip& clip, const std::filesystem::path& path, std::string* error,
                      const std::string& note = {});

    /// Reads a PCM16 44100 Hz mono or stereo file. The clip's name is the file's stem. Returns
    /// nullopt and fills *error on a missing, truncated or unsupported file. `note` receives the
    /// "zcue" chunk's text (empty when there is none).
    static std::optional<AudioClip> Read(const std::filesystem::path& path, std::string* error,
                                         std::string* note = nullptr);
};

}  // namespace engine
