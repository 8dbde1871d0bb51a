/*
 * Sets up what the trailer tests run on: a loopback HTTP server, generated clips, and the engine's
 * web and video back ends. The server answers on its own threads while the test thread drives the
 * game, so the list of requests is shared under a mutex and the release flag is atomic.
 * Construction returns only once the server is accepting, and destruction releases stalled
 * handlers before it stops and joins. Clips are written picture by picture with matching sound, so
 * a test can work out which colour is due at a given time.
 */
#include "trailers/TrailerWorld.h"

#include <httplib.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/net/WebRequest.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoWriter.h"
#include "platform/net/CurlWebClient.h"
#include "platform/video/FfmpegVideoDecoder.h"
#include "platform/video/WebmWriter.h"

namespace trailers_test {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    // Noted before the answer goes out, so a client that has its answer always finds its
    // request noted (a logger runs only after the answer is sent).
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        // Handlers run on the server's threads while Requests() is called from the test thread, so
        // both take this mutex.
        std::lock_guard lock(mutex_);
        requests_.push_back(req.path);
        // Unhandled lets normal routing go on to the handlers added by Serve() and Handle(); this
        // hook only takes notes.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The port is bound before the thread starts, so port_ is already set when Base() is first
    // called.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until it runs, stop() would not reach the accept loop.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Set before stop(), because a handler that polls released() would otherwise keep its thread
    // busy and hold up the shutdown.
    released_ = true;
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status, const std::string& type) {
    server_->Get(path, [body, status, type](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, type.c_str());
    });
}

void LoopbackServer::ServeFile(const std::string& path, const std::filesystem::path& file,
                               const std::string& type) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Serve(path, bytes.str(), 200, type);
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    server_->Get(path, std::move(handler));
}

std::vector<std::string> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::array<uint8_t, 3> ClipColour(int k) {
    switch (k % 3) {
        case 0:
            return {220, 30, 30};
        case 1:
            return {30, 200, 40};
        default:
            return {30, 40, 220};
    }
}

bool MakeClip(const std::filesystem::path& file, const ClipSpec& spec) {
    std::string error;
    auto writer = engine::VideoWriter::Create(file,
                                              {.width = spec.width,
                                               .height = spec.height,
                                               .fps = spec.fps,
                                               .audio = spec.audio,
                                               .video = spec.video},
                                              &error);
    if (!writer) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(spec.width) * spec.height * 4);
    // Integer division: 44100 frames a second at 10 pictures a second would give 4410 frames a
    // picture. A picture rate that leaves a remainder makes the sound slightly shorter than the
    // pictures.
    const size_t perPicture = engine::VideoWriter::AUDIO_RATE / static_cast<size_t>(spec.fps);
    std::vector<int16_t> tone(perPicture * 2);
    for (int k = 0; k < spec.pictures; ++k) {
        const auto colour = ClipColour(k);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour[0];
            rgba[i + 1] = colour[1];
            rgba[i + 2] = colour[2];
            rgba[i + 3] = 255;
        }
        for (size_t i = 0; i < perPicture; ++i) {
            // Time is counted from the start of the clip, not of the picture, so the sine runs on
            // without a jump where two pictures meet.
            const double t = static_cast<double>(k * perPicture + i) / engine::VideoWriter::AUDIO_RATE;
            const auto s = static_cast<int16_t>(12000 * std::sin(2 * 3.14159265358979 * 440 * t));
            // Samples are interleaved stereo with the same value left and right, which is why tone
            // holds perPicture * 2 entries.
            tone[2 * i] = tone[2 * i + 1] = s;
        }
        if (!writer->WritePicture(rgba.data()) || !writer->WriteAudio(tone.data(), perPicture)) return false;
    }
    return writer->Finish(&error);
}

TrailerWorld::TrailerWorld() {
    engine::WebClient::Install(std::make_unique<net::CurlWebClient>());
    engine::VideoDecoder::Install(
        std::make_unique<video::FfmpegVideoDecoder>(video::FfmpegOptions{.openTimeout = 3, .ioTimeout = 2}));
    video::WebmWriter::Install();
}

TrailerWorld::~TrailerWorld() = default;

}  // namespace trailers_test
