/*
 * Takes the place of a real opener by storing each address, logging it, passing it to the optional
 * callback and reporting success.
 */
#include "platform/headless/HeadlessUrlOpener.h"

#include <utility>

#include "engine/Log.h"

namespace headless {

HeadlessUrlOpener::HeadlessUrlOpener(std::function<void(const std::string&)> onOpen)
    : onOpen_(std::move(onOpen)) {}

bool HeadlessUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    engine::Log::Info("[HeadlessUrlOpener] Would open " + url);
    if (onOpen_) onOpen_(url);
    return true;
}

}  // namespace headless
