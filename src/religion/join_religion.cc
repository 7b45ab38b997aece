// Joining a god at its altar.
#include <string>

#include "core/random.h"
#include "describe/religion_screen.h"
#include "names/god_names.h"
#include "names/species.h"
#include "player/player_title_line.h"
#include "player/skills.h"
#include "records/notes.h"
#include "religion/ability_use.h"
#include "religion/altars.h"
#include "religion/divine_retribution.h"
#include "religion/god_speech.h"
#include "religion/penance.h"
#include "religion/piety.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "ui/yes_no_prompt.h"
#include "world/player.h"

namespace {

constexpr int starting_piety = 15;
constexpr int xom_neutral_piety = 100;
constexpr int worshipped_count_cap = 100;
constexpr int shining_one_evil_penance = 30;
constexpr int lugonu_first_piety = 20;

// Good gods turn away undead and demonspawn players, and Beogh takes hill orcs alone. This is
// tested before any question is asked, so a refused player never reaches the religion screen.
bool refuses_worshipper(int god) {
    const bool unholy = you.undead_state != 0 || you.species == SPECIES_DEMONSPAWN;
    return (unholy && is_good_god(god)) || (god == GOD_BEOGH && you.species != SPECIES_HILL_ORC);
}

bool player_confirms_joining(int god, bool returning) {
    show_religion_screen(god, false);
    redraw_everything();
    const std::string question = std::string("Do you wish to ") + (returning ? "re" : "") + "join this religion?";
    // The second question is put only after a yes to the first, and a refusal of either leaves the
    // player's religion as it was.
    if (!ask_yes_no(question.c_str(), true, 'n') || !ask_yes_no("Are you sure?", false, 'n')) {
        redraw_everything();
        return false;
    }
    redraw_everything();
    return true;
}

void become_worshipper(int god) {
    you.religion = god;
    you.piety = starting_piety;
    you.gift_timeout = 0;
    // Xom replaces the usual 15 piety with 100 and sets a random timeout: two draws of 0 to 39 add
    // up to 0 to 78, which fits an unsigned char.
    if (god == GOD_XOM) {
        you.piety = xom_neutral_piety;
        you.gift_timeout = static_cast<unsigned char>(random2(40) + random2(40));
    }
}

}  // namespace

void join_religion_at_altar(int god) {
    mpr(std::string("You ") + (you.species == SPECIES_NAGA ? "coil in front of" : "kneel at") + " the altar of " +
        god_name(god) + ".");
    more_prompt();
    if (refuses_worshipper(god)) {
        god_speaks(" does not accept worship from those such as you!", god);
        return;
    }
    // Outstanding penance with Lugonu bars joining: the punishment falls and the function returns
    // before any joining step.
    if (god == GOD_LUGONU && you.penance[GOD_LUGONU] > 0) {
        god_speaks(" is most displeased with you!", god);
        // The act alone: no divine experience, and no penance worked off.
        punish_lugonu();
        return;
    }
    // Read before the count goes up further down; read after that, it would greet a newcomer as
    // returning.
    const bool returning = you.worshipped[god] > 0;
    if (!player_confirms_joining(god, returning))
        return;
    // Leaving the old god must come first, because excommunicate sets the religion to GOD_NONE and
    // piety to 0, which would wipe out what become_worshipper sets.
    if (you.religion != GOD_NONE)
        excommunicate();
    become_worshipper(god);
    refresh_god_ability_slots();
    god_speaks(std::string(" welcomes you") + (returning ? " back" : "") + "!", god);
    more_prompt();
    if (god == GOD_ELYVILON)
        mpr("You can now call upon Elyvilon to destroy weapons lying on the ground.", MSGCH_GOD);
    else if (god == GOD_TROG)
        mpr("You can now call upon Trog to burn books in your surroundings.", MSGCH_GOD);
    if (you.worshipped[god] < worshipped_count_cap)
        ++you.worshipped[god];
    record_note(note_record(nk_god_joined, god, 0));
    // Joining clears this god's penance directly, without the speech and the note that
    // reduce_penance gives.
    you.penance[god] = 0;
    // Runs after excommunicate, so deserting the Shining One for an evil god counts twice: 25 for
    // the desertion, then 30 here, 55 in all if there was none before.
    if (is_evil_god(god) && you.penance[GOD_SHINING_ONE] > 0) {
        add_penance(GOD_SHINING_ONE, shining_one_evil_penance);
        god_message(GOD_SHINING_ONE, "\"You will pay for your evil ways, mortal!\"");
    }
    // The count was raised above, so 1 means a first joining; a returning worshipper gets no such
    // bonus.
    if (god == GOD_LUGONU && you.worshipped[god] == 1)
        gain_piety(lugonu_first_piety);
    player_title_line(you.name_text(), player_title());
}
