#pragma once
// Screen views and categorised events for a maker-wide analytics service. No service is
// attached, so both entry points accept their arguments and do nothing.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"

namespace Marrowind {

class Analytics : public engine::Component {
public:
    void LogScreen(std::string_view title);
    void LogEvent(std::string_view eventCategory, std::string_view eventAction, std::string_view eventLabel,
                  int64_t value);
};

}  // namespace Marrowind
