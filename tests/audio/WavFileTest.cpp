/*
 * Exercises WavFile::Write and WavFile::Read through real files in a temporary directory. The
 * round-trip test writes a clip and reads it back, while the other tests mostly assemble a file by
 * hand: Header builds the first 44 bytes, the test appends samples or other chunks, and WriteBytes
 * stores the result for WavFile::Read to judge. ReadBytes looks at a written file without going
 * through the reader, so a layout mistake shared by writer and reader would still show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/WavFile.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A minimal PCM16 header for hand-made files.
std::vector<uint8_t> Header(uint16_t channels, uint32_t rate, uint32_t dataBytes, uint16_t bits = 16) {
    // Only the header is built here. dataBytes is a promise about what follows, so a caller can
    // append fewer bytes than declared to imitate a damaged file.
    std::vector<uint8_t> h;
    auto u16 = [&](uint16_t v) {
        h.push_back(v & 0xFF);
        h.push_back(v >> 8);
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) h.push_back((v >> (8 * i)) & 0xFF);
    };
    auto tag = [&](const char* t) { h.insert(h.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 gives 36, plus
    // the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(channels);
    u32(rate);
    u32(rate * channels * bits / 8);
    u16(static_cast<uint16_t>(channels * bits / 8));
    u16(bits);
    tag("data");
    u32(dataBytes);
    return h;
}

}  // namespace

TEST(WavFile, RoundTripKeepsSamplesLengthAndNote) {
    testing_support::TempDir dir;
    std::vector<int16_t> samples = {0, 1, -1, 32767, -32768, 1234, -4321};  // odd count: padding matters
    AudioClip clip("tone", samples);
    const auto path = dir.path() / "tone.wav";
    std::string error;
    ASSERT_TRUE(WavFile::Write(clip, path, &error, "key with odd length")) << error;
    // The 19 characters of the note take 20 bytes because chunks are padded to even length, and
    // its chunk header takes 8. With 7 samples of 2 bytes the file has 44 + 8 + 20 + 14 = 86
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 8u + 20u + samples.size() * 2);

    std::string note;
    auto back = WavFile::Read(path, &error, &note);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Samples(), samples);
    EXPECT_EQ(back->Name(), "tone");
    EXPECT_DOUBLE_EQ(back->Length(), 7.0 / 44100.0);
    EXPECT_EQ(back->ByteSize(), 14u);
    EXPECT_EQ(note, "key with odd length");

    // Without a note the file is the plain 44-byte-header layout other tools expect.
    ASSERT_TRUE(WavFile::Write(clip, path, &error));
    auto bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 44u + 14u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    ASSERT_TRUE(WavFile::Read(path, &error, &note));
    // The variable still held the text of the first read, so this also proves that Read clears the
    // note when the file has none.
    EXPECT_EQ(note, "");
}

TEST(WavFile, StereoIsMixedDownAndUnknownChunksSkipped) {
    testing_support::TempDir dir;
    auto bytes = Header(2, 44100, 8);
    // A LIST chunk before the data, as many editors write.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // The header ends with the data tag and its size, 8 bytes together, so this puts the LIST
    // chunk between the fmt and data chunks. LIST declares 3 bytes and carries a fourth as
    // padding; a reader that forgot the padding would look for the next tag one byte too early.
    bytes.insert(bytes.end() - 8, list.begin(), list.end());
    // The RIFF size grows with the inserted chunk. Changing its low byte is enough here: 44 + 12 =
    // 56 does not carry.
    bytes[4] += static_cast<uint8_t>(list.size());
    // Two stereo frames, left sample first. Each frame becomes its average: (1000 + 3000) / 2 =
    // 2000 and (-200 - 400) / 2 = -300.
    for (int16_t s : {int16_t(1000), int16_t(3000), int16_t(-200), int16_t(-400)}) {
        bytes.push_back(static_cast<uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
    }
    WriteBytes(dir.path() / "stereo.wav", bytes);
    std::string error;
    auto clip = WavFile::Read(dir.path() / "stereo.wav", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{2000, -300}));
}

TEST(WavFile, BadFilesAreRefusedWithAReason) {
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    // Declares 100 bytes of samples but holds only 10.
    auto truncated = Header(1, 44100, 100);
    truncated.resize(truncated.size() + 10);
    // Two bytes are half of a four-byte stereo frame. The declared size matches the file, so the
    // frame check has to refuse it and not the truncation check.
    auto oddData = Header(2, 44100, 2);
    oddData.resize(oddData.size() + 2);
    std::vector<Case> cases = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
        {"truncated", truncated, "truncated"},
        {"rate", Header(1, 22050, 0), "sample rate 22050"},
        {"bits", Header(1, 44100, 0, 8), "not 16-bit PCM"},
        {"channels", Header(6, 44100, 0), "channel count 6"},
        {"half-frame", oddData, "whole number of frames"},
    };
    for (const auto& c : cases) {
        const auto path = dir.path() / (std::string(c.name) + ".wav");
        WriteBytes(path, c.bytes);
        std::string error;
        EXPECT_FALSE(WavFile::Read(path, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(WavFile::Read(dir.path() / "missing.wav", &error));
    EXPECT_NE(error.find("missing.wav"), std::string::npos);
    EXPECT_FALSE(WavFile::Write(AudioClip("x", {1}), dir.path() / "no" / "such" / "dir.wav", &error));
}
