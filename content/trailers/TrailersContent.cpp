/*
 * Sets up the trailer feature: registers its pictures, its video clip and two pop-up templates,
 * and builds or wires the buttons that open them. A template function creates the object tree from
 * the back to the front, stores the parts in the fields of a view component and connects the taps
 * to that component's methods. The small helpers at the top are shared by both pop-ups. Register
 * has to run before BuildDownloadedTrailerButton, which loads one of the templates, and a
 * different content server has to be set before that button is built.
 */
#include "content/trailers/TrailersContent.h"

#include "content/SceneBuild.h"
#include "content/parents/ParentGateTemplates.h"
#include "content/trailers/GameTrailerClip.h"
#include "content/trailers/TrailerArt.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "parents/ParentGateMathsSum.h"
#include "trailers/LaunchGameTrailer.h"
#include "trailers/TrailerButton.h"
#include "trailers/VideoTrailer.h"
#include "trailers/marrowind/LaunchTrailer.h"
#include "trailers/marrowind/UIVideoPlayer.h"
#include "trailers/marrowind/VideoTrailer.h"
#include "ui/BtnScale.h"
#include "ui/ButtonClickSound.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;

/// Both pop-ups open over everything, the parents pop-up's canvas included.
constexpr int POPUP_SORTING = 20;
const engine::Color DIM{0.08f, 0.1f, 0.2f, 0.72f};
/// The pop-ups' own press cue.
const std::string CUE_POP = "pop";

// One string for the whole program, filled with the default on first use. It is returned by
// reference, so the setter writes to the same string the getter reads.
std::string& ContentServerValue() {
    static std::string server = TrailersContent::DEFAULT_CONTENT_SERVER;
    return server;
}

/// A picture with a Button on it.
engine::Button* PictureButton(const std::string& name, Transform* parent, const std::string& picture,
                              Vector2 anchor, Vector2 position) {
    engine::Image* image = SceneBuild::Picture(name, parent, picture, anchor, position);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    image->gameObject()->AddComponent<BtnScale>()->scaleDown = {0.92f, 0.92f, 1};
    return button;
}

/// An overlay canvas that always holds the whole pop-up: on a portrait or 4:3 screen the
/// reference layout shrinks to fit rather than reaching past the edges (the close button with it).
GameObject* PopupCanvas(const std::string& name) {
    GameObject* root = SceneBuild::Canvas(name, POPUP_SORTING, true);
    // Replaces the canvas's equal weighing of width and height. On an 800 × 1280 screen that would
    // give a canvas 800 wide, too narrow for the 940 card; fitting the smaller ratio, 0.625, gives
    // 1280 × 2048 and the whole card shows.
    root->GetComponent<engine::CanvasScaler>()->screenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::Expand;
    return root;
}

// Has no texture, just a flat colour. Both pop-ups create it before their other children, which
// therefore lie over it and still get their own taps.
engine::Image* Dimmer(Transform* parent) {
    engine::RectTransform* rect = SceneBuild::Stretch("ModalBlock", parent);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->color = DIM;  // takes every touch behind the pop-up
    return image;
}

engine::RawImage* VideoSurface(const std::string& name, Transform* parent, Vector2 position) {
    engine::RectTransform* rect = SceneBuild::Rect(name, parent, {0.5f, 0.5f}, position,
                                                   {TrailerArt::VIDEO_WIDTH, TrailerArt::VIDEO_HEIGHT});
    auto* raw = rect->gameObject()->AddComponent<engine::RawImage>();
    raw->color = engine::Color::white();
    // Touches pass through the video to what lies behind it, so the picture never takes a tap
    // itself.
    raw->raycastTarget = false;
    return raw;
}

// ---- The downloaded trailer's pop-up -----------------------------------------------------------

GameObject* BuildDownloadedTrailer(Transform*) {
    // The parent argument is ignored, because the pop-up is a canvas of its own with its own
    // sorting order.
    GameObject* root = PopupCanvas("DownloadedTrailer");
    auto* view = root->AddComponent<Marrowind::VideoTrailer>();
    view->modalBlock = Dimmer(root->transform());

    engine::Image* card =
        SceneBuild::Picture("Panel", root->transform(), TrailerArt::CARD, {0.5f, 0.5f}, {0, 0});
    // Taps on bare card stop here instead of falling through to the dimmer behind.
    card->raycastTarget = true;
    auto* panel = static_cast<engine::RectTransform*>(card->transform());
    view->panel = panel;
    // Frame and video share the same centre, 60 above the card's. The frame then spans -180 to 300
    // on a card that spans -320 to 320, which leaves a strip 140 high below it for the store
    // button. Move both together.
    SceneBuild::Picture("Frame", panel, TrailerArt::FRAME, {0.5f, 0.5f}, {0, 60})->raycastTarget = false;
    engine::RawImage* screen = VideoSurface("TrailerVideo", panel, {0, 60});
    // Sits on the same object as the surface it plays on and is given that surface explicitly.
    auto* player = screen->gameObject()->AddComponent<Marrowind::UIVideoPlayer>();
    player->image = screen;
    player->autoPlay = false;  // the pop-up plays it once it has popped in
    view->uiVideoPlayer = player;

    engine::Button* close = PictureButton("TrailerCloseButton", panel, TrailerArt::CLOSE, {1, 1}, {-36, -36});
    close->onClick.Add(view, &Marrowind::VideoTrailer::OnClick_Close);
    engine::Button* buy = PictureButton("TrailerStoreButton", panel, TrailerArt::STORE, {0.5f, 0}, {0, 84});
    // The view needs the button itself as well as its tap, since the delay set further down
    // belongs to this button.
    view->hiddenBuyButton = buy;
    buy->onClick.Add(view, &Marrowind::VideoTrailer::OnClick_OpenStoreLink);
    // Each store tap opens a new code gate over the pop-up.
    view->parentGatePrefab = engine::Resources::LoadTemplate(ParentGateTemplates::CODE_GATE);

    // The timings come from TrailersContent, so they are tuned there and not in the view.
    view->transitionDuration = TrailersContent::POPUP_IN_SECONDS;
    view->soundPop = CUE_POP;
    view->hiddenBuyButtonDelay = TrailersContent::HIDDEN_BUY_BUTTON_DELAY;
    return root;
}

// ---- The game trailer's pop-up -----------------------------------------------------------------

GameObject* BuildGameTrailer(Transform*) {
    // Unlike the other pop-up, card and frame are siblings under the canvas, each with a
    // CanvasGroup, so the view can move and fade them separately. The video is a child of the
    // frame and follows it.
    GameObject* root = PopupCanvas("GameTrailer");
    auto* view = root->AddComponent<VideoTrailer>();
    view->backgroundImage = Dimmer(root->transform());

    engine::Image* card =
        SceneBuild::Picture("Card", root->transform(), TrailerArt::CARD, {0.5f, 0.5f}, {0, 0});
    card->raycastTarget = true;
    card->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* bg = static_cast<engine::RectTransform*>(card->transform());
    view->bg = bg;

    engine::Image* frameImage =
        SceneBuild::Picture("Frame", root->transform(), TrailerArt::FRAME, {0.5f, 0.5f}, {0, 60});
    frameImage->raycastTarget = false;
    frameImage->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* frame = static_cast<engine::RectTransform*>(frameImage->transform());
    view->frame = frame;
    engine::RawImage* screen = VideoSurface("VideoQuad", frame, {0, 0});
    auto* player = screen->gameObject()->AddComponent<engine::VideoPlayer>();
    player->source = engine::VideoPlayer::Source::VideoClip;
    // A resource path, not a file: it leads to GameTrailerClip::Make, so the clip must be
    // registered before this player starts.
    player->clip = GameTrailerClip::PATH;
    // The player starts by itself here, while the downloaded trailer's player waits for its
    // pop-up.
    player->playOnAwake = true;
    player->isLooping = true;
    player->targetImage = screen;
    view->videoQuad = screen->gameObject();

    engine::Button* close =
        PictureButton("GameTrailerCloseButton", bg, TrailerArt::CLOSE, {1, 1}, {-36, -36});
    close->onClick.Add(view, &VideoTrailer::ClickClose);
    engine::Button* buy = PictureButton("GameTrailerStoreButton", bg, TrailerArt::STORE, {0.5f, 0}, {0, 84});
    view->buyBtn = static_cast<engine::RectTransform*>(buy->transform());
    view->storeLinkButton = buy;
    buy->onClick.Add(view, &VideoTrailer::OnClick_OpenStoreLink);

    // The sum gate waits hidden over the card; the pop-up opens it to its full size.
    ParentGateMathsSum* sum = ParentGateTemplates::BuildSumGate(root->transform());
    // Built after the card and the frame, so the gate lies over both when it opens.
    view->parentGateMathsSum = sum;
    view->gateOpenScale = {ParentGateTemplates::SUM_OPEN_SCALE, ParentGateTemplates::SUM_OPEN_SCALE, 1};
    // The gate's close button is found by its name, and true includes inactive objects, which a
    // hidden gate's buttons are. If btnClose were renamed, this loop would match nothing and the
    // tap would no longer reach the pop-up.
    for (engine::Button* b : sum->gameObject()->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject()->name() == "btnClose") b->onClick.Add(view, &VideoTrailer::CloseParentGate);

    view->transitionDuration = TrailersContent::GAME_TRAILER_IN_SECONDS;
    view->soundPop = CUE_POP;
    view->storeButtonDelay = TrailersContent::STORE_BUTTON_DELAY;
    return root;
}

// Both templates use this as their preparation step. Asking for a path runs its drawing function,
// so the drawing can be done before a pop-up is built.
void PrepareTrailerPictures() {
    for (const std::string& path : TrailerArt::AllPaths()) engine::Resources::LoadTexture(path);
}

}  // namespace

void TrailersContent::SetContentServer(std::string url) {
    ContentServerValue() = std::move(url);
}

const std::string& TrailersContent::ContentServer() {
    return ContentServerValue();
}

// The pictures and the clip are registered along with the templates, because the build functions
// refer to them by path. The caller chooses the game trailer's path; the downloaded trailer's is
// fixed.
void TrailersContent::Register(const std::string& gameTrailerTemplate) {
    TrailerArt::Register();
    GameTrailerClip::Register();
    engine::Resources::RegisterTemplate(DOWNLOADED_TRAILER_TEMPLATE, BuildDownloadedTrailer,
                                        PrepareTrailerPictures);
    engine::Resources::RegisterTemplate(gameTrailerTemplate, BuildGameTrailer, PrepareTrailerPictures);
}

TrailerButton* TrailersContent::BuildDownloadedTrailerButton(engine::RectTransform* title,
                                                             const std::string& soundPop) {
    const float side = TrailerArt::RING_SIDE;
    // Anchored to the title's top right corner. With a side of 150 the centre is at -115, -115,
    // which leaves 40 between the button and the title's edges.
    engine::RectTransform* rect = SceneBuild::Rect("DownloadedTrailerButton", title, {1, 1},
                                                   {-side / 2 - 40, -side / 2 - 40}, {side, side});
    GameObject* go = rect->gameObject();
    go->AddComponent<engine::CanvasGroup>();
    // The script goes on the outer object and the picture to tap on a child, so the child can be
    // switched off while the script keeps running.
    auto* trailer = go->AddComponent<TrailerButton>();

    engine::Button* button =
        PictureButton("TrailerButtonRing", rect, TrailerArt::BUTTON_RING, {0.5f, 0.5f}, {0, 0});
    button->onClick.Add(trailer, &TrailerButton::UE_OnClick);
    button->gameObject()->AddComponent<ButtonClickSound>()->soundPop = soundPop;
    // The icon is 110 wide on a ring of 150, which leaves 20 of the ring showing on each side. It
    // gets no texture here, and it lets touches through so that taps reach the ring button.
    engine::RectTransform* iconRect =
        SceneBuild::Rect("TrailerIcon", button->transform(), {0.5f, 0.5f}, {0, 0}, {side - 40, side - 40});
    auto* icon = iconRect->gameObject()->AddComponent<engine::RawImage>();
    icon->raycastTarget = false;

    // Read once, at this moment, so a later SetContentServer call does not change the address
    // given to this button.
    trailer->CDN = ContentServer();
    trailer->dataFilePath = DATA_FILE;
    trailer->dataFileUKPath = DATA_FILE_UK;
    trailer->useAlternativeDataFile = USE_ALTERNATIVE_DATA_FILE;
    trailer->button = button->gameObject();
    trailer->icon = icon;
    trailer->autoPlay = true;
    trailer->initialWait = INITIAL_WAIT;

    // No field links this to the TrailerButton; the shared game object is the only tie made here,
    // so the two components have to stay together.
    auto* launch = go->AddComponent<Marrowind::LaunchTrailer>();
    launch->trailerPrefab = engine::Resources::LoadTemplate(DOWNLOADED_TRAILER_TEMPLATE);
    return trailer;
}

// Adds to a button that already exists and keeps its other listeners. Call it once per button: a
// second call adds another component and listener, and one tap would then call Click twice.
void TrailersContent::WireGameTrailerButton(engine::Button* film, const std::string& soundPop) {
    auto* launch = film->gameObject()->AddComponent<LaunchGameTrailer>();
    launch->soundPop = soundPop;
    film->onClick.Add(launch, &LaunchGameTrailer::Click);
}
