#pragma once
// HeadlessUrlOpener: a headless or scripted run never opens anything. It keeps the addresses it
// was asked to open (in order) and tells `onOpen`, so a trace can write them down.
#include <functional>
#include <string>
#include <vector>

#include "engine/UrlOpener.h"

namespace headless {

class HeadlessUrlOpener final : public engine::UrlOpener {
public:
    explicit HeadlessUrlOpener(std::function<void(const std::string&)> onOpen = {});

    /// Records the address; opens nothing. Always true.
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::function<void(const std::string&)> onOpen_;
    std::vector<std::string> opened_;
};

}  // namespace headless
