#pragma once
// WebRequests: the engine service behind WebRequest — the installed client and the requests in
// flight, published on the main thread at the Scenes stage (see WebRequest.h for the timing).
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class WebClient;
class WebRequest;

class WebRequests {
public:
    explicit WebRequests(Engine& engine);
    /// Aborts what is in flight, then destroys the client (which joins its workers).
    ~WebRequests();
    WebRequests(const WebRequests&) = delete;
    WebRequests& operator=(const WebRequests&) = delete;

    void SetClient(std::unique_ptr<WebClient> client);
    WebClient* client() const { return client_.get(); }
    void Add(const std::shared_ptr<WebRequest>& request);
    size_t InFlight() const { return inFlight_.size(); }

private:
    struct Entry {
        std::shared_ptr<WebRequest> request;
        int frame;  // made in this frame
    };
    void Step();

    Engine& engine_;
    std::unique_ptr<WebClient> client_;
    std::vector<Entry> inFlight_;
    Engine::HookId hook_ = 0;
    Engine::WakeSourceId wake_ = 0;
};

}  // namespace engine
