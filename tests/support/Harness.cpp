/*
 * Puts together the engine and the services around it for one test, and takes them apart in a
 * fixed order. Audio, preferences and the analytics observer are installed where game code reaches
 * them globally, while the harness keeps its own handles to inspect them. Cue answers come from a
 * small table that tests edit while running, and time advances only through the frame methods,
 * which pass the engine to the clock.
 */
#include "support/Harness.h"

#include <map>
#include <set>
#include <utility>

#include "core/AnalyticsHelper.h"
#include "engine/DataPaths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/StoredPreferences.h"
#include "engine/audio/CueTable.h"

namespace testing_support {

// Separate from engine::CueTable, which serves only for sound groups here. A cue without an entry
// in `lengths` has the default length, and one in `removed` does not exist.
struct Harness::CueTable {
    double defaultLength = 1.0;
    std::map<std::string, double> lengths;
    std::set<std::string> removed;
};

namespace {

// The shipped cue table's sound groups, read once per test program: a letter's sound-group
// template adds the cues the game really groups. An unreadable table gives empty groups.
const engine::CueTable* ShippedCueTable() {
    // Loaded on the first call. A failed load is remembered too, as an empty optional, and is not
    // tried again.
    static const std::optional<engine::CueTable> table = [] {
        std::string error;
        return engine::CueTable::Load(engine::DataPaths::ResourceDir() / "Audio" / "cues.json", &error);
    }();
    return table ? &*table : nullptr;
}

}  // namespace

Harness::Harness(HarnessOptions options)
    : table_(std::make_shared<CueTable>()), clock_(options.frameSeconds) {
    table_->defaultLength = options.defaultCueLength;
    // Seeded before the engine is built and before any test code runs, so equal seeds start from
    // the same random state.
    engine::Random::InitState(options.seed);
    engine_ = std::make_unique<engine::Engine>();

    // Both lambdas share ownership of the table, so it lives as long as the audio that calls them.
    // They look it up at each call, so later edits take effect.
    auto lengthOf = [table = table_](const std::string& cue) {
        auto it = table->lengths.find(cue);
        return it == table->lengths.end() ? table->defaultLength : it->second;
    };
    auto hasCue = [table = table_](const std::string& cue) { return table->removed.count(cue) == 0; };
    auto audio = std::make_unique<headless::HeadlessAudio>(lengthOf, hasCue);
    audio->SetSoundGroups([](const std::string& group) {
        const engine::CueTable* shipped = ShippedCueTable();
        return shipped ? shipped->Group(group) : std::vector<std::string>{};
    });
    // Taken before the move, which leaves `audio` empty.
    audio_ = audio.get();
    engine::AudioManager::Install(std::move(audio));
    cues_ = std::make_unique<CueRecorder>(*audio_);
    engine::StoredPreferences::Install(engine::PlayerPrefs::Open(prefsPath()));
    // The callback captures `this`, so the destructor has to remove it before the members it uses
    // go away.
    analyticsObserver_ = AnalyticsHelper::AddObserver(
        [this](AnalyticsHelper::EventValues e, const AnalyticsHelper::EventData* data) {
            AnalyticsEvent ev;
            ev.name = AnalyticsHelper::ToString(e);
            ev.hasData = data != nullptr;
            if (data) ev.data = *data;
            ev.time = Now();
            events_.push_back(std::move(ev));
        });
}

// The observer goes first because it reads the engine's time and appends to events_. The cue
// recorder is then detached before the engine ends. The temporary directory, declared first, is
// destroyed last.
Harness::~Harness() {
    AnalyticsHelper::RemoveObserver(analyticsObserver_);
    cues_.reset();
    engine_.reset();
}

void Harness::SetCueLength(const std::string& cue, double seconds) {
    table_->lengths[cue] = seconds;
    // Giving a cue a length also brings it back after RemoveCue.
    table_->removed.erase(cue);
}

void Harness::RemoveCue(const std::string& cue) {
    table_->removed.insert(cue);
}

void Harness::RunFrames(int n) {
    clock_.RunFrames(*engine_, n);
}

void Harness::RunFor(double seconds) {
    clock_.RunFor(*engine_, seconds);
}

bool Harness::RunUntil(std::function<bool()> pred, double timeoutSeconds) {
    return clock_.RunUntil(*engine_, pred, timeoutSeconds);
}

std::vector<std::string> Harness::EventNames() const {
    std::vector<std::string> out;
    for (const auto& e : events_) out.push_back(e.name);
    return out;
}

size_t Harness::EventCount(const std::string& name) const {
    size_t n = 0;
    for (const auto& e : events_) n += e.name == name;
    return n;
}

bool Harness::IsCuePlaying(const std::string& cue) const {
    return engine::AudioManager::Instance().IsCuePlaying(cue);
}

}  // namespace testing_support
