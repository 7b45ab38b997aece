/*
 * Builds the summary as one tagged string from the player record plus a set of facts computed
 * beforehand. State words come first, then the form, fighting and death's door sentences, the
 * traits line and the abilities line, and the whole is wrapped last. The version with parameters
 * reads only what it is given, while the one without gathers the facts from the global player and
 * the console width. Mutations either add to shared sums, printed once at the end of the traits,
 * or name themselves as separate items.
 */
#include "view/status_summary.h"

#include "view/status_words.h"

#include <cstdio>
#include <iterator>

#include "player/action_delay.h"
#include "player/movement_speed.h"
#include "player/player_magic_resistance.h"
#include "world/player.h"
#include "player/player_water.h"
#include "religion/god_queries.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "ui/console/console.h"
#include "ui/tagged_wrap.h"
#include "combat/melee_attack.h"
#include "religion/ability_use.h"

namespace {

// Lower numbers are faster: 7 is very quick, 8 and 9 are quick, and the normal 10 adds no word.
const char* speed_word(int speed) {
    if (speed < 8) return "very quick, ";
    if (speed < 10) return "quick, ";
    if (speed == 11 || speed == 12) return "slow, ";
    return "";
}

const char* transformation_sentence(const player& p) {
    switch (p.attribute[ATTR_TRANSFORMATION]) {
    case 1: return "\nYou are in spider-form.";
    case 2: return "\nYou have blades for hands.";
    case 3: return "\nYou are a statue.";
    case 4: return "\nYou are an ice creature.";
    case 5: return "\nYou are in dragon-form.";
    case 6: return "\nYou are in lich-form.";
    case 7: return "\nYou are a huge demonic serpent.";
    case 8: return "\nYou are a cloud of diffuse gas.";
    case 9: return p.species == SPECIES_VAMPIRE ? "\nYou are in vampire bat-form." : "\nYou are in bat-form.";
    default: return "";
    }
}

// Every phrase before the last brings its own trailing comma and space, and the stealth phrase,
// which is always written, closes the list without one. A new phrase therefore belongs before it
// and must end in ", ".
std::string state_words(const player& p, const status_summary_facts& facts) {
    struct row {
        int duration;
        const char* text;
    };
    std::string s;
    if (p.burden_state == 2) s += "burdened, ";
    else if (p.burden_state == 5) s += "overloaded, ";
    static constexpr row first[] = {
        {DURATION_BREATH_WEAPON, "short of breath, "}, {DURATION_REPEL_UNDEAD, "repel undead, "},
        {DURATION_LIQUID_FLAMES, "liquid flames, "},   {DURATION_ICY_ARMOUR, "icy shield, "},
    };
    // The tables are split into three because conditions that need more than a running duration
    // sit between them; merging them would change the order of the words.
    for (const row& r : first)
        if (runs(p, r.duration)) s += r.text;
    if (runs(p, DURATION_DEFLECT_MISSILES)) s += "deflect missiles, ";
    else if (runs(p, DURATION_REPEL_MISSILES)) s += "repel missiles, ";
    if (runs(p, DURATION_PRAYER)) s += "praying, ";
    // Disease changes the wording here, and the same sick character also gets "non-regenerating"
    // further down.
    if (regenerating(p)) s += p.disease > 0 ? "recuperating, " : "regenerating, ";
    static constexpr row second[] = {
        {DURATION_STONE_MAIL, "stone mail, "},     {DURATION_STONESKIN, "stone skin, "},
        {DURATION_TELEPORT, "about to teleport, "}, {DURATION_DEATH_CHANNEL, "death channel, "},
        {DURATION_FOREWARNED, "forewarned, "},     {DURATION_SILENCE, "radiating silence, "},
        {DURATION_INVISIBLE, "invisible, "},       {DURATION_CONFUSED, "confused, "},
        {DURATION_PARALYSED, "paralysed, "},       {DURATION_EXHAUSTED, "exhausted, "},
        {DURATION_MIGHT, "mighty, "},              {DURATION_BERSERK, "berserking, "},
    };
    for (const row& r : second)
        if (runs(p, r.duration)) s += r.text;
    if (facts.airborne) s += "levitating, ";
    static constexpr row third[] = {
        {DURATION_BARGAIN, "charismatic, "}, {DURATION_SLAYING, "deadly, "}, {DURATION_MAGIC_SHIELD, "shielded, "},
    };
    for (const row& r : third)
        if (runs(p, r.duration)) s += r.text;
    if (runs(p, DURATION_POISONED))
        s += std::string(poison_adverb(p.duration[DURATION_POISONED])) + " poisoned, ";
    // Unlike the poison phrase, no space is added after the adverb, so any gap must come from the
    // adverb itself; the stealth phrase works the same way.
    if (p.disease > 0)
        s += std::string(disease_adverb(p.disease)) + "diseased, ";
    // Ghouls are listed as rotting even with no rot points.
    if (p.rotting != 0 || p.species == SPECIES_GHOUL) s += "rotting, ";
    if (runs(p, DURATION_CONFUSING_TOUCH)) s += "confusing touch, ";
    if (runs(p, DURATION_BLADE_BOND)) s += "bonded with blade, ";

    // Both factors are on a scale where 10 is normal, hence the division: 10 and 6 give 6, very
    // quick, and 9 and 9 give 8 after rounding down. Slowness then doubles the result, so that 6
    // becomes 12 and reads as slow.
    int speed = facts.action_delay * facts.movement_time / 10;
    if (runs(p, DURATION_SLOW))
        speed *= 2;
    s += speed_word(speed);
    const bool slow = runs(p, DURATION_SLOW);
    const bool haste = runs(p, DURATION_HASTE);
    // Slow and haste together give no word, and swiftness is named only when neither of them runs.
    if (slow && !haste) s += "slowed, ";
    else if (haste && !slow) s += "hasted, ";
    else if (!haste && runs(p, DURATION_SWIFTNESS)) s += "swift, ";
    if (p.disease > 0 || (p.species == SPECIES_VAMPIRE && p.hunger_state <= 3)) s += "non-regenerating, ";
    if (p.attribute[ATTR_HELD] != 0) s += "held, ";
    s += std::string(magic_resistance_adverb(facts.magic_resistance)) + " resistant to magic, ";
    s += std::string(stealth_adverb(facts.stealth)) + "stealthy";
    return s;
}

// Returns the species item, or null when there is none at this level. For a kenku from level 5 it
// also fills extra with text that starts with its own comma, so level 5 reads "cannot wear
// helmets, able to fly" once the caller joins the two.
const char* species_trait(const player& p, std::string& extra) {
    const int level = p.experience_level;
    switch (p.species) {
    case SPECIES_HIGH_ELF: return level >= 15 ? "charming" : nullptr;
    case SPECIES_GREY_ELF: return level >= 5 ? "charming" : nullptr;
    case SPECIES_HILL_ORC: case SPECIES_OGRE: return "saprovore 1";
    case SPECIES_KOBOLD: case SPECIES_TROLL: return "saprovore 2";
    case SPECIES_GHOUL: return "saprovore 3";
    case SPECIES_MUMMY: return "in touch with death";
    // Mutation 61 replaces spitting by breathing.
    case SPECIES_NAGA: return p.mutation[61] != 0 ? "breathe poison" : "spit poison";
    case SPECIES_KENKU:
        if (level >= 5) extra = level >= 15 ? ", able to fly continuously" : ", able to fly";
        return "cannot wear helmets";
    case SPECIES_MERFOLK: return "change form in water";
    default: break;
    }
    // Indexed by the distance from the red draconian, so the texts must stay in the order of the
    // species constants.
    static constexpr const char* draconian[] = {
        "breathe fire",   "breathe frost",     "breathe poison", "spit acid, acid resistance", "spiky tail",
        "breathe lightning", "breathe power", "breathe sticky flames", "breathe steam",
    };
    // Catches a species added to or removed from the range, but not a change of order within it.
    static_assert(std::size(draconian) == SPECIES_PALE_DRACONIAN - SPECIES_RED_DRACONIAN + 1);
    if (p.species >= SPECIES_RED_DRACONIAN && p.species <= SPECIES_PALE_DRACONIAN && level >= 7)
        return draconian[p.species - SPECIES_RED_DRACONIAN];
    return nullptr;
}

// The five sums the scale and body mutations add to.
struct trait_sums {
    int ac = 0, ev = 0, str = 0, intel = 0, dex = 0;
};

// Adds a sum-changing mutation to the sums; false for a mutation that names itself instead.
bool add_to_sums(int mutation, int level, trait_sums& sums) {
    // One extra point at level 3, for mutations whose effect does not grow evenly: mutation 70
    // gives AC 1, 2 and 4 over levels 1 to 3, and mutation 77 gives 2, 4 and 5.
    const int at3 = level == 3 ? 1 : 0;
    switch (mutation) {
    case 0: case 6: case 78: case 80: case 84: case 85: sums.ac += level; return true;
    case 1: sums.str += level; return true;
    case 2: sums.intel += level; return true;
    case 3: sums.dex += level; return true;
    case 4: case 71: case 74: case 75: sums.ac += 2 * level - 1; return true;
    case 5: sums.ac += 3 * level; sums.dex -= level; return true;
    case 7: sums.ac += level + 1; sums.dex -= level; return true;
    case 8: sums.ev += 2 * level - 1; return true;
    case 18: sums.str -= level; return true;
    case 19: sums.intel -= level; return true;
    case 20: sums.dex -= level; return true;
    case 33: sums.str += level; sums.dex -= level; return true;
    case 34: sums.str -= level; sums.dex += level; return true;
    case 70: sums.ac += level + at3; return true;
    case 72: sums.ac += 2 * level; sums.dex -= 1 + at3; return true;
    // Over levels 1 to 3 this gives AC 3, 7 and 10 at a cost of 2, 3 and 4 dexterity.
    case 73: sums.ac += 3 * level + 1 - (level == 1 ? 1 : 0); sums.dex -= level + 1; return true;
    case 76: sums.ac += 2 * level; sums.dex -= level - 1; return true;
    case 77: sums.ac += 2 * level - at3; return true;
    case 79: sums.ac += 2 * level; return true;
    case 81: sums.ac += level + (level >= 2 ? 1 : 0); return true;
    case 82: sums.ac += 2 * level - 1 + (level == 1 ? 1 : 0); return true;
    // Over levels 1 to 3 this gives AC 2, 5 and 7, and the dexterity cost starts only at level 2.
    case 83: sums.ac += 2 * level + (level >= 2 ? 1 : 0); sums.dex -= level - 1; return true;
    // Mutations 66 to 69 return true without adding anything, so they appear neither in a sum nor
    // as an item.
    default: return mutation >= 66 && mutation <= 69;
    }
}

// The item text of a mutation that names itself; "%d" takes the level.
const char* mutation_item(int mutation) {
    // The texts serve as printf formats with the level as the single argument. An entry may hold
    // one "%d" or none, in which case the level is ignored; a literal percent sign would have to
    // be doubled. Null makes the caller skip the mutation.
    switch (mutation) {
    case 9: return "poison resistance";
    case 10: return "carnivore %d";
    case 11: return "herbivore %d";
    case 12: return "fire resistance %d";
    case 13: return "cold resistance %d";
    case 14: return "electricity resistance";
    case 15: return "regeneration %d";
    case 16: return "fast metabolism %d";
    case 17: return "slow metabolism %d";
    case 21: return "teleport control";
    case 22: return "teleportitis %d";
    case 23: return "magic resistance %d";
    case 24: return "speed %d";
    case 25: return "see invisible";
    case 26: return "deformed body %d";
    case 27: return "teleport at will %d";
    case 28: return "spit poison";
    case 29: return "sense surroundings %d";
    case 30: return "breathe flames %d";
    case 31: return "blink";
    case 32: return "horns %d";
    case 35: return "forgetfulness %d";
    case 36: return "clarity %d";
    case 37: return "berserk %d";
    case 38: return "deterioration %d";
    case 39: return "blurry vision %d";
    case 40: return "mutation resistance %d";
    case 43: return "torment resistance";
    case 44: return "life protection %d";
    case 45: return "summon minor demons";
    case 46: return "summon demons";
    case 47: return "hurl hellfire";
    case 48: return "call torment";
    case 49: return "raise dead";
    case 50: return "control demons";
    case 51: return "portal to Pandemonium";
    case 52: return "draw strength from death and destruction";
    case 53: return "channel magical energy from Hell";
    case 54: return "drain life";
    case 55: return "throw flames of Gehenna";
    case 56: return "throw frost of Cocytus";
    case 57: return "invoke powers of Tartarus";
    case 58: return "claws %d";
    case 59: return "hooves";
    case 60: return "sharp teeth %d";
    case 61: return "breathe poison";
    case 62: return "stinger %d";
    case 63: return "large and strong wings";
    case 64: return "blue evil mark %d";
    case 65: return "green evil mark %d";
    default: return nullptr;
    }
}

std::string signed_sum(const char* label, int value) {
    char buffer[32];
    // Only positive values need an explicit sign, as negative ones print their own: "AC +3", "Dex
    // -2".
    std::snprintf(buffer, sizeof buffer, "%s %s%d", label, value > 0 ? "+" : "", value);
    return buffer;
}

}  // namespace

std::string character_traits(const player& p, bool walks_on_water) {
    std::string line;
    // Puts the separator before every item but the first, so callers need not know whether
    // anything came earlier.
    auto add = [&line](const std::string& item) {
        if (!line.empty())
            line += ", ";
        line += item;
    };
    std::string extra;
    // The call in the condition fills extra, so it is complete by the time the two texts are
    // joined.
    if (const char* trait = species_trait(p, extra))
        add(std::string(trait) + extra);
    const int s = p.species;
    if (s == SPECIES_OGRE || s == SPECIES_TROLL || s == SPECIES_OGRE_MAGE || s == SPECIES_SPRIGGAN ||
        species_in_genus(GENPC_DRACONIAN, s))
        add("unfitting armour");
    if (walks_on_water)
        add("water walking");

    trait_sums sums;
    for (int m = 0; m < NUM_MUTATIONS; ++m) {
        const int level = p.mutation[m];
        if (level == 0)
            continue;
        // At level 3 this mutation shows up twice: as an item here and as 5 points in the EV sum.
        if (m == 8 && level == 3)
            add("repel missiles");
        // Sums are tried first; a mutation handled there gets no item of its own.
        if (add_to_sums(m, level, sums))
            continue;
        char buffer[200];
        // Mutations 41 and 42 are formatted here because they show ten times the level: level 2 of
        // mutation 41 reads "-20% hp".
        if (m == 41)
            std::snprintf(buffer, sizeof buffer, "-%d%% hp", 10 * level);
        else if (m == 42)
            std::snprintf(buffer, sizeof buffer, "+%d hp%%", 10 * level);
        else if (const char* item = mutation_item(m))
            std::snprintf(buffer, sizeof buffer, item, level);
        else
            continue;
        add(buffer);
    }
    // Printed after the loop because several mutations may feed one sum. Opposite changes can
    // cancel, as mutations 33 and 34 do at equal levels, and a sum of 0 is left out.
    if (sums.ac != 0) add(signed_sum("AC", sums.ac));
    // The plus sign is fixed because only mutation 8 feeds this sum, with 1, 3 or 5 points for
    // levels 1 to 3.
    if (sums.ev != 0) add("EV +" + std::to_string(sums.ev));
    if (sums.str != 0) add(signed_sum("Str", sums.str));
    if (sums.intel != 0) add(signed_sum("Int", sums.intel));
    if (sums.dex != 0) add(signed_sum("Dex", sums.dex));
    return line.empty() ? "no striking features" : line;
}

std::string character_status_summary(const player& p, const status_summary_facts& facts, int width) {
    std::string text = "<w>@:</w> " + state_words(p, facts);
    text += transformation_sentence(p);
    text += "\n" + std::string(fighting_phrase(facts.twice_to_hit)) + " in your current equipment.";
    if (runs(p, DURATION_DEATHS_DOOR))
        text += "\nYou are standing in death's doorway.";
    text += "\n<w>A:</w> " + character_traits(p, facts.walks_on_water);
    // Appended without a separator, since this text begins with its own line break and label.
    text += facts.abilities_line;
    // Wraps the text in place, and comes last so that every part is fitted to the width.
    wrap_tagged_text(text, width);
    return text;
}

status_summary_facts current_status_summary_facts() {
    status_summary_facts facts;
    // Doubled to match the twice_to_hit scale that fighting_phrase is given.
    facts.twice_to_hit = 2 * player_melee_to_hit(false);
    facts.magic_resistance = player_magic_resistance();
    facts.stealth = player_stealth();
    facts.action_delay = player_action_delay();
    facts.movement_time = player_movement_time();
    facts.airborne = you.is_airborne();
    facts.walks_on_water = player_walks_on_water();
    return facts;
}

std::string character_status_summary() {
    status_summary_facts facts = current_status_summary_facts();
    // Replaces the default, a bare label, so the new text has to bring the line break and label
    // itself.
    facts.abilities_line = describe_abilities_for_dump();
    return character_status_summary(you, facts, console_columns());
}
