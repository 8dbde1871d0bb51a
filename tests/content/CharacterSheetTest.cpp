// Pictures of the letter characters for a person to look at: the row as the camera frames it,
// all 26 along the row, and frames of every clip of one character. The characters are the real
// templates, posed by their real clips, and drawn from their sprites' world corners, so what the
// pictures show is what the game shows.
//
// The PNGs go to the folder ZORBLY_CHARACTER_SHEET points to (ZORBLY_CHARACTER_CLIPS picks the
// letter of the clip frames, "b" by default), or to a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Scenery.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterRig.h"
#include "content/characters/CharacterTemplates.h"
#include "core/Enums.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Anim = Enums::CharacterAnimations;

// World → canvas: `ppu` pixels per world unit, world (originX, 0) at canvas (x0, groundY).
struct View {
    float x0, groundY, originX, ppu;
    engine::Vector2 operator()(Vector3 w) const { return {x0 + (w.x - originX) * ppu, groundY - w.y * ppu}; }
};

// Paints every visible sprite under `root` as the draw list would: by sorting order, then
// hierarchy order.
void Paint(art::Canvas& c, GameObject* root, const View& view) {
    auto renderers = root->GetComponentsInChildren<engine::SpriteRenderer>();
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    for (auto* sr : renderers) {
        if (!sr->enabled() || !sr->sprite.valid()) continue;
        auto corners = sr->WorldCorners();  // bottom-left, bottom-right, top-right, top-left
        engine::Vector2 bl = view(corners[0]), tr = view(corners[2]), tl = view(corners[3]);
        engine::Vector2 u = tr - tl, v = bl - tl;
        const engine::Texture& t = *sr->sprite.texture;
        float uw = u.magnitude(), vh = v.magnitude();
        if (uw < 0.01f || vh < 0.01f) continue;
        float cross = u.x * v.y - u.y * v.x;
        c.Save();
        c.Translate(tl.x, tl.y);
        c.Rotate(std::atan2(u.y, u.x));
        c.Scale(uw / t.width(), (cross < 0 ? -vh : vh) / t.height());
        c.DrawTexture(t, 0, 0, sr->color.a);
        c.Restore();
    }
}

std::filesystem::path OutputDir(const testing_support::Harness& h) {
    const char* dir = std::getenv("ZORBLY_CHARACTER_SHEET");
    return dir ? std::filesystem::path(dir) : h.tempDir();
}

GameObject* Instantiate(const std::string& letter, int index) {
    auto t = engine::Resources::LoadTemplate(CharacterTemplates::PathOf(letter));
    if (!t) return nullptr;
    GameObject* go = t->Instantiate();
    // As the row places them.
    go->transform()->SetLocalPosition({7.0f * index, 0, 0});
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 180, 0));
    return go;
}

// Poses the character `t` seconds into its clip of `kind`, props included.
void Pose(GameObject* go, Anim kind, float t) {
    auto* player = go->GetComponent<engine::Animation>();
    std::string name = CharacterClips::ClipName(go->name(), kind);
    player->Play(name);
    player->GetState(name)->time = t;
    player->Sample();
    auto prop = [&](const std::string& propName, Anim propKind) {
        GameObject* p = nullptr;
        for (auto* a : go->GetComponentsInChildren<engine::Animation>(true))
            if (a->gameObject()->name() == propName) p = a->gameObject();
        if (!p) return;
        p->SetActive(kind == propKind);
        if (kind != propKind) return;
        auto* a = p->GetComponent<engine::Animation>();
        std::string clip = CharacterClips::ClipName(propName, propKind);
        a->Play(clip);
        a->GetState(clip)->time = t;
        a->Sample();
    };
    prop(CharacterRig::BubblePropName(go->name()), Anim::Blow_Bubbles);
    prop(CharacterRig::SongPropName(go->name()), Anim::Song);
}

void Background(art::Canvas& c, float horizon) {
    c.FillAll(art::Gradient::Linear({0, 0}, {0, static_cast<float>(c.height())}, art::Palette::SKY_TOP,
                                    art::Palette::SKY_BOTTOM));
    c.FillPath(art::Path::RoundedRect(-10, horizon, c.width() + 20.0f, c.height() - horizon + 10, 0),
               art::Palette::HILL_BACK);
}

}  // namespace

class CharacterSheet : public ::testing::Test {
protected:
    void SetUp() override { CharacterTemplates::RegisterAll(); }
    testing_support::Harness h;
};

TEST_F(CharacterSheet, TheCameraViewTheRowAndEveryClip) {
    std::vector<GameObject*> row;
    for (int i = 0; i < 26; ++i) {
        GameObject* go = Instantiate(std::string(1, static_cast<char>('a' + i)), i);
        ASSERT_NE(go, nullptr);
        row.push_back(go);
    }
    h.RunFrames(2);
    const auto dir = OutputDir(h);

    // What the camera shows at 1280×800 when "m" is chosen.
    {
        const float ppu = 800 / (2 * CharacterTemplates::CAMERA_ORTHOGRAPHIC_SIZE);
        const float groundY = 400 + CharacterTemplates::CAMERA_HEIGHT_ABOVE_GROUND * ppu;
        art::Canvas c(1280, 800);
        c.DrawTexture(*art::SkyTexture(1280, 800), 0, 0);
        auto hills = art::HillsTexture({.width = 1280, .height = 420});
        c.DrawTexture(*hills, 0, groundY - 260);
        for (int i = 11; i <= 13; ++i) Paint(c, row[i], {640, groundY, 7.0f * 12, ppu});
        EXPECT_TRUE(c.WritePng((dir / "character-view.png").string()));
    }

    // The whole row, nine at a time, at their real spacing.
    {
        const float ppu = 34;
        art::Canvas c(static_cast<int>(9 * 7 * ppu), 3 * 230);
        for (int line = 0; line < 3; ++line) {
            const float ground = 190 + line * 230.0f;
            c.FillPath(art::Path::RoundedRect(0, ground - 190, static_cast<float>(c.width()), 230, 0),
                       art::Gradient::Linear({0, ground - 190}, {0, ground + 40}, art::Palette::SKY_TOP,
                                             art::Palette::SKY_BOTTOM));
            for (int k = 0; k < 9 && line * 9 + k < 26; ++k) {
                int i = line * 9 + k;
                Paint(c, row[i], {3.5f * ppu, ground, 7.0f * (line * 9), ppu});
            }
        }
        EXPECT_TRUE(c.WritePng((dir / "character-row.png").string()));
    }

    // Close-ups of a few letters (ZORBLY_CHARACTER_CLOSEUPS, default "cfkrsxz").
    {
        const char* pick = std::getenv("ZORBLY_CHARACTER_CLOSEUPS");
        std::string letters = pick ? pick : "cfkrsxz";
        const float ppu = 80, cellW = 5.5f * ppu, cellH = 5.2f * ppu;
        art::Canvas c(static_cast<int>(cellW * letters.size()), static_cast<int>(cellH));
        Background(c, cellH - 0.5f * ppu);
        for (size_t k = 0; k < letters.size(); ++k) {
            if (letters[k] < 'a' || letters[k] > 'z') continue;
            const int i = letters[k] - 'a';
            Paint(c, row[i], {cellW * (k + 0.5f), cellH - 0.5f * ppu, 7.0f * i, ppu});
        }
        EXPECT_TRUE(c.WritePng((dir / "character-closeups.png").string()));
    }

    // A blink: the lids open, half shut and shut, and a glance aside.
    {
        const float ppu = 80, cellW = 4.5f * ppu, cellH = 4.2f * ppu;
        art::Canvas c(static_cast<int>(cellW * 4), static_cast<int>(cellH));
        Background(c, cellH - 0.5f * ppu);
        GameObject* go = row[0];
        auto lids = {go->transform()->Find(CharacterRig::EYE_L + "/lid"),
                     go->transform()->Find(CharacterRig::EYE_R + "/lid")};
        auto glances = {go->transform()->Find(CharacterRig::EYE_L + "/glance"),
                        go->transform()->Find(CharacterRig::EYE_R + "/glance")};
        const float closures[4] = {0, 0.5f, 1, 0};
        for (int k = 0; k < 4; ++k) {
            for (auto* lid : lids) lid->SetLocalScale({1, closures[k], 1});
            for (auto* glance : glances) glance->SetLocalPosition({k == 3 ? 0.1f : 0, 0, 0});
            Paint(c, go, {cellW * (k + 0.5f), cellH - 0.5f * ppu, 0, ppu});
        }
        for (auto* lid : lids) lid->SetLocalScale({1, 0, 1});
        for (auto* glance : glances) glance->SetLocalPosition({0, 0, 0});
        EXPECT_TRUE(c.WritePng((dir / "character-blink.png").string()));
    }

    // Every clip of one character, six moments each: one picture per clip.
    {
        const char* pick = std::getenv("ZORBLY_CHARACTER_CLIPS");
        const int index = pick && pick[0] >= 'a' && pick[0] <= 'z' ? pick[0] - 'a' : 1;
        GameObject* go = row[index];
        const float ppu = 40, cellW = 7 * ppu, cellH = 9 * ppu;
        constexpr int FRAMES = 6;
        auto* player = go->GetComponent<engine::Animation>();
        for (int k = 1; k <= static_cast<int>(Anim::Look_At_Stars); ++k) {
            const Anim kind = static_cast<Anim>(k);
            const float length = player->GetClipLength(CharacterClips::ClipName(go->name(), kind));
            art::Canvas c(static_cast<int>(FRAMES * cellW), static_cast<int>(cellH));
            for (int f = 0; f < FRAMES; ++f) {
                const float x = f * cellW;
                c.Save();
                c.AppendRoundedRect(x + 2, 2, cellW - 4, cellH - 4, 10);
                c.Clip();
                Background(c, cellH - 1.6f * ppu);
                // The song is sampled between its beats, the others from start to end.
                const float at =
                    kind == Anim::Song ? length * (f + 0.37f) / FRAMES : length * f / (FRAMES - 1);
                Pose(go, kind, at);
                Paint(c, go, {x + cellW * 0.5f, cellH - 1.6f * ppu, 7.0f * index, ppu});
                c.Restore();
            }
            EXPECT_TRUE(
                c.WritePng((dir / ("character-clip-" + CharacterClips::LowerName(kind) + ".png")).string()));
        }
    }
}
