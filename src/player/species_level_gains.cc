// What each species gains at a new experience level beyond hit points, magic and the choice.
#include "player/species_level_gains.h"

#include "core/random.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "player/demonic_powers.h"
#include "player/mutations.h"
#include "player/stat_modify.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/player.h"

namespace {

// n must not be 0; level 0 would count as a multiple of n.
bool every(int level, int n) { return level % n == 0; }
bool even(int level) { return every(level, 2); }

// The false is modify_stat's quiet argument, so each rise prints its own message. STAT_RANDOM may
// be passed on, since modify_stat makes the draw.
void raise(int stat) { modify_stat(stat, 1, false); }
void raise_either(int first, int second) { raise(coinflip() ? first : second); }
void say(const char* text) { mpr(text, MSGCH_INTRINSIC_GAIN); }

// Changes no armour value itself: it prints the message and asks for the armour class to be drawn
// again.
void tougher(const char* text) {
    say(text);
    you.redraw_armour_class = true;
}

// Null for a species without a line of its own; draconian_colour tests for that before printing.
const char* draconian_colour_text(int species) {
    switch (species) {
    case SPECIES_RED_DRACONIAN: return "Your scales start taking on a fiery red colour.";
    case SPECIES_WHITE_DRACONIAN: return "Your scales start taking on an icy white colour.";
    case SPECIES_GREEN_DRACONIAN: return "Your scales start taking on a green colour.";
    case SPECIES_YELLOW_DRACONIAN: return "Your scales start taking on a golden yellow colour.";
    case SPECIES_BLACK_DRACONIAN: return "Your scales start turning black.";
    case SPECIES_PURPLE_DRACONIAN: return "Your scales start taking on a rich purple colour.";
    case SPECIES_MOTTLED_DRACONIAN: return "Your scales start taking on a weird mottled pattern.";
    case SPECIES_PALE_DRACONIAN: return "Your scales start fading to a pale grey colour.";
    default: return nullptr;
    }
}

void draconian_colour(int species) {
    if (const char* text = draconian_colour_text(species))
        say(text);
    else
        mpr("", MSGCH_PLAIN);
    // The prompt holds the message until it is read; the full redraw comes after it.
    more_prompt();
    redraw_everything();
}

// Attribute and scales share one rhythm from level 8 on: 8, 12, 16, 20, 24. Level 12 is also a
// multiple of 3, so it brings one hit point, a random attribute and tougher scales together.
level_adjustment draconian(int species, int level) {
    level_adjustment a;
    if (every(level, 3))
        a.hit_points = 1;
    if (level >= 8 && every(level, 4))
        raise(STAT_RANDOM);
    if (level == 7) {
        draconian_colour(species);
        if (species == SPECIES_GREEN_DRACONIAN)
            grant_innate_mutation(MUT_POISON_IMMUNITY, 1);
    }
    // Three colours gain a resistance or immunity here; the others pass through with just the hit
    // point that 18, a multiple of 3, has already given.
    if (level == 18) {
        if (species == SPECIES_RED_DRACONIAN)
            grant_innate_mutation(MUT_HEAT_RESISTANCE, 1);
        else if (species == SPECIES_WHITE_DRACONIAN)
            grant_innate_mutation(MUT_COLD_RESISTANCE, 1);
        else if (species == SPECIES_BLACK_DRACONIAN)
            grant_innate_mutation(MUT_SHOCK_IMMUNITY, 1);
    }
    if (level >= 8 && every(level, 4))
        tougher("Your scales feel tougher.");
    return a;
}

// Grey draconians follow their own rhythm. Level 12 gives 2 hit points, a random attribute and
// tougher scales; level 10 gives the scales alone.
level_adjustment grey_draconian(int level) {
    level_adjustment a;
    // Levels 3 and 6 give 1 hit point; 9, 12 and later multiples of 3 give 2.
    if (every(level, 3))
        a.hit_points = level >= 8 ? 2 : 1;
    if (level == 4 || level == 7 || (level >= 8 && every(level, 3)))
        raise(STAT_RANDOM);
    if (level == 7) {
        say("Your scales start turning grey.");
        more_prompt();
        redraw_everything();
    }
    if (level >= 8 && even(level))
        tougher("Your scales feel tougher.");
    return a;
}

// The count is read again on each pass, so it may rise inside the loop. The level windows of
// demonic_power_due do not overlap, so at most one pass finds a power due and a level brings no
// more than one.
void demonspawn_powers(int level) {
    for (int powers = 0; powers <= 5; ++powers) {
        if (you.attribute[ATTR_NUM_DEMONIC_POWERS] != powers)
            continue;
        // With 1 power at level 7 the answer is 2 and the one-in-three draw decides; at level 9 it
        // is 1 and no draw is made.
        const int due = demonic_power_due(powers, level);
        if (due == 1 || (due == 2 && one_chance_in(3)))
            demonic_powers();
    }
}

void kenku_flight(int level) {
    if (level == 5)
        say("You have gained the ability to fly.");
    if (level == 15) {
        say("You can now fly continuously.");
        // Flight already running is set to 100 in both counters, whatever they held; a Kenku on
        // the ground gets just the message.
        if (you.duration[DURATION_LEVITATION]) {
            you.duration[DURATION_LEVITATION] = 100;
            you.duration[DURATION_CONTROLLED_FLIGHT] = 100;
        }
    }
}

// Shared by mummies and vampires; it only speaks and changes no state.
void powers_of_death(int level) {
    if (level == 13 || level == 26)
        say("You feel more in touch with the powers of death.");
}

// The first dozen species: elves, dwarves, halflings, orcs, kobolds, mummies, nagas, gnomes.
level_adjustment early_species(int species, int L) {
    // Both fields start at 0, so a species that sets neither, such as the human, returns no
    // adjustment and gains only through the calls made here.
    level_adjustment a;
    switch (species) {
    case SPECIES_HUMAN:
        if (every(L, 5)) raise(STAT_RANDOM);
        break;
    case SPECIES_HIGH_ELF:
        // Level 6 leaves hit points alone, adds 1 magic and raises intelligence or dexterity;
        // level 7 only takes 1 hit point.
        if (!every(L, 3)) a.hit_points = -1;
        if (even(L)) a.magic = 1;
        if (every(L, 3)) raise_either(STAT_INTELLIGENCE, STAT_DEXTERITY);
        if (L == 15) say("You feel charming!");
        break;
    case SPECIES_GREY_ELF:
        if (L < 14) a.hit_points = -1;
        if (!every(L, 3)) a.magic = 1;
        // Must follow the line above, which assigns rather than adds: 5 is no multiple of 3, so
        // magic is 1 there and becomes 2 here.
        if (L == 5) ++a.magic;
        if (every(L, 4)) raise_either(STAT_INTELLIGENCE, STAT_DEXTERITY);
        if (L == 5) say("You feel charming!");
        break;
    case SPECIES_DEEP_ELF:
        // The two penalties add up: level 3 gives -2, level 4 gives -1, level 17 gives 0 and level
        // 18 gives -1.
        a.hit_points = (L < 17 ? -1 : 0) + (every(L, 3) ? -1 : 0);
        a.magic = 1;
        if (every(L, 4)) raise(STAT_INTELLIGENCE);
        break;
    case SPECIES_SLUDGE_ELF:
        if (!every(L, 3)) a.hit_points = -1;
        if (every(L, 3)) a.magic = 1;
        if (every(L, 4)) raise_either(STAT_INTELLIGENCE, STAT_DEXTERITY);
        break;
    case SPECIES_MOUNTAIN_DWARF:
        if (even(L)) a.hit_points = 1;
        if (every(L, 3)) a.magic = -1;
        if (every(L, 4)) raise(STAT_STRENGTH);
        break;
    case SPECIES_HALFLING:
        // Level 4 costs 2 hit points and level 5 costs 1; from 17 on only even levels cost 1.
        a.hit_points = (L < 17 ? -1 : 0) + (even(L) ? -1 : 0);
        if (every(L, 5)) raise(STAT_DEXTERITY);
        break;
    case SPECIES_HILL_ORC:
        if (even(L)) a.hit_points = 1;
        if (every(L, 3)) a.magic = -1;
        if (every(L, 5)) raise(STAT_STRENGTH);
        break;
    case SPECIES_KOBOLD:
        a.hit_points = (L < 17 ? -1 : 0) + (even(L) ? -1 : 0);
        if (every(L, 5)) raise_either(STAT_DEXTERITY, STAT_STRENGTH);
        break;
    case SPECIES_MUMMY:
        powers_of_death(L);
        if (L == 13) say("You can now infuse your body with magic to restore decomposition.");
        break;
    case SPECIES_NAGA:
        a.hit_points = 1;
        if (every(L, 4)) raise(STAT_RANDOM);
        if (every(L, 3)) tougher("Your skin feels tougher.");
        break;
    case SPECIES_GNOME:
        a.hit_points = (L < 13 ? -1 : 0) + (every(L, 3) ? -1 : 0);
        if (every(L, 4)) raise_either(STAT_INTELLIGENCE, STAT_DEXTERITY);
        break;
    default: break;
    }
    return a;
}

level_adjustment later_species(int species, int L) {
    level_adjustment a;
    switch (species) {
    case SPECIES_OGRE: case SPECIES_TROLL:
        // Level 6 gives 2 hit points, no magic loss and a point of strength; level 7 gives 1 hit
        // point and takes 1 magic.
        a.hit_points = even(L) ? 2 : 1;
        if (!every(L, 3)) a.magic = -1;
        if (every(L, 3)) raise(STAT_STRENGTH);
        break;
    case SPECIES_OGRE_MAGE:
        a.hit_points = 1;
        if (every(L, 5)) raise_either(STAT_STRENGTH, STAT_INTELLIGENCE);
        break;
    case SPECIES_CENTAUR:
        if (even(L)) a.hit_points = 1;
        if (every(L, 3)) a.magic = -1;
        if (every(L, 4)) raise_either(STAT_DEXTERITY, STAT_STRENGTH);
        break;
    case SPECIES_DEMIGOD:
        if (even(L)) a.hit_points = 1;
        if (!every(L, 3)) a.magic = 1;
        if (even(L)) raise(STAT_RANDOM);
        break;
    case SPECIES_SPRIGGAN:
        // Here it is the levels not divisible by 3 that add the second penalty: level 4 gives -2,
        // level 6 gives -1, level 18 gives 0 and level 19 gives -1.
        a.hit_points = (L < 17 ? -1 : 0) + (!every(L, 3) ? -1 : 0);
        a.magic = 1;
        if (every(L, 5)) raise_either(STAT_DEXTERITY, STAT_INTELLIGENCE);
        break;
    case SPECIES_MINOTAUR:
        if (even(L)) a.hit_points = 1;
        if (even(L)) a.magic = -1;
        if (every(L, 4)) raise_either(STAT_DEXTERITY, STAT_STRENGTH);
        break;
    case SPECIES_DEMONSPAWN:
        if (every(L, 4)) raise(STAT_RANDOM);
        demonspawn_powers(L);
        break;
    case SPECIES_GHOUL:
        if (even(L)) a.hit_points = 1;
        if (every(L, 3)) a.magic = -1;
        if (every(L, 5)) raise(STAT_STRENGTH);
        break;
    case SPECIES_KENKU:
        // Same sum as for the deep elf: -2 on multiples of 3 below level 17, -1 on them
        // afterwards.
        a.hit_points = (L < 17 ? -1 : 0) + (every(L, 3) ? -1 : 0);
        if (every(L, 4)) raise(STAT_RANDOM);
        kenku_flight(L);
        break;
    case SPECIES_MERFOLK:
        if (!every(L, 3)) a.hit_points = 1;
        if (every(L, 5)) raise(STAT_RANDOM);
        break;
    case SPECIES_VAMPIRE:
        if (L == 3) say("You can now transform into a vampire bat.");
        powers_of_death(L);
        break;
    default: break;
    }
    return a;
}

}  // namespace

// Each count of powers has a window of levels, open below and closed above. With 2 powers it is 10
// to 14: a chance at 10 to 13, certainty at 14, and 0 on either side.
int demonic_power_due(int powers, int level) {
    // The level that surely brings power n + 1, and the level it must lie above.
    constexpr int sure_level[] = {4, 9, 14, 19, 24, 27};
    constexpr int above_level[] = {0, 4, 9, 14, 19, 26};
    // The range test on powers must stay first, because the last test uses it as an array index.
    if (powers < 0 || powers > 5 || level <= above_level[powers])
        return 0;
    if (level == sure_level[powers])
        return 1;
    // The sixth power has no chance levels: with 5 powers only level 27 answers, and that with
    // certainty.
    return powers < 5 && level < sure_level[powers] ? 2 : 0;
}

// The grey draconian is picked out before the range test could claim it. The other tests rely on
// the order of the species numbers: a species renumbered across SPECIES_GNOME would reach a switch
// without a case for it and silently gain nothing.
level_adjustment species_level_gains(int species, int level) {
    if (species == SPECIES_GREY_DRACONIAN)
        return grey_draconian(level);
    if (species >= SPECIES_RED_DRACONIAN && species <= SPECIES_DRACONIAN_27)
        return draconian(species, level);
    if (species <= SPECIES_GNOME)
        return early_species(species, level);
    return later_species(species, level);
}
