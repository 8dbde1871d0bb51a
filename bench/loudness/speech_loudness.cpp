// speech_loudness: measures every cue of the shipped cue table by the K-weighted loudness
// measure (engine/audio/Loudness.h) and prints, per group, each cue's loudness, its peak and the
// loudest sample of its first 3 ms, then the spread of each group.
//
//   speech_loudness [--data DIR] [--all] [--filter TEXT]
//
// Groups: letter sounds (*_letter_sound1), letter names (*_letter_name1), other spoken cues
// (lines, words), the lines spoken inside tunes, the music of tunes and jingles, and effects. Letter sounds
// and names are listed cue by cue; the other groups only as a summary unless --all is given. --filter keeps
// the cues whose name contains TEXT. The last lines compare the effects with the speech: the loudest effect,
// and what the bubbles game plays on a pop (the pop with the right-answer chime, against the quietest letter
// sound).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/CueTable.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/SpeechSynth.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

struct Figure {
    std::string name;
    double lufs = Loudness::SILENCE;
    double peak = 0;       // fraction of full scale
    double onsetPeak = 0;  // largest sample of the first 3 ms, fraction of full scale
    double seconds = 0;
};

std::vector<float> ToFloat(const AudioClip& clip) {
    std::vector<float> out(clip.Samples().size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.Samples()[i] / 32768.0f;
    return out;
}

Figure Measure(const std::string& name, const std::vector<float>& s) {
    Figure f{.name = name,
             .lufs = Loudness::Measure(s),
             .seconds = static_cast<double>(s.size()) / AudioClip::SAMPLE_RATE};
    const std::size_t onset = std::min(s.size(), static_cast<std::size_t>(AudioClip::SAMPLE_RATE * 0.003));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double a = std::abs(s[i]);
        f.peak = std::max(f.peak, a);
        if (i < onset) f.onsetPeak = std::max(f.onsetPeak, a);
    }
    return f;
}

void PrintFigure(const Figure& f) {
    std::printf("  %-40s %7.2f LUFS  peak %5.3f  first 3 ms %5.3f  %5.2f s\n", f.name.c_str(), f.lufs, f.peak,
                f.onsetPeak, f.seconds);
}

void PrintGroup(const char* title, const std::vector<Figure>& figures, bool each) {
    if (figures.empty()) return;
    std::printf("%s (%zu)\n", title, figures.size());
    if (each)
        for (const auto& f : figures) PrintFigure(f);
    auto [lo, hi] = std::minmax_element(figures.begin(), figures.end(),
                                        [](const Figure& a, const Figure& b) { return a.lufs < b.lufs; });
    double mean = 0;
    int clicks = 0;
    for (const auto& f : figures) {
        mean += f.lufs;
        if (f.onsetPeak > 0.05) ++clicks;
    }
    mean /= static_cast<double>(figures.size());
    std::printf(
        "  => mean %.2f LUFS, quietest %s %.2f, loudest %s %.2f, spread %.2f dB; %d start above 5 %% "
        "of full scale in their first 3 ms\n\n",
        mean, lo->name.c_str(), lo->lufs, hi->name.c_str(), hi->lufs, hi->lufs - lo->lufs, clicks);
}

bool EndsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data = "data";
    std::string filter;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--data" && i + 1 < argc)
            data = argv[++i];
        else if (a == "--filter" && i + 1 < argc)
            filter = argv[++i];
        else if (a == "--all")
            all = true;
        else {
            std::fprintf(stderr, "usage: speech_loudness [--data DIR] [--all] [--filter TEXT]\n");
            return 2;
        }
    }
    std::string error;
    auto table = CueTable::Load(std::filesystem::path(data) / "Audio" / "cues.json", &error);
    if (!table) {
        std::fprintf(stderr, "speech_loudness: %s\n", error.c_str());
        return 1;
    }
    SpeechSynth& speech = SpeechSynth::Shared();
    if (!speech.Available()) {
        std::fprintf(stderr, "speech_loudness: espeak-ng is not available; nothing to measure\n");
        return 1;
    }
    ClipLibrary library(*table);

    Synth synth(speech);
    std::vector<Figure> sounds, names, lines, tuneLines, music, effects;
    std::map<std::string, Figure> byName;
    for (const std::string& name : table->Names()) {
        if (!filter.empty() && name.find(filter) == std::string::npos) continue;
        const CueRecipe& recipe = *table->Find(name);
        if (std::holds_alternative<SpeechRecipe>(recipe)) {
            Figure f = Measure(name, ToFloat(*library.Get(name)));
            byName[name] = f;
            (EndsWith(name, "_letter_sound1")  ? sounds
             : EndsWith(name, "_letter_name1") ? names
                                               : lines)
                .push_back(f);
        } else if (const auto* tune = std::get_if<SequenceRecipe>(&recipe)) {
            // Each spoken line alone, as the tune mixes it in.
            for (std::size_t k = 0; k < tune->speech.size(); ++k) {
                auto line = speech.Render(tune->speech[k].speech);
                for (float& v : line) v *= static_cast<float>(tune->speechGain);
                tuneLines.push_back(Measure(name + " line " + std::to_string(k + 1), line));
            }
            // The music alone, undipped, as it sounds between the lines.
            SequenceRecipe bare = *tune;
            bare.speech.clear();
            if (!bare.notes.empty() || !bare.bass.empty()) {
                music.push_back(
                    Measure(name, ToFloat(AudioClip(name, Synth::Finish(synth.RenderSequence(bare))))));
            }
        } else {
            Figure f = Measure(name, ToFloat(*library.Get(name)));
            byName[name] = f;
            effects.push_back(f);
        }
    }
    std::printf("Loudness of the shipped cues (K-weighted, gated; LUFS)\n\n");
    PrintGroup("Letter sounds", sounds, true);
    PrintGroup("Letter names", names, true);
    PrintGroup("Other spoken cues: lines and words", lines, all);
    PrintGroup("Lines spoken in tunes", tuneLines, all);
    std::vector<Figure> speechAll = sounds;
    for (const auto* group : {&names, &lines, &tuneLines})
        speechAll.insert(speechAll.end(), group->begin(), group->end());
    PrintGroup("Every spoken cue and line", speechAll, false);
    PrintGroup("Music: tunes and jingles without their lines", music, all);
    PrintGroup("Effects", effects, all);

    if (!speechAll.empty() && !effects.empty()) {
        const auto quietest =
            *std::min_element(speechAll.begin(), speechAll.end(),
                              [](const Figure& a, const Figure& b) { return a.lufs < b.lufs; });
        const auto loudest = *std::max_element(
            effects.begin(), effects.end(), [](const Figure& a, const Figure& b) { return a.lufs < b.lufs; });
        const double under = quietest.lufs - loudest.lufs;
        std::printf("Loudest effect %s %.2f LUFS: %.2f dB %s the quietest speech (%s)\n",
                    loudest.name.c_str(), loudest.lufs, std::abs(under), under >= 0 ? "under" : "OVER",
                    quietest.name.c_str());
    }
    // What a correct pop in the bubbles game plays in one frame: the pop and the chime together.
    if (table->Has("bubble_pop") && table->Has("bubble_correct") && !sounds.empty()) {
        auto pop = ToFloat(*library.Get("bubble_pop"));
        auto chime = ToFloat(*library.Get("bubble_correct"));
        pop.resize(std::max(pop.size(), chime.size()), 0.0f);
        for (std::size_t i = 0; i < chime.size(); ++i) pop[i] += chime[i];
        const double effectsLufs = Loudness::Measure(pop);
        const auto quietest = *std::min_element(
            sounds.begin(), sounds.end(), [](const Figure& a, const Figure& b) { return a.lufs < b.lufs; });
        const double effectsUnder = quietest.lufs - effectsLufs;
        std::printf("Bubble pop with its chime %.2f LUFS: %.2f dB %s the quietest letter sound (%s %.2f)\n",
                    effectsLufs, std::abs(effectsUnder), effectsUnder >= 0 ? "under" : "OVER",
                    quietest.name.c_str(), quietest.lufs);
    }
    return 0;
}
