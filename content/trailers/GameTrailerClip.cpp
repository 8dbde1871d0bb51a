/*
 * Produces the game trailer's video file when the video system asks for it. Register ties the
 * clip's path to Make, which returns the file already in the cache directory or has Write encode a
 * new one. Write goes through the clip picture by picture, drawing with
 * TrailerArt::DrawClipPicture and taking the matching stretch of sound from Tune. Both are
 * computed from the position in the clip alone, so the only thing that lasts between calls is the
 * file on disk.
 */
#include "content/trailers/GameTrailerClip.h"

#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

#include "content/trailers/TrailerArt.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/video/VideoClips.h"
#include "engine/video/VideoWriter.h"

namespace {

/// A bouncy tune of eight beats (0.5 s each) on a pentatonic scale, Hz; it loops with the clip.
constexpr double TUNE[] = {392.00, 440.00, 523.25, 440.00, 587.33, 523.25, 440.00, 392.00};
// Eight beats take 4 s, so the 8 s clip holds the tune exactly twice and its end runs into its
// beginning without a cut.
constexpr double BEAT_SECONDS = 0.5;

/// The tune's stereo samples from `first` for `count` frames.
void Tune(size_t first, size_t count, std::vector<int16_t>& out) {
    // Time is worked out from the sample's place in the whole clip, not in this block, so waves
    // carry on smoothly from one block to the next. The output is resized to two values a frame,
    // left then right.
    constexpr int RATE = engine::VideoWriter::AUDIO_RATE;
    out.resize(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(first + i) / RATE;
        // At 4.7 s the beat is 9, which wraps to entry 1 of the tune, 440 Hz, 0.2 s into the note.
        const int beat = static_cast<int>(t / BEAT_SECONDS);
        const double into = t - beat * BEAT_SECONDS;
        const double f = TUNE[beat % std::size(TUNE)];
        // A plucked note: quick attack, exponential decay; a soft fifth below for warmth.
        const double env = std::min(1.0, into / 0.01) * std::exp(-into * 6);
        // The second sine runs at half the note's frequency. The envelope climbs for 10 ms, which
        // avoids a click, and has fallen to about 5% when the next beat starts.
        const double v = env * (0.6 * std::sin(2 * engine::Mathf::PI * f * t) +
                                0.25 * std::sin(2 * engine::Mathf::PI * f * 0.5 * t));
        // The two sines add up to at most 0.85, so a sample stays below 0.85 × 0.35 × 32767, about
        // 9750, well inside 16 bits. Raising the weights or the 0.35 has to keep that product
        // under 32767.
        const auto s = static_cast<int16_t>(std::lround(v * 0.35 * 32767));
        // Notes lean left and right in turn.
        const double pan = beat % 2 ? 0.8 : 1.0;
        // Even beats play at 1.0 left and 0.8 right, odd beats the other way round.
        out[2 * i] = static_cast<int16_t>(s * pan);
        out[2 * i + 1] = static_cast<int16_t>(s * (1.8 - pan));
    }
}

}  // namespace

void GameTrailerClip::Register() {
    engine::VideoClips::Register(PATH, &GameTrailerClip::Make);
}

std::optional<std::filesystem::path> GameTrailerClip::Make(const std::filesystem::path& cacheDir) {
    // Version and size are part of the name, here GameTrailer-v1-480x270.webm, so a change to
    // either misses the old file and makes a new one.
    const std::filesystem::path file =
        cacheDir / ("GameTrailer-v" + std::to_string(VERSION) + "-" + std::to_string(WIDTH) + "x" +
                    std::to_string(HEIGHT) + ".webm");
    std::error_code ec;
    // An empty file counts as missing and is made again. The error code arguments keep an absent
    // file from throwing.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) > 0) return file;
    std::string error;
    if (!Write(file, &error)) {
        engine::Log::Warning("[GameTrailerClip] Cannot make the game trailer: " + error);
        return std::nullopt;
    }
    return file;
}

bool GameTrailerClip::Write(const std::filesystem::path& file, std::string* error) {
    auto writer = engine::VideoWriter::Create(file, {.width = WIDTH, .height = HEIGHT, .fps = FPS}, error);
    if (!writer) return false;
    const int pictures = static_cast<int>(SECONDS * FPS);
    // Whole-number division: the audio rate must be a multiple of FPS, or the sound falls a little
    // further behind with each picture. A rate of 48000, for example, gives 2000 frames a picture.
    const size_t perPicture = engine::VideoWriter::AUDIO_RATE / FPS;
    std::vector<uint8_t> rgba(static_cast<size_t>(WIDTH) * HEIGHT * 4);
    std::vector<int16_t> sound;
    for (int i = 0; i < pictures; ++i) {
        // The cast matters: dividing two integers would hold the same picture for a whole second.
        TrailerArt::DrawClipPicture(static_cast<double>(i) / FPS, WIDTH, HEIGHT, rgba.data());
        Tune(static_cast<size_t>(i) * perPicture, perPicture, sound);
        // A failed write ends the loop early, but Finish below still runs, and its result and
        // message are what the caller gets.
        if (!writer->WritePicture(rgba.data()) || !writer->WriteAudio(sound.data(), perPicture)) break;
    }
    return writer->Finish(error);
}
