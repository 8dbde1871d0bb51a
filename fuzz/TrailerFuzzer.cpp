// What a content server answers for a trailer: the description record and the store addresses it
// carries, as the button and the pop-ups read them. Never a crash or a hang, and an address the
// opener accepts is always a plain http(s) address, whatever the server sent.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/UrlOpener.h"
#include "trailers/TrailerButton.h"

namespace {

bool StartsWithHttp(std::string_view url) {
    std::string head;
    for (char c : url.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

void CheckAddress(std::string_view url) {
    if (engine::UrlOpener::IsAcceptable(url)) {
        if (!StartsWithHttp(url) || url.size() > engine::UrlOpener::MAX_LENGTH) __builtin_trap();
        for (char c : url)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
    }
    if (auto decoded = engine::UrlOpener::PercentDecode(url)) {
        if (decoded->size() > url.size()) __builtin_trap();
        (void)engine::UrlOpener::IsAcceptable(*decoded);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = TrailerButton::TrailerData::Parse(text);
    if (!record) {
        // The raw answer is never an address the opener takes unless it is a plain http(s) one.
        CheckAddress(text);
        return 0;
    }
    for (const std::string* address : {&record->AppUrl_IOS, &record->AppUrl_Google, &record->AppUrl_Kindle})
        CheckAddress(*address);
    const std::string cdn = "https://content.example/";
    CheckAddress(cdn + record->VideoUrl);
    CheckAddress(cdn + record->IconUrl);
    return 0;
}
