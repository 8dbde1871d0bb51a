#pragma once
// CurlWebClient: engine::WebClient on libcurl, one worker thread per request.
//
// Every request: http or https only, for the address and for each redirect (at most the
// request's maxRedirects); TLS peers and host names verified; connect and total time limits;
// bodies over maxBytes refused (announced or as they arrive); an HTTP status of 400 or more is
// a failure. Pictures are decoded on the worker (ImageDecode). The destructor aborts what is
// running and joins every worker.
#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/net/WebRequest.h"

namespace net {

class CurlWebClient final : public engine::WebClient {
public:
    CurlWebClient();
    ~CurlWebClient() override;

    void Start(std::shared_ptr<engine::WebRequest> request) override;

    /// Runs one request on the calling thread (what each worker does).
    static engine::WebRequest::Outcome Fetch(const engine::WebRequest& request);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<engine::WebRequest> request;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void JoinFinished();

    std::list<Worker> workers_;
};

}  // namespace net
