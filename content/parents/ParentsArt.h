#pragma once
// ParentsArt: the pictures of the grown-ups' area, served by resource path below PREFIX and drawn
// on demand at the size the path names (so corners stay round whatever the layout asks for):
//
//   Card/WxH            a white card with a soft grey edge
//   Key/WxH             a keypad key: pale slate with a darker lower edge
//   Box/WxH             an entry box's rim alone, white to take the code gate's tint, clear inside
//   Field/WxH           the sum gate's answer field: deep slate, for white digits
//   Tab/WxH/on|off      a tab: white, or pale blue with a blue rim when selected
//   Button/WxH/RRGGBB   a rounded button of that colour
//   Switch/WxH/on|off   a switch's track: grey (off) or green (on)
//   Knob/S              a switch's white knob with a soft shadow
//   Radio/S/on|off      a round choice mark: an empty ring, or a ring with a blue dot
//   Close/S             a round grey button with a white cross
//   Icon/NAME/S         a tab icon in the area's blue: about, settings, glimmerkin, tallywick, zorbly
//   Dim                 a plain dark swatch for the dimming blockers (faded by their alpha)
//   DimSoft             the same, half see-through, for blockers that fade to full alpha
//
// Sizes are reference pixels; pictures are cached by Resources per engine.
#include <string>

#include "engine/Color.h"

class ParentsArt {
public:
    static inline const std::string PREFIX = "Textures/Parents/";

    // The area's colours: calm and grown-up, with one blue accent.
    static constexpr engine::Color TEXT = engine::Color::Hex(0x3A3F47);
    static constexpr engine::Color TEXT_SOFT = engine::Color::Hex(0x6B7380);
    static constexpr engine::Color ACCENT = engine::Color::Hex(0x2F7FB5);
    static constexpr engine::Color DANGER = engine::Color::Hex(0xD4574E);
    static constexpr engine::Color CALM = engine::Color::Hex(0x5AA66A);
    static constexpr engine::Color NEUTRAL = engine::Color::Hex(0x8A94A3);

    static std::string Card(int w, int h);
    static std::string Key(int w, int h);
    static std::string Box(int w, int h);
    static std::string Field(int w, int h);
    static std::string Tab(int w, int h, bool on);
    static std::string Button(int w, int h, engine::Color color);
    static std::string Switch(int w, int h, bool on);
    static std::string Radio(int side, bool on);
    static std::string Close(int side);
    static std::string Icon(const std::string& name, int side);
    static std::string Knob(int side);
    static std::string Dim();
    static std::string DimSoft();

    /// Registers the provider (idempotent).
    static void Register();
};
