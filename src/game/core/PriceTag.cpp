/*
 * Compares a price with the coins or diamonds of the MainEventsLog and recolours the HUD to match.
 * Start saves the original colours and opens the way for Refresh, which then polls the wallet on
 * every Update, so nobody has to announce a purchase or pick-up.
 */
#include "game/core/PriceTag.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/NumberFormat.h"
#include "game/core/MainEventsLog.h"

namespace game {

LN_DEFINE_TYPE(PriceTag)

void PriceTag::Describe(ln::TypeBuilder<PriceTag>& t) {
    t.Field("price", &PriceTag::price)
        .Field("currency", &PriceTag::currency)
        .Field("freeInTutorial", &PriceTag::freeInTutorial)
        .Field("label", &PriceTag::label)
        .Field("button", &PriceTag::button)
        .Field("note", &PriceTag::note)
        .Field("outOfReachColor", &PriceTag::outOfReachColor)
        .Field("dimColor", &PriceTag::dimColor);
}

// The search by tag is repeated on each call until it succeeds; after that the cached reference
// answers.
MainEventsLog* PriceTag::Wallet() const {
    if (!wallet_)
        if (ln::GameObject* go = ln::GameObject::FindWithTag("MainEventLog")) wallet_ = go->GetComponent<MainEventsLog>();
    return wallet_.get();
}

bool PriceTag::InReach() const {
    const MainEventsLog* m = Wallet();
    if (!m) return true;
    if (freeInTutorial && m->IsTutorial()) return true;
    return (currency == PriceCurrency::Coin ? m->run.coin : m->run.dM) >= price;
}

void PriceTag::Start() {
    // The HUD's own colours are the ones an affordable price keeps.
    if (ln::Text* l = label.get()) labelColor_ = l->color;
    if (ln::Image* b = button.get()) buttonColor_ = b->color;
    remembered_ = true;
    Refresh();
}

void PriceTag::Refresh() {
    // Before Start has saved the HUD's colours, a refresh would paint the white defaults over them
    // and Start would then save those.
    if (!remembered_) return;
    const bool reach = InReach();
    if (ln::Text* l = label.get()) l->color = reach ? labelColor_ : outOfReachColor;
    if (ln::Image* b = button.get()) b->color = reach ? buttonColor_ : dimColor;
    if (ln::Text* n = note.get()) {
        // Text is rebuilt only when the amount differs from the last one written; shownHave_
        // starts at -1, so a wallet of 0 is written too.
        if (n->enabled() == reach) n->SetEnabled(!reach);
        const MainEventsLog* m = Wallet();
        const int have = m ? (currency == PriceCurrency::Coin ? m->run.coin : m->run.dM) : 0;
        if (!reach && have != shownHave_) {
            n->text = "You have " + ln::FormatN0(have);
            shownHave_ = have;
        }
    }
}

}  // namespace game
