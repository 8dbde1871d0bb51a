#pragma once
// How long each letter's song lasts and how fast it goes, read from the shipped cue table
// ("Audio/cues.json" under the resource root): the song cue "az_letter_sound_<letter>" is a tune
// whose tempo and notes give both. The sound and name versions of a song share one tune, so one
// timing serves both. The character's song clip and its `song` duration are made from it.
#include <string_view>

#include "content/characters/CharacterClips.h"

class CharacterSong {
public:
    static inline constexpr const char* CUE_TABLE = "Audio/cues.json";
    /// Used (with a warning naming the cue) when the table or the cue cannot be read.
    static constexpr CharacterClips::SongTiming FALLBACK{10.0f, 60.0f / 110};

    /// The song's length (seconds, the melody or the bass line, whichever is longer) and beat.
    /// The table is read once per resource root and kept.
    static CharacterClips::SongTiming Timing(std::string_view letter);
};
