#pragma once
// ParentsScreenTemplate: "Prefabs/ParentsScreen", the grown-ups' area — a white window over a
// dimmed game with the letter app's logo, tabs with icons and words, and five panels — laid out
// for the screen it opens on: tabs in a column beside the panels on a landscape screen, in a row
// above them on a portrait one (800 × 1280 and narrower phones).
//
// Objects scripts tap: the tabs tabAbout, tabSettings, tabGlimmerkin, tabTallywick (tabZorbly is
// hidden); ParentsHomeButton (close); in Settings toggleLetterSounds, toggleLetterNameSounds,
// sliderAutoplay, sliderPlayPaintSounds, btnDeleteAll and the pop-up's DeleteYes / DeleteNo; in
// About MuteButton (and MuteHelpClose); in Glimmerkin MoreInfoButton; in Tallywick
// TallywickInfoButton; in the letter app's panel btnDownload; on a sum gate Key0 … Key9 and
// btnClose.
#include <string>

class ParentsScreen;

namespace engine {
class Transform;
}

class ParentsScreenTemplate {
public:
    static inline const std::string PATH = "Prefabs/ParentsScreen";
    /// The product family's web site, behind the Glimmerkin panel's link.
    static inline const std::string GLIMMERKIN_SITE = "https://www.glimmerkin.com/";
    static inline const std::string CUE_POP = "pop";

    static ParentsScreen* Build(engine::Transform* parent);
    static void Register();
};
