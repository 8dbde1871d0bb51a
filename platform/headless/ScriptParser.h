#pragma once
// ScriptParser: the scripted-play language, text to commands. One command per line; blank lines
// and comments (a '#' that starts a word, outside quotes, to the end of the line) are ignored.
// Words are split on blanks; a word in double quotes may hold blanks (\" and \\ inside stand for
// themselves). A quoted word is always a name, never a number.
//
//   wait SECONDS                  run the game for that long
//   tap NAME | tap X Y            press and release on an object, or at a screen pixel
//   tapeach NAME GAP              tap every matching object, waiting GAP seconds between taps
//   press NAME | release NAME     put a finger down on an object / lift it there
//   hold NAME SECONDS             press, keep the finger down, release
//   drag NAME TONAME [SECONDS]    a finger moved frame by frame from one object to another
//   drag X1 Y1 X2 Y2 ... [SECONDS]
//                                 one finger down at the first screen pixel, moved frame by
//                                 frame through every later one (at an even speed along the whole
//                                 path) and lifted at the last: one stroke of up to MAX_PATH_POINTS
//   swipe X1 Y1 X2 Y2 [SECONDS]   the same between screen pixels
//   shake SECONDS                 shake the device that long: the accelerometer reads SHAKE_G
//                                 sideways, one way and the other on alternate frames, on top
//                                 of gravity; then the device is at rest again
//   key KEY                       escape (the back key), return, space, backspace, tab,
//                                 left, right, up, down
//   screenshot FILE.png           the off-screen render of the current frame
//   quit                          end the run here
//   try COMMAND                   COMMAND, or nothing when it would be a script error (a name
//                                 that matches nothing tappable now, a release with no finger)
//
// NAME is matched against active objects' names, '*' matching any run of characters (see
// ObjectLocator). Screen pixels have their origin at the bottom-left, y up, within MAX_PIXEL of
// it. Seconds are virtual time, from 0 to MAX_SECONDS (a day). A script is at most MAX_BYTES.
// Command words are case-insensitive.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"
#include "engine/input/KeyCode.h"

namespace headless {

enum class ScriptOp {
    Wait,
    Tap,
    TapAt,
    TapEach,
    Press,
    Release,
    Hold,
    Drag,
    DragPath,
    Swipe,
    Shake,
    Key,
    Screenshot,
    Quit
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Wait;
    /// 1-based line of the script text.
    int line = 0;
    /// The command as written, without surrounding blanks or a trailing comment.
    std::string text{};
    /// Name patterns: the object acted on, and the object a drag ends on.
    std::string name{}, toName{};
    /// Screen pixels, origin bottom-left: the point of `tap X Y`; a swipe's start and end.
    engine::Vector2 from{}, to{};
    /// Screen pixels of a drag through points, in order (two at least).
    std::vector<engine::Vector2> path{};
    /// Seconds: of a wait, a hold or a shake, of a drag's or swipe's movement, between tapeach taps.
    double seconds = 0;
    engine::KeyCode key = engine::KeyCode::None;
    /// Screenshot file, as written.
    std::string file{};
    /// Written with `try`: a script error in this command skips it instead of stopping the run.
    bool optional = false;
};

struct Script {
    /// Names the script in messages: "<fileName>:<line>: ...".
    std::string fileName;
    std::vector<ScriptCommand> commands;
};

class ScriptParser {
public:
    /// Seconds a drag or swipe takes when the script gives none.
    static constexpr double DEFAULT_MOVE_SECONDS = 0.3;
    /// The longest wait, hold, gap or movement: 24 hours of virtual time.
    static constexpr double MAX_SECONDS = 24 * 60 * 60;
    /// Screen pixels are at most this far from the origin on either axis.
    static constexpr double MAX_PIXEL = 100000;
    /// g: how hard `shake` shakes (sideways, on top of gravity's 1 g).
    static constexpr float SHAKE_G = 2.5f;
    /// The most points one `drag` through pixels may go through.
    static constexpr size_t MAX_PATH_POINTS = 256;
    /// The largest script file, bytes.
    static constexpr size_t MAX_BYTES = 1u << 20;

    /// Parses a whole script. At the first bad line returns nothing and sets `error` to
    /// "<fileName>:<line>: <what is wrong>".
    static std::optional<Script> Parse(std::string_view text, std::string fileName, std::string& error);
    /// Reads and parses a file; messages name it by its file name (no folders).
    static std::optional<Script> Load(const std::filesystem::path& path, std::string& error);

    /// The command word: "tap" for both forms of tap.
    static const char* ToString(ScriptOp op);
    /// The key of a `key` word ("escape"), or KeyCode::None.
    static engine::KeyCode KeyFromName(std::string_view word);
};

}  // namespace headless
