/*
 * Fills the three labels once at start from the "parents" section of the copy document, passing
 * over labels that are not set.
 */
#include "parents/PanelTallywick.h"

#include "core/Globals.h"
#include "engine/ui/Text.h"

void PanelTallywick::Start() {
    const engine::JsonValue parents = Globals::Copy["parents"];
    if (engine::Text* t = infoText.get()) t->text = parents["info_tallywick"].AsString();
    if (engine::Text* t = visitText.get()) t->text = parents["visit_tally"].AsString();
    if (engine::Text* t = tmText.get()) t->text = parents["tm_tallywick"].AsString();
}
