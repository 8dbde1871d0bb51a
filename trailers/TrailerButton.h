#pragma once
// TrailerButton: a small title-screen button advertising a related app's video trailer. Its
// description and icon come from a content server at run time, and only over a local area
// network (Ethernet or Wi-Fi; never mobile data).
//
// The object starts invisible (group alpha 0) with its button not interactable, so nothing can
// be tapped before the description is loaded. Show() waits `initialWait` seconds, picks the
// description file for the user's region, downloads and parses it, downloads the icon, and only
// then pops the button in. Any failure on the way leaves it invisible for the rest of the scene,
// silently. Hide() shrinks and fades it, then deactivates the object, which also ends any
// loading still in progress. A tap raises Event_ButtonClick with the loaded record.
//
// Description file: one JSON object whose string members are matched to TrailerData's fields
// by name; missing members leave their field empty, other members are ignored. Anything else —
// not JSON, not an object, a listed member that is not a string — is a description that cannot
// be parsed. `CDN` is always replaced with the button's own.
//
// File name rule: dataFilePath for every region but the United Kingdom ("gb", any case), which
// gets dataFilePath + "-alt" with useAlternativeDataFile, else dataFileUKPath; the address is
// CDN (ending in "/") + file name + ".json".
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RawImage;
class Routine;
}  // namespace engine

class TrailerButton : public engine::Component {
public:
    /// The downloaded trailer description.
    struct TrailerData {
        /// Base address of the content server: always the button's own.
        std::string CDN;
        /// Paths relative to CDN.
        std::string VideoUrl;
        std::string IconUrl;
        /// Store addresses of the advertised app; AppUrl_Google is the one the trailer opens.
        std::string AppUrl_IOS;
        std::string AppUrl_Google;
        std::string AppUrl_Kindle;

        /// The record of a description text; nullopt when it cannot be parsed (see above).
        static std::optional<TrailerData> Parse(std::string_view json);
    };

    static inline const std::string UK_LOCAL = "gb";
    /// Sizes of the request limits: a description, and an icon (at most 1024 × 1024).
    static constexpr size_t MAX_DESCRIPTION_BYTES = 64 * 1024;
    static constexpr size_t MAX_ICON_BYTES = 2 * 1024 * 1024;
    /// Pop-in and hide animations, seconds.
    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr float HIDE_SECONDS = 0.3f;

    /// Raised on a tap, with the loaded record.
    engine::Event<const TrailerData&> Event_ButtonClick;

    // --- Scene values ----------------------------------------------------------------------
    /// Base address of the content server; made to end with "/" at creation.
    std::string CDN;
    /// Paths of the description files below CDN, without ".json".
    std::string dataFilePath;
    std::string dataFileUKPath;
    /// For the United Kingdom, dataFilePath + "-alt" instead of dataFileUKPath.
    bool useAlternativeDataFile = false;
    /// The visible button (a child) and the icon it shows.
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::RawImage> icon;
    /// Show when the scene starts.
    bool autoPlay = true;
    /// Seconds before anything is loaded.
    float initialWait = 0;

    // --- State -----------------------------------------------------------------------------
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> btn;
    /// The address of the description file actually requested.
    std::string dataPathFullUrl;
    /// The parsed record; empty until loaded.
    std::optional<TrailerData> data;
    bool closed = false;

    void Show();
    void Hide();
    void UE_OnClick();

    engine::Routine ShowRoutine();
    engine::Routine LoadAndParseData();
    engine::Routine CreateButton();
    void AnimateButtonShowing();

    /// The device's two-letter region, lower case ("" when unknown).
    static std::string GetUserLocale();
    static bool CheckInternetConnection();
    static bool CheckForWifi();
    /// The description file's name for a region (the rule above), without ".json".
    std::string DataFileFor(const std::string& region) const;

    void Awake() override;
    void Start() override;
};
