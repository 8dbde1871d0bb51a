#pragma once
// PanelInfo: the product family's panel. When the scene starts its texts come from the copy
// document: parents."info_zorbly", parents."visit_glim" (the label of the web link) and
// parents."tm_glimmerkin".
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

class PanelInfo : public engine::Component {
public:
    engine::Ref<engine::Text> infoText, visitText, tmText;

    void Start() override;
};
