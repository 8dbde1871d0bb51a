/*
 * Turns the text of a script into a list of typed commands; it neither runs them nor looks up
 * object names. Load reads the file under a size limit and hands its bytes to Parse, which cuts
 * them into lines. SplitWords breaks a line into words, and a LineParser made for that line checks
 * them and fills one ScriptCommand. Failure travels upwards as a message string, an empty one
 * meaning success; the first message stops the parse, so a caller gets the whole script or none of
 * it.
 */
#include "platform/headless/ScriptParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

namespace headless {

namespace {

// The quotes themselves are gone from the text, so the flag is what still tells the name "5" from
// the number 5.
struct Word {
    std::string text;
    bool quoted = false;
};

struct KeyName {
    const char* word;
    engine::KeyCode key;
};

// Words are in lower case because KeyFromName compares them exactly, while the `key` command first
// lowers what the script says.
constexpr KeyName KEY_NAMES[] = {
    {"escape", engine::KeyCode::Escape},    {"return", engine::KeyCode::Return},
    {"space", engine::KeyCode::Space},      {"backspace", engine::KeyCode::Backspace},
    {"tab", engine::KeyCode::Tab},          {"left", engine::KeyCode::LeftArrow},
    {"right", engine::KeyCode::RightArrow}, {"up", engine::KeyCode::UpArrow},
    {"down", engine::KeyCode::DownArrow},
};

bool IsBlank(char c) {
    // '\r' counts as a blank so that lines ending in CRLF parse like the others; '\n' is missing
    // because Parse has already cut the text there.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// Splits a line into words; `end` receives where the command ends (before a comment or the end
/// of the line). False with `error` set for an unterminated quote.
bool SplitWords(std::string_view line, std::vector<Word>& words, size_t& end, std::string& error) {
    size_t i = 0;
    end = line.size();
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i >= line.size()) break;
        // Looked at only where a word begins, so `tap Coin#2` keeps the name Coin#2 while `tap
        // Coin #2` taps Coin.
        if (line[i] == '#') {
            end = i;
            break;
        }
        Word w;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash is dropped only before a quote or another backslash; anywhere else
                // it stays in the name. As the last character of the line it is kept too, and the
                // quote then counts as unterminated.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                w.text.push_back(c);
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
            // Refuses `"A"B` rather than guess whether it is one word or two. A '#' right after
            // the closing quote is let through, and the next turn of the loop takes it as a
            // comment.
            if (i < line.size() && !IsBlank(line[i]) && line[i] != '#') {
                error = "a quoted name must be followed by a blank";
                return false;
            }
        } else {
            while (i < line.size() && !IsBlank(line[i])) w.text.push_back(line[i++]);
        }
        words.push_back(std::move(w));
    }
    return true;
}

/// A word quoted in a message: enough to recognise it, never a whole pasted file.
std::string Shown(std::string_view word) {
    constexpr size_t MAX = 40;
    return "'" + std::string(word.substr(0, MAX)) + (word.size() > MAX ? "..." : "") + "'";
}

/// A finite number written out in full ("0.5", "-3", "1e2"); quoted words are names.
std::optional<double> Number(const Word& w) {
    if (w.quoted || w.text.empty()) return std::nullopt;
    const char* first = w.text.data();
    const char* last = first + w.text.size();
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over.
    if (*first == '+') ++first;
    double value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // `ptr != last` refuses leftovers such as the s in "5s", and isfinite is needed because
    // from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Parses the words after the command word into `cmd`; returns an error message or "".
class LineParser {
public:
    LineParser(const std::vector<Word>& words, ScriptCommand& cmd) : words_(words), cmd_(cmd) {}

    // Picks the command by its lower-cased first word; the word list must not be empty. Each
    // branch checks the argument count n before it reads an argument, and the helpers index words_
    // unchecked on the strength of that.
    std::string Parse() {
        const std::string op = Lower(words_[0].text);
        const size_t n = words_.size() - 1;
        if (op == "wait") {
            if (n != 1) return Usage("wait SECONDS");
            cmd_.op = ScriptOp::Wait;
            return Seconds(1, cmd_.seconds);
        }
        if (op == "tap") {
            // The count alone picks the form: `tap 5` looks for an object named 5, `tap 5 7` is a
            // pixel. A name with a blank therefore needs quotes, or `tap Play Button` fails with
            // "bad number 'Play'".
            if (n == 1) {
                cmd_.op = ScriptOp::Tap;
                return Name(1, cmd_.name);
            }
            if (n != 2) return Usage("tap NAME | tap X Y");
            cmd_.op = ScriptOp::TapAt;
            return Point(1, cmd_.from);
        }
        if (op == "tapeach") {
            if (n != 2) return Usage("tapeach NAME GAP");
            cmd_.op = ScriptOp::TapEach;
            if (auto e = Name(1, cmd_.name); !e.empty()) return e;
            return Seconds(2, cmd_.seconds);
        }
        if (op == "press" || op == "release") {
            if (n != 1) return Usage(op + " NAME");
            cmd_.op = op == "press" ? ScriptOp::Press : ScriptOp::Release;
            return Name(1, cmd_.name);
        }
        if (op == "hold") {
            if (n != 2) return Usage("hold NAME SECONDS");
            cmd_.op = ScriptOp::Hold;
            if (auto e = Name(1, cmd_.name); !e.empty()) return e;
            return Seconds(2, cmd_.seconds);
        }
        // An unquoted number as first argument selects the pixel form; `drag "10" Box` still goes
        // to the form with names, since Number gives nothing for a quoted word.
        if (op == "drag" && n >= 1 && Number(words_[1])) {
            // Through screen pixels: pairs of numbers, an odd one at the end being the seconds.
            const std::string usage = "drag X1 Y1 X2 Y2 ... [SECONDS]";
            if (n < 4) return Usage(usage);
            cmd_.op = ScriptOp::DragPath;
            cmd_.seconds = ScriptParser::DEFAULT_MOVE_SECONDS;
            // Integer division leaves out an odd last word: `drag 0 0 9 0 9 9 2` has n = 7, so
            // three points starting at words 1, 3 and 5, and word 7 is the seconds.
            const size_t points = n / 2;
            if (points > ScriptParser::MAX_PATH_POINTS)
                return "a drag goes through at most " + std::to_string(ScriptParser::MAX_PATH_POINTS) +
                       " points, not " + std::to_string(points);
            for (size_t k = 0; k < points; ++k) {
                engine::Vector2 p;
                if (auto e = Point(1 + 2 * k, p); !e.empty()) return e;
                cmd_.path.push_back(p);
            }
            return n % 2 == 1 ? Seconds(n, cmd_.seconds) : "";
        }
        if (op == "drag") {
            if (n != 2 && n != 3) return Usage("drag NAME TONAME [SECONDS]");
            cmd_.op = ScriptOp::Drag;
            cmd_.seconds = ScriptParser::DEFAULT_MOVE_SECONDS;
            if (auto e = Name(1, cmd_.name); !e.empty()) return e;
            if (auto e = Name(2, cmd_.toName); !e.empty()) return e;
            return n == 3 ? Seconds(3, cmd_.seconds) : "";
        }
        if (op == "swipe") {
            if (n != 4 && n != 5) return Usage("swipe X1 Y1 X2 Y2 [SECONDS]");
            cmd_.op = ScriptOp::Swipe;
            cmd_.seconds = ScriptParser::DEFAULT_MOVE_SECONDS;
            if (auto e = Point(1, cmd_.from); !e.empty()) return e;
            if (auto e = Point(3, cmd_.to); !e.empty()) return e;
            return n == 5 ? Seconds(5, cmd_.seconds) : "";
        }
        if (op == "shake") {
            if (n != 1) return Usage("shake SECONDS");
            cmd_.op = ScriptOp::Shake;
            return Seconds(1, cmd_.seconds);
        }
        if (op == "key") {
            if (n != 1) return Usage("key KEY");
            cmd_.op = ScriptOp::Key;
            cmd_.key = ScriptParser::KeyFromName(Lower(words_[1].text));
            if (cmd_.key == engine::KeyCode::None) return "unknown key " + Shown(words_[1].text);
            return "";
        }
        if (op == "screenshot") {
            if (n != 1) return Usage("screenshot FILE.png");
            cmd_.op = ScriptOp::Screenshot;
            cmd_.file = words_[1].text;
            // Lower-cased for the test only, so SHOT.PNG passes and keeps its spelling. A file
            // called just `.png` is refused, because std::filesystem sees no extension in it.
            const std::string ext = Lower(std::filesystem::path(cmd_.file).extension().string());
            if (ext != ".png") return "a screenshot is a .png file, not " + Shown(cmd_.file);
            return "";
        }
        if (op == "quit") {
            if (n != 0) return Usage("quit");
            cmd_.op = ScriptOp::Quit;
            return "";
        }
        // A lone `try` and the second one in `try try tap A` end up here, since Parse strips a
        // single `try` and only when a word follows.
        return "unknown command " + Shown(words_[0].text);
    }

private:
    static std::string Usage(const std::string& form) { return "usage: " + form; }

    std::string Name(size_t i, std::string& out) const {
        out = words_[i].text;
        return out.empty() ? "an empty name matches nothing" : "";
    }
    std::string Seconds(size_t i, double& out) const {
        auto v = Number(words_[i]);
        if (!v) return "bad number " + Shown(words_[i].text);
        if (*v < 0) return "seconds must not be negative: " + Shown(words_[i].text);
        if (*v > ScriptParser::MAX_SECONDS)
            return "at most " + std::to_string(static_cast<int>(ScriptParser::MAX_SECONDS)) +
                   " seconds (24 hours of virtual time), not " + Shown(words_[i].text);
        out = *v;
        return "";
    }
    // Reads words i and i + 1 and writes `out` only when both are good. Negative pixels are
    // allowed, and the size of the screen plays no part here.
    std::string Point(size_t i, engine::Vector2& out) const {
        double xy[2] = {};
        for (size_t k = 0; k < 2; ++k) {
            auto v = Number(words_[i + k]);
            if (!v) return "bad number " + Shown(words_[i + k].text);
            if (std::abs(*v) > ScriptParser::MAX_PIXEL)
                return "a pixel is within " + std::to_string(static_cast<int>(ScriptParser::MAX_PIXEL)) +
                       " of the origin, not " + Shown(words_[i + k].text);
            xy[k] = *v;
        }
        out = {static_cast<float>(xy[0]), static_cast<float>(xy[1])};
        return "";
    }

    const std::vector<Word>& words_;
    ScriptCommand& cmd_;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// `error` is written only on failure. An empty text counts as one empty line and gives a script
// with no commands, which is not an error.
std::optional<Script> ScriptParser::Parse(std::string_view text, std::string fileName, std::string& error) {
    Script script;
    script.fileName = std::move(fileName);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' UTF-8 mark
    int lineNumber = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNumber;

        std::vector<Word> words;
        size_t end = 0;
        std::string problem;
        if (SplitWords(line, words, end, problem) && !words.empty()) {
            ScriptCommand cmd;
            cmd.line = lineNumber;
            // Taken before `try` is erased from the words, so the stored text still shows it: `
            // try tap A  # x` is kept as `try tap A`.
            cmd.text = std::string(Trim(line.substr(0, end)));
            if (words.size() > 1 && !words[0].quoted && Lower(words[0].text) == "try") {
                cmd.optional = true;
                words.erase(words.begin());
            }
            problem = LineParser(words, cmd).Parse();
            // Tested after parsing because op is known only then; `quit` cannot fail, so a `try`
            // before it would have no effect.
            if (cmd.optional && cmd.op == ScriptOp::Quit)
                problem = "'try' goes before a command that can fail";
            if (problem.empty()) script.commands.push_back(std::move(cmd));
        }
        if (!problem.empty()) {
            error = script.fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        if (eol == text.size()) break;
    }
    return script;
}

std::optional<Script> ScriptParser::Load(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // Asked first because some systems open a folder as a stream without complaint. With `ec` the
    // call does not throw, and a missing path simply gives false and fails at the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + path.string() + " is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path.string();
        return std::nullopt;
    }
    // Read at most one byte past the limit: a device or a huge file is refused, not swallowed.
    std::string text(MAX_BYTES + 1, '\0');
    // A file shorter than the buffer sets eofbit and failbit, which is normal here, so only bad()
    // counts as a read error and gcount() tells how much arrived.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) {
        error = "cannot read the script " + path.string();
        return std::nullopt;
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > MAX_BYTES) {
        error = "the script " + path.string() + " is larger than " + std::to_string(MAX_BYTES >> 20) + " MiB";
        return std::nullopt;
    }
    return Parse(text, path.filename().string(), error);
}

const char* ScriptParser::ToString(ScriptOp op) {
    switch (op) {
        case ScriptOp::Wait:
            return "wait";
        case ScriptOp::Tap:
            return "tap";
        case ScriptOp::TapAt:
            return "tap";
        case ScriptOp::TapEach:
            return "tapeach";
        case ScriptOp::Press:
            return "press";
        case ScriptOp::Release:
            return "release";
        case ScriptOp::Hold:
            return "hold";
        case ScriptOp::Drag:
        case ScriptOp::DragPath:
            return "drag";
        case ScriptOp::Swipe:
            return "swipe";
        case ScriptOp::Shake:
            return "shake";
        case ScriptOp::Key:
            return "key";
        case ScriptOp::Screenshot:
            return "screenshot";
        case ScriptOp::Quit:
            return "quit";
    }
    // Every ScriptOp returns above; this line serves only a value outside the enum.
    return "wait";
}

engine::KeyCode ScriptParser::KeyFromName(std::string_view word) {
    for (const KeyName& k : KEY_NAMES)
        if (word == k.word) return k.key;
    return engine::KeyCode::None;
}

}  // namespace headless
