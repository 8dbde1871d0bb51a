#pragma once
// UrlOpener: opening an address with the system (the device's browser or store app).
//
//   if (!engine::UrlOpener::OpenURL(address)) { /* refused or nothing installed; already logged */ }
//   std::optional<std::string> decoded = engine::UrlOpener::PercentDecode(stored);
//
// Contract (stable; every scene uses it the same way):
// - OpenURL(url) checks the address first (Check below). A refused address is logged as a
//   warning that names the address and why ("[UrlOpener] Not opening ...: scheme "file" is not
//   http or https"), nothing is opened, and false is returned.
// - An accepted address is handed to the backend installed in the current engine. Handing over
//   returns at once: a backend never waits for the opened program, so the frame loop never
//   blocks. OpenURL returns true when the backend took the address.
// - Without a backend (tests, tools) nothing is opened: a warning says so and false is returned.
// - Observers (AddObserver) hear every accepted address, before the backend gets it; a scripted
//   run's trace is one.
// - Main thread only.
//
// What counts as an address here: "http://" or "https://" (scheme in any case), then a host of
// letters, digits, '.', '-' and '_' (optionally user info before '@' and a port after ':'), then
// an optional path, query or fragment; at most MAX_LENGTH bytes; no control character anywhere
// (so no newline can split it) and no blank in the host. Blanks, quotes and other printable
// characters in the path are allowed: the address reaches the opener as one argument, never
// through a shell.
//
// Percent-decoding is not done by OpenURL: callers whose stored addresses are percent-encoded
// decode them with PercentDecode first, and OpenURL checks the decoded text.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    /// Longest address accepted, in bytes.
    static constexpr size_t MAX_LENGTH = 4096;

    virtual ~UrlOpener() = default;

    /// Backend: hand a checked address to the system. Must return at once (never wait for the
    /// opened program). False when the system could not take it (logged by the backend).
    virtual bool Open(const std::string& url) = 0;

    // --- The front every scene uses -------------------------------------------------------
    /// Checks `url` and, when accepted, hands it to the installed backend. See the contract above.
    static bool OpenURL(std::string_view url);

    /// Why `url` is refused, or empty when it is a plausible http(s) address.
    static std::optional<std::string> Problem(std::string_view url);
    static bool IsAcceptable(std::string_view url) { return !Problem(url).has_value(); }

    /// "%XY" (two hex digits) becomes that byte; every other character stays as it is ('+' too).
    /// A '%' not followed by two hex digits makes the text invalid: nullopt.
    static std::optional<std::string> PercentDecode(std::string_view text);

    // --- Backend and observers of the current engine ----------------------------------------
    /// Makes `opener` the current engine's backend (replacing any earlier one); null removes it.
    static void Install(std::unique_ptr<UrlOpener> opener);
    static bool IsInstalled();
    /// Called with every accepted address; returns an id for RemoveObserver.
    static int AddObserver(std::function<void(const std::string& url)> observer);
    static void RemoveObserver(int id);

protected:
    UrlOpener() = default;
    UrlOpener(const UrlOpener&) = default;
    UrlOpener& operator=(const UrlOpener&) = default;
};

}  // namespace engine
