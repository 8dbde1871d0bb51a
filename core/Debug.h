#pragma once
// The game's logging front. Every message of the game goes through here, on to engine::Log.
//
// Two kinds of operation:
//   - Information and assertions exist only in development builds (ZORBLY_DEV_BUILD). Call them
//     through the macros at the end of this file (DEBUG_LOG, DEBUG_LOG_CAT, DEBUG_LOG_INFO,
//     DEBUG_LOG_INFO_CAT, DEBUG_LOG_FORMAT, DEBUG_ASSERT): in a shipped build each macro leaves
//     its call out, its arguments are only type-checked and never evaluated, and nothing is
//     logged. The static functions behind the macros are not meant to be called directly.
//   - Warnings, errors and exceptions (LogWarning..., LogError..., LogException) are always
//     written, in every build.
//
// Text conversion (ToText): strings as they are, char as one character, bool as "true"/"false",
// integers in decimal, floating-point values in their shortest round-trip form (1.5 -> "1.5",
// 0.1f -> "0.1"), enumerations as their integer value, a null pointer as "null", and anything
// else that can be written to a std::ostream through its operator<<.
//
// Format forms (LogFormat, LogWarningFormat, LogErrorFormat, the Assert with arguments) use our
// own small formatter, Format: "{0}", "{1}", ... insert the argument at that position, "{}"
// inserts the next one in order (counting from the last placeholder), "{{" and "}}" give a
// literal brace. A placeholder whose index has no argument, or that is malformed, is kept in the
// text as written, so a bad format never loses the rest of the message.
//
// `context` names the object a message concerns (a scene object or component; may be null). It
// is accepted for the callers' sake and adds nothing to the text. Character pointers are refused
// as a context so that a format text can never be taken for one.
//
// Main thread, like the rest of the game; the engine log itself is safe from any thread.
#include <charconv>
#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Color.h"
#include "engine/Vector3.h"

/// The object a log message concerns; prints nothing.
struct LogContext {
    const void* object = nullptr;

    LogContext() = default;
    LogContext(std::nullptr_t) {}
    template <typename T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) LogContext(const T* o) : object(o) {}
};

/// The format text of a format form. Accepts anything that reads as text, but not a null
/// pointer, so that LogFormat(nullptr, "...") picks the form with a context.
struct FormatText {
    std::string_view text;

    template <typename S>
    requires(std::is_convertible_v<const S&, std::string_view> && !std::is_same_v<S, std::nullptr_t>)
        FormatText(const S& s)
        : text(s) {}
};

class Debug {
public:
    /// What the platform does with the development-view requests. Every member may be empty,
    /// which makes that request a no-op (the default: headless runs and tests draw nothing and
    /// never stop in a debugger).
    struct PlatformHooks {
        /// start and end in world units; duration in seconds (0 = one frame).
        std::function<void(engine::Vector3 start, engine::Vector3 end, engine::Color color, float duration,
                           bool depthTest)>
            drawLine;
        std::function<void()> breakIntoDebugger;
        std::function<void()> clearDeveloperConsole;
        std::function<void(bool visible)> developerConsoleVisibleChanged;
    };

    // ---- Text conversion and formatting ---------------------------------------------------

    template <typename T>
    static std::string ToText(const T& value);

    /// Joins every argument, converted with ToText, without separators.
    template <typename... Args>
    static std::string Cat(const Args&... args) {
        std::string out;
        (out.append(ToText(args)), ...);
        return out;
    }

    /// Fills the placeholders of `format` (see the header comment) with the arguments.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatTexts(format, {std::string_view(ToText(args))...});
    }

    // ---- Development builds only: use the DEBUG_* macros ----------------------------------

    template <typename T>
    static void Log(const T& message, LogContext context = {}) {
        (void)context;
        WriteInfo(ToText(message));
    }
    template <typename T>
    static void LogInfo(const T& message, LogContext context = {}) {
        (void)context;
        WriteInfo(ToText(message));
    }
    template <typename... Args>
    static void LogCat(const Args&... args) {
        WriteInfo(Cat(args...));
    }
    template <typename... Args>
    static void LogInfoCat(const Args&... args) {
        WriteInfo(Cat(args...));
    }
    template <typename... Args>
    static void LogFormat(FormatText format, const Args&... args) {
        WriteInfo(Format(format.text, args...));
    }
    template <typename... Args>
    static void LogFormat(LogContext context, std::string_view format, const Args&... args) {
        (void)context;
        WriteInfo(Format(format, args...));
    }

    /// A failed assertion is logged as an error ("Assertion failed", then ": " and the message
    /// when one is given); the game goes on.
    static void Assert(bool condition) {
        if (!condition) WriteAssertionFailure({});
    }
    template <typename T>
    static void Assert(bool condition, const T& message) {
        if (!condition) WriteAssertionFailure(ToText(message));
    }
    template <typename First, typename... Rest>
    static void Assert(bool condition, std::string_view format, const First& first, const Rest&... rest) {
        if (!condition) WriteAssertionFailure(Format(format, first, rest...));
    }

    // ---- Every build -------------------------------------------------------------------------

    template <typename T>
    static void LogWarning(const T& message, LogContext context = {}) {
        (void)context;
        WriteWarning(ToText(message));
    }
    template <typename... Args>
    static void LogWarningCat(const Args&... args) {
        WriteWarning(Cat(args...));
    }
    template <typename... Args>
    static void LogWarningFormat(FormatText format, const Args&... args) {
        WriteWarning(Format(format.text, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(LogContext context, std::string_view format, const Args&... args) {
        (void)context;
        WriteWarning(Format(format, args...));
    }

    template <typename T>
    static void LogError(const T& message, LogContext context = {}) {
        (void)context;
        WriteError(ToText(message));
    }
    template <typename... Args>
    static void LogErrorCat(const Args&... args) {
        WriteError(Cat(args...));
    }
    template <typename... Args>
    static void LogErrorFormat(FormatText format, const Args&... args) {
        WriteError(Format(format.text, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(LogContext context, std::string_view format, const Args&... args) {
        (void)context;
        WriteError(Format(format, args...));
    }

    /// Written as an error: the exception's what() text.
    static void LogException(const std::exception& exception, LogContext context = {});
    /// The same for a captured exception; a null pointer logs "Unknown exception".
    static void LogException(const std::exception_ptr& exception, LogContext context = {});

    // ---- Development view, passed to the platform hooks --------------------------------------

    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Color& color = engine::Color::white(), float duration = 0.0f,
                         bool depthTest = true);
    /// A line from `start` to start + direction.
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& direction,
                        const engine::Color& color = engine::Color::white(), float duration = 0.0f,
                        bool depthTest = true);
    static void Break();
    static void DebugBreak();
    static void ClearDeveloperConsole();
    static bool developerConsoleVisible();
    static void SetDeveloperConsoleVisible(bool visible);
    /// True in development builds (the game was compiled with ZORBLY_DEV_BUILD).
    static bool isDebugBuild();

    /// Replaces the hooks; pass {} to go back to no-ops.
    static void SetPlatformHooks(PlatformHooks hooks);

private:
    static std::string FormatTexts(std::string_view format, std::initializer_list<std::string_view> args);
    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);
    static void WriteAssertionFailure(const std::string& message);

    template <typename T>
    static std::string FloatText(T value) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
};

namespace debug_detail {
template <typename T>
concept Streamable = requires(std::ostream& os, const T& v) {
    os << v;
};
}  // namespace debug_detail

template <typename T>
std::string Debug::ToText(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return "null";
    } else if constexpr (std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        if constexpr (std::is_pointer_v<V>) {
            if (value == nullptr) return "null";
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<V>) {
        return FloatText(value);
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<std::underlying_type_t<V>>(value));
    } else {
        static_assert(debug_detail::Streamable<V>, "Debug::ToText: this type has no text form");
        std::ostringstream os;
        os << value;
        return os.str();
    }
}

// ---- The development-only entry points -------------------------------------------------------
// In a shipped build the call sits inside sizeof: it is type-checked (so the build cannot rot)
// but never evaluated, and the functions are never called.
#define DEBUG_DEV_ONLY_CALL_(call) ((void)sizeof((call, 0)))
#ifdef ZORBLY_DEV_BUILD
#define DEBUG_LOG(...) ::Debug::Log(__VA_ARGS__)
#define DEBUG_LOG_CAT(...) ::Debug::LogCat(__VA_ARGS__)
#define DEBUG_LOG_INFO(...) ::Debug::LogInfo(__VA_ARGS__)
#define DEBUG_LOG_INFO_CAT(...) ::Debug::LogInfoCat(__VA_ARGS__)
#define DEBUG_LOG_FORMAT(...) ::Debug::LogFormat(__VA_ARGS__)
#define DEBUG_ASSERT(...) ::Debug::Assert(__VA_ARGS__)
#else
#define DEBUG_LOG(...) DEBUG_DEV_ONLY_CALL_(::Debug::Log(__VA_ARGS__))
#define DEBUG_LOG_CAT(...) DEBUG_DEV_ONLY_CALL_(::Debug::LogCat(__VA_ARGS__))
#define DEBUG_LOG_INFO(...) DEBUG_DEV_ONLY_CALL_(::Debug::LogInfo(__VA_ARGS__))
#define DEBUG_LOG_INFO_CAT(...) DEBUG_DEV_ONLY_CALL_(::Debug::LogInfoCat(__VA_ARGS__))
#define DEBUG_LOG_FORMAT(...) DEBUG_DEV_ONLY_CALL_(::Debug::LogFormat(__VA_ARGS__))
#define DEBUG_ASSERT(...) DEBUG_DEV_ONLY_CALL_(::Debug::Assert(__VA_ARGS__))
#endif
