// The JSON-lines trace: stamps, fields, the cue/log/event sources, and what a bad file does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AnalyticsHelper.h"
#include "engine/AudioManager.h"
#include "engine/Log.h"
#include "platform/headless/TraceWriter.h"
#include "support/Harness.h"

using headless::TraceWriter;
using Json = nlohmann::ordered_json;

namespace {

/// Every line of the file, parsed; a line that is not one JSON object fails the test.
std::vector<Json> ReadTrace(const std::filesystem::path& path) {
    std::vector<Json> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Parsing runs with exceptions switched off, so a broken line gives a discarded value
        // instead of throwing. That value is not an object, so the check below reports the line
        // and the loop goes on to the next one.
        Json j = Json::parse(line, nullptr, false);
        EXPECT_TRUE(j.is_object()) << "not a JSON object: " << line;
        out.push_back(j);
    }
    return out;
}

// Keeps file order, so the tests can compare the result by index. A line without a kind reads as
// "" and is left out; value() throws on anything that is not an object, so the lines must have
// parsed.
std::vector<Json> OfKind(const std::vector<Json>& lines, const std::string& kind) {
    std::vector<Json> out;
    for (const auto& j : lines)
        if (j.value("kind", "") == kind) out.push_back(j);
    return out;
}

class TraceWriterTest : public ::testing::Test {
protected:
    // Lies in the harness's temporary folder. Every test writes and reads back this one path.
    std::filesystem::path TracePath() const { return h.tempDir() / "trace.jsonl"; }
    testing_support::Harness h;
};

TEST_F(TraceWriterTest, EveryLineIsStampedWithVirtualTimeFrameAndKindFirst) {
    {
        // The inner scope ends the writer's life before the file is read, so what is checked is
        // the finished trace.
        TraceWriter trace(TracePath());
        ASSERT_TRUE(trace.isOpen());
        trace.Record("start");
        h.RunFrames(74);  // 74 / 60 s = 1.2333… s
        // The repeated "name" checks that the later value wins but keeps the first one's place,
        // and the "kind" field that a caller cannot overwrite the line's own kind. 0.5f is exact
        // in binary, so it prints as 0.5 without stray digits.
        trace.Record("screen", {{"name", "Home"},
                                {"count", 3},
                                {"ratio", 0.5f},
                                {"shown", true},
                                {"size", size_t{7}},
                                {"kind", "ignored"},
                                {"name", "Menu"}});
        EXPECT_EQ(trace.lineCount(), 2);
    }
    auto lines = ReadTrace(TracePath());
    ASSERT_EQ(lines.size(), 2u);
    // The comparison is on text, so the order of the keys counts as well as their values.
    // ordered_json keeps the order of the file, where a plain json object would sort the keys.
    EXPECT_EQ(lines[0].dump(), R"({"t":0.0,"frame":0,"kind":"start"})");
    // 74 / 60 = 1.23333…, and the stamp keeps three decimals: 1.233.
    EXPECT_EQ(lines[1].dump(), R"({"t":1.233,"frame":74,"kind":"screen","name":"Menu","count":3,)"
                               R"("ratio":0.5,"shown":true,"size":7})");
}

TEST_F(TraceWriterTest, LinesAreOnDiskAsSoonAsTheyAreRecorded) {
    TraceWriter trace(TracePath());
    trace.Record("one");
    trace.Record("two", {{"text", "a \"quoted\"\nline"}});
    // Still open: a run that dies here leaves both lines behind.
    auto lines = ReadTrace(TracePath());
    // The line break inside the text has to be escaped in the file. Written raw, it would split
    // the record, and ReadTrace would see three lines, two of them broken.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["text"], "a \"quoted\"\nline");
}

TEST_F(TraceWriterTest, CueEventsOfTheAudioManagerBecomeCueLines) {
    h.SetCueLength("pop", 0.1);
    // Without this cue the Play below has nothing to start, which is what yields the "missing"
    // line.
    h.RemoveCue("nothing");
    {
        TraceWriter trace(TracePath());
        trace.AttachAudio(engine::AudioManager::Instance());
        auto& audio = engine::AudioManager::Instance();
        audio.Play("pop");
        // The handle is kept so that the cue can be stopped by hand later. The delay makes this
        // the one cue line here that is checked for a delay field.
        auto line = audio.PlayWithHandle("line", {.delay = 0.05f});
        audio.Play("nothing");
        // Long enough for "pop" (0.1 s) to end by itself, so its "finished" line comes before the
        // "stopped" line of the cue stopped next.
        h.RunFor(0.2);
        line->Stop();
    }
    engine::AudioManager::Instance().Play("after");  // the writer is gone: no line, no crash

    std::vector<std::string> seen;
    for (const auto& j : OfKind(ReadTrace(TracePath()), "cue"))
        seen.push_back(j["event"].get<std::string>() + " " + j["cue"].get<std::string>());
    EXPECT_EQ(seen, (std::vector<std::string>{"played pop", "played line", "missing nothing", "finished pop",
                                              "stopped line"}));
    const auto lines = OfKind(ReadTrace(TracePath()), "cue");
    // Index 3 is "finished pop" in the list above: 0.1 s × 60 frames = 6.
    EXPECT_EQ(lines[3]["frame"], 6);  // 0.1 s ends in the Audio stage of frame 6
    EXPECT_FALSE(lines[0].contains("delay")) << "played at once";
    // The delay went in as a float, and 0.05f is not exactly 0.05 once widened to double, hence
    // the tolerance.
    EXPECT_NEAR(lines[1]["delay"].get<double>(), 0.05, 1e-6);
}

TEST_F(TraceWriterTest, WarningsAndErrorsFromAnyThreadBecomeLogLinesButInformationDoesNot) {
    {
        TraceWriter trace(TracePath());
        trace.AttachLog();
        // Moves the stamp off frame 0, so that the worker's line can be told from one that was
        // never stamped.
        h.RunFrames(3);
        engine::Log::Info("[Game] just saying");
        engine::Log::Warning("[Game] odd");
        // Joining at once fixes the order of the lines: the worker's error is logged before the
        // next one from the main thread.
        std::thread([] { engine::Log::Error("[Loader] from a worker"); }).join();
        // The byte 0xFF cannot occur in valid UTF-8, and the JSON library's dump throws on such
        // text by default.
        engine::Log::Error(std::string("[Game] bad byte \xff here"));
    }
    engine::Log::Warning("[Game] after the trace");
    auto logs = OfKind(ReadTrace(TracePath()), "log");
    // Five messages are logged, but the information and the warning sent after the writer's end
    // leave no line.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0]["level"], "warning");
    EXPECT_EQ(logs[0]["message"], "[Game] odd");
    EXPECT_EQ(logs[1]["message"], "[Loader] from a worker");
    EXPECT_EQ(logs[1]["frame"], 3);  // a worker's line carries the last stamp of the main thread
    EXPECT_EQ(logs[2]["level"], "error");
    EXPECT_EQ(logs[2]["message"], "[Game] bad byte \xEF\xBF\xBD here");  // replaced, not thrown
}

TEST_F(TraceWriterTest, UsageEventsHookedThroughACloseActionStopWithTheWriter) {
    {
        TraceWriter trace(TracePath());
        // The observer holds the writer by reference, so it has to be removed before the writer is
        // gone. The close action below does this, with the id copied into it.
        int id = AnalyticsHelper::AddObserver(
            [&trace](AnalyticsHelper::EventValues e, const AnalyticsHelper::EventData* data) {
                trace.RecordEvent(AnalyticsHelper::ToString(e), data);
            });
        trace.AddCloseAction([id] { AnalyticsHelper::RemoveObserver(id); });
        AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::MINIGAME_STARTED,
                                          {{"letter", "b"}, {"game", "Bubbles"}});
        AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::FIRST_CLICK);
    }
    AnalyticsHelper::TrackCustomEvent(AnalyticsHelper::EventValues::LOADED);  // would crash if still hooked

    auto events = OfKind(ReadTrace(TracePath()), "event");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "MINIGAME_STARTED");
    // Comparing ordered_json objects takes key order into account, so "game" has to come before
    // "letter" although the call above names them the other way round.
    EXPECT_EQ(events[0]["data"], (Json{{"game", "Bubbles"}, {"letter", "b"}}));
    EXPECT_EQ(events[1]["name"], "FIRST_CLICK");
    // An event tracked without values gets no "data" key at all, rather than an empty or null one.
    EXPECT_FALSE(events[1].contains("data"));
}

TEST_F(TraceWriterTest, CloseActionsRunNewestFirst) {
    // Declared outside the writer's scope, because the actions write to it while the writer is
    // being destroyed.
    std::vector<int> order;
    {
        TraceWriter trace(TracePath());
        trace.AddCloseAction([&] { order.push_back(1); });
        trace.AddCloseAction([&] { order.push_back(2); });
    }
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(TraceWriterTest, AnUnwritablePathLogsAnErrorAndRecordsNothing) {
    // Opening a file does not create its parent folder, so this path fails on every platform.
    TraceWriter trace(h.tempDir() / "no-such-folder" / "trace.jsonl");
    EXPECT_FALSE(trace.isOpen());
    EXPECT_TRUE(h.HasLog(engine::LogLevel::Error, "[TraceWriter] Cannot write the trace"));
    // The log is attached to a writer that could not open, so the warning below also checks that a
    // log message does no harm there. The count of 0 covers both that warning and the direct
    // Record.
    trace.AttachLog();
    trace.Record("lost");
    engine::Log::Warning("[Game] still fine");
    EXPECT_EQ(trace.lineCount(), 0);
}

}  // namespace
