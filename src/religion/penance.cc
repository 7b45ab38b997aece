#include "religion/penance.h"

#include <algorithm>

#include "names/god_names.h"
#include "player/player_title_line.h"
#include "player/skills.h"
#include "records/notes.h"
#include "religion/god_speech.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int most_penance = 200;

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
    default:
        return 50;
    }
}

}  // namespace

void add_penance(int god, int amount) {
    if (!valid_god(god))
        return;
    unsigned char& penance = you.penance[god];
    if (penance == 0 && amount >= 1) {
        record_note(note_record(nk_god_penance, god, 0));
        if (god == GOD_BEOGH)
            you.redraw_armour_class = true;
    }
    penance = static_cast<unsigned char>(std::clamp(penance + amount, 0, most_penance));
}

void reduce_penance(int god, int amount) {
    if (!valid_god(god) || you.penance[god] == 0)
        return;
    unsigned char& penance = you.penance[god];
    if (amount < penance) {
        penance = static_cast<unsigned char>(penance - amount);
        return;
    }
    god_speaks(" seems mollified.", god);
    record_note(note_record(nk_god_forgiven, god, 0));
    penance = 0;
    if (god == GOD_BEOGH && you.religion == GOD_BEOGH)
        you.redraw_armour_class = true;
}

void excommunicate() {
    const int old_god = you.religion;
    record_note(note_record(nk_god_abandoned, old_god, 0));
    you.duration[DURATION_PRAYER] = 0;
    you.religion = GOD_NONE;
    you.piety = 0;
    player_title_line(you.name_text(), player_title());
    mpr("You have lost your religion!");
    more_prompt();
    // TODO: the old god's response to the desertion (miscasts, banishment, followers leaving,
    // retribution), with "Angry and generous gods".
    const int penance = desertion_penance(old_god);
    if (penance > 0)
        add_penance(old_god, penance);
}
