/*
 * Turns the argument list into a CommandLine, or into a single error message and no options. Parse
 * walks the arguments once from left to right, checking each value as it is read, and then tests
 * which options may stand together. Values that pass are stored in typed fields, so App can use
 * them without checking their form again. The helpers above Parse read sizes and shorten quoted
 * input for messages.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// An argument quoted in a message: enough to recognise it, never a whole pasted file.
std::string Shown(const std::string& text) {
    constexpr size_t MAX = 40;
    // Text of 40 characters is quoted whole; from 41 on, the first 40 are kept and followed by
    // "...".
    return "'" + (text.size() <= MAX ? text : text.substr(0, MAX) + "...") + "'";
}

// Accepts exactly WIDTHxHEIGHT in decimal digits with a lower-case x. On failure out is left as it
// was.
bool ParseSize(const std::string& text, ScreenSize& out) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    // Both reads must use up their whole part. For "1280x800" the first ends at the x and the
    // second at the end of the text. "x800" has no digits to read, "1280x800px" stops early, and a
    // number too big for int sets ec; all are refused.
    auto r1 = std::from_chars(text.data(), text.data() + x, w);
    auto r2 = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (r1.ec != std::errc() || r1.ptr != text.data() + x || r2.ec != std::errc() ||
        r2.ptr != text.data() + text.size())
        return false;
    // Each side can be in range while the area is not: 8192x8192 is 67,108,864 pixels, over the
    // limit of 33,177,600, whereas 8192x4050 meets it exactly. The product is widened to long long
    // before it is compared.
    if (w < ScreenSize::MIN_SIDE || h < ScreenSize::MIN_SIDE || w > ScreenSize::MAX_SIDE ||
        h > ScreenSize::MAX_SIDE || static_cast<long long>(w) * h > ScreenSize::MAX_PIXELS)
        return false;
    out = {w, h};
    return true;
}

}  // namespace

// Stops at the first bad argument and sets error. An option given twice keeps its last value.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then passes it. The option name in a
        // stays valid because it was bound before i moved. The next argument is taken whatever it
        // looks like: in "--seed --mute" the value is "--mute", which then fails as a number.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still produces an
            // error instead of help.
            c.help = true;
        } else if (a == "--version") {
            c.version = true;
        } else if (a == "--headless") {
            c.headless = true;
        } else if (a == "--fullscreen") {
            c.fullscreen = true;
        } else if (a == "--mute") {
            c.mute = true;
        } else if (a == "--fps") {
            c.fps = true;
        } else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            c.dataDir = *v;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            unsigned long long s = 0;
            auto r = std::from_chars(v->data(), v->data() + v->size(), s);
            // Told apart from bad text to give a clearer message: 18446744073709551616 is one too
            // many and lands here. "-1" and "12abc" go to the next test, as from_chars takes no
            // minus sign for an unsigned type and the second leaves letters unread.
            if (r.ec == std::errc::result_out_of_range) {
                error = "--seed is at most " + std::to_string(ULLONG_MAX) + ", not " + Shown(*v);
                return std::nullopt;
            }
            if (r.ec != std::errc() || r.ptr != v->data() + v->size()) {
                error = "--seed needs a whole number from 0 to " + std::to_string(ULLONG_MAX) + ", not " +
                        Shown(*v);
                return std::nullopt;
            }
            c.seed = s;
        } else if (a == "--script" || a == "--trace" || a == "--screenshot") {
            auto v = value("a file");
            if (!v) return std::nullopt;
            (a == "--script" ? c.script : a == "--trace" ? c.trace : c.screenshot) = *v;
        } else if (a == "--after") {
            auto v = value("seconds");
            if (!v) return std::nullopt;
            double seconds = 0;
            auto r = std::from_chars(v->data(), v->data() + v->size(), seconds);
            // from_chars also reads "inf" and "nan". NaN would slip through both range
            // comparisons, since they are false for it, hence the isfinite test. Both 0 and 86400
            // are allowed.
            if (r.ec != std::errc() || r.ptr != v->data() + v->size() || !std::isfinite(seconds) ||
                seconds < 0 || seconds > MAX_AFTER_SECONDS) {
                error = "--after needs seconds from 0 to " +
                        std::to_string(static_cast<int>(MAX_AFTER_SECONDS)) + " (24 hours), not " + Shown(*v);
                return std::nullopt;
            }
            c.screenshotAfter = seconds;
        } else if (a == "--screen" || a == "--window") {
            auto v = value("a size such as 1280x800");
            if (!v) return std::nullopt;
            ScreenSize s;
            if (!ParseSize(*v, s)) {
                error = a + " needs a size such as 1280x800, each side " +
                        std::to_string(ScreenSize::MIN_SIDE) + " to " + std::to_string(ScreenSize::MAX_SIDE) +
                        " pixels and at most " + std::to_string(ScreenSize::MAX_PIXELS / 1000000) +
                        " million pixels, not " + Shown(*v);
                return std::nullopt;
            }
            // screen always has a size, while window stays unset unless asked for, which lets
            // RunWindowed keep the platform's default.
            if (a == "--screen")
                c.screen = s;
            else
                c.window = s;
        } else if (a == "--renderer") {
            auto v = value("software or accelerated");
            if (!v) return std::nullopt;
            if (*v != "software" && *v != "accelerated" && *v != "auto") {
                error = "--renderer is software, accelerated or auto, not " + Shown(*v);
                return std::nullopt;
            }
            c.renderer = *v;
        } else if (a == "--render-cue") {
            // Two arguments must follow, so with i at 0 the list needs at least three entries.
            // Name and file are set together, and App::Run relies on that when it tests only the
            // name.
            if (i + 2 >= args.size()) {
                error = "--render-cue needs a cue name and a .wav file";
                return std::nullopt;
            }
            c.renderCueName = args[++i];
            c.renderCueFile = args[++i];
        } else if (a == "--render-picture") {
            if (i + 2 >= args.size()) {
                error = "--render-picture needs a picture's resource path and a .png file";
                return std::nullopt;
            }
            // Set as a pair, like the cue options, because RenderPicture dereferences the file
            // without a test.
            c.renderPicturePath = args[++i];
            c.renderPictureFile = args[++i];
        } else if (a == "--record") {
            auto v = value("a .webm file");
            if (!v) return std::nullopt;
            c.record = *v;
        } else if (a == "--content-server") {
            auto v = value("an http or https address");
            if (!v) return std::nullopt;
            if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
                error = "--content-server needs an http:// or https:// address, not '" + *v + "'";
                return std::nullopt;
            }
            c.contentServer = *v;
        } else if (a == "--network") {
            auto v = value("lan, mobile or none");
            if (!v) return std::nullopt;
            if (*v != "lan" && *v != "mobile" && *v != "none") {
                error = "--network is lan, mobile or none, not '" + *v + "'";
                return std::nullopt;
            }
            c.network = *v;
        } else {
            error = "unknown option " + Shown(a);
            return std::nullopt;
        }
    }
    // The combinations are tested after the loop, so the order of options on the line does not
    // matter. A lone --trace is told about --script first, and about --headless only once a script
    // is given.
    if (c.trace && !c.script) {
        error = "--trace needs --script";
        return std::nullopt;
    }
    if (c.record && !c.script) {
        error = "--record needs --script";
        return std::nullopt;
    }
    if (c.script && !c.headless) {
        error = "--script needs --headless (a script plays on virtual time, without a window)";
        return std::nullopt;
    }
    // Without this, App::Run would take the screenshot and never play the script, since it tests
    // screenshot before headless.
    if (c.script && c.screenshot) {
        error = "--script and --screenshot do not go together: a script takes its own screenshots";
        return std::nullopt;
    }
    return c;
}

// Written by hand beside Parse: a new option or a changed default has to be entered here as well.
// The text ends with its own newline.
std::string CommandLine::Usage() {
    return "Usage: zorbly [options]\n"
           "  --data-dir DIR            keep progress and settings in DIR\n"
           "  --seed N                  seed the game's random source\n"
           "  --window WxH              window size (default 1280x800)\n"
           "  --fullscreen              start full screen\n"
           "  --renderer KIND           software, accelerated or auto (default)\n"
           "  --mute                    no sound device (cues still keep their timing)\n"
           "  --fps                     show the frame rate in the top-left corner\n"
           "  --headless                run without a window, on virtual time\n"
           "  --script FILE             with --headless: play a script of taps and waits\n"
           "  --trace FILE              with --script: write what happened as JSON lines\n"
           "  --screen WxH              headless screen size (default 1280x800)\n"
           "  --screenshot FILE.png     run headless, then write the frame as PNG\n"
           "  --after SECONDS           when to take the screenshot (default 2)\n"
           "  --render-cue NAME FILE    write one sound cue to a WAV file\n"
           "  --render-picture PATH F   write one picture resource to a PNG file\n"
           "  --record FILE.webm        with --script: record the run as a WebM video\n"
           "  --content-server URL      the trailer content server (http or https)\n"
           "  --network lan|mobile|none how the network is reached (default: the system's;\n"
           "                            none in headless runs)\n"
           "  --version, --help\n";
}
