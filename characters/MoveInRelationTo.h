#pragma once
// MoveInRelationTo: follows another object's horizontal movement (x and z; its own height stays).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

namespace engine {
class Transform;
}

class MoveInRelationTo : public engine::Component {
public:
    /// The followed object.
    engine::Ref<engine::Transform> to;
    engine::Vector3 currPosition;
    engine::Vector3 oldPosition;

    void Start() override;
    void Update() override;
};
