#pragma once
// DeletePopup: "reset all progress?" Yes erases the saved progress (the letter-name choice is
// kept), asks the rate prompt's question with the reset note first, and closes; no just closes.
// It fades its blocker in (0.3 s) and pops its card (0.3 s, ease-out back) whenever it is
// enabled; closing fades and shrinks them over 0.2 s, then deactivates it. Once an answer has
// been given, further taps on yes or no do nothing until it is shown again.
#include "engine/Component.h"
#include "engine/Ref.h"

class RateMe;

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class DeletePopup : public engine::Component {
public:
    engine::Ref<engine::Image> modelBlock;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::Text> desc;
    engine::Ref<RateMe> rateMe;

    void OnClickYes();
    void OnClickNo();
    void ClosePanel();

    bool IsClosing() const { return closing_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    bool closing_ = false;
};
