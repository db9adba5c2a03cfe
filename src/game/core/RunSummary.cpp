/*
 * Adds up what the wallet gains during a run by comparing it with the previous frame, and shows
 * the totals. Update finds the controller, adds the rises, stores the new amounts and then calls
 * Redraw, which touches a text or mark only when its number has changed.
 */
#include "game/core/RunSummary.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/SpriteCodec.h"
#include "engine/ui/NumberFormat.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(RunSummary)

void RunSummary::Describe(ln::TypeBuilder<RunSummary>& t) {
    t.Field("scrollMarks", &RunSummary::scrollMarks)
        .Field("litMark", &RunSummary::litMark)
        .Field("unlitMark", &RunSummary::unlitMark)
        .Field("markLit", &RunSummary::markLit)
        .Field("markUnlit", &RunSummary::markUnlit)
        .Field("coinsText", &RunSummary::coinsText)
        .Field("diamondsText", &RunSummary::diamondsText);
}

void RunSummary::Update() {
    if (!controller_)
        if (ln::GameObject* go = ln::GameObject::FindWithTag("MainEventLog")) controller_ = go->GetComponent<MainEventsLog>();
    const MainEventsLog* m = controller_.get();
    if (!m) return;
    // The first look is the wallet the level started with.
    if (lastCoin_ >= 0) coinsTaken_ += std::max(0, m->run.coin - lastCoin_);
    if (lastDM_ >= 0) diamondsTaken_ += std::max(0, m->run.dM - lastDM_);
    // The stored amounts follow the wallet down as well as up, so the next gain is measured from
    // the lower value. Coins seen as 500, 620, 320, 350 count 120 + 0 + 30 = 150.
    lastCoin_ = m->run.coin;
    lastDM_ = m->run.dM;
    Redraw(*m);
}

void RunSummary::Redraw(const MainEventsLog& m) {
    if (coinsTaken_ != shownCoins_) {
        // The shown number advances even when the text reference is empty, so a text assigned
        // later is filled at the next change.
        if (ln::Text* t = coinsText.get()) t->text = "+" + ln::FormatN0(coinsTaken_);
        shownCoins_ = coinsTaken_;
    }
    if (diamondsTaken_ != shownDiamonds_) {
        if (ln::Text* t = diamondsText.get()) t->text = "+" + ln::FormatN0(diamondsTaken_);
        shownDiamonds_ = diamondsTaken_;
    }
    // Starting from -1, the first pass paints the marks even with no scroll taken. With newScroll
    // 2, marks 0 and 1 are lit and mark 2 is not.
    if (m.run.newScroll != shownScrolls_) {
        for (std::size_t i = 0; i < scrollMarks.size(); ++i)
            if (ln::Image* mark = scrollMarks[i].get()) {
                const bool lit = static_cast<int>(i) < m.run.newScroll;
                mark->color = lit ? markLit : markUnlit;
                if (const ln::Sprite* sprite = lit ? litMark : unlitMark) mark->sprite = sprite;
            }
        shownScrolls_ = m.run.newScroll;
    }
}

}  // namespace game
