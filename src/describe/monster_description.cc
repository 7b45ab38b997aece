/*
 * Builds a monster's description and shows it on a cleared screen. The text joins the name, a
 * database entry looked up by the plain name, and an extra part chosen by monster type. That extra
 * part also depends on the player: species and undead state decide which remarks about smell,
 * blood and looks appear. The display function takes the monster as mutable because looking at a
 * mimic marks it as known.
 */
#include "describe/monster_description.h"

#include "describe/demon_description.h"
#include "describe/description_printer.h"
#include "describe/draconian_description.h"
#include "describe/ghost_description.h"
#include "describe/text/text_database_files.h"
#include "describe/tutorial.h"
#include "describe/tutorial_paragraphs.h"
#include "items/item_name.h"
#include "monsters/monster_type_predicates.h"
#include "names/species.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Tests the undead state for zero, so a player in any undead state misses the lines about blood
// and souls.
bool player_alive() { return you.undead_state == 0; }
// A mummy smells nothing.
bool player_smells() { return you.species != SPECIES_MUMMY; }

std::string naga_line() {
    return you.species == SPECIES_NAGA ? "It is particularly attractive." : "It is strange and repulsive.";
}

// Three parts in order: the shared "naga" entry, the line of the particular kind, and the remark
// that depends on the player's species. The line brings its own "$" at both ends, which separates
// it from its neighbours.
std::string naga_text(const char* line) { return lookup_description_text("naga") + line + naga_line(); }

std::string program_bug_text() {
    return "This creature should not be here: something in the game has gone wrong. Save your game, "
           "load it again, and please report what you saw and how it came about.";
}

std::string smell_text(const char* text) { return player_smells() ? text : ""; }

// The fixed and composed texts that a kind of monster adds after its description.
std::string kind_text(const monsters& monster) {
    switch (monster.type) {
    case MONS_SMALL_ZOMBIE: case MONS_LARGE_ZOMBIE:
        return lookup_description_text("zombie");
    case MONS_SMALL_SKELETON: case MONS_LARGE_SKELETON:
        return lookup_description_text("skeleton");
    case MONS_SMALL_SIMULACRUM: case MONS_LARGE_SIMULACRUM:
        return lookup_description_text("simulacrum");
    case MONS_SPECTRAL_THING:
        return lookup_description_text("spectral thing");
    case MONS_GUARDIAN_NAGA:
        return naga_text("$These nagas are often used as guardians by powerful creatures.$");
    case MONS_NAGA_MAGE:
        return naga_text("$An eldritch nimbus trails its motions.$");
    case MONS_NAGA_WARRIOR:
        return naga_text("$It bears scars of many past battles.$");
    case MONS_GREATER_NAGA:
        return naga_text("$It looks strong and aggressive.$");
    case MONS_NAGA:
        return naga_line();
    case MONS_VAMPIRE: case MONS_VAMPIRE_KNIGHT: case MONS_VAMPIRE_MAGE:
        return player_alive() ? " It wants to drink your blood! " : "";
    case MONS_REAPER:
        return player_alive() ? "It has come for your soul!" : "";
    case MONS_ROTTING_DEVIL:
        // Ghouls are tested first and get their own remark; other species go through the smell
        // check, which leaves the text empty for a mummy.
        return you.species == SPECIES_GHOUL ? "It smells great!" : smell_text("It stinks.");
    case MONS_ELF:
        return "This one is remarkably plain looking.";
    case MONS_SWAMP_DRAKE:
        return smell_text("It smells horrible.");
    case MONS_URUG:
        return smell_text("He smells terrible.");
    case MONS_PROGRAM_BUG:
        return program_bug_text();
    case MONS_PLAYER_GHOST:
        return "The apparition of " + ghost_description(monster, false) + ".$";
    case MONS_PANDEMONIUM_LORD:
        return demon_description(monster);
    default:
        // A range test, so it relies on the draconian type numbers being contiguous from the first
        // to the scorcher. Types with their own case above never reach it.
        if (monster.type >= MONS_DRACONIAN && monster.type <= MONS_DRACONIAN_SCORCHER)
            return draconian_description(monster);
        return "";
    }
}

}  // namespace

std::string monster_description_text(const monsters& monster) {
    return monster.name(DESC_CAP_A) + "$$" + lookup_description_text(monster.name(DESC_PLAIN)) + kind_text(monster);
}

void describe_monster_fully(monsters& monster) {
    // Composed before the mimic flag is set, so the text describes the monster as it stood before
    // this look revealed it.
    const std::string text = monster_description_text(monster);
    if (monster_type_is_mimic(monster.type))
        monster.flags |= MF_KNOWN_MIMIC;
    console_clear();
    console_goto(1, 1);
    print_description(text);
    if (tutorial_active())
        monster_tutorial_text(monster);
    // Holds the screen until a key is pressed, after the tutorial paragraph has had its chance to
    // print.
    read_key_skip_prefix();
}
