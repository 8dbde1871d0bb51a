/*
 * Encodes RGBA pictures and interleaved stereo sound into one WebM file through FFmpeg. Create
 * returns a writer only after Start has opened the encoders, the muxer and a temporary file.
 * Pictures are converted and encoded as they come, while sound waits in a buffer until it fills an
 * encoder frame, and both end in Send, which moves packets into the shared muxer. Finish must be
 * called to flush the encoders and give the file its real name, since destruction without it
 * deletes the temporary file. The first failure is remembered and makes later writes and Finish
 * fail.
 */
#include "platform/video/WebmWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <unistd.h>

#include <system_error>
#include <vector>

namespace video {

namespace {

namespace fs = std::filesystem;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Start may stop halfway with some pointers still null; it needs no cleanup of its own because the
// destructor releases whatever was built.
class FfmpegWebm final : public engine::VideoWriter {
public:
    FfmpegWebm(fs::path file, Options options) : file_(std::move(file)), options_(options) {
        // YUV420P stores colour at half the width and height, so both sides are rounded down to
        // even: 1279 x 721 becomes 1278 x 720.
        options_.width &= ~1;
        options_.height &= ~1;
        temp_ = file_;
        // The suffix goes onto the full name, so "clip.webm" in process 4321 is written as
        // "clip.webm.part-4321" in the same folder, and the rename in Finish stays within that
        // folder.
        temp_ += ".part-" + std::to_string(::getpid());
    }

    ~FfmpegWebm() override {
        Free();
        if (!finished_) {
            std::error_code ec;
            fs::remove(temp_, ec);
        }
    }

    bool Start(std::string* error) {
        auto fail = [&](const std::string& why) {
            if (error) *error = why;
            return false;
        };
        if (options_.width < 16 || options_.height < 16 || options_.fps <= 0)
            return fail("a video needs at least 16 x 16 pixels and a positive frame rate");
        std::error_code ec;
        // A bare name such as "clip.webm" has an empty parent path, which would fail the folder
        // check, so "." is tested instead.
        const fs::path folder = file_.has_parent_path() ? file_.parent_path() : fs::path(".");
        if (!fs::is_directory(folder, ec))
            return fail("cannot write " + file_.string() + ": no folder " + folder.string());
        if (fs::is_directory(file_, ec)) return fail("cannot write " + file_.string() + ": it is a folder");

        // The format is named outright because the temporary name ends in ".part-" and a number,
        // which does not tell FFmpeg the container.
        int rc = avformat_alloc_output_context2(&out_, nullptr, "webm", temp_.c_str());
        if (rc < 0 || !out_) return fail("no WebM muxer: " + AvError(rc));

        if (options_.video && !StartVideo(error)) return false;
        if (options_.audio && !StartAudio(error)) return false;
        if (!vstream_ && !astream_) return fail("a video needs pictures or sound");

        if ((rc = avio_open(&out_->pb, temp_.c_str(), AVIO_FLAG_WRITE)) < 0)
            return fail("cannot write " + file_.string() + ": " + AvError(rc));
        // The muxer may change the streams' time_base here, so Send reads it from the stream
        // afterwards instead of assuming the encoder's.
        if ((rc = avformat_write_header(out_, nullptr)) < 0)
            return fail("cannot start the WebM file: " + AvError(rc));
        packet_ = av_packet_alloc();
        return true;
    }

    bool StartVideo(std::string* error) {
        auto fail = [&](const std::string& why) {
            if (error) *error = why;
            return false;
        };
        int rc = 0;
        const AVCodec* vcodec = avcodec_find_encoder_by_name("libvpx");
        if (!vcodec) vcodec = avcodec_find_encoder(AV_CODEC_ID_VP8);
        if (!vcodec) return fail("no VP8 encoder in this FFmpeg");
        vstream_ = avformat_new_stream(out_, nullptr);
        venc_ = avcodec_alloc_context3(vcodec);
        if (!vstream_ || !venc_) return fail("out of memory");
        venc_->width = options_.width;
        venc_->height = options_.height;
        // One tick is one picture, so WritePicture can use the picture number as timestamp: at 30
        // fps, number 45 lies at 1.5 seconds.
        venc_->time_base = {1, options_.fps};
        venc_->framerate = {options_.fps, 1};
        venc_->pix_fmt = AV_PIX_FMT_YUV420P;
        venc_->bit_rate = options_.videoBitrate;
        venc_->gop_size = options_.fps * 2;
        venc_->thread_count = 2;
        if (out_->oformat->flags & AVFMT_GLOBALHEADER) venc_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        av_opt_set(venc_->priv_data, "deadline", "realtime", 0);
        av_opt_set_int(venc_->priv_data, "cpu-used", 8, 0);
        av_opt_set_int(venc_->priv_data, "lag-in-frames", 0, 0);
        if ((rc = avcodec_open2(venc_, vcodec, nullptr)) < 0)
            return fail("the VP8 encoder refused: " + AvError(rc));
        // Copied after avcodec_open2, because opening the encoder can fill in extradata that the
        // muxer needs for the header.
        avcodec_parameters_from_context(vstream_->codecpar, venc_);
        vstream_->time_base = venc_->time_base;

        picture_ = av_frame_alloc();
        picture_->format = AV_PIX_FMT_YUV420P;
        picture_->width = options_.width;
        picture_->height = options_.height;
        if (av_frame_get_buffer(picture_, 0) < 0) return fail("out of memory");
        scaler_ =
            sws_getContext(options_.width, options_.height, AV_PIX_FMT_RGBA, options_.width, options_.height,
                           AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_) return fail("no picture converter");
        return true;
    }

    bool WritePicture(const uint8_t* rgba) override {
        if (failed_ || !rgba) return false;
        if (!venc_) return true;
        // The encoder may still hold a reference to the previous picture's buffer. In that case
        // the frame gets a buffer of its own, so the scaler does not overwrite pixels in use.
        if (av_frame_make_writable(picture_) < 0) return Broken("out of memory");
        const uint8_t* src[4] = {rgba, nullptr, nullptr, nullptr};
        const int stride[4] = {options_.width * 4, 0, 0, 0};
        sws_scale(scaler_, src, stride, 0, options_.height, picture_->data, picture_->linesize);
        picture_->pts = pictures_++;
        return Send(venc_, vstream_, picture_);
    }

    // `frames` counts left-right pairs, hence two values for each. Samples are copied into
    // pending_, and a remainder too small for an encoder frame waits for the next call or Finish.
    bool WriteAudio(const int16_t* stereo, size_t frames) override {
        if (failed_) return false;
        if (!aenc_ || !stereo || frames == 0) return true;
        pending_.insert(pending_.end(), stereo, stereo + frames * 2);
        return DrainAudio(false);
    }

    bool Finish(std::string* error) override {
        if (finished_) return true;
        bool ok = !failed_;
        // The remaining sound must be encoded before the null frame, which tells the encoder that
        // no input follows and makes it release the packets it holds.
        if (ok && aenc_) ok = DrainAudio(true) && Send(aenc_, astream_, nullptr);
        if (ok && venc_) ok = Send(venc_, vstream_, nullptr);
        if (ok) {
            int rc = av_write_trailer(out_);
            if (rc < 0) ok = Broken("cannot end the WebM file: " + AvError(rc));
        }
        if (out_ && out_->pb) avio_closep(&out_->pb);
        // The rename comes after the trailer and the close, so a recording that failed earlier
        // does not take the target's name.
        if (ok) {
            std::error_code ec;
            fs::rename(temp_, file_, ec);
            if (ec) ok = Broken("cannot name the file " + file_.string() + ": " + ec.message());
        }
        if (!ok) {
            if (error) *error = why_;
            std::error_code ec;
            fs::remove(temp_, ec);
            return false;
        }
        finished_ = true;
        return true;
    }

    int64_t pictures() const override { return pictures_; }

private:
    bool StartAudio(std::string* error) {
        const AVCodec* acodec = avcodec_find_encoder_by_name("libvorbis");
        if (!acodec) acodec = avcodec_find_encoder_by_name("libopus");
        if (!acodec) {
            if (error) *error = "no Vorbis or Opus encoder in this FFmpeg";
            return false;
        }
        astream_ = avformat_new_stream(out_, nullptr);
        aenc_ = avcodec_alloc_context3(acodec);
        if (!astream_ || !aenc_) return false;
        const bool opus = std::string(acodec->name) == "libopus";
        // Opus does not run at 44100 Hz, so the resampler below also changes the rate for it.
        aenc_->sample_rate = opus ? 48000 : AUDIO_RATE;
        aenc_->sample_fmt = acodec->sample_fmts ? acodec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        av_channel_layout_copy(&aenc_->ch_layout, &stereo);
        aenc_->bit_rate = options_.audioBitrate;
        aenc_->time_base = {1, aenc_->sample_rate};
        if (out_->oformat->flags & AVFMT_GLOBALHEADER) aenc_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int rc = avcodec_open2(aenc_, acodec, nullptr);
        if (rc < 0) {
            if (error) *error = std::string("the ") + acodec->name + " encoder refused: " + AvError(rc);
            return false;
        }
        avcodec_parameters_from_context(astream_->codecpar, aenc_);
        astream_->time_base = aenc_->time_base;
        if (swr_alloc_set_opts2(&resampler_, &aenc_->ch_layout, aenc_->sample_fmt, aenc_->sample_rate,
                                &stereo, AV_SAMPLE_FMT_S16, AUDIO_RATE, 0, nullptr) < 0 ||
            swr_init(resampler_) < 0) {
            if (error) *error = "no sound converter";
            return false;
        }
        // An encoder that accepts frames of varying length reports 0 here; 1024 then serves as the
        // fixed size.
        frameSize_ = aenc_->frame_size > 0 ? aenc_->frame_size : 1024;
        return true;
    }

    /// Encodes the pending 44100 Hz samples in the encoder's frame size; `last` sends the rest.
    bool DrainAudio(bool last) {
        // Frames of input that make one encoder frame (the encoder may run at 48 kHz).
        const double ratio = static_cast<double>(AUDIO_RATE) / aenc_->sample_rate;
        // With Opus at 48000 Hz and a frame size of 960, the ratio is 0.91875 and 882 input frames
        // make one encoder frame. At 44100 Hz the two counts are equal.
        const size_t inPerFrame = static_cast<size_t>(frameSize_ * ratio);
        while (pending_.size() / 2 >= inPerFrame || (last && !pending_.empty())) {
            const size_t take = std::min(pending_.size() / 2, inPerFrame);
            AVFrame* frame = av_frame_alloc();
            frame->format = aenc_->sample_fmt;
            av_channel_layout_copy(&frame->ch_layout, &aenc_->ch_layout);
            frame->sample_rate = aenc_->sample_rate;
            frame->nb_samples = frameSize_;
            if (av_frame_get_buffer(frame, 0) < 0) {
                av_frame_free(&frame);
                return Broken("out of memory");
            }
            const uint8_t* src[1] = {reinterpret_cast<const uint8_t*>(pending_.data())};
            int got = swr_convert(resampler_, frame->data, frameSize_, src, static_cast<int>(take));
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(take * 2));
            if (got < 0) got = 0;
            // A short last frame is padded with silence (not every encoder takes a short one).
            if (got < frameSize_)
                av_samples_set_silence(frame->data, got, frameSize_ - got, frame->ch_layout.nb_channels,
                                       static_cast<AVSampleFormat>(frame->format));
            // Counted in samples at the encoder's rate, matching its time_base of 1 / sample_rate.
            frame->pts = audioPts_;
            audioPts_ += frameSize_;
            const bool ok = Send(aenc_, astream_, frame);
            av_frame_free(&frame);
            if (!ok) return false;
            if (last && take < inPerFrame) break;
        }
        return true;
    }

    // Hands one frame to the encoder and writes out the packets that are ready, possibly none. A
    // null frame flushes; end-of-file is then no failure, since the encoder was already flushed.
    bool Send(AVCodecContext* enc, AVStream* stream, AVFrame* frame) {
        int rc = avcodec_send_frame(enc, frame);
        if (rc < 0 && !(frame == nullptr && rc == AVERROR_EOF))
            return Broken("the encoder failed: " + AvError(rc));
        for (;;) {
            rc = avcodec_receive_packet(enc, packet_);
            // EAGAIN means the encoder wants more input before it yields another packet; EOF means
            // a flush is complete. Both end the loop normally.
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
            if (rc < 0) return Broken("the encoder failed: " + AvError(rc));
            // Turns encoder ticks into stream ticks: with 1/30 second against 1/1000 second,
            // timestamp 3 becomes 100.
            av_packet_rescale_ts(packet_, enc->time_base, stream->time_base);
            packet_->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves packet_ blank, so the loop can
            // reuse it without an unref.
            rc = av_interleaved_write_frame(out_, packet_);
            if (rc < 0) return Broken("cannot write " + file_.string() + ": " + AvError(rc));
        }
    }

    // Keeps the first reason, as later errors tend to be consequences of it. Returns false so that
    // callers can return it directly.
    bool Broken(const std::string& why) {
        if (!failed_) why_ = why;
        failed_ = true;
        return false;
    }

    // The FFmpeg free calls used here accept null and most reset the pointer. The output is closed
    // before its context goes, because pb is reached through out_.
    void Free() {
        av_packet_free(&packet_);
        av_frame_free(&picture_);
        sws_freeContext(scaler_);
        scaler_ = nullptr;
        swr_free(&resampler_);
        avcodec_free_context(&venc_);
        avcodec_free_context(&aenc_);
        if (out_) {
            if (out_->pb) avio_closep(&out_->pb);
            avformat_free_context(out_);
            out_ = nullptr;
        }
    }

    fs::path file_, temp_;
    Options options_;
    AVFormatContext* out_ = nullptr;
    // Both streams belong to out_ and are freed with it.
    AVStream* vstream_ = nullptr;
    AVStream* astream_ = nullptr;
    AVCodecContext* venc_ = nullptr;
    AVCodecContext* aenc_ = nullptr;
    SwsContext* scaler_ = nullptr;
    SwrContext* resampler_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::vector<int16_t> pending_;
    int frameSize_ = 1024;
    int64_t audioPts_ = 0;
    int64_t pictures_ = 0;
    bool failed_ = false;
    bool finished_ = false;
    std::string why_;
};

}  // namespace

// On failure the local writer is destroyed on return, which also removes a temporary file that
// Start had opened.
std::unique_ptr<engine::VideoWriter> WebmWriter::Create(const fs::path& file,
                                                        const engine::VideoWriter::Options& options,
                                                        std::string* error) {
    auto writer = std::make_unique<FfmpegWebm>(file, options);
    if (!writer->Start(error)) return nullptr;
    return writer;
}

void WebmWriter::Install() {
    engine::VideoWriter::SetFactory(&WebmWriter::Create);
}

}  // namespace video
