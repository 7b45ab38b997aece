/*
 * Keeps the tally of each god's anger and carries out the break with a god. Penance is one byte
 * per god in the player record, raised by add_penance and worked off by reduce_penance, which note
 * the moments it starts and ends. excommunicate clears the player's religion first, then lets the
 * old god answer, and only then adds the penance for desertion. Because of that order, everything
 * after the clearing must be given the old god's number and cannot ask for the current one.
 */
#include "religion/penance.h"

#include <algorithm>

#include "core/random.h"
#include "magic/banishment.h"
#include "religion/xom_acts.h"
#include "magic/spell_schools.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "player/liquid_fall.h"
#include "player/player_title_line.h"
#include "player/skills.h"
#include "records/notes.h"
#include "religion/divine_retribution.h"
#include "religion/god_queries.h"
#include "religion/god_speech.h"
#include "religion/retribution_acts.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"

namespace {

constexpr int most_penance = 200;
constexpr int level_type_abyss = 2;
constexpr int chaos_desertion_severity = 200;

// GOD_NONE is excluded, so adding or reducing penance for the current god does nothing when the
// player has none.
bool valid_god(int god) { return god > GOD_NONE && god < NUM_GODS; }

// What deserting each god costs; Elyvilon holds nothing against it.
int desertion_penance(int god) {
    switch (god) {
    case GOD_ZIN: case GOD_SHINING_ONE: case GOD_OKAWARU: case GOD_VEHUMET: case GOD_MAKHLEB:
        return 25;
    case GOD_KIKUBAAQUDGHA: case GOD_YREDELEMNUL:
        return 30;
    case GOD_ELYVILON:
        return 0;
    // Gods without a case of their own fall here, among them Xom, Trog, Lugonu and Beogh, and cost
    // the most.
    default:
        return 50;
    }
}

void resents_desertion(int god) { god_speaks(" does not appreciate desertion!", god); }

void desertion_miscast(int god, unsigned school, int level_bonus, int failure_max, const char* cause) {
    resents_desertion(god);
    wrathful_miscast(school, level_bonus, failure_max, cause);
}

// The wild magic of Vehumet and Makhleb: conjuration or summoning on a coin flip.
void destructive_desertion_miscast(int god, const char* cause) {
    // The school is drawn once, and the same strength serves both gods; the cause text alone
    // differs.
    const unsigned school = coinflip() ? SCHOOL_CONJURATION : SCHOOL_SUMMONING;
    desertion_miscast(god, school, 8, 98, cause);
}

void cast_back_into_the_abyss() {
    // A player already in the Abyss is neither spoken to nor moved, but the desertion penance is
    // still added afterwards.
    if (you.level_type == level_type_abyss)
        return;
    god_speaks(" casts you back into the Abyss!", GOD_LUGONU);
    banish_player(feat::enter_abyss, "Lugonu's wrath");
}

void beogh_followers_leave() {
    resents_desertion(GOD_BEOGH);
    beogh_followers_abandon();
    // The religion has already been cleared by now, so a player over deep water without the god
    // falls in at once.
    if (player_over_deep_water())
        fall_into_liquid(you.grid_pos.x, you.grid_pos.y, true, current_level.feature_grid(you.grid_pos));
}

// What the deserted god does before its penance is counted.
void answer_desertion(int god) {
    switch (god) {
    case GOD_KIKUBAAQUDGHA:
        desertion_miscast(god, SCHOOL_NECROMANCY, 5, 88, "the malice of Kikubaaqudgha");
        break;
    case GOD_YREDELEMNUL:
        desertion_miscast(god, SCHOOL_NECROMANCY, 5, 88, "the anger of Yredelemnul");
        break;
    case GOD_XOM:
        xom_act_on_player(false, chaos_desertion_severity);
        break;
    case GOD_VEHUMET: destructive_desertion_miscast(god, "the wrath of Vehumet"); break;
    case GOD_MAKHLEB: destructive_desertion_miscast(god, "the fury of Makhleb"); break;
    case GOD_TROG: resents_desertion(god); break;
    case GOD_LUGONU: cast_back_into_the_abyss(); break;
    case GOD_BEOGH: beogh_followers_leave(); break;
    // Gods not listed, such as Zin, make no immediate answer; their anger shows in the penance
    // alone.
    default: break;
    }
}

}  // namespace

void add_penance(int god, int amount) {
    if (!valid_god(god))
        return;
    unsigned char& penance = you.penance[god];
    // The note is written when penance rises from 0, so adding to an existing penance leaves no
    // second entry.
    if (penance == 0 && amount >= 1) {
        record_note(note_record(nk_god_penance, god, 0));
        if (god == GOD_BEOGH)
            you.redraw_armour_class = true;
    }
    // The sum is worked out as an int and then held to 200, so the byte cannot wrap: 190 plus 25
    // is stored as 200. A negative amount adds nothing.
    penance = static_cast<unsigned char>(std::clamp(penance + std::max(amount, 0), 0, most_penance));
}

void add_penance_current_god(int amount) { add_penance(you.religion, amount); }

void reduce_penance(int god, int amount) {
    if (!valid_god(god) || you.penance[god] == 0)
        return;
    unsigned char& penance = you.penance[god];
    // Less than the full penance just lowers it: 30 less 10 leaves 20. An amount equal to it or
    // greater goes on to forgiveness below. A negative amount changes nothing.
    if (amount < penance) {
        penance = static_cast<unsigned char>(penance - std::max(amount, 0));
        return;
    }
    god_speaks(" seems mollified.", god);
    record_note(note_record(nk_god_forgiven, god, 0));
    penance = 0;
    // Unlike in add_penance, the redraw is wanted only while Beogh is still the player's god.
    if (god == GOD_BEOGH && you.religion == GOD_BEOGH)
        you.redraw_armour_class = true;
}

void reduce_penance_current_god(int amount) { reduce_penance(you.religion, amount); }

// Assumes the player has a god; join_religion_at_altar checks this before calling. The number is
// saved first because the field is cleared a few lines on.
void excommunicate() {
    const int old_god = you.religion;
    record_note(note_record(nk_god_abandoned, old_god, 0));
    you.duration[DURATION_PRAYER] = 0;
    you.religion = GOD_NONE;
    you.piety = 0;
    player_title_line(you.name_text(), player_title());
    mpr("You have lost your religion!");
    more_prompt();
    answer_desertion(old_god);
    const int penance = desertion_penance(old_god);
    // Elyvilon's 0 skips the call. The old god is named outright, since add_penance_current_god
    // would act on GOD_NONE here and do nothing.
    if (penance > 0)
        add_penance(old_god, penance);
    // The god number is already 0, so even a good god strikes here.
    if (old_god == GOD_TROG || old_god == GOD_BEOGH)
        divine_retribution(old_god);
}
