/*
 * Runs web requests on libcurl, each as a blocking transfer on its own thread. Start launches a
 * worker that passes the result of Fetch to the request's Finish and then raises its `done` flag;
 * JoinFinished, called at the next Start, reaps such workers. Fetch checks the scheme, performs
 * the transfer with OnData and OnProgress as callbacks, and sorts the ending into success or a
 * size, connection, HTTP status or picture error. Cancelling goes through the request's abort
 * flag, which OnProgress polls.
 */
#include "platform/net/CurlWebClient.h"

#include <curl/curl.h>

#include <cctype>
#include <mutex>

#include "platform/net/ImageDecode.h"

namespace net {

namespace {

using Result = engine::WebRequest::Result;

struct Transfer {
    const engine::WebRequest* request;
    std::string body;
    bool tooLarge = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // A body of exactly maxBytes passes: with a limit of 1000 and 900 held, a chunk of 100 is kept
    // and one of 101 ends the transfer.
    if (transfer->body.size() + n > transfer->request->limits().maxBytes) {
        transfer->tooLarge = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    transfer->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl give up the transfer, so an abort takes effect at its next
    // progress call.
    return static_cast<Transfer*>(user)->request->aborted() ? 1 : 0;
}

bool IsHttpAddress(const std::string& url) {
    std::string scheme;
    for (char c : url) {
        if (c == ':') break;
        scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3 &&
           url.compare(scheme.size(), 3, "://") == 0;
}

}  // namespace

CurlWebClient::CurlWebClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlWebClient::~CurlWebClient() {
    // All are aborted before the first join, so the transfers wind down together, not one after
    // another.
    for (Worker& w : workers_) w.request->Abort();
    for (Worker& w : workers_) w.thread.join();
}

void CurlWebClient::JoinFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->done->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void CurlWebClient::Start(std::shared_ptr<engine::WebRequest> request) {
    JoinFinished();
    auto done = std::make_shared<std::atomic<bool>>(false);
    Worker worker{{}, request, done};
    // The thread captures shared pointers and not the Worker, which is moved into the list below.
    // `done` is set last, so the join in JoinFinished has next to nothing to wait for.
    worker.thread = std::thread([request, done] {
        request->Finish(Fetch(*request));
        done->store(true);
    });
    workers_.push_back(std::move(worker));
}

engine::WebRequest::Outcome CurlWebClient::Fetch(const engine::WebRequest& request) {
    engine::WebRequest::Outcome outcome;
    if (!IsHttpAddress(request.url())) {
        outcome.error = "only http and https addresses are fetched: '" + request.url() + "'";
        return outcome;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        outcome.error = "cannot start a transfer";
        return outcome;
    }
    const engine::WebLimits& limits = request.limits();
    Transfer transfer{&request, {}, false};
    curl_easy_setopt(curl, CURLOPT_URL, request.url().c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout * 1000));
    // Refuses a size the server announces; a body that comes without one is caught in OnData.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // Keeps libcurl from using signals for its timeouts, which do not mix with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "zorbly/" ZORBLY_VERSION);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Progress reports are off by default, and OnProgress would then not be called.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    outcome.responseCode = status;

    // Tested before the general failure: a stop by OnData comes back as CURLE_WRITE_ERROR and
    // would otherwise count as a connection error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        outcome.result = Result::DataProcessingError;
        outcome.error = "the answer is larger than " + std::to_string(limits.maxBytes) + " bytes";
        return outcome;
    }
    if (code != CURLE_OK) {
        outcome.result = Result::ConnectionError;
        outcome.error = request.aborted() ? std::string("aborted")
                                          : std::string(*errorText ? errorText : curl_easy_strerror(code));
        return outcome;
    }
    // libcurl returns CURLE_OK for a 404 as well, since CURLOPT_FAILONERROR is not set.
    if (status >= 400) {
        outcome.result = Result::ProtocolError;
        outcome.error = "HTTP " + std::to_string(status);
        return outcome;
    }
    if (request.kind() == engine::WebRequest::Kind::Texture) {
        std::string why;
        outcome.texture =
            ImageDecode::Decode(transfer.body, limits.maxImageWidth, limits.maxImageHeight, &why);
        if (!outcome.texture) {
            outcome.result = Result::DataProcessingError;
            outcome.error = why;
            return outcome;
        }
    } else {
        outcome.body = std::move(transfer.body);
    }
    outcome.result = Result::Success;
    return outcome;
}

}  // namespace net
