// Opening an address with the system: which addresses are accepted, percent-decoding, the
// backend and observers of the engine, and the desktop opener's argument vector.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "engine/UrlOpener.h"
#include "platform/headless/HeadlessUrlOpener.h"
#include "platform/sdl/DesktopUrlOpener.h"
#include "support/Harness.h"

using engine::UrlOpener;
using testing_support::Harness;

namespace {

// Runs a table of addresses through UrlOpener::Problem, which returns nothing for an acceptable
// address and otherwise a text with the reason.
TEST(UrlOpenerTest, AcceptsOnlyPlausibleHttpAddresses) {
    struct Case {
        std::string url;
        bool accepted;
        std::string why;  // part of the refusal's reason
    };
    // The accepted rows mark how lenient the check is: a scheme in capitals, a port, a user name,
    // a bracketed IPv6 host, and spaces or quotes after the host. The same space inside the host
    // is refused, as is a host starting with a dash. The last row is 8 characters over the limit,
    // because the scheme and slashes come on top of MAX_LENGTH letters.
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=com.glimmerkin.zorbly", true, ""},
        {"http://example.org", true, ""},
        {"HTTPS://Example.org:8443/a b/\"quoted\" 'too'?q=1#top", true, ""},
        {"https://user@example.org/", true, ""},
        {"https://[::1]:8080/", true, ""},
        {"file:///etc/passwd", false, "scheme \"file\""},
        {"javascript:alert(1)", false, "scheme \"javascript\""},
        {"smb://server/share", false, "scheme \"smb\""},
        {"ftp://example.org", false, "scheme \"ftp\""},
        {"https://example.org/\nrm -rf", false, "control character"},
        {"https://example.org/\r", false, "control character"},
        {"", false, "empty"},
        {"example.org", false, "no scheme"},
        {"https:example.org", false, "//"},
        {"https://", false, "no host"},
        {"https://exa mple.org/", false, "host"},
        {"https://-oProxyCommand/", false, "host"},
        {"https://example.org:99999/", false, "port"},
        {"https://example.org:/", false, "port"},
        {"https://" + std::string(UrlOpener::MAX_LENGTH, 'a'), false, "longer"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> problem = UrlOpener::Problem(c.url);
        EXPECT_EQ(!problem.has_value(), c.accepted) << c.url << ": " << problem.value_or("accepted");
        // Checks the wording as well as the refusal, so a row cannot pass by being refused for
        // some other reason.
        if (problem) {
            EXPECT_NE(problem->find(c.why), std::string::npos) << c.url << ": " << *problem;
        }
    }
}

TEST(UrlOpenerTest, PercentDecodesBytesAndRefusesBrokenEscapes) {
    EXPECT_EQ(UrlOpener::PercentDecode("https%3A%2F%2Fexample.org%2Fa%20b"), "https://example.org/a b");
    // %41 is the letter A and %62 is b. A plus sign does not become a space, as it would in form
    // decoding.
    EXPECT_EQ(UrlOpener::PercentDecode("%41%62+c"), "Ab+c") << "'+' is left alone";
    EXPECT_EQ(UrlOpener::PercentDecode("no escapes"), "no escapes");
    // A percent sign needs two hex digits after it. No digit, one digit and non-hex letters each
    // give nullopt for the whole text, not a partly decoded one.
    EXPECT_EQ(UrlOpener::PercentDecode("100%"), std::nullopt);
    EXPECT_EQ(UrlOpener::PercentDecode("%4"), std::nullopt);
    EXPECT_EQ(UrlOpener::PercentDecode("%zz"), std::nullopt);
    // Decoding can make an address that is then refused: the check runs on the decoded text.
    EXPECT_FALSE(UrlOpener::IsAcceptable(*UrlOpener::PercentDecode("https://example.org/%0Aevil")));
}

TEST(UrlOpenerTest, HandsAcceptedAddressesToTheBackendAndTheObservers) {
    Harness h;
    std::vector<std::string> traced, observed;
    auto backend =
        std::make_unique<headless::HeadlessUrlOpener>([&](const std::string& u) { traced.push_back(u); });
    // Taken before Install receives the pointer, as the test reads the list of opened addresses at
    // the end.
    headless::HeadlessUrlOpener* opener = backend.get();
    UrlOpener::Install(std::move(backend));
    // The id is the only handle for removing this observer again.
    int id = UrlOpener::AddObserver([&](const std::string& u) { observed.push_back(u); });

    EXPECT_TRUE(UrlOpener::OpenURL("https://example.org/page"));
    // A refused address returns false and reaches neither the backend nor the observer, which the
    // exact lists at the end confirm.
    EXPECT_FALSE(UrlOpener::OpenURL("javascript:alert(1)"));
    EXPECT_TRUE(
        h.HasLog(engine::LogLevel::Warning, "[UrlOpener] Not opening \"javascript:alert(1)\": scheme"));
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.org/\nx"));
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "https://example.org/\\nx"))
        << "the newline is shown escaped";
    // From here on only the backend hears of addresses: the second page appears in its list but
    // not in `observed`.
    UrlOpener::RemoveObserver(id);
    EXPECT_TRUE(UrlOpener::OpenURL("http://example.org/second"));

    EXPECT_EQ(opener->Opened(),
              (std::vector<std::string>{"https://example.org/page", "http://example.org/second"}));
    EXPECT_EQ(traced, opener->Opened());
    EXPECT_EQ(observed, std::vector<std::string>{"https://example.org/page"});
}

TEST(UrlOpenerTest, WithoutABackendNothingIsOpened) {
    Harness h;
    // Confirms the starting point: a new harness has no opener, even if an earlier test installed
    // one.
    EXPECT_FALSE(UrlOpener::IsInstalled());
    EXPECT_FALSE(UrlOpener::OpenURL("https://example.org/"));
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "Nothing can open addresses here"));
}

/// A stand-in for xdg-open that writes its argument count and arguments, one per line, after
/// `delay` seconds.
std::filesystem::path FakeOpener(const std::filesystem::path& dir, const std::filesystem::path& out,
                                 int delay) {
    std::filesystem::path program = dir / "fake-open";
    // The script writes to a .tmp file and then renames it, so the result file appears in one step
    // with its full content. The temporary stream closes at the end of this statement, before the
    // program is made executable and run.
    std::ofstream(program) << "#!/bin/sh\nsleep " << delay
                           << "\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                           << out.string() << ".tmp' && mv '" << out.string() << ".tmp' '" << out.string()
                           << "'\n";
    ::chmod(program.c_str(), 0755);
    return program;
}

// Polls every 20 ms until the file exists or the time is up. It may read as soon as the file is
// there, because the fake opener renames a finished file into place. On timeout the returned text
// makes the failed comparison say what happened.
std::string WaitForFile(const std::filesystem::path& file, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (std::filesystem::exists(file)) {
            std::stringstream text;
            text << std::ifstream(file).rdbuf();
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "(no file)";
}

TEST(DesktopUrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
    Harness h;
    const std::filesystem::path out = h.tempDir() / "args.txt";
    // Full of characters a shell would split on, expand or run: spaces, quotes, a command
    // substitution, a semicolon and a pipe.
    const std::string address = "https://example.org/a b/\"q\" 'x' $(touch pwned) ;ls|cat";
    sdl::DesktopUrlOpener opener(FakeOpener(h.tempDir(), out, 0).string());
    ASSERT_TRUE(opener.Open(address));
    // The leading 1 is the argument count, so the address must have arrived whole and unchanged as
    // a single argument.
    EXPECT_EQ(WaitForFile(out, 10), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(h.tempDir() / "pwned"));
}

TEST(DesktopUrlOpenerTest, ReturnsBeforeTheOpenedProgramEnds) {
    Harness h;
    const std::filesystem::path out = h.tempDir() / "late.txt";
    // With a 2 second sleep before the script writes, the result file cannot be there yet if Open
    // returns promptly.
    sdl::DesktopUrlOpener opener(FakeOpener(h.tempDir(), out, 2).string());
    ASSERT_TRUE(opener.Open("https://example.org/"));
    // The program is still asleep: Open did not wait for it.
    EXPECT_FALSE(std::filesystem::exists(out));
    // The program goes on after Open has returned and still delivers its argument; 15 s leaves
    // ample room beyond its sleep.
    EXPECT_EQ(WaitForFile(out, 15), "1\nhttps://example.org/\n");
}

TEST(DesktopUrlOpenerTest, AProgramThatCannotStartIsAWarning) {
    Harness h;
    // The harness's temporary directory holds no such program, so starting it must fail. Open
    // reports that through its return value and a warning.
    sdl::DesktopUrlOpener opener((h.tempDir() / "no-such-opener").string());
    EXPECT_FALSE(opener.Open("https://example.org/"));
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Warning, "[DesktopUrlOpener] Cannot start"));
}

}  // namespace
