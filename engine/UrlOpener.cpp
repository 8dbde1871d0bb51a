/*
 * Checks a web address piece by piece and passes it to the backend held by the current engine.
 * OpenURL asks Problem for a reason to refuse; Problem tests length, characters and scheme, then
 * leaves host and port to HostProblem, and nullopt from either means no objection. Observers and
 * backend live in one OpenerService per engine, so neither carries over to another engine.
 */
#include "engine/UrlOpener.h"

#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

// nextObserver only grows, so an id is not handed out again after removal and a late
// RemoveObserver cannot hit someone else's observer. The map's key order also calls observers in
// the order they were added.
struct OpenerService {
    explicit OpenerService(Engine&) {}
    std::unique_ptr<UrlOpener> backend;
    std::map<int, std::function<void(const std::string&)>> observers;
    int nextObserver = 1;
};

OpenerService& Service() {
    return Engine::Current().Service<OpenerService>();
}

// ASCII only and independent of the locale, unlike std::tolower.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Takes an unsigned char because bytes from 0x80 up are negative in a signed char and would pass
// as < 0x20, which would refuse UTF-8 text.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The caller must have checked IsHex first; 'b' and 'B' both give 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

/// Printable for the log: control characters shown as \n, \t or \xNN.
std::string Shown(std::string_view url) {
    std::string out;
    // The cut counts input bytes, so the escaped text can come out longer than 200.
    for (char c : url.substr(0, 200)) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (IsControl(u)) {
            static const char* digits = "0123456789abcdef";
            out += "\\x";
            // High half first, then low: byte 0x1B is shown as \x1b.
            out += digits[u >> 4];
            out += digits[u & 15];
        } else {
            out += c;
        }
    }
    if (url.size() > 200) out += "...";
    return out;
}

// Expects the text between "//" and the first '/', '?' or '#'. It searches for the last '@', so
// user info that itself holds an '@' is dropped whole.
std::optional<std::string> HostProblem(std::string_view authority) {
    // [userinfo@]host[:port]
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.empty()) return "it has no host";
    std::string_view host = authority, port;
    // A bracketed IPv6 host contains colons, so its port is looked for only after the ']':
    // "[::1]:80" splits into "[::1]" and "80".
    if (authority.front() == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos) return "its host is not valid";
        for (char c : authority.substr(1, close - 1))
            if (!IsHex(c) && c != ':' && c != '.') return "its host is not valid";
        host = authority.substr(0, close + 1);
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return "its host is not valid";
            port = rest.substr(1);
        }
    } else {
        if (size_t colon = authority.find(':'); colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
        }
        if (host.empty()) return "it has no host";
        for (char c : host)
            if (!IsHostChar(c)) return "its host is not valid";
        if (host.front() == '.' || host.front() == '-') return "its host is not valid";
    }
    // Comparing lengths tells "host:" from "host": both leave `port` empty, but only the first is
    // refused.
    if (authority.size() > host.size()) {  // a port was written
        // Five digits at most keep `value` at or below 99999, so the sum cannot overflow before
        // the range test.
        if (port.empty() || port.size() > 5) return "its port is not valid";
        long value = 0;
        for (char c : port) {
            if (c < '0' || c > '9') return "its port is not valid";
            value = value * 10 + (c - '0');
        }
        if (value == 0 || value > 65535) return "its port is not valid";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> UrlOpener::Problem(std::string_view url) {
    if (url.empty()) return "it is empty";
    if (url.size() > MAX_LENGTH) return "it is longer than " + std::to_string(MAX_LENGTH) + " bytes";
    for (char c : url)
        if (IsControl(static_cast<unsigned char>(c))) return "it holds a control character";
    size_t colon = url.find(':');
    std::string scheme;
    if (colon != std::string_view::npos)
        for (char c : url.substr(0, colon)) scheme += Lower(c);
    // Past this block `colon` is a real position: without one the scheme stays empty and the
    // function returns here. "localhost:80" is refused with "localhost" as its scheme.
    if (scheme != "http" && scheme != "https") {
        if (colon == std::string_view::npos || colon == 0) return "it has no scheme";
        return "scheme \"" + std::string(url.substr(0, colon)) + "\" is not http or https";
    }
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return "it has no \"//\" after the scheme";
    rest.remove_prefix(2);
    // With no such character `end` is npos, and substr then takes all of `rest`.
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // Covers the user info too, which HostProblem drops without looking at it.
    for (char c : authority)
        if (c == ' ') return "its host is not valid";
    return HostProblem(authority);
}

std::optional<std::string> UrlOpener::PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must fit: "%4" is refused, while "%41" becomes 4 * 16 + 1 = 65, 'A'. Output
        // is not scanned again, so "%2541" yields "%41".
        if (i + 2 >= text.size()) return std::nullopt;
        if (!IsHex(text[i + 1]) || !IsHex(text[i + 2])) return std::nullopt;
        out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
        i += 2;
    }
    return out;
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (std::optional<std::string> problem = Problem(url)) {
        Log::Warning("[UrlOpener] Not opening \"" + Shown(url) + "\": " + *problem);
        return false;
    }
    const std::string address(url);
    OpenerService& service = Service();
    // A copy: an observer may remove itself.
    auto observers = service.observers;
    for (auto& [id, observer] : observers)
        if (observer) observer(address);
    // Tested after the observers have run, so they hear an accepted address even when nothing can
    // open it.
    if (!service.backend) {
        Log::Warning("[UrlOpener] Nothing can open addresses here; not opening " + address);
        return false;
    }
    return service.backend->Open(address);
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    Service().backend = std::move(opener);
}

bool UrlOpener::IsInstalled() {
    auto* service = Engine::Current().FindService<OpenerService>();
    return service && service->backend;
}

int UrlOpener::AddObserver(std::function<void(const std::string&)> observer) {
    OpenerService& service = Service();
    int id = service.nextObserver++;
    service.observers.emplace(id, std::move(observer));
    return id;
}

// Does nothing without a current engine, so an owner may call it after the engine is gone; an
// unknown id is ignored as well.
void UrlOpener::RemoveObserver(int id) {
    if (!Engine::HasCurrent()) return;
    if (auto* service = Engine::Current().FindService<OpenerService>()) service->observers.erase(id);
}

}  // namespace engine
