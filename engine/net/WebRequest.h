#pragma once
// WebRequest: one HTTP GET for a text or a picture, run by the installed WebClient off the main
// thread and awaited on it.
//
//   auto request = engine::WebRequest::Get(url);             // text, WebLimits::Text()
//   co_await request;                                       // inside a Routine
//   if (request->succeeded()) Use(request->text());
//   auto icon = engine::WebRequest::GetTexture(url);         // WebLimits::Texture()
//
// Contract:
//   - Main thread: Get, GetTexture, Abort and every reader. The backend's worker only calls
//     Finish (any thread) and reads url(), kind(), limits() and aborted().
//   - A request is done from the Scenes stage of a frame after it was made (never in the frame
//     it was made in). In deterministic mode (SceneManager::deterministic(), on in tests and
//     headless runs) that is exactly the next frame: the stage waits for the worker, which the
//     limits bound. Otherwise the stage only polls.
//   - Every failure — no client, a refused address, no connection, a time limit, an HTTP status
//     of 400 or more, a body over its limit, a picture that cannot be decoded or is too large, an
//     abort — is a done request that failed, with error() saying why. Nothing is thrown.
//   - Abort() ends the transfer; the request is done (failed, "aborted") in the next stage.
//   - Requests still running when the engine goes are aborted and their workers joined.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "engine/AsyncOperation.h"
#include "engine/Texture.h"

namespace engine {

class Engine;

/// Bounds of one request. Seconds and bytes.
struct WebLimits {
    /// Largest body accepted; a larger one (announced or received) fails the request.
    size_t maxBytes = 64 * 1024;
    /// Redirects followed, each only to http or https.
    int maxRedirects = 3;
    float connectTimeout = 5;
    /// Whole transfer, redirects included.
    float totalTimeout = 15;
    /// Pictures: larger sides are refused before decoding.
    int maxImageWidth = 1024;
    int maxImageHeight = 1024;

    /// A description document: 64 KiB.
    static WebLimits Text() { return {}; }
    /// An icon: 2 MiB, at most 1024 × 1024.
    static WebLimits Texture() {
        WebLimits limits;
        limits.maxBytes = 2 * 1024 * 1024;
        return limits;
    }
};

class WebRequest : public AsyncOperation {
public:
    enum class Kind { Text, Texture };
    enum class Result {
        InProgress,
        Success,
        ConnectionError,      // no client, bad address, refused, time limit, aborted
        ProtocolError,        // an HTTP error status
        DataProcessingError,  // body too large, not a picture, picture too large
    };

    /// Starts a GET of `url` for its text. Never null.
    static std::shared_ptr<WebRequest> Get(std::string url, WebLimits limits = WebLimits::Text());
    /// Starts a GET of `url` for a picture (PNG or JPEG), decoded off the main thread. Never null.
    static std::shared_ptr<WebRequest> GetTexture(std::string url, WebLimits limits = WebLimits::Texture());

    const std::string& url() const { return url_; }
    Kind kind() const { return kind_; }
    const WebLimits& limits() const { return limits_; }

    Result result() const { return result_; }
    bool succeeded() const { return isDone() && result_ == Result::Success; }
    /// HTTP status of the last response; 0 without one.
    long responseCode() const { return responseCode_; }
    /// The body (Text requests).
    const std::string& text() const { return text_; }
    /// The decoded picture (Texture requests that succeeded).
    TexturePtr texture() const { return texture_; }

    /// Ends the transfer; the request completes as failed ("aborted").
    void Abort();
    /// For the backend's worker: true once Abort was called or the engine is going.
    bool aborted() const { return aborted_.load(); }

    /// What the backend hands back, from any thread, once.
    struct Outcome {
        Result result = Result::ConnectionError;
        long responseCode = 0;
        std::string body;
        TexturePtr texture;
        std::string error;
    };
    void Finish(Outcome outcome);

    // Construction goes through Get / GetTexture.
    WebRequest(std::string url, Kind kind, WebLimits limits);

private:
    friend class WebRequests;
    /// Main thread: moves a finished outcome into the readable fields; true when it did.
    bool Publish(bool wait, float waitSeconds);

    std::string url_;
    Kind kind_;
    WebLimits limits_;
    std::atomic<bool> aborted_{false};

    std::mutex mutex_;
    std::condition_variable finished_;
    bool hasOutcome_ = false;
    Outcome outcome_;

    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string text_;
    TexturePtr texture_;
};

/// The backend that runs requests (libcurl on desktop). One per engine.
class WebClient {
public:
    virtual ~WebClient();
    /// Main thread. Must call request->Finish exactly once, from any thread, and finish soon
    /// after request->aborted() turns true. The destructor must join whatever it started.
    virtual void Start(std::shared_ptr<WebRequest> request) = 0;

    /// Installs `client` into the current engine, replacing (and destroying) the previous one;
    /// null leaves none, so every request fails with "no web client".
    static void Install(std::unique_ptr<WebClient> client);
    static bool IsInstalled();
};

}  // namespace engine
