/*
 * Raises and lowers the piety of the player's current god and announces the powers and blessings
 * that a change wins or costs. A gain is first spent on penance, then on the gift timeout, and may
 * still be refused when piety is high; what gets through is stored before anything is announced.
 * With the passing of time an angry god may strike, and then the current god's drift calls back
 * into the same gain and loss functions. Everything works on the shared player record, and the
 * order of the random draws matters throughout.
 */
#include "religion/piety.h"

#include <algorithm>
#include <string>

#include "core/random.h"
#include "describe/tutorial.h"
#include "names/god_names.h"
#include "names/god_powers.h"
#include "player/liquid_fall.h"
#include "records/notes.h"
#include "religion/divine_retribution.h"
#include "religion/god_queries.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "religion/prayer.h"
#include "religion/xom_mood.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

// The largest value an unsigned char holds; gains and losses are clamped to it before the cast, so
// no sum wraps round.
constexpr int most_piety = 255;
constexpr int refused_from = 200;
constexpr int blessing_piety = 160;
constexpr int tutorial_new_power = 27;

bool under_penance() { return you.penance[you.religion] > 0; }

// The gods that bless a weapon once, when piety first passes 160 before any gift.
bool blessing_waits(int god) {
    return (god == GOD_SHINING_ONE || god == GOD_ZIN || god == GOD_LUGONU) && you.num_gifts[god] == 0;
}

// A text in upper case is a whole sentence; any other fills the sentence of its kind.
std::string power_sentence(const char* text, const char* format) {
    // Callers must skip empty texts first, since one would come out here as the bare format and a
    // full stop.
    if (*text >= 'A' && *text <= 'Z')
        return text;
    return std::string(format) + text + ".";
}

// Its draws come in a fixed order, which the seeded games pin; true when this gain is refused
// near the top.
bool gain_damped(int piety) {
    // Refuses without a draw. A gain from 199 may still land above 200, but the next one stops
    // here.
    if (piety >= refused_from)
        return true;
    if (you.religion == GOD_SIF_MUNA)
        return piety > 150 && one_chance_in(5);
    // The second draw is made only when the first lets the gain pass, so 5 gains in 9 are refused.
    if (piety > 150)
        return one_chance_in(3) || one_chance_in(3);
    return piety > 100 && one_chance_in(3);
}

void announce_gained_powers(int old_piety, int new_piety) {
    for (int rank = 0; rank < god_power_ranks; ++rank) {
        const int threshold = piety_for_power(rank);
        // Only a threshold crossed by this change counts: with a threshold of 30, going from 28 to
        // 31 announces the power, from 30 to 31 does not. One large gain can announce several
        // ranks.
        if (old_piety >= threshold || new_piety < threshold)
            continue;
        record_note(note_record(nk_god_power, you.religion, rank));
        const char* text = god_power_gained_texts[static_cast<std::size_t>(you.religion)]
                                                 [static_cast<std::size_t>(rank)];
        if (*text == '\0')
            continue;
        god_message(you.religion, power_sentence(text, "You can now "));
        tutorial_event(tutorial_new_power);
    }
}

// True when any power was lost.
bool announce_lost_powers(int old_piety, int new_piety) {
    bool lost = false;
    for (int rank = 0; rank < god_power_ranks; ++rank) {
        const int threshold = piety_for_power(rank);
        if (new_piety >= threshold || old_piety < threshold)
            continue;
        // Set before the text is looked at, so a power without a text still counts as lost.
        lost = true;
        const char* text = god_power_lost_text(you.religion, rank);
        if (*text != '\0')
            god_message(you.religion, power_sentence(text, "You can no longer "));
    }
    return lost;
}

// A Beogh worshipper who loses water walking while over deep water falls in.
void after_powers_lost() {
    if (player_over_deep_water() && !player_walks_on_water())
        fall_into_liquid(you.grid_pos.x, you.grid_pos.y, true, current_level.feature_grid(you.grid_pos));
    if (you.religion == GOD_BEOGH)
        you.redraw_armour_class = true;
}

// The angry god that strikes now, each god with penance equally likely; 0 for none.
int pick_angry_god() {
    int chosen = GOD_NONE;
    int seen = 0;
    // Picks in one pass: the nth angry god replaces the choice with chance 1 in n. With three, the
    // first is kept with 1/2 times 2/3, which is 1/3, as for the others. The penance test must
    // stay first, because it keeps seen from counting gods that are owed nothing.
    for (int god = GOD_NONE; god < NUM_GODS; ++god)
        if (you.penance[god] > 0 && one_chance_in(++seen))
            chosen = god;
    return chosen;
}

void passive_gain(int chance) {
    if (passive_piety_due() && one_chance_in(chance))
        gain_piety(1);
}

void passive_loss(int chance) {
    if (one_chance_in(chance))
        lose_piety(1);
}

void nemelex_slow_update() {
    passive_loss(35);
    if (you.attribute[ATTR_CARD_GIFT_COUNTER] > 0 && coinflip())
        --you.attribute[ATTR_CARD_GIFT_COUNTER];
}

// The piety drift of the player's god; true for the gods that must be pleased by deeds.
bool drift_piety() {
    // The answer decides whether piety 0 costs the player the religion in god_time_passes, so a
    // god moved between the groups changes more than its rate.
    switch (you.religion) {
    case GOD_ZIN: case GOD_ELYVILON: passive_gain(20); return false;
    case GOD_SHINING_ONE: passive_gain(15); return false;
    case GOD_KIKUBAAQUDGHA: case GOD_YREDELEMNUL: case GOD_VEHUMET: passive_loss(17); return true;
    case GOD_OKAWARU: case GOD_TROG: case GOD_BEOGH: passive_loss(14); return true;
    case GOD_MAKHLEB: case GOD_LUGONU: passive_loss(16); return true;
    case GOD_SIF_MUNA: passive_loss(100); return true;
    case GOD_NEMELEX_XOBEH: nemelex_slow_update(); return true;
    case GOD_XOM: xom_mood_step(); return false;
    default: return false;
    }
}

}  // namespace

void gain_piety(int amount) {
    const int god = you.religion;
    if (god <= GOD_NONE || god >= NUM_GODS || god == GOD_XOM)
        return;
    // The whole amount goes to the penance; this call adds no piety even when the amount is larger
    // than the debt.
    if (under_penance()) {
        reduce_penance(god, amount);
        return;
    }
    if (you.gift_timeout > 0) {
        you.gift_timeout = static_cast<unsigned char>(std::max(0, you.gift_timeout - amount));
        // While a timeout was running, three gains in four end here, having only shortened it.
        if (!one_chance_in(4))
            return;
    }
    // A refused gain still gives the god a chance to hand out a gift.
    if (gain_damped(you.piety)) {
        try_god_gift(false);
        return;
    }
    const int old_piety = you.piety;
    you.piety = static_cast<unsigned char>(std::clamp(old_piety + amount, 0, most_piety));
    announce_gained_powers(old_piety, you.piety);
    if (god == GOD_BEOGH)
        you.redraw_armour_class = true;
    if (you.piety > blessing_piety && old_piety <= blessing_piety && blessing_waits(god))
        god_speaks(" will now bless your weapon at an altar...once.");
    try_god_gift(false);
}

void lose_piety(int amount) {
    const int old_piety = you.piety;
    you.piety = static_cast<unsigned char>(std::clamp(old_piety - amount, 0, most_piety));
    // Under penance piety falls silently, with no word of lost powers; at piety 0 there is nothing
    // left to report.
    if (under_penance() || you.piety == old_piety)
        return;
    if (you.piety <= blessing_piety && old_piety > blessing_piety && blessing_waits(you.religion))
        god_speaks(" is no longer ready to bless your weapon.");
    if (announce_lost_powers(old_piety, you.piety))
        after_powers_lost();
}

// High piety alone stops the passive gain. A timeout or penance keeps it due, because gain_piety
// spends the point on those first.
bool passive_piety_due() { return you.piety < 150 || you.gift_timeout > 0 || under_penance(); }

void god_time_passes() {
    if (one_chance_in(100)) {
        const int god = pick_angry_god();
        if (god != GOD_NONE)
            divine_retribution(god);
    }
    // The drift must run before piety is read, so the loss that reaches 0 ends the religion in the
    // same call.
    if (drift_piety() && you.piety == 0)
        excommunicate();
}
