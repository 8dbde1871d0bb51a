/*
 * Accepts screen views and categorised events and discards them; the void casts only keep
 * unused-parameter warnings quiet.
 */
#include "core/Analytics.h"

namespace Marrowind {

void Analytics::LogScreen(std::string_view title) {
    (void)title;
}

void Analytics::LogEvent(std::string_view eventCategory, std::string_view eventAction,
                         std::string_view eventLabel, int64_t value) {
    (void)eventCategory;
    (void)eventAction;
    (void)eventLabel;
    (void)value;
}

}  // namespace Marrowind
