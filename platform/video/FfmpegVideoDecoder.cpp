/*
 * Plays a video by decoding it ahead of time on one worker thread per stream. The worker opens the
 * input, publishes the video's size and length, then turns packets into RGBA pictures and stereo
 * 16-bit sound in two queues. The reading methods take from those queues under one mutex, by the
 * caller's clock, and can wait for the worker. A full picture queue holds the worker back, while a
 * full sound queue drops its oldest samples. FFmpeg's contexts are touched by the worker only,
 * which also frees them.
 */
#include "platform/video/FfmpegVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/video/VideoClips.h"

namespace video {

namespace {

using Clock = std::chrono::steady_clock;

// Given to FFmpeg as its protocol whitelist, which also covers anything the input itself refers
// to: an address cannot lead to a local file, nor a file to the network.
constexpr const char* URL_PROTOCOLS = "http,https,tcp,tls";
constexpr const char* FILE_PROTOCOLS = "file";
// FFmpeg demuxer names; an input in any other container is refused at opening.
constexpr const char* CONTAINERS = "matroska,webm,mov,mp4,m4a,3gp,3g2,mj2";

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

bool IsHttpAddress(const std::string& url) {
    auto starts = [&](const char* prefix) {
        const size_t n = std::strlen(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

// One decoded frame: its time in seconds from the start of the video stream, its running number,
// and tightly packed rows of four bytes per pixel.
struct Picture {
    double time = 0;
    int64_t serial = 0;
    std::vector<uint8_t> rgba;
};

class FfmpegStream final : public engine::VideoStream {
public:
    FfmpegStream(engine::VideoSource source, FfmpegOptions options)
        : source_(std::move(source)), options_(options) {
        worker_ = std::thread([this] { Run(); });
    }

    ~FfmpegStream() override {
        stop_.store(true);
        changed_.notify_all();
        worker_.join();
    }

    State state() const override {
        std::lock_guard lock(mutex_);
        return state_;
    }

    // Ends early on failure as well as on success, and returns Opening if the time runs out first.
    State WaitOpened(double seconds) override {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                          [this] { return state_ != State::Opening; });
        return state_;
    }

    std::string error() const override {
        std::lock_guard lock(mutex_);
        return error_;
    }

    engine::VideoInfo info() const override {
        std::lock_guard lock(mutex_);
        return info_;
    }

    // Takes every queued picture that is due and keeps the latest, so a slow caller skips the ones
    // between. With 0.00, 0.04 and 0.08 queued, asking for 0.05 makes 0.04 current and leaves
    // 0.08. `rgba` must have room for width × height × 4 bytes.
    bool PictureAt(double seconds, bool wait, uint8_t* rgba, int64_t& serial) override {
        std::unique_lock lock(mutex_);
        for (;;) {
            bool took = false;
            // The small tolerance keeps a picture from being missed when its time and the caller's
            // differ only by rounding.
            while (!pictures_.empty() && pictures_.front().time <= seconds + 1e-9) {
                current_ = std::move(pictures_.front());
                hasCurrent_ = true;
                pictures_.pop_front();
                took = true;
            }
            // Taking pictures makes room in the queue, which the worker may be waiting for in
            // TakePicture.
            if (took) changed_.notify_all();
            // A picture still queued is later than `seconds`, which proves the current one is
            // right. With an empty queue a waiting caller must go on, since the next picture might
            // be due too.
            if (!wait || !pictures_.empty() || ended_ || state_ == State::Failed) break;
            changed_.wait(lock);
        }
        // Copies only a picture the caller does not have yet. Serials count from 0, so a caller
        // without a picture must pass another value, such as -1. Due pictures have left the queue
        // even when this returns false.
        if (!hasCurrent_ || current_.serial == serial || !rgba) return false;
        std::memcpy(rgba, current_.rgba.data(), current_.rgba.size());
        serial = current_.serial;
        return true;
    }

    // Counts in sample frames, each a left and a right value, so `out` needs room for frames × 2
    // values. Returns fewer, possibly 0, when less sound is queued.
    size_t ReadAudio(int16_t* out, size_t frames, bool wait) override {
        std::unique_lock lock(mutex_);
        if (wait)
            changed_.wait(lock, [&] {
                // A full picture queue must end the wait too: the worker is then held up in
                // TakePicture and adds no sound until somebody takes a picture, so a caller doing
                // both on one thread would hang.
                return audio_.size() >= frames * 2 || ended_ || state_ == State::Failed ||
                       static_cast<int>(pictures_.size()) >= FfmpegVideoDecoder::MAX_QUEUED_PICTURES;
            });
        const size_t n = std::min(frames, audio_.size() / 2);
        std::copy_n(audio_.begin(), n * 2, out);
        audio_.erase(audio_.begin(), audio_.begin() + static_cast<long>(n * 2));
        if (n) changed_.notify_all();
        return n;
    }

    // The end comes only once the queue is empty, so the caller has to take the last pictures with
    // PictureAt first. A failed stream counts as ended at once.
    bool EndedAt(double seconds, bool wait) override {
        std::unique_lock lock(mutex_);
        if (wait)
            changed_.wait(lock, [this] { return ended_ || state_ == State::Failed || !pictures_.empty(); });
        if (state_ == State::Failed) return true;
        if (!ended_ || !pictures_.empty()) return false;
        // The last picture keeps its full display time: one at 9.96 with frames of 0.04 ends the
        // video at 10.00. Without any picture there is nothing to wait for.
        return !hasCurrent_ || seconds >= current_.time + frameSeconds_ - 1e-9;
    }

private:
    // --- The worker -----------------------------------------------------------------------
    static int Interrupt(void* opaque) {
        auto* self = static_cast<FfmpegStream*>(opaque);
        return self->stop_.load() || Clock::now() > self->deadline_.load() ? 1 : 0;
    }
    void Deadline(double seconds) {
        deadline_.store(Clock::now() +
                        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    }

    void FailWith(std::string why) {
        std::lock_guard lock(mutex_);
        if (state_ != State::Failed) {
            state_ = State::Failed;
            error_ = std::move(why);
        }
        changed_.notify_all();
    }

    // Only a failed opening makes the stream Failed; once it is Ready, a read error just ends the
    // video. Close runs here in both cases, because the contexts belong to this thread.
    void Run() {
        std::string why;
        if (!OpenInput(why)) {
            // OpenInput gives no reason when it was stopped before it touched the input.
            FailWith(why.empty() ? "cannot open" : why);
        } else {
            Decode();
        }
        Close();
    }

    bool OpenInput(std::string& why) {
        std::string location;
        const char* protocols = FILE_PROTOCOLS;
        if (source_.kind == engine::VideoSource::Kind::Url) {
            if (!IsHttpAddress(source_.location)) {
                why = "only http and https addresses are played";
                return false;
            }
            location = source_.location;
            protocols = URL_PROTOCOLS;
        } else {
            auto file = engine::VideoClips::Resolve(source_.location, &why);
            if (!file) return false;
            // The explicit scheme keeps FFmpeg from taking a colon in the path for the end of a
            // protocol name.
            location = "file:" + file->string();
        }
        if (stop_.load()) return false;

        // Allocated by hand, since the interrupt callback and the limits must be in place before
        // avformat_open_input starts to read.
        format_ = avformat_alloc_context();
        if (!format_) {
            why = "out of memory";
            return false;
        }
        format_->interrupt_callback = {&FfmpegStream::Interrupt, this};
        format_->probesize = FfmpegVideoDecoder::PROBE_BYTES;
        format_->max_analyze_duration =
            static_cast<int64_t>(FfmpegVideoDecoder::ANALYZE_SECONDS * AV_TIME_BASE);
        // Must be a copy from FFmpeg's allocator, because the context frees this string along with
        // itself.
        format_->format_whitelist = av_strdup(CONTAINERS);
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "protocol_whitelist", protocols, 0);
        // In microseconds: a timeout of 5 seconds is passed as 5000000.
        av_dict_set_int(&opts, "rw_timeout", static_cast<int64_t>(options_.ioTimeout * 1e6), 0);
        av_dict_set(&opts, "reconnect", "0", 0);
        // Set once for both steps, so opening and probing the streams share the one time limit.
        Deadline(options_.openTimeout);
        int rc = avformat_open_input(&format_, location.c_str(), nullptr, &opts);
        av_dict_free(&opts);
        if (rc < 0) {
            format_ = nullptr;  // freed by avformat_open_input
            why = stop_.load() ? "stopped" : AvError(rc);
            return false;
        }
        if ((rc = avformat_find_stream_info(format_, nullptr)) < 0) {
            why = AvError(rc);
            return false;
        }
        const AVCodec* videoCodec = nullptr;
        videoIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &videoCodec, 0);
        if (videoIndex_ < 0 || !videoCodec) {
            why = "no video stream";
            return false;
        }
        AVStream* vs = format_->streams[videoIndex_];
        const int w = vs->codecpar->width, h = vs->codecpar->height;
        if (w <= 0 || h <= 0) {
            why = "the picture has no size";
            return false;
        }
        // Checked before a decoder is opened or a picture buffer allocated, so an oversized video
        // costs neither.
        if (w > MAX_WIDTH || h > MAX_HEIGHT) {
            why = "the picture is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
                  std::to_string(MAX_WIDTH) + " x " + std::to_string(MAX_HEIGHT);
            return false;
        }
        if (!(video_ = OpenCodec(vs, videoCodec, why))) return false;
        // The average rate is preferred, then the stream's base rate, then 30 per second. 25/1
        // gives 0.04 seconds; a claimed 1000 per second would give 0.001 and is raised to 1/240.
        AVRational rate = vs->avg_frame_rate.num > 0 ? vs->avg_frame_rate : vs->r_frame_rate;
        frameSeconds_ = rate.num > 0 && rate.den > 0 ? av_q2d(av_inv_q(rate)) : 1.0 / 30;
        frameSeconds_ = std::clamp(frameSeconds_, 1.0 / 240, 1.0);
        videoStart_ = vs->start_time != AV_NOPTS_VALUE ? vs->start_time * av_q2d(vs->time_base) : 0;

        const AVCodec* audioCodec = nullptr;
        // Naming the video stream as related makes FFmpeg prefer sound from the same programme.
        audioIndex_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, videoIndex_, &audioCodec, 0);
        // Sound is optional: if its decoder or the resampler cannot be set up, the video plays
        // without it and the reason is dropped.
        if (audioIndex_ >= 0 && audioCodec) {
            std::string audioWhy;
            audio_ctx_ = OpenCodec(format_->streams[audioIndex_], audioCodec, audioWhy);
            if (audio_ctx_) {
                AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
                if (swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, AUDIO_RATE,
                                        &audio_ctx_->ch_layout, audio_ctx_->sample_fmt,
                                        audio_ctx_->sample_rate, 0, nullptr) < 0 ||
                    swr_init(resampler_) < 0) {
                    swr_free(&resampler_);
                    avcodec_free_context(&audio_ctx_);
                }
            }
        }
        // No packet has index -1, so Decode never sends one to a missing sound decoder.
        if (!audio_ctx_) audioIndex_ = -1;

        // The details and Ready appear under one lock, so whoever sees Ready also sees the right
        // size. info_ does not change afterwards, which lets the worker read it without the lock.
        std::lock_guard lock(mutex_);
        info_.width = w;
        info_.height = h;
        info_.duration =
            format_->duration != AV_NOPTS_VALUE ? format_->duration / static_cast<double>(AV_TIME_BASE) : 0;
        info_.hasAudio = audioIndex_ >= 0;
        state_ = State::Ready;
        changed_.notify_all();
        return true;
    }

    // The caller owns the returned context. On failure it is freed here, and the result is null
    // with `why` set.
    AVCodecContext* OpenCodec(AVStream* stream, const AVCodec* codec, std::string& why) {
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        if (!ctx || avcodec_parameters_to_context(ctx, stream->codecpar) < 0) {
            avcodec_free_context(&ctx);
            why = "cannot set up the decoder";
            return nullptr;
        }
        ctx->thread_count = 1;
        if (int rc = avcodec_open2(ctx, codec, nullptr); rc < 0) {
            avcodec_free_context(&ctx);
            why = AvError(rc);
            return nullptr;
        }
        return ctx;
    }

    // Each turn feeds one packet and then empties both decoders, so they have room for the next
    // packet. At the end of the input, turns go on without reading until one yields nothing more.
    void Decode() {
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        bool draining = false;
        while (!stop_.load()) {
            if (!draining) {
                // Renewed for every read, so the limit applies to one stalled read and not to the
                // whole video.
                Deadline(options_.ioTimeout);
                int rc = av_read_frame(format_, packet);
                if (rc < 0) {
                    if (stop_.load()) break;
                    // The end, or data that stops short: either way the video ends where it does.
                    draining = true;
                    // A null packet tells the decoder that no more input comes, and it then hands
                    // out the frames it was holding back.
                    avcodec_send_packet(video_, nullptr);
                    if (audio_ctx_) avcodec_send_packet(audio_ctx_, nullptr);
                } else {
                    if (packet->stream_index == videoIndex_)
                        avcodec_send_packet(video_, packet);
                    else if (packet->stream_index == audioIndex_)
                        avcodec_send_packet(audio_ctx_, packet);
                    av_packet_unref(packet);
                }
            }
            bool any = false;
            while (avcodec_receive_frame(video_, frame) == 0) {
                any = true;
                if (!TakePicture(frame)) break;
                av_frame_unref(frame);
            }
            while (audio_ctx_ && avcodec_receive_frame(audio_ctx_, frame) == 0) {
                any = true;
                TakeAudio(frame);
                av_frame_unref(frame);
            }
            if (draining && !any) break;
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
    }

    // Returns false only when the stream is stopping; a frame that cannot be used is skipped with
    // true, so that decoding goes on.
    bool TakePicture(AVFrame* frame) {
        const int w = info_.width, h = info_.height;
        if (frame->width != w || frame->height != h) return true;  // a size change mid-stream: skipped
        // Source and target sizes are equal, so this only converts the pixel format; the context
        // is rebuilt only if that format changes.
        scaler_ = sws_getCachedContext(scaler_, w, h, static_cast<AVPixelFormat>(frame->format), w, h,
                                       AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return true;
        Picture picture;
        const int64_t ts =
            frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
        const AVStream* vs = format_->streams[videoIndex_];
        // Times count from the stream's own start: 135000 in units of 1/90000 is 1.5 seconds, and
        // with a start of 1.4 the picture is due at 0.1. Without a timestamp the serial stands in:
        // number 3 at 0.04 per frame gives 0.12.
        picture.time = ts != AV_NOPTS_VALUE ? std::max(0.0, ts * av_q2d(vs->time_base) - videoStart_)
                                            : static_cast<double>(nextSerial_) * frameSeconds_;
        picture.serial = nextSerial_++;
        picture.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        uint8_t* dst[4] = {picture.rgba.data(), nullptr, nullptr, nullptr};
        int stride[4] = {w * 4, 0, 0, 0};
        sws_scale(scaler_, frame->data, frame->linesize, 0, h, dst, stride);

        // Taken only after the conversion, so readers are not held up by it. The wait below is
        // what limits how far decoding runs ahead and how much memory the pictures use.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] {
            return stop_.load() ||
                   static_cast<int>(pictures_.size()) < FfmpegVideoDecoder::MAX_QUEUED_PICTURES;
        });
        if (stop_.load()) return false;
        pictures_.push_back(std::move(picture));
        changed_.notify_all();
        return true;
    }

    void TakeAudio(AVFrame* frame) {
        // An upper bound that includes samples the resampler still holds; swr_convert returns the
        // real count, and only that many are queued.
        const int room = swr_get_out_samples(resampler_, frame->nb_samples);
        if (room <= 0) return;
        std::vector<int16_t> out(static_cast<size_t>(room) * 2);
        uint8_t* dst[1] = {reinterpret_cast<uint8_t*>(out.data())};
        const int got = swr_convert(resampler_, dst, room, const_cast<const uint8_t**>(frame->extended_data),
                                    frame->nb_samples);
        if (got <= 0) return;
        // Counts single values, two per sample frame. Both this and the queue's size are even, so
        // dropping the surplus never swaps left and right.
        const size_t cap = static_cast<size_t>(FfmpegVideoDecoder::MAX_QUEUED_AUDIO_SECONDS * AUDIO_RATE) * 2;
        std::unique_lock lock(mutex_);
        // Sound is never worth stalling the pictures for: a reader that takes none loses the oldest.
        audio_.insert(audio_.end(), out.begin(), out.begin() + got * 2);
        if (audio_.size() > cap)
            audio_.erase(audio_.begin(), audio_.begin() + static_cast<long>(audio_.size() - cap));
        changed_.notify_all();
    }

    // Also runs after an opening that stopped half-way; the FFmpeg calls here accept contexts that
    // were never made.
    void Close() {
        sws_freeContext(scaler_);
        swr_free(&resampler_);
        avcodec_free_context(&video_);
        avcodec_free_context(&audio_ctx_);
        if (format_) avformat_close_input(&format_);
    }

    engine::VideoSource source_;
    FfmpegOptions options_;
    // Atomic, because Interrupt reads it and the deadline without taking mutex_.
    std::atomic<bool> stop_{false};
    std::atomic<Clock::time_point> deadline_{Clock::time_point::max()};

    // Worker only.
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* audio_ctx_ = nullptr;
    SwsContext* scaler_ = nullptr;
    SwrContext* resampler_ = nullptr;
    int videoIndex_ = -1, audioIndex_ = -1;
    double videoStart_ = 0;
    int64_t nextSerial_ = 0;

    // Shared, under mutex_.
    mutable std::mutex mutex_;
    // Shared by all waits, for opening, pictures, sound, room and the end, hence notify_all:
    // waking a single waiter might pick one whose condition is still false.
    std::condition_variable changed_;
    State state_ = State::Opening;
    std::string error_;
    engine::VideoInfo info_;
    double frameSeconds_ = 1.0 / 30;
    std::deque<Picture> pictures_;
    // The picture last taken from the queue, kept until a later one is due.
    Picture current_;
    bool hasCurrent_ = false;
    // Left and right values in turn, at AUDIO_RATE.
    std::deque<int16_t> audio_;
    bool ended_ = false;

    std::thread worker_;  // last: started when everything above exists
};

}  // namespace

// The log level set here holds for the whole process, not just for this decoder.
FfmpegVideoDecoder::FfmpegVideoDecoder(FfmpegOptions options) : options_(options) {
    // Failures reach the game as the stream's error; FFmpeg's own console lines would only repeat them.
    av_log_set_level(AV_LOG_QUIET);
}

// Returns at once with a stream that is still Opening; a bad source shows up later as its Failed
// state, not as a null result.
std::unique_ptr<engine::VideoStream> FfmpegVideoDecoder::Open(const engine::VideoSource& source) {
    return std::make_unique<FfmpegStream>(source, options_);
}

}  // namespace video
