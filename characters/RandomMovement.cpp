/*
 * While enabled, a coroutine keeps drawing new destinations and Update eases the object toward the
 * latest one; the two meet only in destination.
 */
#include "characters/RandomMovement.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void RandomMovement::OnEnable() {
    routine_ = StartCoroutine(ChangeDestination());
}

void RandomMovement::OnDisable() {
    StopCoroutine(routine_);
}

void RandomMovement::Start() {
    startPosition = transform()->position();
    destination = startPosition;
}

void RandomMovement::Update() {
    // The clamp keeps a long frame from overshooting: at speed 2, a 0.75 s frame gives 1.5, cut to
    // 1, which lands on the destination.
    const float factor = std::clamp(engine::Time::deltaTime() * speed, 0.0f, 1.0f);
    transform()->SetPosition(engine::Vector3::Lerp(transform()->position(), destination, factor));
}

engine::Routine RandomMovement::ChangeDestination() {
    while (true) {
        const engine::Vector2 u = engine::Random::insideUnitCircle();
        destination = startPosition + engine::Vector3{u.x * distance, u.y * distance, 0};
        co_await engine::WaitForSeconds{changeInterval};
    }
}
