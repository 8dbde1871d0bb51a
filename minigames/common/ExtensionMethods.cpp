/*
 * Forwards the four colour adjusters to Marrowind::Extensions, so both classes give equal results,
 * and computes the linear remap itself.
 */
#include "minigames/common/ExtensionMethods.h"

#include "minigames/common/Extensions.h"

engine::Color ExtensionMethods::AdjustR(engine::Color color, float value) {
    return Marrowind::Extensions::AdjustR(color, value);
}
engine::Color ExtensionMethods::AdjustG(engine::Color color, float value) {
    return Marrowind::Extensions::AdjustG(color, value);
}
engine::Color ExtensionMethods::AdjustB(engine::Color color, float value) {
    return Marrowind::Extensions::AdjustB(color, value);
}
engine::Color ExtensionMethods::AdjustA(engine::Color color, float value) {
    return Marrowind::Extensions::AdjustA(color, value);
}

// Multiplies before dividing: 5 from [0, 10] to [100, 200] gives 5 * 100 / 10 + 100 = 150.
float ExtensionMethods::Remap(float value, float inLow, float inHigh, float outLow, float outHigh) {
    return ((value - inLow) * (outHigh - outLow)) / (inHigh - inLow) + outLow;
}
