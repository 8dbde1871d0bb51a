/*
 * Draws the trailer feature's pictures in code instead of loading image files. A drawing function
 * paints one canvas and hands back a texture, and Pictures pairs these functions with their
 * resource paths. Register and AllPaths both walk that one list, so what is registered and what is
 * preloaded cannot drift apart. DrawClipPicture stands apart: it paints a single video picture for
 * a given time into the caller's buffer and keeps nothing between calls.
 */
#include "content/trailers/TrailerArt.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "art/Buttons.h"
#include "art/Canvas.h"
#include "art/Font.h"
#include "art/Letters.h"
#include "art/Palette.h"
#include "engine/Mathf.h"
#include "engine/Resources.h"

namespace {

using art::Palette::BUTTON_BLUE;
using art::Palette::BUTTON_GREEN;
using art::Palette::BUTTON_ORANGE;
using art::Palette::BUTTON_PINK;
using art::Palette::BUTTON_PURPLE;
using art::Palette::BUTTON_YELLOW;

// Shared by the card, the store button and the button ring, whose canvases are padded around the
// shape to give the shadow room.
const art::Shadow SOFT{
    .offsetX = 0, .offsetY = 6, .blur = 14, .spread = 0, .color = {0.1f, 0.15f, 0.3f, 0.35f}};

engine::TexturePtr Card() {
    // The canvas is 988 × 688 for a 940 × 640 card. The margin also holds the outer half of the
    // 8-wide outline, so layouts measured from the picture's edge start 24 outside the card.
    const int pad = 24;
    art::Canvas c(TrailerArt::CARD_WIDTH + 2 * pad, TrailerArt::CARD_HEIGHT + 2 * pad);
    c.DrawWithShadow(SOFT, [&](art::Canvas& k) {
        k.NewPath();
        k.AppendRoundedRect(pad, pad, TrailerArt::CARD_WIDTH, TrailerArt::CARD_HEIGHT, 44);
        k.Fill(art::Gradient::Linear({0, 0}, {0, static_cast<float>(TrailerArt::CARD_HEIGHT)},
                                     engine::Color::Hex(0xFFFDF5), engine::Color::Hex(0xFFF1D6)));
        k.Stroke(engine::Color::Hex(0xF2C58A), {.width = 8});
        // Starts an empty path, so the card's outline is not picked up by whatever is drawn next.
        k.NewPath();
    });
    return c.ToTexture("trailer card");
}

engine::TexturePtr Frame() {
    art::Canvas c(TrailerArt::FRAME_WIDTH, TrailerArt::FRAME_HEIGHT);
    c.NewPath();
    // Without a shadow it needs no padding and fills its canvas. Around the 800 × 450 video it
    // leaves a border of 12 at the sides and 15 above and below, so the video and frame sizes have
    // to change together.
    c.AppendRoundedRect(0, 0, TrailerArt::FRAME_WIDTH, TrailerArt::FRAME_HEIGHT, 22);
    c.Fill(engine::Color::Hex(0x2B2D42));
    c.NewPath();
    return c.ToTexture("trailer frame");
}

engine::TexturePtr Close() {
    art::ButtonStyle style;
    style.icon = art::Icon::Close;
    style.color = BUTTON_PINK;
    style.diameter = 96;
    return art::ButtonTexture(style);
}

engine::TexturePtr Store() {
    const int pad = 12, w = TrailerArt::STORE_WIDTH, h = TrailerArt::STORE_HEIGHT;
    art::Canvas c(w + 2 * pad, h + 2 * pad);
    c.DrawWithShadow(SOFT, [&](art::Canvas& k) {
        k.NewPath();
        // A corner radius of half the height, 48 here, turns both ends into half circles. The
        // words are drawn after the shadowed block, so they cast no shadow of their own.
        k.AppendRoundedRect(pad, pad, w, h, h / 2.0f);
        k.Fill(art::Gradient::Linear({0, 0}, {0, static_cast<float>(h)},
                                     art::Palette::Lighten(BUTTON_GREEN, 0.15f), BUTTON_GREEN));
        k.Stroke(art::Palette::Darken(BUTTON_GREEN, 0.25f), {.width = 5});
        k.NewPath();
    });
    // For grown-ups: words, behind the gate.
    c.DrawTextCentered("Get the app", art::Font::Letters(40), pad + w / 2.0f, pad + h / 2.0f,
                       engine::Color::white());
    return c.ToTexture("trailer store button");
}

engine::TexturePtr ButtonRing() {
    // The canvas is 178 wide. The badge is centred at 14 + 150 - 20 = 144 with a radius of 26, so
    // it ends at 170 and is not cut off; a larger badge needs more padding.
    const int pad = 14, s = TrailerArt::RING_SIDE;
    art::Canvas c(s + 2 * pad, s + 2 * pad);
    c.DrawWithShadow(SOFT, [&](art::Canvas& k) {
        k.NewPath();
        k.AppendRoundedRect(pad, pad, s, s, 34);
        // The white middle is what shows until the downloaded icon is laid over it.
        k.Fill(engine::Color::white());
        k.Stroke(BUTTON_ORANGE, {.width = 10});
        k.NewPath();
    });
    // A play badge in the corner: this one shows a film.
    art::DrawButton(c, pad + s - 20.0f, pad + s - 20.0f,
                    {.icon = art::Icon::Play, .diameter = 52, .color = BUTTON_ORANGE, .shadow = false});
    return c.ToTexture("trailer button ring");
}

engine::TexturePtr ContentIcon() {
    const int s = TrailerArt::ICON_SIDE;
    art::Canvas c(s, s);
    c.NewPath();
    c.AppendRoundedRect(0, 0, s, s, 56);
    c.Fill(art::Gradient::Linear({0, 0}, {0, static_cast<float>(s)}, art::Palette::SKY_TOP,
                                 art::Palette::SKY_BOTTOM));
    c.NewPath();
    // Three number friends: the sibling series counts.
    const engine::Color colours[] = {BUTTON_PINK, BUTTON_PURPLE, BUTTON_GREEN};
    const char* digits[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        engine::TexturePtr digit = art::LetterTexture({.text = digits[i], .size = 120, .fill = colours[i]});
        // The digits start at x = 20, 94 and 168, and the middle one hangs 30 lower than its
        // neighbours.
        const float x = 20.0f + i * 74.0f, y = 60.0f + (i % 2) * 30.0f;
        c.DrawTexture(*digit, x, y, 1);
    }
    return c.ToTexture("trailer content icon");
}

// Holds functions, not textures, so making the list draws nothing. A new picture needs one entry
// here to be both registered and listed.
std::vector<std::pair<std::string, std::function<engine::TexturePtr()>>> Pictures() {
    return {
        {TrailerArt::CARD, Card},
        {TrailerArt::FRAME, Frame},
        {TrailerArt::CLOSE, Close},
        {TrailerArt::STORE, Store},
        {TrailerArt::BUTTON_RING, ButtonRing},
        {TrailerArt::CONTENT_ICON, ContentIcon},
    };
}

}  // namespace

void TrailerArt::Register() {
    // The list is a temporary that ends with the loop, so the lambdas copy the path and the
    // drawing function. The first draws when the texture is asked for; the second reports the
    // single path this provider serves.
    for (auto& [path, draw] : Pictures())
        engine::Resources::RegisterTextureProvider(
            path, [draw](const std::string&) { return draw(); },
            [path] { return std::vector<std::string>{path}; });
}

// Same order as Pictures, and it can be called without registering anything.
std::vector<std::string> TrailerArt::AllPaths() {
    std::vector<std::string> paths;
    for (const auto& entry : Pictures()) paths.push_back(entry.first);
    return paths;
}

// Sizes and places are fractions of width and height, so the scene keeps its layout at any size.
// The buffer must hold width × height × 4 bytes.
void TrailerArt::DrawClipPicture(double seconds, int width, int height, uint8_t* rgba) {
    art::Canvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    c.FillAll(art::Gradient::Linear({0, 0}, {0, h}, art::Palette::SKY_TOP, art::Palette::SKY_BOTTOM));
    // A meadow along the bottom.
    c.NewPath();
    // The centre lies below the bottom edge, so only the ellipse's upper part shows, as a gentle
    // hill.
    c.AppendEllipse(w * 0.5f, h * 1.05f, w * 0.8f, h * 0.28f);
    c.Fill(art::Palette::HILL_FRONT);
    c.NewPath();
    // Three number friends hop in turn to a beat of 0.5 s.
    const engine::Color colours[] = {BUTTON_PINK, BUTTON_PURPLE, BUTTON_GREEN};
    for (int i = 0; i < 3; ++i) {
        // Doubling the seconds gives one hop every 0.5 s, and 0.33 sets each friend a third of a
        // hop ahead of the one before. For the second friend at 0.75 s the phase is 1.83 - 1 =
        // 0.83.
        const double phase = std::fmod(seconds * 2 + i * 0.33, 1.0);
        // Half a sine wave is zero at both ends, so a friend never sinks below its resting height
        // and does not jump when the phase wraps. A phase of 0.83 in a picture 270 high lifts it
        // by about 25 pixels.
        const float hop = static_cast<float>(std::sin(phase * engine::Mathf::PI)) * h * 0.18f;
        const float cx = w * (0.3f + 0.2f * i), cy = h * 0.62f - hop, r = h * 0.13f;
        c.FillCircle(cx, cy, r, colours[i]);
        c.FillCircle(cx - r * 0.35f, cy - r * 0.2f, r * 0.2f, engine::Color::white());
        c.FillCircle(cx + r * 0.35f, cy - r * 0.2f, r * 0.2f, engine::Color::white());
        // The pupils sit slightly to the right of and below the whites' centres, so the friends
        // glance that way.
        c.FillCircle(cx - r * 0.32f, cy - r * 0.15f, r * 0.09f, engine::Color::Hex(0x2B2D42));
        c.FillCircle(cx + r * 0.38f, cy - r * 0.15f, r * 0.09f, engine::Color::Hex(0x2B2D42));
        c.DrawTextCentered(std::to_string(i + 1), art::Font::Letters(r * 0.9f), cx, cy + r * 0.45f,
                           engine::Color::white());
    }
    // The title grows in over the first second.
    const float grow = static_cast<float>(std::min(1.0, seconds));
    c.DrawTextCentered("Tallywick", art::Font::Letters(h * 0.16f * (0.6f + 0.4f * grow)), w * 0.5f, h * 0.2f,
                       BUTTON_ORANGE);
    engine::TexturePtr picture = c.ToTexture("clip");
    // Copies the smaller of the two sizes, so it neither reads past the texture nor writes past
    // the buffer size the caller promised.
    std::memcpy(rgba, picture->data(),
                std::min(picture->byteSize(), static_cast<size_t>(width) * height * 4));
}
