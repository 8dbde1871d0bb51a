#pragma once
// VideoDecoder: the backend that opens and decodes videos (FFmpeg on desktop), and VideoStream,
// one opened video decoding on its own thread. VideoPlayer (the component) is what game code uses.
//
// A stream opens on its worker (Open returns at once) and decodes ahead of the reader, a bounded
// queue of pictures and sound. Readers ask for "the picture at t seconds into the video"; with
// `wait` they block until the worker has got that far (or ended, or failed), which is how
// deterministic runs see the same picture in the same frame on any machine.
//
// Thread contract: Open on the main thread; every method of VideoStream from one reader thread
// (the main thread) while the worker runs; the destructor stops the worker and joins it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct VideoSource {
    enum class Kind {
        Clip,  // a clip's resource path, resolved through VideoClips on the worker; file protocol only
        Url,   // an http(s) address: only http, https, tcp and tls are allowed
    };
    Kind kind = Kind::Clip;
    std::string location;  // the clip path, or the address
};

struct VideoInfo {
    int width = 0, height = 0;  // pixels of the picture
    double duration = 0;        // seconds; 0 when the container does not say
    bool hasAudio = false;
};

class VideoStream {
public:
    enum class State { Opening, Ready, Failed };
    /// Largest picture accepted; a larger one fails the stream.
    static constexpr int MAX_WIDTH = 1920;
    static constexpr int MAX_HEIGHT = 1080;
    /// Sound comes out as interleaved stereo 16-bit at this rate.
    static constexpr int AUDIO_RATE = 44100;

    virtual ~VideoStream();

    virtual State state() const = 0;
    /// Blocks until the stream is no longer opening, for at most `seconds`; the state then.
    virtual State WaitOpened(double seconds) = 0;
    /// Why the stream failed (empty while it has not).
    virtual std::string error() const = 0;
    /// Valid once Ready.
    virtual VideoInfo info() const = 0;

    /// Copies the latest picture whose time is at or before `seconds` into `rgba` (width ×
    /// height × 4 bytes, row 0 at the top) when it is another than the one numbered `serial`,
    /// and updates `serial`; returns whether it copied. With `wait`, first blocks until the
    /// worker has decoded past `seconds`, ended or failed.
    virtual bool PictureAt(double seconds, bool wait, uint8_t* rgba, int64_t& serial) = 0;
    /// Takes up to `frames` frames of sound decoded so far (with `wait`: blocks until there
    /// are that many, or the sound has ended); returns how many it took.
    virtual size_t ReadAudio(int16_t* out, size_t frames, bool wait) = 0;
    /// True once the worker has reached the end of the video (or failed) and `seconds` is past
    /// its last picture. With `wait`, blocks until that can be told.
    virtual bool EndedAt(double seconds, bool wait) = 0;
};

class VideoDecoder {
public:
    virtual ~VideoDecoder();
    /// Starts opening `source` on a worker; never null (a stream that cannot open fails).
    virtual std::unique_ptr<VideoStream> Open(const VideoSource& source) = 0;

    /// The decoder of the current engine; null when none is installed.
    static VideoDecoder* Installed();
    /// Installs `decoder` into the current engine (null removes it). Streams already open keep
    /// running on the decoder that made them, which must outlive them.
    static void Install(std::unique_ptr<VideoDecoder> decoder);
};

}  // namespace engine
