// Web requests through the game's libcurl client against a server of the test's own on loopback:
// what succeeds, and every kind of bad answer failing cleanly within its limits.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "art/Png.h"
#include "engine/net/WebRequest.h"
#include "trailers/TrailerWorld.h"

namespace {

using engine::WebLimits;
using engine::WebRequest;
using trailers_test::LoopbackServer;
using trailers_test::TrailerWorld;
using Result = WebRequest::Result;

/// A PNG header claiming `w` × `h` pixels, followed by nothing useful.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is passed because the text starts with zero bytes, at which a plain C string
    // would end.
    png += std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes with the highest byte first: 5000 is 0x1388 and becomes the bytes 00 00 13
    // 88.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>((v >> shift) & 0xff));
    png += std::string("\x08\x06\0\0\0", 5);
    // Filler with no picture data in it. The size has to be judged from the header alone, before
    // any decoding.
    png += std::string(64, '\0');
    return png;
}

/// A real 3 × 2 PNG, as the game's own PNG writer makes it.
std::string SmallPng(const std::filesystem::path& folder) {
    // Width and height differ, so a mix-up of the two would show in the test.
    engine::Texture picture(3, 2);
    picture.Fill({10, 200, 30, 255});
    const auto file = folder / "small.png";
    EXPECT_TRUE(art::WritePng(picture, file.string()));
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test gets its own server, so Requests() starts empty. Members are destroyed in reverse
// order: the server stops and joins its threads while the world still exists.
class WebRequestTest : public ::testing::Test {
protected:
    TrailerWorld world;
    LoopbackServer server;

    // Runs frames until the request is done and hands the same request back, so a call can be
    // wrapped around its creation. A request that does not finish is reported here, and the test
    // goes on to its own checks.
    std::shared_ptr<WebRequest> Run(std::shared_ptr<WebRequest> request) {
        EXPECT_TRUE(world.h.RunUntil([&] { return request->isDone(); }, 30));
        return request;
    }
};

TEST_F(WebRequestTest, TextArrivesInTheFrameAfterTheRequest) {
    server.Serve("/hello.json", R"({"a":"b"})", 200, "application/json");
    auto request = WebRequest::Get(server.Base() + "hello.json");
    // Creating the request never completes it on the spot; a frame has to deliver the result.
    EXPECT_FALSE(request->isDone());
    world.h.RunFrames(1);  // deterministic: exactly one frame later
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->succeeded());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), R"({"a":"b"})");
}

TEST_F(WebRequestTest, PictureIsDecodedToItsSize) {
    server.Serve("/icon.png", SmallPng(world.h.tempDir()), 200, "image/png");
    auto request = Run(WebRequest::GetTexture(server.Base() + "icon.png"));
    ASSERT_TRUE(request->succeeded()) << request->error();
    ASSERT_TRUE(request->texture());
    EXPECT_EQ(request->texture()->width(), 3);
    EXPECT_EQ(request->texture()->height(), 2);
}

TEST_F(WebRequestTest, BadAnswersFailWithAReason) {
    server.Serve("/missing", "no", 404, "text/plain");
    server.Serve("/broken", "oops", 500, "text/plain");
    server.Serve("/not-a-picture", "<html>hello</html>", 200, "image/png");
    server.Serve("/huge-picture", PngHeader(5000, 4000), 200, "image/png");
    server.Serve("/wide-picture", PngHeader(1025, 16), 200, "image/png");
    server.Handle("/loop",
                  [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    server.Handle("/to-file", [](const httplib::Request&, httplib::Response& res) {
        // The redirect is written by hand to lead from http to another scheme, which the client
        // must not follow.
        res.status = 302;
        res.set_header("Location", "file:///etc/passwd");
    });
    server.Handle("/hundred-megabytes", [](const httplib::Request&, httplib::Response& res) {
        // Announces its full length of 104857600 bytes, so the client can tell from the headers
        // that the answer is too large.
        res.set_content_provider(100u << 20, "application/json",
                                 [](size_t offset, size_t length, httplib::DataSink& sink) {
                                     static const std::string chunk(64 * 1024, 'x');
                                     // Writes no more than the server still asks for, so the body
                                     // never exceeds the announced length.
                                     sink.write(chunk.data(), std::min(length, chunk.size()));
                                     return offset < (100u << 20);
                                 });
    });
    server.Handle("/chunked-forever", [](const httplib::Request&, httplib::Response& res) {
        // Announces no length, so the limit can only be kept by counting what arrives: four chunks
        // of 16384 bytes make exactly 65536, and the fifth goes over.
        res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            static const std::string chunk(16 * 1024, 'y');
            sink.write(chunk.data(), chunk.size());
            // The provider never marks the body as finished, so the answer cannot end by itself.
            return true;
        });
    });

    struct Case {
        const char* path;
        bool picture;
        Result result;
        const char* reason;  // a part of error()
    };
    // The results fall into three kinds: ProtocolError for an HTTP error status,
    // DataProcessingError for an answer that came but cannot be used, ConnectionError when no
    // final answer was reached. The picture of 1025 x 16 is one pixel too wide but small in area,
    // so it shows that each side is limited by itself.
    const Case cases[] = {
        {"missing", false, Result::ProtocolError, "HTTP 404"},
        {"broken", false, Result::ProtocolError, "HTTP 500"},
        {"not-a-picture", true, Result::DataProcessingError, "not a PNG or JPEG"},
        {"huge-picture", true, Result::DataProcessingError, "5000 x 4000"},
        {"wide-picture", true, Result::DataProcessingError, "larger than 1024 x 1024"},
        {"loop", false, Result::ConnectionError, "redirect"},
        {"to-file", false, Result::ConnectionError, ""},
        {"hundred-megabytes", false, Result::DataProcessingError, "larger than 65536 bytes"},
        {"chunked-forever", false, Result::DataProcessingError, "larger than 65536 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string url = server.Base() + c.path;
        auto request = Run(c.picture ? WebRequest::GetTexture(url) : WebRequest::Get(url));
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->result(), c.result) << request->error();
        // Only a part of the message is compared, so its wording around that part may change.
        EXPECT_NE(request->error().find(c.reason), std::string::npos) << request->error();
        EXPECT_FALSE(request->texture());
    }
    // The redirect loop was followed three times at most: the first request and three more.
    size_t loops = 0;
    // The list holds the requests of all the cases above, so only the matching paths are counted,
    // each adding 1.
    for (const std::string& path : server.Requests()) loops += path == "/loop";
    EXPECT_EQ(loops, 4u);
}

TEST_F(WebRequestTest, AStallingServerMeetsTheTimeLimitAndTheFrameLoopGoesOn) {
    server.Handle("/stall", [this](const httplib::Request&, httplib::Response& res) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Sleeps in short steps so that Release() takes effect within about 10 ms; the 20 s are
        // the end if nobody calls it.
        while (!server.released() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    WebLimits limits;
    limits.totalTimeout = 0.5f;
    const auto start = std::chrono::steady_clock::now();
    auto request = Run(WebRequest::Get(server.Base() + "stall", limits));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Lets the handler return now. Otherwise it would hold its thread until the server's
    // destructor sets the same flag.
    server.Release();
    EXPECT_EQ(request->result(), Result::ConnectionError);
    // Far above the limit of 0.5 s to allow for a slow machine, yet well below the 20 s of the
    // handler.
    EXPECT_LT(wall, 8.0);  // the limit ends it, not the server (which would stall 20 s)
}

TEST_F(WebRequestTest, RefusedAddressesAreNeverFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "not an address", ""}) {
        SCOPED_TRACE(url);
        // A refused address still gives a request that completes and carries its result, so
        // callers handle it like any other failure.
        auto request = Run(WebRequest::Get(url));
        EXPECT_EQ(request->result(), Result::ConnectionError);
    }
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestTest, AbortEndsTheRequestAsFailed) {
    server.Handle("/slow", [this](const httplib::Request&, httplib::Response& res) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server.released() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        res.set_content("late", "text/plain");
    });
    auto request = WebRequest::Get(server.Base() + "slow");
    // Called before any frame has run, while the request is still open. Run() then accepts either
    // an immediate end or one in a later frame.
    request->Abort();
    Run(request);
    server.Release();
    EXPECT_FALSE(request->succeeded());
    EXPECT_EQ(request->error(), "aborted");
}

TEST_F(WebRequestTest, WithoutAClientEveryRequestFails) {
    // Takes out the client that the world installed. The next test's world installs a new one, so
    // this does not spread.
    engine::WebClient::Install(nullptr);
    auto request = Run(WebRequest::Get(server.Base() + "anything"));
    EXPECT_EQ(request->error(), "no web client");
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
