/*
 * Turns clips into RIFF/WAVE bytes and back. Write lays out the whole file in memory with the
 * little-endian Put helpers, then sends it to disk in one call. Read loads the whole file, walks
 * its chunks with the Get helpers and checks only after the walk that both format and data were
 * found, so their order doesn't matter. Samples are decoded last, once the channel count is known.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Lowest byte first whatever the machine's byte order: 44100 (0xAC44) comes out as 44 AC 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// Copies exactly four characters and no terminator, so tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened before the shift, since a top byte of 0x80 or more shifted by 24 doesn't
// fit a signed int.
uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::filesystem::path& path, std::string* error,
                    const std::string& note) {
    const auto& samples = clip.Samples();
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint32_t noteBytes = static_cast<uint32_t>(note.size());
    // RIFF chunks start at even offsets, so an odd note gets a fill byte: 5 bytes take up 6.
    const uint32_t notePadded = noteBytes + (noteBytes & 1u);

    std::vector<uint8_t> out;
    out.reserve(44 + notePadded + 8 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after the first 8 bytes of the file. Three samples and a 5-byte note give
    // 4 + 24 + 14 + 8 + 6 = 56, for a file of 64 bytes.
    PutU32(out, 4 + (8 + 16) + (note.empty() ? 0 : 8 + notePadded) + 8 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, AudioClip::CHANNELS);
    PutU32(out, AudioClip::SAMPLE_RATE);
    PutU32(out, AudioClip::SAMPLE_RATE * AudioClip::CHANNELS * 2);
    PutU16(out, AudioClip::CHANNELS * 2);
    PutU16(out, 16);
    if (!note.empty()) {
        PutTag(out, "zcue");
        // The length leaves out the fill byte, so Read returns the note without it.
        PutU32(out, noteBytes);
        out.insert(out.end(), note.begin(), note.end());
        if (noteBytes & 1u) out.push_back(0);
    }
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        SetError(error, "cannot open " + path.string() + " for writing");
        return false;
    }
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    file.close();
    // Buffered bytes may reach the disk only on close, so a test before it could miss a failed
    // write.
    if (!file) {
        SetError(error, "cannot write " + path.string());
        return false;
    }
    return true;
}

std::optional<AudioClip> WavFile::Read(const std::filesystem::path& path, std::string* error,
                                       std::string* note) {
    // Cleared before anything can fail, so no text from an earlier call is left in it.
    if (note) note->clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        SetError(error, "cannot open " + path.string());
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string where = path.string() + ": ";
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        SetError(error, where + "not a RIFF/WAVE file");
        return std::nullopt;
    }
    // 8ull makes the sum 64-bit, so a size near the 32-bit limit can't wrap round and pass.
    if (GetU32(bytes.data() + 4) + 8ull > bytes.size()) {
        SetError(error, where + "truncated (RIFF size larger than the file)");
        return std::nullopt;
    }

    bool haveFormat = false;
    uint16_t channels = 0;
    const uint8_t* data = nullptr;
    uint32_t dataBytes = 0;
    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const uint32_t size = GetU32(chunk + 4);
        // Checked before the body is touched, because the branches below rely on all size bytes
        // being there.
        if (pos + 8 + static_cast<std::size_t>(size) > bytes.size()) {
            SetError(error, where + "truncated chunk '" +
                                std::string(reinterpret_cast<const char*>(chunk), 4) + "'");
            return std::nullopt;
        }
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                SetError(error, where + "format chunk too short");
                return std::nullopt;
            }
            const uint16_t format = GetU16(body);
            channels = GetU16(body + 2);
            const uint32_t rate = GetU32(body + 4);
            const uint16_t bits = GetU16(body + 14);
            // 0xFFFE is WAVE_FORMAT_EXTENSIBLE; we accept it only with plain 16-bit PCM layout.
            if ((format != 1 && format != 0xFFFE) || bits != 16) {
                SetError(error, where + "not 16-bit PCM (format " + std::to_string(format) + ", " +
                                    std::to_string(bits) + " bits)");
                return std::nullopt;
            }
            if (channels != 1 && channels != 2) {
                SetError(error, where + "unsupported channel count " + std::to_string(channels));
                return std::nullopt;
            }
            if (rate != static_cast<uint32_t>(AudioClip::SAMPLE_RATE)) {
                SetError(error, where + "sample rate " + std::to_string(rate) + " Hz, expected " +
                                    std::to_string(AudioClip::SAMPLE_RATE));
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "zcue", 4) == 0) {
            if (note) note->assign(reinterpret_cast<const char*>(body), size);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Points into bytes, which outlives the decoding below. With several data chunks the
            // last one counts.
            data = body;
            dataBytes = size;
        }
        // Steps over the header, the body and the fill byte of an odd chunk: a size of 5 moves pos
        // by 14. Unknown chunks are skipped the same way.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (!haveFormat || data == nullptr) {
        SetError(error, where + (haveFormat ? "no data chunk" : "no format chunk"));
        return std::nullopt;
    }
    // channels can only be 1 or 2 here, so this is 2 or 4 and the remainder never divides by zero.
    const uint32_t frameBytes = 2u * channels;
    if (dataBytes % frameBytes != 0) {
        SetError(error, where + "data size is not a whole number of frames");
        return std::nullopt;
    }
    const std::size_t frames = dataBytes / frameBytes;
    std::vector<int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const uint8_t* frame = data + i * frameBytes;
        if (channels == 1) {
            samples[i] = static_cast<int16_t>(GetU16(frame));
        } else {
            // Summed as int because two samples can exceed 16 bits: 30000 + 20000 = 50000, halved
            // to 25000. Halving rounds toward zero, so -3 becomes -1.
            int sum = static_cast<int16_t>(GetU16(frame)) + static_cast<int16_t>(GetU16(frame + 2));
            samples[i] = static_cast<int16_t>(sum / 2);
        }
    }
    return AudioClip(path.stem().string(), std::move(samples));
}

}  // namespace engine
