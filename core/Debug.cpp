/*
 * Turns the logging front's calls into engine log lines and passes development-view requests to
 * optional platform hooks. The header's templates convert their arguments to text, FormatTexts
 * fills the placeholders, and the Write functions choose the log level. The hooks and the console
 * flag share one state object created on first use; an empty hook makes its request do nothing.
 */
#include "core/Debug.h"

#include "engine/Log.h"

namespace {

struct DebugState {
    Debug::PlatformHooks hooks;
    bool developerConsoleVisible = false;
};

DebugState& State() {
    static DebugState state;
    return state;
}

// Reads the decimal index of a "{n}" placeholder; false when the text is not a plain index.
bool ParseIndex(std::string_view digits, size_t& index) {
    // Six digits at most keep the value at 999999 or below, so the sum below cannot overflow;
    // longer text counts as malformed.
    if (digits.empty() || digits.size() > 6) return false;
    size_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    index = value;
    return true;
}

}  // namespace

// The views may point into temporaries that live only until the caller's full expression ends, so
// the result is built as a string of its own.
std::string Debug::FormatTexts(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t next = 0;  // the argument a "{}" takes
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives the text "{0}" and takes
        // no argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inside = format.substr(i + 1, close - i - 1);
                size_t index = next;
                bool ok = inside.empty() || ParseIndex(inside, index);
                if (ok && index < args.size()) {
                    out += args.begin()[index];
                    // Counting goes on from the placeholder just filled: with arguments a, b, c,
                    // "{1}{}" gives "bc".
                    next = index + 1;
                    i = close + 1;
                    continue;
                }
            }
            // Malformed or without an argument: keep the text as written.
        }
        // Only this one character is copied and the scan resumes right after it, so "{5}" with a
        // single argument comes out unchanged, and a valid placeholder further on is still filled.
        out += c;
        ++i;
    }
    return out;
}

void Debug::WriteInfo(const std::string& text) {
    engine::Log::Info(text);
}
void Debug::WriteWarning(const std::string& text) {
    engine::Log::Warning(text);
}
void Debug::WriteError(const std::string& text) {
    engine::Log::Error(text);
}

void Debug::WriteAssertionFailure(const std::string& message) {
    engine::Log::Error(message.empty() ? std::string("Assertion failed") : "Assertion failed: " + message);
}

void Debug::LogException(const std::exception& exception, LogContext context) {
    (void)context;
    engine::Log::Error(exception.what());
}

void Debug::LogException(const std::exception_ptr& exception, LogContext context) {
    // Rethrowing a null exception pointer is undefined, so it is handled before the try block.
    if (!exception) {
        engine::Log::Error("Unknown exception");
        return;
    }
    try {
        // Rethrowing is the way to get at the captured object's type; one not derived from
        // std::exception has no what() text and gets the fixed message.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        engine::Log::Error("Unknown exception");
    }
}

void Debug::DrawLine(const engine::Vector3& start, const engine::Vector3& end, const engine::Color& color,
                     float duration, bool depthTest) {
    auto& hook = State().hooks.drawLine;
    if (hook) hook(start, end, color, duration, depthTest);
}

void Debug::DrawRay(const engine::Vector3& start, const engine::Vector3& direction,
                    const engine::Color& color, float duration, bool depthTest) {
    // A start of (1, 0, 0) with direction (0, 2, 0) draws to (1, 2, 0), so the direction's length
    // is the line's length.
    DrawLine(start, start + direction, color, duration, depthTest);
}

void Debug::Break() {
    auto& hook = State().hooks.breakIntoDebugger;
    if (hook) hook();
}

void Debug::DebugBreak() {
    Break();
}

void Debug::ClearDeveloperConsole() {
    auto& hook = State().hooks.clearDeveloperConsole;
    if (hook) hook();
}

bool Debug::developerConsoleVisible() {
    return State().developerConsoleVisible;
}

void Debug::SetDeveloperConsoleVisible(bool visible) {
    // Stored before the hook runs, so a hook that asks for the visibility sees the new value. The
    // hook is also called when the value has not changed.
    State().developerConsoleVisible = visible;
    auto& hook = State().hooks.developerConsoleVisibleChanged;
    if (hook) hook(visible);
}

bool Debug::isDebugBuild() {
#ifdef ZORBLY_DEV_BUILD
    return true;
#else
    return false;
#endif
}

void Debug::SetPlatformHooks(PlatformHooks hooks) {
    // Replaces the whole set: a member left empty switches off its earlier hook. The console flag
    // stays as it was.
    State().hooks = std::move(hooks);
}
