// `zorbly --headless --script S --record FILE.webm`: the game binary records a scripted run, and
// FFmpeg's own demuxer and decoders read the result back.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

/// The game binary beside the tests (the build folder is the tests' working folder).
fs::path Zorbly() {
    // The variable takes precedence, so the tests can run against a binary in another folder.
    if (const char* path = std::getenv("ZORBLY_BINARY")) return path;
    return fs::current_path() / "zorbly";
}

// The exit code stays at -1 unless the command ended normally, so an abnormal end cannot pass for
// success.
struct RunResult {
    int exit = -1;
    std::string err;
};

// Runs the game from inside `dir`, so relative paths in `args` (script, recording, data folder)
// resolve there. Both output streams are saved in the same folder, and only the error text is
// returned.
RunResult RunZorbly(const std::string& args, const fs::path& dir) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + Zorbly().string() + "' " + args + " >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    RunResult run;
    // std::system returns a wait status and not the exit code itself, so the code has to be
    // unpacked before it can be compared with 0, 1 or 64.
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

// The defaults describe a file in which nothing was found: no sound, no size, empty codec names
// and no pictures.
struct Probe {
    double seconds = 0;
    int width = 0, height = 0;
    bool sound = false;
    std::string videoCodec, audioCodec;
    int pictures = 0;  // decoded
};

/// Reads the file with libavformat and decodes its pictures with libavcodec.
std::optional<Probe> Read(const fs::path& file) {
    AVFormatContext* format = nullptr;
    // On failure libavformat frees the context itself, so there is nothing to close here.
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return std::nullopt;
    Probe probe;
    if (avformat_find_stream_info(format, nullptr) < 0) {
        // From here on the file is open, so every way out has to close it.
        avformat_close_input(&format);
        return std::nullopt;
    }
    // The duration is counted in units of 1/AV_TIME_BASE: 10,000,000 becomes 10.0 s. The cast
    // keeps the fraction that whole-number division would drop.
    probe.seconds = format->duration / static_cast<double>(AV_TIME_BASE);
    const AVCodec* codec = nullptr;
    // The result is negative when there is no such stream. For the picture stream the call also
    // picks the matching decoder.
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    // Stays null for a file without usable video. The reading loop is then skipped, and
    // avcodec_free_context accepts the null.
    AVCodecContext* decoder = nullptr;
    if (video >= 0 && codec) {
        probe.width = format->streams[video]->codecpar->width;
        probe.height = format->streams[video]->codecpar->height;
        probe.videoCodec = codec->name;
        decoder = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoder, format->streams[video]->codecpar);
        avcodec_open2(decoder, codec, nullptr);
    }
    if (audio >= 0) {
        probe.sound = true;
        probe.audioCodec = avcodec_get_name(format->streams[audio]->codecpar->codec_id);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Packets of both streams arrive mixed, and only those of the video go to the decoder. One
    // packet may yield no picture or several, so frames are taken until none is ready. Each packet
    // is released whatever its stream, as av_read_frame hands over a reference every time.
    while (decoder && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video && avcodec_send_packet(decoder, packet) >= 0)
            while (avcodec_receive_frame(decoder, frame) == 0) ++probe.pictures;
        av_packet_unref(packet);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return probe;
}

class RecordTest : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    // A fatal failure in SetUp keeps the test body from running, so a missing binary gives this
    // one message and not a row of confusing ones.
    void SetUp() override { ASSERT_TRUE(fs::exists(Zorbly())) << Zorbly() << " is not built"; }
};

TEST_F(RecordTest, TenSecondsOfPlayBecomeTenSecondsOfVideo) {
    // The two waits add up to the 10 s expected below, with a tap between them so that the
    // recording covers real play.
    std::ofstream(dir.path() / "play.zs") << "wait 2.5\ntap SongButton\nwait 7.5\n";
    const RunResult run = RunZorbly(
        "--headless --script play.zs --record run.webm --screen 320x200 --data-dir data", dir.path());
    ASSERT_EQ(run.exit, 0) << run.err;
    auto probe = Read(dir.path() / "run.webm");
    ASSERT_TRUE(probe);
    EXPECT_NEAR(probe->seconds, 10.0, 0.15);
    EXPECT_EQ(probe->width, 320);
    EXPECT_EQ(probe->height, 200);
    EXPECT_EQ(probe->videoCodec, "vp8");
    EXPECT_TRUE(probe->sound);
    EXPECT_TRUE(probe->audioCodec == "vorbis" || probe->audioCodec == "opus") << probe->audioCodec;
    // 300 pictures in 10 s is 30 a second; the margin of 3 pictures allows for 0.1 s at the ends.
    EXPECT_NEAR(probe->pictures, 300, 3);
    // Nothing is left beside it under a temporary name.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(RecordTest, ABadPathIsAClearMessageAndNoFile) {
    std::ofstream(dir.path() / "play.zs") << "wait 0.5\n";
    struct Case {
        const char* record;
        const char* says;
    };
    // The name ends in .webm like a proper recording, so the refusal can only be due to its being
    // a folder.
    fs::create_directories(dir.path() / "a-folder.webm");
    const Case cases[] = {
        {"no-such-folder/run.webm", "no folder"},
        {"a-folder.webm", "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const RunResult run = RunZorbly(
            std::string("--headless --script play.zs --data-dir data --record ") + c.record, dir.path());
        // A path that cannot be recorded to ends with 1, while the missing script further down
        // ends with 64, so callers can tell the two apart.
        EXPECT_EQ(run.exit, 1);
        EXPECT_NE(run.err.find("cannot record to"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The game must refuse the path without creating the missing folder on the way.
    EXPECT_FALSE(fs::exists(dir.path() / "no-such-folder"));
    const RunResult noScript = RunZorbly("--headless --record x.webm", dir.path());
    EXPECT_EQ(noScript.exit, 64);
    EXPECT_FALSE(fs::exists(dir.path() / "x.webm"));
}

}  // namespace
