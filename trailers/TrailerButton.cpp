/*
 * Brings up a button whose content is fetched at run time, as a chain of coroutines that ends at
 * the first step that fails. Awake() makes the object invisible and completes the base address;
 * Show() enters the chain. ShowRoutine() awaits the description and, if `data` was filled, the
 * icon; the animation that makes the button tappable comes last. The steps share `data`: the load
 * writes it, the icon step reads its address from it, and a tap hands it to the listeners.
 */
#include "trailers/TrailerButton.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/net/Locale.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

namespace {

/// Ends a request when the routine that waits for it ends, however it ends.
struct ReleaseRequest {
    std::shared_ptr<engine::WebRequest> request;
    // Runs when the coroutine frame holding it is destroyed, so a routine that ends early drops a
    // download still under way; a finished request is left alone.
    ~ReleaseRequest() {
        if (request && !request->isDone()) request->Abort();
    }
};

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 become where plain char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::optional<TrailerButton::TrailerData> TrailerButton::TrailerData::Parse(std::string_view json) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    TrailerData record;
    const std::pair<const char*, std::string*> fields[] = {
        {"CDN", &record.CDN},
        {"VideoUrl", &record.VideoUrl},
        {"IconUrl", &record.IconUrl},
        {"AppUrl_IOS", &record.AppUrl_IOS},
        {"AppUrl_Google", &record.AppUrl_Google},
        {"AppUrl_Kindle", &record.AppUrl_Kindle},
    };
    for (const auto& [name, field] : fields) {
        auto member = doc.find(name);
        // A null counts as missing and leaves the field empty. A value of another type rejects the
        // whole text, including fields already filled: {"IconUrl": 5} gives nullopt.
        if (member == doc.end() || member->is_null()) continue;
        if (!member->is_string()) return std::nullopt;
        *field = member->get<std::string>();
    }
    return record;
}

// ---- Steps ------------------------------------------------------------------------------------

void TrailerButton::Awake() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        canvasGroup = group;
        group->alpha = 0;
    }
    if (engine::GameObject* go = button.get()) {
        btn = go->GetComponent<engine::Button>();
        // Nothing can be tapped before the description is loaded.
        if (engine::Button* b = btn.get()) b->interactable = false;
    }
    // File names are appended directly to this base, so the slash has to be here: "cdn" becomes
    // "cdn/", and an empty base becomes "/".
    if (CDN.empty() || CDN.back() != '/') CDN += "/";
    if (dataFilePath.find(".json") != std::string::npos || dataFileUKPath.find(".json") != std::string::npos)
        Debug::LogError("[TrailerButton] Path contains '.json'. It should not have the file extension.");
}

void TrailerButton::Start() {
    if (autoPlay) Show();
}

void TrailerButton::Show() {
    gameObject()->SetActive(true);
    StartCoroutine(ShowRoutine());
}

std::string TrailerButton::DataFileFor(const std::string& region) const {
    if (Lower(region) == UK_LOCAL) return useAlternativeDataFile ? dataFilePath + "-alt" : dataFileUKPath;
    return dataFilePath;
}

engine::Routine TrailerButton::ShowRoutine() {
    co_await engine::WaitForSeconds{initialWait};
    if (closed) co_await engine::NextFrame{};
    if (!CheckForWifi()) {
        co_await engine::NextFrame{};
        co_return;
    }
    // With CDN "cdn/", dataFilePath "promo" and region "fr" this is "cdn/promo.json"; for "gb"
    // with the alternative file on it is "cdn/promo-alt.json".
    dataPathFullUrl = CDN + DataFileFor(GetUserLocale()) + ".json";
    co_await LoadAndParseData();
    if (data) co_await CreateButton();
    co_await engine::NextFrame{};
}

engine::Routine TrailerButton::LoadAndParseData() {
    // The guard lives in the coroutine frame across the wait. Parse() copies the strings into the
    // record, so `data` does not depend on the request afterwards.
    ReleaseRequest guard{engine::WebRequest::Get(dataPathFullUrl, engine::WebLimits::Text())};
    co_await guard.request;
    if (!guard.request->succeeded()) co_return;
    data = TrailerData::Parse(guard.request->text());
    if (data) data->CDN = CDN;
}

// Needs `data` to be set, which ShowRoutine() checks. If the icon fails, the routine returns
// before the animation, so the button stays invisible and not interactable although `data` is
// filled.
engine::Routine TrailerButton::CreateButton() {
    ReleaseRequest guard{
        engine::WebRequest::GetTexture(data->CDN + data->IconUrl, engine::WebLimits::Texture())};
    co_await guard.request;
    if (!guard.request->succeeded()) co_return;
    if (engine::RawImage* image = icon.get()) image->texture = guard.request->texture();
    AnimateButtonShowing();
}

void TrailerButton::AnimateButtonShowing() {
    if (engine::Button* b = btn.get()) b->interactable = true;
    if (engine::GameObject* go = button.get()) {
        go->transform()->SetLocalScale(engine::Vector3::zero());
        engine::Tween::Scale(go, engine::Vector3::one(), SHOW_SECONDS).SetEase(engine::EaseType::EaseOutBack);
    }
    engine::Tween::Alpha(gameObject(), 1, SHOW_SECONDS).SetEase(engine::EaseType::EaseOutQuad);
}

void TrailerButton::Hide() {
    closed = true;
    if (engine::Button* b = btn.get()) b->interactable = false;
    engine::Tween::Scale(gameObject(), engine::Vector3::zero(), HIDE_SECONDS)
        .SetEase(engine::EaseType::EaseOutSine);
    // The callback holds a Ref instead of `this` and tests it, because the object may be gone when
    // the fade ends.
    engine::Ref<engine::GameObject> self = gameObject();
    engine::Tween::Alpha(gameObject(), 0, HIDE_SECONDS)
        .SetEase(engine::EaseType::EaseOutSine)
        .SetOnComplete([self] {
            if (engine::GameObject* go = self.get()) go->SetActive(false);
        });
}

void TrailerButton::UE_OnClick() {
    if (!data) return;
    Event_ButtonClick.Raise(*data);
}

std::string TrailerButton::GetUserLocale() {
    return Lower(engine::Locale::Region());
}

bool TrailerButton::CheckInternetConnection() {
    return engine::Reachability::IsReachable();
}

bool TrailerButton::CheckForWifi() {
    return engine::Reachability::IsLocalAreaNetwork();
}
