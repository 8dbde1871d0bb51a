/*
 * Tests the longer side once, in Start, so portrait and landscape agree; a side of exactly
 * minScreen does not switch.
 */
#include "device/ChangeAtlasBasedUponScreen.h"

#include <algorithm>

#include "device/ChangeAtlasQuality.h"
#include "engine/render/Screen.h"

namespace Marrowind {

void ChangeAtlasBasedUponScreen::Start() {
    if (std::max(engine::Screen::width(), engine::Screen::height()) < minScreen)
        ChangeAtlasQuality::SetQuality(ChangeAtlasQuality::QUALITY_1X);
}

}  // namespace Marrowind
