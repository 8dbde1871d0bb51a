/*
 * Carries web requests from creation to completion across two threads. Get and GetTexture register
 * a request with the engine's WebRequests service, which hands it to the client; the client's
 * worker answers through Finish, which only parks the outcome under the request's mutex. Step, run
 * at the Scenes stage, then calls Publish to move that outcome into the readable fields and mark
 * the operation done. Readers therefore need no lock, because those fields change on the main
 * thread alone.
 */
#include "engine/net/WebRequest.h"

#include <chrono>
#include <limits>

#include "engine/SceneManager.h"
#include "engine/net/WebRequests.h"

namespace engine {

namespace {
/// The stage waits this much longer than the request's own limit before it gives up on a worker.
constexpr float WAIT_SLACK_SECONDS = 2;
}  // namespace

WebRequest::WebRequest(std::string url, Kind kind, WebLimits limits)
    : url_(std::move(url)), kind_(kind), limits_(limits) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebLimits limits) {
    auto request = std::make_shared<WebRequest>(std::move(url), Kind::Text, limits);
    Engine::Current().Service<WebRequests>().Add(request);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url, WebLimits limits) {
    auto request = std::make_shared<WebRequest>(std::move(url), Kind::Texture, limits);
    Engine::Current().Service<WebRequests>().Add(request);
    return request;
}

void WebRequest::Abort() {
    aborted_.store(true);
}

void WebRequest::Finish(Outcome outcome) {
    {
        std::lock_guard lock(mutex_);
        // The first outcome wins; a second call is dropped, so nothing replaces a result that
        // Publish may already have taken.
        if (hasOutcome_) return;
        outcome_ = std::move(outcome);
        hasOutcome_ = true;
    }
    finished_.notify_all();
}

bool WebRequest::Publish(bool wait, float waitSeconds) {
    Outcome outcome;
    {
        std::unique_lock lock(mutex_);
        if (!hasOutcome_ && wait)
            finished_.wait_for(lock, std::chrono::duration<float>(waitSeconds),
                               [this] { return hasOutcome_; });
        if (!hasOutcome_) {
            // Polling leaves an unanswered request for a later frame unless it was aborted. After
            // a full wait, or an abort, the request fails here without its worker; an outcome that
            // arrives later is stored but not published, since Step has dropped the request.
            if (!wait && !aborted_.load()) return false;
            // A worker that overran every limit, or an abort the worker has not answered yet.
            outcome.result = Result::ConnectionError;
            outcome.error = aborted_.load() ? "aborted" : "no answer within the time limit";
            aborted_.store(true);
        } else {
            outcome = std::move(outcome_);
        }
    }
    // The worker may have succeeded just before the abort was seen. The abort still wins, so the
    // caller gets no text or picture from a request it cancelled.
    if (aborted_.load() && outcome.result == Result::Success) {
        outcome.result = Result::ConnectionError;
        outcome.error = "aborted";
    }
    result_ = outcome.result;
    responseCode_ = outcome.responseCode;
    // Result, status and content are all set before MarkDone, because completion handlers run from
    // it and read them.
    if (result_ == Result::Success) {
        text_ = std::move(outcome.body);
        texture_ = std::move(outcome.texture);
        MarkDone();
    } else {
        MarkDone(outcome.error.empty() ? std::string("request failed") : outcome.error);
    }
    return true;
}

WebClient::~WebClient() = default;

void WebClient::Install(std::unique_ptr<WebClient> client) {
    Engine::Current().Service<WebRequests>().SetClient(std::move(client));
}

bool WebClient::IsInstalled() {
    WebRequests* service = Engine::Current().FindService<WebRequests>();
    return service && service->client();
}

// ---- The service ------------------------------------------------------------------------------

WebRequests::WebRequests(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddStageHook(FrameStage::Scenes, [this](float) { Step(); });
    // A loop that sleeps on a still screen still looks at requests in flight every frame.
    wake_ = engine_.AddWakeSource(
        [this] { return inFlight_.empty() ? std::numeric_limits<double>::infinity() : 0.0; });
}

WebRequests::~WebRequests() {
    engine_.RemoveStageHook(hook_);
    engine_.RemoveWakeSource(wake_);
    // Every request is flagged before the client goes, since the client's destructor joins its
    // workers and they stop early only once they see the flag.
    for (Entry& entry : inFlight_) entry.request->Abort();
    client_.reset();
    inFlight_.clear();
}

void WebRequests::SetClient(std::unique_ptr<WebClient> client) {
    for (Entry& entry : inFlight_) entry.request->Abort();
    client_ = std::move(client);
}

void WebRequests::Add(const std::shared_ptr<WebRequest>& request) {
    // Queued even without a client, so that this failure is also reported through Step in a later
    // frame and the caller has time to attach a handler.
    inFlight_.push_back({request, engine_.frameCount()});
    if (!client_) {
        WebRequest::Outcome none;
        none.error = "no web client";
        request->Finish(std::move(none));
        return;
    }
    client_->Start(request);
}

void WebRequests::Step() {
    const bool deterministic = SceneManager::deterministic();
    const int frame = engine_.frameCount();
    // Publishing raises `completed`, whose handlers may make new requests: walk a copy.
    std::vector<Entry> walk;
    walk.swap(inFlight_);
    std::vector<Entry> keep;
    for (Entry& entry : walk) {
        // A request made in frame 7 is kept by a Step in frame 7 and can first be published in
        // frame 8.
        if (entry.frame >= frame) {
            keep.push_back(std::move(entry));
            continue;
        }
        const WebLimits& limits = entry.request->limits();
        // With the default limits this is 5 + 15 + 2 = 22 seconds, used only when the stage waits.
        const float waitSeconds = limits.connectTimeout + limits.totalTimeout + WAIT_SLACK_SECONDS;
        if (!entry.request->Publish(deterministic, waitSeconds)) keep.push_back(std::move(entry));
    }
    // By now inFlight_ holds just the requests that handlers made during the walk; they go behind
    // the older ones.
    for (Entry& entry : inFlight_) keep.push_back(std::move(entry));
    inFlight_.swap(keep);
}

}  // namespace engine
