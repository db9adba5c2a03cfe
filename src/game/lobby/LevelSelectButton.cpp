/*
 * Keeps a numbered button in step with one prefs key, which holds both the lock and the star
 * rating. Start creates the key if needed and picks the sprite; Press and Release then form a
 * two-step click in which Press decides whether the level is open and Release acts on it.
 */
#include "game/lobby/LevelSelectButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/GameSetup.h"

namespace game {

LN_DEFINE_TYPE(LevelSelectButton)

void LevelSelectButton::Describe(ln::TypeBuilder<LevelSelectButton>& t) {
    t.Field("level", &LevelSelectButton::level)
        .Field("LevelText", &LevelSelectButton::LevelText)
        .Field("starRenderer", &LevelSelectButton::starRenderer)
        .Field("lockSprite", &LevelSelectButton::lockSprite)
        .Field("star_0", &LevelSelectButton::star_0)
        .Field("star_1", &LevelSelectButton::star_1)
        .Field("star_2", &LevelSelectButton::star_2)
        .Field("star_3", &LevelSelectButton::star_3)
        .Field("show", &LevelSelectButton::show);
}

std::string LevelSelectButton::Key() const { return std::to_string(level); }

void LevelSelectButton::Start() {
    if (ln::TextMesh* label = LevelText.get()) label->text = Key();
    ln::SpriteRenderer* stars = starRenderer.get();
    const std::string key = Key();
    if (ln::Prefs::HasKey(key)) {
        // The order matches the stored values, so 3 picks star_2; reordering the table would
        // misread existing saves.
        const ln::Sprite* byValue[] = {lockSprite, star_0, star_1, star_2, star_3};
        const int v = ln::Prefs::GetInt(key);
        // Other values leave the sprite as it is.
        if (stars && v >= 0 && v <= 4) stars->sprite = byValue[v];
    } else {
        const bool first = level == 1;
        // The key is written when it is first found missing, so later starts take the branch
        // above.
        ln::Prefs::SetInt(key, first ? 1 : 0);
        ln::Prefs::Save();
        if (stars) stars->sprite = first ? star_0 : lockSprite;
    }
}

void LevelSelectButton::Press() {
    Tint(ColorON);
    PlayClick();
    // Reads the key afresh, so a level opened after Start counts at once.
    armed_ = ln::Prefs::GetInt(Key()) > 0;
}

void LevelSelectButton::Release() {
    Tint(ColorOFF);
    // The tint is restored before this test, since Press tints locked buttons too.
    if (!armed_) return;
    armed_ = false;
    if (ln::GameObject* loading = show.get()) loading->SetActive(true);
    OpenScene(Key());
}

}  // namespace game
