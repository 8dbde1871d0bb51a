/*
 * Loads the two JSON documents and turns a letter plus the saved settings into cue names for the
 * audio manager. Both document paths, loading and checking, go through ReadDocument, which stops
 * at the first problem and describes it in words. The cue operations get their settings from a
 * registered source function, so they stay silent until one is set. The last error, that source
 * and the last letter cue are shared by all callers and last until replaced or Reset.
 */
#include "core/Globals.h"

#include <filesystem>

#include "core/Debug.h"
#include "core/MiniGameTable.h"
#include "core/SaveGameData.h"
#include "engine/AudioManager.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SystemRandom.h"

const std::array<std::string, 26> Globals::ALPHABET_ARR = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                           "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                           "s", "t", "u", "v", "w", "x", "y", "z"};
// Filled during static initialisation, so SceneNames must not depend on objects that another
// source file initialises dynamically.
const std::vector<std::string> Globals::LevelNames = MiniGameTable::SceneNames();

namespace {
std::string lastDocumentError;
std::function<SaveGameData*()> savedDataSource;
// Kept so that StopLetterSoundOrName can reach a cue that PlayLetterSoundOrName started.
std::shared_ptr<engine::SoundHandle> lastLetterCue;

// Reads and parses one shipped document; on failure returns nullopt and the reason.
std::optional<engine::JsonValue> ReadDocument(const std::string& path, std::string& error) {
    // Refuse a huge file before reading it into memory.
    std::error_code ec;
    // The error_code form does not throw for a missing file; the size check is then skipped and
    // the failed LoadText below reports the problem.
    const auto size =
        std::filesystem::file_size(std::filesystem::path(engine::Resources::ResourceRoot()) / path, ec);
    // A file of exactly MAX_BYTES is still accepted. The shift by 20 in the message turns bytes
    // into MiB, so 2097152 would read as 2.
    if (!ec && size > engine::JsonReader::MAX_BYTES) {
        error = path + " is not a valid document: it is larger than " +
                std::to_string(engine::JsonReader::MAX_BYTES >> 20) + " MiB";
        return std::nullopt;
    }
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        error =
            "Cannot read " + path + " from the game's resources (" + engine::Resources::ResourceRoot() + ")";
        return std::nullopt;
    }
    engine::JsonParseError parseError;
    auto doc = engine::JsonValue::Parse(*text, &parseError);
    if (!doc) {
        error = path + " is not valid JSON at line " + std::to_string(parseError.line) + ", column " +
                std::to_string(parseError.column) + ": " + parseError.message;
        return std::nullopt;
    }
    // Valid JSON may also have an array or a plain value at its root, which parses without error
    // but has no named members to look up.
    if (!doc->IsObject()) {
        error = path + " must hold a JSON object at its root";
        return std::nullopt;
    }
    error.clear();
    return doc;
}
}  // namespace

// On failure the target is emptied rather than left alone, so content from an earlier load does
// not pass for the current document. The caller receives a copy of what was stored.
engine::JsonValue Globals::LoadDocument(const std::string& path, engine::JsonValue& into) {
    auto doc = ReadDocument(path, lastDocumentError);
    if (!doc) {
        Debug::LogError("[Globals] " + lastDocumentError);
        into = engine::JsonValue();
        return into;
    }
    into = *doc;
    return into;
}

engine::JsonValue Globals::LoadConfig() {
    return LoadDocument(CONFIG_PATH, Config);
}
engine::JsonValue Globals::LoadCopy() {
    return LoadDocument(COPY_PATH, Copy);
}
const std::string& Globals::LastDocumentError() {
    return lastDocumentError;
}

// Collects the reason in a local string, leaving LastDocumentError and the stored documents as
// they were. The configuration is read first, so its problem is the one reported when both are
// unreadable.
std::optional<std::string> Globals::CheckDocuments() {
    std::string error;
    for (const auto* path : {&CONFIG_PATH, &COPY_PATH})
        if (!ReadDocument(*path, error)) return error;
    return std::nullopt;
}

void Globals::SetSavedDataSource(std::function<SaveGameData*()> source) {
    savedDataSource = std::move(source);
}

// Null when no source is registered or when the source itself returns null; callers have to test
// for it.
SaveGameData* Globals::CurrentSavedData() {
    return savedDataSource ? savedDataSource() : nullptr;
}

// Only drops the handle of the last cue; it does not call Stop on it. ALPHABET_ARR and LevelNames
// are constants and keep their values.
void Globals::Reset() {
    Config = engine::JsonValue();
    Copy = engine::JsonValue();
    storeGlimmerkinAndroid.clear();
    storeGlimmerkinIos.clear();
    savedDataSource = nullptr;
    lastLetterCue.reset();
    lastDocumentError.clear();
}

// For letter "b" and a setting text of "name" the cue is "b_letter_name1". Without saved data the
// previous handle stays in place.
void Globals::PlayLetterSoundOrName(const std::string& letter, const engine::PlayOptions& options) {
    SaveGameData* saved = CurrentSavedData();
    if (!saved) return;
    std::string cue = letter + "_letter_" + saved->GetLetterNameOrSound() + "1";
    lastLetterCue = engine::AudioManager::Instance().PlayWithHandle(cue, options);
}

void Globals::StopLetterSoundOrName(const std::string& letter) {
    SaveGameData* saved = CurrentSavedData();
    if (!saved) return;
    // Must be built exactly as in PlayLetterSoundOrName, because the cue is recognised by
    // comparing this text with the name being played.
    std::string cue = letter + "_letter_" + saved->GetLetterNameOrSound() + "1";
    if (lastLetterCue && lastLetterCue->PlayingSoundName() == cue) lastLetterCue->Stop();
}

std::shared_ptr<engine::SoundHandle> Globals::PlaySongSoundOrName(const std::string& letter) {
    SaveGameData* saved = CurrentSavedData();
    if (!saved) return nullptr;
    // The letter comes last here, unlike in the letter cues. The handle is not stored, so the
    // caller needs the returned one to stop the song.
    return engine::AudioManager::Instance().PlayWithHandle("az_letter_" + saved->GetLetterNameOrSound() +
                                                           "_" + letter);
}

std::string Globals::RandomLetter() {
    engine::SystemRandom random;
    // Relies on Next excluding its upper bound: the 26 entries have indices 0 to 25.
    return ALPHABET_ARR[static_cast<size_t>(random.Next(0, 26))];
}

float Globals::RandomPitch() {
    return engine::Random::Range(0.99f, 1.01f);
}
