#include "support/Harness.h"

#include <map>
#include <set>
#include <utility>

#include "engine/Random.h"

namespace testing_support {

struct Harness::CueTable {
    double defaultLength = 1.0;
    std::map<std::string, double> lengths;
    std::set<std::string> removed;
};

Harness::Harness(HarnessOptions options)
    : table_(std::make_shared<CueTable>()), clock_(options.frameSeconds) {
    table_->defaultLength = options.defaultCueLength;
    engine::Random::InitState(options.seed);
    engine_ = std::make_unique<engine::Engine>();

    auto lengthOf = [table = table_](const std::string& cue) {
        auto it = table->lengths.find(cue);
        return it == table->lengths.end() ? table->defaultLength : it->second;
    };
    auto hasCue = [table = table_](const std::string& cue) { return table->removed.count(cue) == 0; };
    auto audio = std::make_unique<headless::HeadlessAudio>(lengthOf, hasCue);
    audio_ = audio.get();
    engine::AudioManager::Install(std::move(audio));
    cues_ = std::make_unique<CueRecorder>(*audio_);
}

Harness::~Harness() {
    cues_.reset();
    engine_.reset();
}

void Harness::SetCueLength(const std::string& cue, double seconds) {
    table_->lengths[cue] = seconds;
    table_->removed.erase(cue);
}

void Harness::RemoveCue(const std::string& cue) { table_->removed.insert(cue); }

void Harness::RunFrames(int n) { clock_.RunFrames(*engine_, n); }

void Harness::RunFor(double seconds) { clock_.RunFor(*engine_, seconds); }

bool Harness::RunUntil(std::function<bool()> pred, double timeoutSeconds) {
    return clock_.RunUntil(*engine_, pred, timeoutSeconds);
}

}  // namespace testing_support
