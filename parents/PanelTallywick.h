#pragma once
// PanelTallywick: the sibling series' panel. When the scene starts its texts come from the copy
// document: parents."info_tallywick", parents."visit_tally" and parents."tm_tallywick".
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class PanelTallywick : public engine::Component {
public:
    engine::Ref<engine::Text> infoText, visitText, tmText;

    void Start() override;
};
