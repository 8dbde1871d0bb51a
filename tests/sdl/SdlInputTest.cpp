// SDL events into the engine's input: pointer ids, pixel positions with y up, keys, and what the
// platform is asked to do. Only SDL's event queue is used, so no display is needed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlInput.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Drives SDL events through the input adapter into the engine's static Input, and checks how
// renderer names are classified. A test queues synthetic events, Pump polls them into `input` and
// collects one action per event, and `h.RunFrames` then advances the engine so that Input shows
// the result. That order matters: the checks on Input read the state of the last frame run. SDL is
// initialised once for the whole suite, so its event queue is shared between tests, while the
// harness and the adapter are new for each one. The renderer cases at the end are plain string
// checks and use neither the queue nor the fixture.
class SdlInputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        // The queue outlives a single test, so anything left in it would show up in the next
        // test's Pump.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Window and drawable sizes are equal here, so one window unit is one pixel unless a test
        // sets other sizes.
        input.SetSizes(1280, 800, 1280, 800);
    }

    // `x` and `y` are window coordinates counted from the top-left, as SDL reports them.
    static void PushMouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    // `x` and `y` are fractions of the window from 0 to 1 with y down, unlike the mouse's window
    // coordinates.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Only the scancode is filled in, so the mapping under test has to work from the physical key
    // and not from the layout's key symbol.
    static void PushKey(Uint32 type, SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        SDL_PushEvent(&e);
    }
    /// Hands every queued event to the input; returns the actions they asked for.
    std::vector<sdl::InputAction> Pump() {
        std::vector<sdl::InputAction> actions;
        SDL_Event e;
        while (SDL_PollEvent(&e)) actions.push_back(input.HandleEvent(e));
        return actions;
    }

    // Declared before `input`, so it is built first and destroyed last.
    testing_support::Harness h;
    sdl::SdlInput input;
};

TEST_F(SdlInputTest, MouseBecomesTheMousePointerInBottomLeftPixels) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    Pump();
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse is no touch";
    // Pixel (100, 50) from the top-left is centred at (100.5, 800 - 50.5).
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.5f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 749.5f);

    PushMouseButton(SDL_MOUSEBUTTONUP, 300, 790);
    Pump();
    h.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 300.5f);
    // Row 790 is centred 790.5 below the top, which leaves 800 - 790.5 = 9.5 above the bottom.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 9.5f);
}

TEST_F(SdlInputTest, HighDpiScalesWindowCoordinatesToDrawablePixels) {
    input.SetSizes(640, 400, 1280, 800);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50);
    Pump();
    h.RunFrames(1);
    // The half-pixel centre is added before scaling by two: (100 + 0.5) * 2 = 201, and 800 - (50 +
    // 0.5) * 2 = 699 for y.
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 201);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 699);
}

TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAndOtherButtonsAreIgnored) {
    // SDL marks mouse events it synthesises from touches with this id. Taking them too would count
    // one contact as both a finger and the mouse.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, 0, SDL_BUTTON_RIGHT);
    Pump();
    h.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTest, FingersAreTheirOwnPointersWithSmallReusedIds) {
    PushFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 42, 0.75f, 1.0f);
    Pump();
    h.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    Touch first = Input::GetTouch(0), second = Input::GetTouch(1);
    EXPECT_EQ(first.fingerId, 0);
    EXPECT_EQ(first.phase, TouchPhase::Began);
    // 0.25 * 1280 = 320 across, and 800 - 0.25 * 800 = 600 up. The second finger's y of 1.0 is the
    // bottom edge, hence 0.
    EXPECT_FLOAT_EQ(first.position.x, 320);
    EXPECT_FLOAT_EQ(first.position.y, 600);
    EXPECT_EQ(second.fingerId, 1);
    EXPECT_FLOAT_EQ(second.position.y, 0);

    PushFinger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f);
    Pump();
    h.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 640);

    // The first finger lifts; a new contact gets the id it freed.
    PushFinger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
    Pump();
    // The frames let the engine report the lifted touch and move past it before the next contact
    // arrives.
    h.RunFrames(2);
    PushFinger(SDL_FINGERDOWN, 7, 0.1f, 0.1f);
    Pump();
    h.RunFrames(1);
    // Finger 42 is still down and finger 7 has joined it.
    EXPECT_EQ(input.fingerCount(), 2u);
    bool reused = false;
    // Searches the whole list, so the check doesn't depend on where the new touch is placed.
    // Requiring Began keeps the lifted touch from passing for the new one.
    for (const Touch& t : Input::touches()) reused |= t.fingerId == 0 && t.phase == TouchPhase::Began;
    EXPECT_TRUE(reused);
}

TEST_F(SdlInputTest, LosingFocusCancelsTheFingers) {
    PushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    Pump();
    h.RunFrames(1);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    // No finger-up event is queued, so the cancellation can only come from the loss of focus.
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    Pump();
    h.RunFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    // The adapter has already dropped the finger, although the engine still reports its touch as
    // canceled in this frame.
    EXPECT_EQ(input.fingerCount(), 0u);
}

TEST_F(SdlInputTest, KeysMapToEngineKeyCodes) {
    struct Case {
        SDL_Scancode code;
        KeyCode key;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},  {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow}, {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},     {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
        {SDL_SCANCODE_RETURN, KeyCode::Return},  {SDL_SCANCODE_SPACE, KeyCode::Space},
    };
    // Each key is released before the next case, because Escape and the back key share one KeyCode
    // and the second press must start from an unpressed key.
    for (const Case& c : cases) {
        PushKey(SDL_KEYDOWN, c.code);
        Pump();
        h.RunFrames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << SDL_GetScancodeName(c.code);
        PushKey(SDL_KEYUP, c.code);
        Pump();
        h.RunFrames(1);
        EXPECT_TRUE(Input::GetKeyUp(c.key)) << SDL_GetScancodeName(c.code);
    }
}

TEST_F(SdlInputTest, KeyRepeatsDoNotPressAgain) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    Pump();
    h.RunFrames(1);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true);
    Pump();
    h.RunFrames(1);
    // The key still counts as held, but the repeat must not produce a second down edge.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(SdlInputTest, WindowEventsBecomePlatformActions) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // SDL_PushEvent copies the event into the queue, so the same variable can be changed and
    // pushed again.
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F12);
    // Pump keeps one entry per event in queue order, so this also fails on a stray, missing or
    // reordered event.
    EXPECT_EQ(Pump(),
              (std::vector<sdl::InputAction>{sdl::InputAction::Quit, sdl::InputAction::Resized,
                                             sdl::InputAction::Redraw, sdl::InputAction::Screenshot}));
}

TEST(RendererChoiceTest, SoftwareRasterisersAreRecognised) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // "LLVM" appears in both the llvmpipe name and the AMD hardware name, so matching on that word
    // alone would misjudge the real card.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"GDI Generic", true},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sdl::RendererChoice::IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
        EXPECT_EQ(sdl::RendererChoice::ForAuto(c.glRenderer),
                  c.software ? sdl::RendererKind::Software : sdl::RendererKind::Accelerated);
    }
    EXPECT_EQ(sdl::RendererChoice::Parse("software"), sdl::RendererChoice::Request::Software);
    // An unknown word yields no value instead of falling back to a default choice.
    EXPECT_EQ(sdl::RendererChoice::Parse("fast"), std::nullopt);
}

}  // namespace
