#pragma once
// Helpers of the trailer tests: a content server of the test's own on loopback (cpp-httplib,
// started and stopped by the test, every request it receives recorded), small clips made with
// the game's video writer, and a headless world with the web client, the decoder and the writer
// installed.
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/Harness.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace trailers_test {

class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT/"
    std::string Base() const;
    /// Serves `body` at `path` ("/trailers/a.json") with the status and type given.
    void Serve(const std::string& path, std::string body, int status = 200,
               const std::string& type = "application/octet-stream");
    void ServeFile(const std::string& path, const std::filesystem::path& file, const std::string& type);
    void Handle(const std::string& path, Handler handler);
    /// Paths requested so far, in order.
    std::vector<std::string> Requests() const;
    /// Wakes handlers that stall (they give up by themselves after a few seconds too).
    void Release() { released_ = true; }
    bool released() const { return released_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::atomic<bool> released_{false};
};

/// A clip whose picture k is a solid colour of its own (red → green → blue in turn) and whose
/// sound is a 440 Hz tone. Returns false when the writer failed.
struct ClipSpec {
    int width = 64, height = 48, fps = 10;
    int pictures = 10;
    bool audio = true;
    bool video = true;
};
bool MakeClip(const std::filesystem::path& file, const ClipSpec& spec = {});
/// The colour of picture k of such a clip.
std::array<uint8_t, 3> ClipColour(int k);

/// A harness with the game's web client, video decoder (short time limits) and writer.
struct TrailerWorld {
    TrailerWorld();
    ~TrailerWorld();
    testing_support::Harness h;
};

}  // namespace trailers_test
