/*
 * Builds the grown-ups' area as a tree of UI objects and wires its controls to the components that
 * run it. Build measures the canvas once, turns it into a Layout and hands that to helpers that
 * place the header, the tabs and the five panels inside one window card. Siblings created later
 * are drawn over earlier ones, so creation order matters: a blocker is made before the card or
 * gate that must stay above it. The components receive pointers to the objects they drive, and the
 * tabs and panels end up in ParentsScreen's fields. Register has to run before the template is
 * requested by its path, because it also registers the art whose textures Build loads.
 */
#include "content/parents/ParentsScreenTemplate.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/MainArt.h"
#include "content/SceneBuild.h"
#include "content/parents/ParentGateTemplates.h"
#include "content/parents/ParentsArt.h"
#include "content/parents/ParentsUI.h"
#include "core/Manager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "parents/DeletePopup.h"
#include "parents/MoreInfoButton.h"
#include "parents/MuteButton.h"
#include "parents/MuteHelpPanel.h"
#include "parents/PanelInfo.h"
#include "parents/PanelSettings.h"
#include "parents/PanelTallywick.h"
#include "parents/PanelZorbly.h"
#include "parents/ParentGateMathsSum.h"
#include "parents/ParentsLogo.h"
#include "parents/ParentsScreen.h"
#include "parents/RateMe.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Transform;
using engine::Vector2;
using Style = ParentsUI::TextStyle;

// Rounds a layout size to whole pixels, because the art paths spell sizes as integers. A tab
// 231.25 wide asks for a picture 231 wide while its rectangle keeps the fraction.
int Px(float v) {
    return static_cast<int>(std::lround(v));
}

/// A rectangle placed by its top-left corner inside its parent's top-left corner (y grows down).
RectTransform* TopLeft(const std::string& name, Transform* parent, float x, float y, float w, float h) {
    // The anchor is the parent's top-left corner and the position is the rectangle's centre, hence
    // the added halves and the negated y. A rectangle at x 40, y 130, sized 231 by 120, is centred
    // at (155.5, -190).
    return SceneBuild::Rect(name, parent, {0, 1}, {x + w / 2, -(y + h / 2)}, {w, h});
}

/// A rectangle that reaches far beyond its parent on every side (blockers under a scaled window).
RectTransform* Cover(const std::string& name, Transform* parent) {
    RectTransform* rect = SceneBuild::Stretch(name, parent);
    // The two offsets are equal and opposite, so the rectangle grows without moving its centre.
    // The delete card depends on that: it is anchored to the centre of such a cover and shifted
    // from there to the window's centre.
    rect->SetOffsetMin({-4000, -4000});
    rect->SetOffsetMax({4000, 4000});
    return rect;
}

const Style HEADING{.fontSize = 34, .fontStyle = engine::FontStyle::Bold};
const Style BODY{.fontSize = 25, .lineSpacing = 1.25f};
// TEXT_SOFT is constexpr, so this namespace-scope constant does not depend on the order in which
// source files are initialised.
const Style SMALL{.fontSize = 18, .color = ParentsArt::TEXT_SOFT};

/// The window and where its panels go, for the screen the area opens on.
struct Layout {
    bool portrait = false;
    float windowW = 0, windowH = 0;
    // Content area inside the window (top-left origin, y down).
    float contentX = 0, contentY = 0, contentW = 0, contentH = 0;

    // Derives every size from the canvas, keeping at least 20 units clear on each side of the
    // window. A 1920 by 1080 canvas gives a 1200 by 760 window with content at (340, 120), sized
    // 820 by 604. A 1080 by 1920 canvas gives a 1040 by 1240 window with content at (40, 280),
    // sized 960 by 924.
    static Layout For(Vector2 canvas) {
        Layout l;
        // A square canvas counts as landscape, since the width must be strictly smaller for
        // portrait.
        l.portrait = canvas.x < canvas.y;
        l.windowW = std::min(canvas.x - 40, 1200.0f);
        l.windowH = std::min(canvas.y - 40, l.portrait ? 1240.0f : 760.0f);
        if (l.portrait) {
            l.contentX = 40;
            // Tabs lie in a row above the content: they start at 130 and are 120 high, then comes
            // a gap of 30. These numbers repeat those in BuildTab and must change together with
            // them.
            l.contentY = 130 + 120 + 30;
        } else {
            // Tabs stand in a column left of the content: a margin of 40, the tab width of 260 and
            // a gap of 40. BuildTab holds the same 40 and 260.
            l.contentX = 40 + 260 + 40;
            l.contentY = 120;
        }
        l.contentW = l.windowW - l.contentX - 40;
        l.contentH = l.windowH - l.contentY - 36;
        return l;
    }
    /// The content area's centre relative to the window's centre (y up).
    Vector2 ContentOffset() const {
        // Converts from a top-left origin with y down to a centre origin with y up. For the 1200
        // by 760 window this is x = 340 + 410 - 600 = 150 and y = 380 - (120 + 302) = -42. A child
        // of a panel that is anchored to the panel's centre reaches the window's centre by using
        // the negated result.
        return {contentX + contentW / 2 - windowW / 2, windowH / 2 - (contentY + contentH / 2)};
    }
};

// ---- Tabs -------------------------------------------------------------------------------------

struct Tab {
    // The tab's root object, which carries the unselected picture and the Button.
    RectTransform* button;
    // The selected picture, a child of the root that covers it exactly, so showing or hiding it
    // changes the tab's look without touching the button.
    RectTransform* on;
};

// Builds one tab for the given slot, counted from 0 along the row in portrait or down the column
// in landscape. The unselected picture sits on the root, and the selected picture, the icon and
// the word are added over it in that order, so icon and word stay readable in both states.
Tab BuildTab(const std::string& name, Transform* window, const Layout& l, int slot, const std::string& icon,
             const std::string& word, ParentsScreen* screen, void (ParentsScreen::*handler)()) {
    float x, y, w, h;
    if (l.portrait) {
        // Splits the row into four widths with three gaps of 12 between 40-unit margins. A window
        // 1040 wide gives (1040 - 80 - 36) / 4 = 231.
        w = (l.windowW - 80 - 3 * 12) / 4;
        h = 120;
        x = 40 + static_cast<float>(slot) * (w + 12);
        y = 130;
    } else {
        w = 260;
        h = 84;
        x = 40;
        // Tabs are 100 units apart here, so slot 4 starts at 550 and ends at 634, inside a window
        // of the full 760 height.
        y = 150 + static_cast<float>(slot) * (h + 16);
    }
    RectTransform* rect = TopLeft(name, window, x, y, w, h);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->sprite.texture = engine::Resources::LoadTexture(ParentsArt::Tab(Px(w), Px(h), false));
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    button->colors.pressedColor = engine::Color::Hex(0xDCE3EB);
    button->onClick.Add(screen, handler);

    engine::Image* on = ParentsUI::Picture(name + "On", rect, ParentsArt::Tab(Px(w), Px(h), true),
                                           {0.5f, 0.5f}, {0, 0}, {w, h});
    // The overlay covers the whole tab, so it must let taps through to the image that the button
    // uses. The icon below is excluded for the same reason.
    on->raycastTarget = false;
    const float iconSide = l.portrait ? 48 : 44;
    // Icons are requested at twice their drawn side, 96 for 48 and 88 for 44, which leaves detail
    // to spare when the canvas is scaled up.
    engine::Image* iconImage = l.portrait ? ParentsUI::Picture("Icon", rect, ParentsArt::Icon(icon, 96),
                                                               {0.5f, 1}, {0, -38}, {iconSide, iconSide})
                                          : ParentsUI::Picture("Icon", rect, ParentsArt::Icon(icon, 88),
                                                               {0, 0.5f}, {44, 0}, {iconSide, iconSide});
    iconImage->raycastTarget = false;
    if (l.portrait)
        ParentsUI::Label(
            "Word", rect, {0.5f, 0}, {0, 28}, {w - 8, 36}, word,
            {.fontSize = 21, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold});
    else
        ParentsUI::Label(
            "Word", rect, {0, 0.5f}, {84 + (w - 96) / 2, 0}, {w - 96, 50}, word,
            {.fontSize = 25, .alignment = TextAnchor::MiddleLeft, .fontStyle = engine::FontStyle::Bold});
    return {rect, static_cast<RectTransform*>(on->transform())};
}

// ---- Panels -----------------------------------------------------------------------------------

RectTransform* PanelRect(const std::string& name, Transform* window, const Layout& l) {
    return TopLeft(name, window, l.contentX, l.contentY, l.contentW, l.contentH);
}

/// A sum gate with its blocker, centred on the window, inside a panel; both hidden by their owner.
struct Gate {
    // The gate's component; its object is a child of the panel.
    ParentGateMathsSum* sum;
    engine::GameObject* modal;
    // Null when the gate has no button named btnClose, so callers test it before adding a
    // listener.
    engine::Button* close;
};

// Puts a blocker and then a sum gate into the panel, so the gate lies above the blocker and both
// lie above whatever the panel already holds. Call it after the panel's other controls have been
// built, otherwise those would be drawn over the gate.
Gate BuildPanelGate(RectTransform* panel, const Layout& l) {
    engine::Image* modal = ParentsUI::Blocker("GateModal", panel, 1);
    RectTransform* cover = static_cast<RectTransform*>(modal->transform());
    // The blocker starts out tied to the panel, which is smaller than the window. Pushing its
    // edges out by 4000 makes it cover the header and the tabs too.
    cover->SetOffsetMin({-4000, -4000});
    cover->SetOffsetMax({4000, 4000});
    ParentGateMathsSum* sum = ParentGateTemplates::BuildSumGate(panel);
    // Moves the gate from the panel's centre to the window's. With the landscape offset of (150,
    // -42), the gate goes to (-150, 42).
    static_cast<RectTransform*>(sum->transform())
        ->SetAnchoredPosition({-l.ContentOffset().x, -l.ContentOffset().y});
    engine::Button* close = nullptr;
    // Finds the close button by its object name, with inactive children included in the search.
    // Renaming that button in the gate template would leave the pointer null and the button
    // without a listener.
    for (engine::Button* b : sum->gameObject()->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name() == "btnClose") close = b;
    return {sum, modal->gameObject(), close};
}

/// Heading, body text and the trademark line of an information panel; returns the body text.
struct InfoTexts {
    engine::Text* info;
    engine::Text* tm;
};

// The heading is written at once, while the other two labels start empty and are returned for the
// panel component to hold. The body spans 70 to 410 below the top. With a content height of 604,
// the link button's top edge is at 604 - 180 = 424, so 14 units remain between them.
InfoTexts BuildInfoTexts(RectTransform* panel, const Layout& l, const std::string& heading) {
    ParentsUI::Label("Heading", panel, {0, 1}, {l.contentW / 2, -24}, {l.contentW, 48}, heading, HEADING);
    engine::Text* info =
        ParentsUI::Label("InfoText", panel, {0, 1}, {l.contentW / 2, -70 - 170}, {l.contentW, 340}, "", BODY);
    engine::Text* tm =
        ParentsUI::Label("TmText", panel, {0, 0}, {l.contentW / 2, 30}, {l.contentW, 56}, "", SMALL);
    return {info, tm};
}

/// A blue link button whose label is `label` (set by the panel when it starts).
engine::Button* LinkButton(const std::string& name, RectTransform* panel, const Layout& l,
                           engine::Text** label) {
    // The button is at most 560 wide and starts at the panel's left edge. It occupies 96 to 180
    // above the bottom, clear of the trademark line, which ends at 58.
    const float w = std::min(l.contentW, 560.0f), h = 84;
    engine::Button* button =
        ParentsUI::TextButton(name, panel, "", ParentsArt::ACCENT, {0, 0}, {w / 2, 96 + h / 2}, {w, h}, 25);
    *label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    // The label was read from the button's first child, so this relies on TextButton creating its
    // label before anything else.
    return button;
}

// Fills the About panel: heading, text, the sound button and the help card that belongs to it. The
// help card is created after the button and reaches from 20 to 240 above the panel's bottom, so it
// lies over the button while it is shown.
void BuildAbout(RectTransform* panel, const Layout& l) {
    ParentsUI::Label("Heading", panel, {0, 1}, {l.contentW / 2, -24}, {l.contentW, 48},
                     ParentsUI::Copy("parents", "about_title"), HEADING);
    ParentsUI::Label("AboutText", panel, {0, 1}, {l.contentW / 2, -70 - 190}, {l.contentW, 380},
                     ParentsUI::Copy("parents", "about_text"), BODY);

    // The sound button only explains where the sound is turned down: the game has no mute.
    engine::Button* mute =
        ParentsUI::TextButton("MuteButton", panel, ParentsUI::Copy("parents", "mute_button"),
                              ParentsArt::NEUTRAL, {0, 0}, {170, 60}, {300, 76}, 24);
    auto* muteButton = mute->gameObject()->AddComponent<MuteButton>();
    mute->onClick.Add(muteButton, &MuteButton::ToggleMute);
    // The state object is the button's own label, again taken as the first child.
    muteButton->onState = mute->transform()->GetChild(0)->gameObject();

    engine::Image* help = ParentsUI::Picture("MuteHelpPanel", panel, ParentsArt::Card(Px(l.contentW), 220),
                                             {0, 0}, {l.contentW / 2, 130}, {l.contentW, 220});
    auto* helpPanel = help->gameObject()->AddComponent<MuteHelpPanel>();
    helpPanel->totalNumClicks = 4;
    helpPanel->clickTimeout = 1;
    // Clear of the close button in the card's top-right corner.
    ParentsUI::Label("HelpText", help->transform(), {0, 1}, {30 + (l.contentW - 130) / 2, -100},
                     {l.contentW - 130, 170}, ParentsUI::Copy("parents", "mute_help"), BODY);
    // The text ends 100 units from the card's right edge and this button begins 64 from it, so 36
    // units stay free between them.
    engine::Button* close = ParentsUI::PictureButton("MuteHelpClose", help->transform(),
                                                     ParentsArt::Close(56), {1, 1}, {-36, -36}, {56, 56});
    close->onClick.Add(helpPanel, &MuteHelpPanel::Hide);
    muteButton->muteHelpPanel = helpPanel;
    // The help card starts hidden. MuteButton already holds a pointer to its component, so it can
    // still be reached while inactive.
    help->gameObject()->SetActive(false);
}

// Builds one round choice with its label and returns the toggle without a listener or a starting
// value. No toggle group is set here, so the row knows nothing of its neighbour; the caller
// connects both to PanelSettings.
engine::Toggle* ChoiceRow(const std::string& name, RectTransform* panel, const Layout& l, float y,
                          const std::string& label) {
    RectTransform* row = TopLeft(name, panel, 0, y, l.contentW, 68);
    row->gameObject()->AddComponent<engine::Graphic>();  // the whole row takes the tap
    auto* toggle = row->gameObject()->AddComponent<engine::Toggle>();
    engine::Image* ring =
        ParentsUI::Picture("Ring", row, ParentsArt::Radio(88, false), {0, 0.5f}, {26, 0}, {44, 44});
    // Ring and dot ignore taps, which leaves the row's own Graphic as the target.
    ring->raycastTarget = false;
    engine::Image* dot =
        ParentsUI::Picture("Dot", row, ParentsArt::Radio(88, true), {0, 0.5f}, {26, 0}, {44, 44});
    dot->raycastTarget = false;
    // The "on" picture contains the ring as well as the dot and has the same rectangle as the
    // "off" one, so it can appear over the ring without a visible shift.
    toggle->graphic = dot;
    ParentsUI::Label("Label", row, {0, 0.5f}, {70 + (l.contentW - 70) / 2, 0}, {l.contentW - 70, 64}, label,
                     {.fontSize = 25, .alignment = TextAnchor::MiddleLeft});
    return toggle;
}

// Builds a labelled on/off switch from a slider with the range 0 to 1. The grey track lies at the
// bottom, the green fill and the knob follow the slider's value, and a clear button on top takes
// the taps. The returned slider is the control to read and listen to; the button only changes its
// value.
engine::Slider* SwitchRow(const std::string& name, RectTransform* panel, const Layout& l, float y,
                          const std::string& label) {
    constexpr float W = 112, H = 60;
    RectTransform* row = TopLeft(name + "Row", panel, 0, y, l.contentW, 72);
    ParentsUI::Label("Label", row, {0, 0.5f}, {(l.contentW - W - 30) / 2, 0}, {l.contentW - W - 30, 70},
                     label, {.fontSize = 25, .alignment = TextAnchor::MiddleLeft});
    RectTransform* rect = SceneBuild::Rect(name, row, {1, 0.5f}, {-W / 2, 0}, {W, H});
    auto* slider = rect->gameObject()->AddComponent<engine::Slider>();
    engine::Image* track = ParentsUI::Picture("Track", rect, ParentsArt::Switch(Px(W * 2), Px(H * 2), false),
                                              {0.5f, 0.5f}, {0, 0}, {W, H});
    track->raycastTarget = false;
    RectTransform* fillArea = SceneBuild::Stretch("FillArea", rect);
    RectTransform* fill = SceneBuild::Stretch("Fill", fillArea);
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->sprite.texture =
        engine::Resources::LoadTexture(ParentsArt::Switch(Px(W * 2), Px(H * 2), true));
    fillImage->raycastTarget = false;
    RectTransform* handleArea = SceneBuild::Stretch("HandleArea", rect);
    // Insets the knob's path by half the track's height, so its centre runs from 30 to 82 on a
    // track 112 wide. With a knob 52 wide, that leaves 4 units free at either end.
    handleArea->SetOffsetMin({H / 2, 0});
    handleArea->SetOffsetMax({-H / 2, 0});
    engine::Image* knob =
        ParentsUI::Picture("Handle", handleArea, ParentsArt::Knob(104), {0, 0.5f}, {0, 0},
                           {H - 8, -8});  // stretched over the area's height by the slider: 4 px clear
    knob->raycastTarget = false;
    slider->fillRect = fill;
    slider->handleRect = static_cast<RectTransform*>(knob->transform());
    slider->SetMinValue(0);
    slider->SetMaxValue(1);
    slider->targetGraphic = track;

    // A tap anywhere on the switch flips it: it is a two-position switch, not a slider to drag.
    RectTransform* flipRect = SceneBuild::Stretch("Flip", rect);
    // This object is created last and so lies over the knob. The plain Graphic gives the button an
    // area to be tapped without drawing a picture of its own.
    flipRect->gameObject()->AddComponent<engine::Graphic>();
    auto* flip = flipRect->gameObject()->AddComponent<engine::Button>();
    flip->transition = engine::Selectable::Transition::None;
    // The listener holds a Ref and checks it before use, rather than keeping a raw pointer to the
    // slider.
    engine::Ref<engine::Slider> target = slider;
    flip->onClick.Add(
        [target] {
            // A value below 1 goes to 1, and 1 goes back to 0, so even a value in between lands on
            // an end position after one tap.
            if (engine::Slider* s = target.get()) s->SetValue(s->value() >= 1 ? 0 : 1);
        },
        slider);
    return slider;
}

// Lays out the choices, the switches, the reset button and the confirmation popup, then links them
// to PanelSettings. The running y is measured down from the panel's top. rateMe is handed on to
// the popup as it came and may be null if the scene has no such object.
void BuildSettings(RectTransform* panel, const Layout& l, RateMe* rateMe) {
    auto* settings = panel->gameObject()->AddComponent<PanelSettings>();
    settings->soundPop = ParentsScreenTemplate::CUE_POP;
    // With a gap of 78 the rows start at 104, 182, 280 and 366, and the last one ends at 438. With
    // 70 they start at 104, 174, 264 and 342 and end at 414. The reset button takes the bottom 96
    // units, so the tight rows need a content height of at least 510 to stay clear of it.
    const bool tight = l.contentH < 600;
    const float rowGap = tight ? 70 : 78;

    ParentsUI::Label("Heading", panel, {0, 1}, {l.contentW / 2, -24}, {l.contentW, 48},
                     ParentsUI::Copy("settings", "title"), HEADING);
    ParentsUI::Label("LetterModeLabel", panel, {0, 1}, {l.contentW / 2, -80}, {l.contentW, 36},
                     ParentsUI::Copy("settings", "letter_mode"),
                     {.fontSize = 22, .fontStyle = engine::FontStyle::Bold, .color = ParentsArt::TEXT_SOFT});
    float y = 104;
    engine::Toggle* sounds =
        ChoiceRow("toggleLetterSounds", panel, l, y, ParentsUI::Copy("settings", "letter_sounds"));
    y += rowGap;
    engine::Toggle* names =
        ChoiceRow("toggleLetterNameSounds", panel, l, y, ParentsUI::Copy("settings", "letter_names"));
    y += rowGap + 20;
    engine::Slider* autoplay =
        SwitchRow("sliderAutoplay", panel, l, y, ParentsUI::Copy("settings", "autoplay"));
    y += rowGap + 8;
    engine::Slider* paint =
        SwitchRow("sliderPlayPaintSounds", panel, l, y, ParentsUI::Copy("settings", "paint_sounds"));

    settings->toggleLetterSounds = sounds;
    settings->toggleLetterNameSounds = names;
    settings->sliderAutoplay = autoplay;
    settings->sliderPlayPaintSounds = paint;
    // The four controls are stored in settings before listeners are added, so a handler that reads
    // them finds them set. The lambdas drop the new value because the handlers take no argument.
    sounds->onValueChanged.Add([settings](bool) { settings->OnToggleLetterSounds(); }, settings);
    names->onValueChanged.Add([settings](bool) { settings->OnToggleNameSounds(); }, settings);
    autoplay->onValueChanged.Add([settings](float) { settings->OnAutoplayToggle(); }, settings);
    paint->onValueChanged.Add([settings](float) { settings->OnPlayPaintSoundsToggle(); }, settings);

    // The reset, set apart at the bottom in red.
    const float resetW = std::min(l.contentW, 420.0f);
    engine::Button* reset = ParentsUI::TextButton("btnDeleteAll", panel, "", ParentsArt::DANGER, {0, 0},
                                                  {resetW / 2, 56}, {resetW, 80}, 25);
    settings->deleteAllText = reset->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    reset->onClick.Add(settings, &PanelSettings::OnDeleteSavedData);

    // The confirmation, over the whole window.
    RectTransform* popupRect = Cover("DeletePopup", panel);
    auto* popup = popupRect->gameObject()->AddComponent<DeletePopup>();
    // The popup's root already reaches beyond the window, so this blocker needs no offsets of its
    // own, unlike the one in BuildPanelGate.
    engine::Image* block = ParentsUI::Blocker("ModelBlock", popupRect, 1);
    block->sprite.texture = engine::Resources::LoadTexture(ParentsArt::DimSoft());
    const float cardW = std::min(l.windowW - 40, 680.0f), cardH = 420;
    const Vector2 offset = l.ContentOffset();
    // The cover shares its centre with the content area, so the negated offset brings the card to
    // the middle of the window.
    engine::Image* card = ParentsUI::Picture("Panel", popupRect, ParentsArt::Card(Px(cardW), Px(cardH)),
                                             {0.5f, 0.5f}, {-offset.x, -offset.y}, {cardW, cardH});
    engine::Text* desc =
        ParentsUI::Label("Desc", card->transform(), {0.5f, 1}, {0, -150}, {cardW - 80, 240}, "",
                         {.fontSize = 25, .alignment = TextAnchor::UpperCenter, .lineSpacing = 1.25f});
    // Two equal buttons with 40 at the card's edges and 24 between them. A card 680 wide gives 288
    // per button, with centres at 156 left and right of the middle.
    const float buttonW = (cardW - 40 * 2 - 24) / 2;
    engine::Button* yes =
        ParentsUI::TextButton("DeleteYes", card->transform(), ParentsUI::Copy("settings", "delete_yes"),
                              ParentsArt::DANGER, {0.5f, 0}, {-(buttonW / 2 + 12), 70}, {buttonW, 84}, 25);
    engine::Button* no =
        ParentsUI::TextButton("DeleteNo", card->transform(), ParentsUI::Copy("settings", "delete_no"),
                              ParentsArt::ACCENT, {0.5f, 0}, {buttonW / 2 + 12, 70}, {buttonW, 84}, 25);
    yes->onClick.Add(popup, &DeletePopup::OnClickYes);
    no->onClick.Add(popup, &DeletePopup::OnClickNo);
    popup->modelBlock = block;
    popup->panel = static_cast<RectTransform*>(card->transform());
    popup->desc = desc;
    popup->rateMe = rateMe;
    settings->deletePopup = popup;
}

// The link button does not go to the site by itself: MoreInfoButton takes the tap and is given the
// address, the gate and the blocker. PanelInfo gets the three texts, including the link's label,
// which is still empty at this point.
void BuildGlimmerkin(RectTransform* panel, const Layout& l) {
    auto* info = panel->gameObject()->AddComponent<PanelInfo>();
    InfoTexts texts = BuildInfoTexts(panel, l, "Glimmerkin");
    info->infoText = texts.info;
    info->tmText = texts.tm;
    engine::Text* visit = nullptr;
    engine::Button* link = LinkButton("MoreInfoButton", panel, l, &visit);
    info->visitText = visit;
    auto* more = link->gameObject()->AddComponent<MoreInfoButton>();
    more->url = ParentsScreenTemplate::GLIMMERKIN_SITE;
    link->onClick.Add(more, &MoreInfoButton::Clicked);
    // Built last, so that the blocker and the gate cover the texts and the link.
    Gate gate = BuildPanelGate(panel, l);
    more->parentGateMathsSum = gate.sum;
    more->modal = gate.modal;
    if (gate.close) gate.close->onClick.Add(more, &MoreInfoButton::CloseParentGate);
}

void BuildTallywick(RectTransform* panel, const Layout& l) {
    auto* info = panel->gameObject()->AddComponent<PanelTallywick>();
    InfoTexts texts = BuildInfoTexts(panel, l, "Tallywick");
    info->infoText = texts.info;
    info->tmText = texts.tm;
    engine::Text* visit = nullptr;
    engine::Button* link = LinkButton("TallywickInfoButton", panel, l, &visit);
    info->visitText = visit;
    auto* more = link->gameObject()->AddComponent<MoreInfoButton>();
    const Manager* manager = Manager::Instance();
    // The address is copied when the panel is built, so a later change in Manager does not reach
    // this button. Without a Manager the address is empty.
    more->url = manager ? manager->appUrlTallywickAndroid : std::string();
    link->onClick.Add(more, &MoreInfoButton::Clicked);
    Gate gate = BuildPanelGate(panel, l);
    more->parentGateMathsSum = gate.sum;
    more->modal = gate.modal;
    if (gate.close) gate.close->onClick.Add(more, &MoreInfoButton::CloseParentGate);
}

// Here the panel component itself handles the download tap and holds the gate, with no
// MoreInfoButton in between. The button's label is written here too, so PanelZorbly gets no
// pointer to it.
void BuildZorbly(RectTransform* panel, const Layout& l) {
    auto* zorbly = panel->gameObject()->AddComponent<PanelZorbly>();
    InfoTexts texts = BuildInfoTexts(panel, l, "Zorbly");
    zorbly->infoText = texts.info;
    zorbly->tmText = texts.tm;
    engine::Text* label = nullptr;
    engine::Button* download = LinkButton("btnDownload", panel, l, &label);
    label->text = ParentsUI::Copy("parents", "download");
    download->onClick.Add(zorbly, &PanelZorbly::OnDownloadClick);
    Gate gate = BuildPanelGate(panel, l);
    zorbly->parentGateMathsSum = gate.sum;
    zorbly->modal = gate.modal;
    if (gate.close) gate.close->onClick.Add(zorbly, &PanelZorbly::OnCloseClick);
}

}  // namespace

// Creates the whole area under parent and returns its screen component. Sizes are fixed from the
// canvas at this moment; a canvas that changes shape later needs a new build to get the other
// layout.
ParentsScreen* ParentsScreenTemplate::Build(engine::Transform* parent) {
    const Layout l = Layout::For(ParentsUI::CanvasSize());
    RectTransform* root = SceneBuild::Stretch("ParentsScreen", parent);
    auto* screen = root->gameObject()->AddComponent<ParentsScreen>();
    root->gameObject()->AddComponent<engine::CanvasGroup>();
    screen->firstPanel = ParentsScreen::CurrentPanelEnum::About;
    screen->transitionDurationIn = 0.5f;
    screen->transitionDurationOut = 0.4f;

    // Made before the window, so it lies behind it and covers what is outside the card.
    engine::Image* block = ParentsUI::Blocker("ModalBlock", root, 1);
    RectTransform* blockRect = static_cast<RectTransform*>(block->transform());
    blockRect->SetOffsetMin({-4000, -4000});
    blockRect->SetOffsetMax({4000, 4000});
    screen->modalBlock = blockRect;

    engine::Image* windowImage =
        ParentsUI::Picture("Window", root, ParentsArt::Card(Px(l.windowW), Px(l.windowH)), {0.5f, 0.5f},
                           {0, 0}, {l.windowW, l.windowH});
    Transform* window = windowImage->transform();

    // The header: the letter app's logo (or the other one), the area's name, the close button.
    const float logoH = l.portrait ? 90 : 96;
    engine::Image* logo = ParentsUI::Picture("LogoZorbly", window, MainArt::LOGO, {0, 1},
                                             {40 + 110, -(24 + logoH / 2)}, {220, logoH});
    logo->preserveAspect = true;
    logo->raycastTarget = false;
    // Shares the logo's rectangle exactly. ParentsLogo receives both objects, so the two must be
    // treated as alternatives and not as neighbours.
    engine::Text* meet = ParentsUI::Label(
        "LogoMeet", window, {0, 1}, {40 + 110, -(24 + logoH / 2)}, {220, logoH}, "Meet Zorbly",
        {.fontSize = 30, .alignment = TextAnchor::MiddleCenter, .fontStyle = engine::FontStyle::Bold});
    auto* logos = window->gameObject()->AddComponent<ParentsLogo>();
    logos->logoZorbly = logo->gameObject();
    logos->logoMeet = meet->gameObject();
    // The title starts 24 after the logo's box. In a window 1200 wide it runs from 284 to 1070,
    // and the close button begins at 1096.
    const float titleX = 40 + 220 + 24;
    ParentsUI::Label("AreaTitle", window, {0, 1},
                     {titleX + (l.windowW - titleX - 130) / 2, -(24 + logoH / 2)},
                     {l.windowW - titleX - 130, 60}, ParentsUI::Copy("parents", "area_title"),
                     {.fontSize = l.portrait ? 28 : 32,
                      .alignment = TextAnchor::MiddleLeft,
                      .fontStyle = engine::FontStyle::Bold,
                      .color = ParentsArt::TEXT_SOFT});
    engine::Button* home = ParentsUI::PictureButton("ParentsHomeButton", window, ParentsArt::Close(152),
                                                    {1, 1}, {-66, -66}, {76, 76});
    home->onClick.Add(screen, &ParentsScreen::OnHomeClick);

    // Tabs.
    Tab about = BuildTab("tabAbout", window, l, 0, "about", ParentsUI::Copy("parents", "tab_about"), screen,
                         &ParentsScreen::OnAboutClick);
    Tab settings =
        BuildTab("tabSettings", window, l, 1, "settings", ParentsUI::Copy("parents", "tab_settings"), screen,
                 &ParentsScreen::OnSettingsClick);
    Tab glimmerkin = BuildTab("tabGlimmerkin", window, l, 2, "glimmerkin", "Glimmerkin", screen,
                              &ParentsScreen::OnGlimmerkinClick);
    Tab tallywick = BuildTab("tabTallywick", window, l, 3, "tallywick", "Tallywick", screen,
                             &ParentsScreen::OnTallywickClick);
    Tab zorbly =
        BuildTab("tabZorbly", window, l, 4, "zorbly", "Zorbly", screen, &ParentsScreen::OnZorblyClick);
    screen->tabAbout = about.button;
    screen->tabSettings = settings.button;
    screen->tabGlimmerkin = glimmerkin.button;
    screen->tabTallywick = tallywick.button;
    screen->tabZorbly = zorbly.button;
    screen->tabAboutOn = about.on;
    screen->tabSettingsOn = settings.on;
    screen->tabGlimmerkinOn = glimmerkin.on;
    screen->tabTallywickOn = tallywick.on;
    screen->tabZorblyOn = zorbly.on;

    // Panels.
    RateMe* rateMe = engine::GameObject::FindObjectOfType<RateMe>(true);
    RectTransform* panelAbout = PanelRect("PanelAbout", window, l);
    BuildAbout(panelAbout, l);
    RectTransform* panelSettings = PanelRect("PanelSettings", window, l);
    BuildSettings(panelSettings, l, rateMe);
    RectTransform* panelGlimmerkin = PanelRect("PanelGlimmerkin", window, l);
    BuildGlimmerkin(panelGlimmerkin, l);
    RectTransform* panelTallywick = PanelRect("PanelTallywick", window, l);
    BuildTallywick(panelTallywick, l);
    RectTransform* panelZorbly = PanelRect("PanelZorbly", window, l);
    BuildZorbly(panelZorbly, l);
    screen->panelAbout = panelAbout;
    screen->panelSettings = panelSettings;
    screen->panelGlimmerkin = panelGlimmerkin;
    screen->panelTallywick = panelTallywick;
    screen->panelZorbly = panelZorbly;
    return screen;
}

// The art provider comes first because Build loads its textures by path. The template itself is
// only registered here: Build runs when the template is instantiated, and the lambda returns the
// root object that carries ParentsScreen.
void ParentsScreenTemplate::Register() {
    ParentsArt::Register();
    engine::Resources::RegisterTemplate(
        PATH, [](engine::Transform* parent) { return Build(parent)->gameObject(); });
}
