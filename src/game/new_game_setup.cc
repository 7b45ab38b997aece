// Turning a new character's choices into the start of a new game.
#include "game/new_game_setup.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>

#include "core/branch.h"
#include "core/random.h"
#include "core/text_helpers.h"
#include "game/item_appearance_setup.h"
#include "game/new_game_choices.h"
#include "game/new_game_kit.h"
#include "game/new_game_name_screen.h"
#include "game/new_game_species_screens.h"
#include "items/identification.h"
#include "items/autopickup.h"
#include "items/item_colour.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/pack_items.h"
#include "magic/seen_books.h"
#include "magic/spell_letters.h"
#include "options/command_line.h"
#include "options/option_value_syntax.h"
#include "options/option_values.h"
#include "game/startup_prefs.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skill_table.h"
#include "player/skills.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "player/stat_changes.h"
#include "names/god_names.h"
#include "save/character_lock.h"
#include "save/level_files.h"
#include "save/save_paths.h"
#include "ui/console/console.h"
#include "view/line_of_sight.h"
#include "platform/regular_file.h"

namespace {

// The first spells of the classes that start with one.
constexpr int spell_magic_dart = 5;
constexpr int spell_summon_small_mammals = 49;
constexpr int spell_pain = 67;
constexpr int spell_freeze = 76;
constexpr int spell_sting = 115;
constexpr int spell_shock = 132;
constexpr int spell_flame_tongue = 168;
constexpr int spell_corona = 188;
constexpr int spell_sandblast = 195;

// The fields stand in the order in which modify_all_stats takes them: strength, intelligence,
// dexterity. Keep the rows of both tables in that order too.
struct stat_row { int strength; int intelligence; int dexterity; };
struct class_base_row { stat_row stats; int hit_points; int magic_points; };

// By species number; every draconian colour shares row 16.
constexpr stat_row species_stats[] = {
    {0, 0, 0},   {6, 6, 6},  {5, 9, 8},  {4, 9, 8}, {3, 10, 8}, {6, 7, 7}, {9, 4, 5},  {3, 6, 9},
    {9, 3, 4},   {5, 4, 8},  {7, 3, 3},  {8, 6, 4}, {6, 6, 7},  {12, 3, 3}, {13, 2, 3}, {9, 7, 3},
    {9, 6, 2},   {9, 6, 2},  {9, 6, 2},  {9, 6, 2}, {9, 6, 2},  {9, 6, 2}, {9, 6, 2},  {9, 6, 2},
    {9, 6, 2},   {9, 6, 2},  {9, 6, 2},  {9, 6, 2}, {8, 5, 2},  {7, 7, 7}, {2, 7, 9},  {10, 3, 3},
    {4, 4, 4},   {9, 1, 2},  {6, 6, 7},  {6, 5, 7},
};
// The species number is the index, so a species added after the merfolk needs a row here, or this
// stops the build.
static_assert(std::size(species_stats) == SPECIES_MERFOLK + 1);

// These three rows are each shared by several classes, so a change here reaches all entries that
// name them below.
constexpr class_base_row mage_base = {{0, 6, 4}, 10, 3};
constexpr class_base_row knight_base = {{4, 3, 3}, 13, 1};
constexpr class_base_row healer_base = {{4, 4, 2}, 13, 1};

// By class number.
constexpr class_base_row class_bases[] = {
    {{7, 0, 3}, 15, 0},   {{-1, 8, 3}, 8, 5},   {{4, 4, 2}, 12, 1},  {{3, 2, 5}, 13, 0},
    {{6, 0, 4}, 14, 0},   mage_base,            {{6, 2, 2}, 14, 0},  {{2, 2, 6}, 12, 0},
    {{7, -1, 4}, 15, 0},  {{3, 3, 4}, 13, 0},   mage_base,           mage_base,
    mage_base,            mage_base,            mage_base,           mage_base,
    mage_base,            knight_base,          knight_base,         mage_base,
    knight_base,          {{2, 4, 4}, 12, 1},   healer_base,         {{0, 0, 0}, 0, 0},
    healer_base,          {{2, 3, 5}, 12, 1},   {{2, 2, 6}, 13, 0},  {{3, 4, 3}, 12, 1},
    {{2, 2, 2}, 11, 1},
};
static_assert(std::size(class_bases) == NUM_CLASSES);

// Each draconian colour is folded onto the red one, and a number outside the table gets row 0,
// whose values are zero. The hit point adjustment uses this too, so one case label covers the
// draconians there.
int species_row(int species) {
    if (species_in_genus(GENPC_DRACONIAN, species))
        return SPECIES_RED_DRACONIAN;
    return species >= 0 && species < static_cast<int>(std::size(species_stats)) ? species : 0;
}

void reset_player() { you.reset(); }

// A statistic of 18 or more is passed by half of the draws that hit it.
signed char& random_stat_for_point() {
    // The result is a reference, so that the caller raises the statistic itself. The second coin
    // is thrown only at 18 or more, and a refusal draws again among all three, so the number of
    // random draws depends on the current values.
    for (;;) {
        const int r = random2(3);
        signed char& stat = r == 0 ? you.strength : r == 1 ? you.dex : you.intel;
        if (stat < 18 || !coinflip())
            return stat;
    }
}

// The largest n in 1 .. 8 whose thresholds the points all pass.
int level_for_points(unsigned int points, int aptitude) {
    // Level n needs strictly more points than skill_points_needed(n + 1) scaled by the aptitude in
    // percent. At level 2 the loop therefore tests skill_points_needed(4), the threshold of level
    // 3. When even the first threshold is not passed, the result is 0.
    int level = 0;
    while (level < 8 && points > skill_points_needed(level + 2) * static_cast<unsigned>(aptitude) / 100)
        ++level;
    return level;
}

// Has to run after the kit and the first meal are in the pack, because empty slots are skipped and
// would get neither link nor letter later from here.
void tell_pack_items_their_places() {
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        item_record& item = you.inventory[slot];
        if (!item_record_in_use(item))
            continue;
        set_kind_id_state(item.item_class, item.kind, ID_KNOWN, false);
        // The item lies in the pack and not on a map square, so its position is -1 and its link
        // holds the slot number.
        item.x = -1;
        item.y = -1;
        item.link = static_cast<short>(slot);
        item.pack_letter = static_cast<short>(index_to_letter(slot));
        set_item_colour(item);
    }
}

// Copies the current values, so it belongs after the species, class and random points have been
// applied.
void set_stat_maxima() {
    you.max_strength = you.strength;
    you.max_intel = you.intel;
    you.max_dex = you.dex;
}

// The screen after the species and class, for a name left for later. False when the player
// keeps the saved game of the name instead.
bool ask_name_after_choice() {
    console_clear();
    std::string species = species_name(you.species, you.experience_level);
    // Keeps a long species name within one line of 80 columns.
    if (species.size() >= 80)
        species.resize(79);
    console_printf("You are a%s %s %s.\n", is_vowel(species[0]) ? "n" : "", species.c_str(),
                   class_name(you.char_class));
    name_screen(false);
    // The name is known only now, so the claim that create_character makes for an early name is
    // made here, before looking for an old save.
    claim_character_save(you.player_name);
    if (!save_file_exists())
        return true;
    console_printf("\nDo you really want to overwrite your old game?");
    // Any key other than 'Y' or 'y' keeps the old game, so a stray key never gives it up.
    const int key = console_getch();
    if (key == 'Y' || key == 'y')
        return true;
    console_set_colour(6);
    console_printf("\n\nWelcome back, ");
    console_set_colour(14);
    console_printf("%s!", you.player_name);
    console_set_colour(7);
    return false;
}

// Back from a later screen: only the name and the choices so far survive.
void start_choice_again() {
    // The name is copied out first because reset_player wipes the buffer it lives in; it is put
    // back at the end.
    const std::string name = you.player_name;
    option_values& o = current_options;
    o.prev_randpick = false;
    // The choices just made become the remembered ones, so the next round offers them under Enter.
    // They must be read before choose_character resets creation_choices.
    o.prev_race = creation_choices.species_key;
    o.prev_cls = creation_choices.class_key;
    o.prev_weapon = creation_choices.weapon;
    reset_player();
    reset_startup_options(o);
    you.set_name_text(name);
}

// 1: a new character is chosen; 0: the saved game of the name is kept; -1: choose again.
int choose_character() {
    // One full round: choices, name if still missing, statistics, gold and kit. After a step back
    // from the kit the player is reset, so nothing from the abandoned round is added to the next.
    reset_creation_choices();
    choose_species_and_class();
    std::strncpy(you.class_name_text, class_name(you.char_class), PLAYER_NAME_SIZE - 1);
    // strncpy writes no closing zero when the class name fills the buffer.
    you.class_name_text[PLAYER_NAME_SIZE - 1] = '\0';
    // A name left empty on the first screen is asked for now, before any of the character's
    // numbers are set.
    if (you.player_name[0] == '\0' && !ask_name_after_choice())
        return 0;
    set_species_stats(you.species);
    // A mummy gets 2, a ghoul 1 and the living 0.
    you.undead_state = you.species == SPECIES_MUMMY ? 2 : you.species == SPECIES_GHOUL ? 1 : 0;
    you.normal_vision = 8;
    you.current_vision = 8;
    // The radius of the line of sight has to agree with the two vision fields set just above.
    set_los_radius(8);
    set_class_base(you.char_class);
    give_starting_gold(you.char_class);
    const bool many_points = you.species == SPECIES_DEMIGOD || you.species == SPECIES_DEMONSPAWN;
    // These points come on top of both tables, so the species and class rows must be applied
    // first: the shortfall of a statistic below 1 is judged on their result.
    distribute_stat_points(many_points ? 15 : 8);
    // The kit comes last because its screens can still send the player back. In that case the gold
    // and points above are thrown away and drawn again in the next round.
    if (give_class_kit())
        return 1;
    start_choice_again();
    return -1;
}

// Runs once, after the last point at which the player can go back. The order matters: items must
// all be in the pack before the passes over it, and skills and maxima must be settled before the
// current points are filled.
void finish_character() {
    species_hit_point_adjustment(you.species);
    species_magic_bonus(you.species);
    set_stat_maxima();
    // Comes after the kit, so that the food takes a slot the kit left free, and before the items
    // are given their letters.
    give_first_meal();
    mark_kit_books_seen();
    give_racial_make();
    init_item_appearances();
    // Turns the levels that the kit handed out into points, so it must follow the kit and precede
    // the skill cost level worked out next.
    init_skill_points();
    recalc_skill_cost_level();
    tell_pack_items_their_places();
    // The pack's inscription pass; the player stands on no level yet.
    autoinscribe_pending = true;
    // The flag is raised for this one pass and lowered right after it, so that later pack handling
    // does not run with it set.
    for_each_pack_item(autoinscribe_item);
    autoinscribe_pending = false;
    for_each_pack_item(origin_set_startequip);
    recalc_max_hit_points(false);
    recalc_max_magic_points(false);
    // The current values are filled from the maxima, so both recalculations above have to come
    // first.
    set_hit_points(you.hp_max, false);
    set_magic_points(you.max_magic_points, false);
    give_starting_spell(you.char_class);
    identify_starting_potions(you.char_class);
    reset_levels_seen();
    give_species_mutations(you.species);
    randomise_branch_depths();
    // Choices are remembered only for a completed character; when the player keeps an old game,
    // this point is not reached.
    save_creation_choices();
}

}  // namespace

bool save_file_exists() {
    // Anything of the name counts, also what cannot be opened (a directory, a FIFO, a dangling
    // link), so that a new game never writes over an old one; its restore then refuses it.
    return name_is_taken(get_savedir_filename(you.player_name, "", "", false) + ".sav");
}

// Copies the choices as they were made, so a random weapon or god is remembered as random and not
// as what was drawn. This is where the prev_ fields get the values that the screens offer under
// Enter in the next game.
void save_creation_choices() {
    option_values& o = current_options;
    o.prev_race = creation_choices.species_key;
    o.prev_cls = creation_choices.class_key;
    o.prev_randpick = creation_choices.random_character;
    o.prev_ck = creation_choices.chaos_knight;
    o.prev_dk = creation_choices.death_knight;
    o.prev_pr = creation_choices.priest;
    o.prev_weapon = creation_choices.weapon;
    o.prev_book = creation_choices.book;
    save_startup_prefs();
}

// True means a new character is ready to play. False means that a saved game of this name exists
// and is to be kept, and then the player holds little more than the name.
bool create_character() {
    reset_player();
    if (!current_options.player_name.empty())
        you.set_name_text(current_options.player_name);
    console_set_colour(7);
    // Set second, so a name from the startup environment wins over the one in the options.
    if (!startup_environment.name.empty())
        you.set_name_text(startup_environment.name);
    show_welcome_banner();
    name_screen(true);
    // An empty name cannot be claimed yet; ask_name_after_choice does it once there is one.
    if (you.player_name[0] != '\0')
        claim_character_save(you.player_name);
    // A name with a save ends the creation at once, without a question about overwriting. That
    // question belongs to names given after the species and class.
    if (you.player_name[0] != '\0' && save_file_exists()) {
        read_startup_prefs_if_enabled();
        return false;
    }
    // Runs again each time the player steps back from a kit screen.
    for (;;) {
        const int chosen = choose_character();
        if (chosen == 0)
            return false;
        if (chosen == 1)
            break;
    }
    finish_character();
    return true;
}

void set_species_stats(int species) {
    const stat_row& row = species_stats[species_row(species)];
    modify_all_stats(row.strength, row.intelligence, row.dexterity);
}

void set_class_base(int cls) {
    // A class number outside the table changes nothing, where an unknown species falls back to a
    // row of zeros.
    if (cls < 0 || cls >= NUM_CLASSES)
        return;
    const class_base_row& row = class_bases[cls];
    modify_all_stats(row.stats.strength, row.stats.intelligence, row.stats.dexterity);
    set_hit_points(row.hit_points, true);
    set_magic_points(row.magic_points, true);
}

// Two dice are rolled: with 20 sides the gold is 2 to 40, with 50 it is 2 to 100, and with 100 it
// is 2 to 200. With 0 sides there is no gold and no roll.
void give_starting_gold(int cls) {
    int sides = 20;
    if (cls == CLASS_THIEF || cls == CLASS_HEALER)
        sides = 100;
    else if (cls == CLASS_ASSASSIN || cls == CLASS_WARPER || cls == CLASS_WANDERER)
        sides = 50;
    else if (cls == CLASS_PALADIN || cls == CLASS_MONK)
        sides = 0;
    you.gold = sides == 0 ? 0 : dice_roll_sum(2, sides);
}

void distribute_stat_points(int points) {
    for (signed char* stat : {&you.strength, &you.intel, &you.dex}) {
        if (*stat < 1) {
            // Lifting a statistic to 1 is paid for from the points. One at -1 costs 2, so 6 of 8
            // points remain to be spread at random. If the points run out, the statistics are
            // still lifted and the loop below does nothing.
            points -= 1 - *stat;
            *stat = 1;
        }
    }
    // One point at a time, with a new draw for each, so that the brake at 18 sees the value as
    // raised so far.
    for (; points > 0; --points)
        ++random_stat_for_point();
}

// Species not listed keep their hit points. The raising and lowering functions are given the size
// of the change as a positive number, which is why the sign is split off at the end.
void species_hit_point_adjustment(int species) {
    int change = 0;
    switch (species_row(species)) {
    case SPECIES_RED_DRACONIAN:
    case SPECIES_MOUNTAIN_DWARF:
    case SPECIES_HILL_ORC:
    case SPECIES_MUMMY:
    case SPECIES_MERFOLK: change = 1; break;
    case SPECIES_HIGH_ELF:
    case SPECIES_GREY_ELF: change = -1; break;
    case SPECIES_DEEP_ELF:
    case SPECIES_HALFLING:
    case SPECIES_KOBOLD:
    case SPECIES_GNOME:
    case SPECIES_KENKU:
    case SPECIES_SPRIGGAN: change = -2; break;
    case SPECIES_NAGA:
    case SPECIES_OGRE_MAGE:
    case SPECIES_MINOTAUR:
    case SPECIES_GHOUL:
    case SPECIES_DEMIGOD: change = 2; break;
    case SPECIES_OGRE:
    case SPECIES_TROLL:
    case SPECIES_CENTAUR: change = 3; break;
    default: break;
    }
    if (change > 0)
        raise_max_hit_points(change);
    else if (change < 0)
        reduce_max_hit_points(-change);
}

void species_magic_bonus(int species) {
    if (species == SPECIES_GREY_ELF || species == SPECIES_DEEP_ELF || species == SPECIES_SPRIGGAN ||
        species == SPECIES_DEMIGOD)
        raise_max_magic_points(1);
}

// Mummies and ghouls get nothing. The item is built first and then put into whichever slot is
// found for it; with no free slot the character starts without the meal.
void give_first_meal() {
    item_record food;
    food.quantity = 1;
    switch (you.species) {
    case SPECIES_MUMMY:
    case SPECIES_GHOUL: return;
    case SPECIES_SPRIGGAN:
        food.item_class = ICLASS_POTION;
        food.kind = POT_PORRIDGE;
        break;
    case SPECIES_HILL_ORC:
    case SPECIES_KOBOLD:
    case SPECIES_OGRE:
    case SPECIES_TROLL:
        food.item_class = ICLASS_FOOD;
        food.kind = FOOD_MEAT_RATION;
        break;
    default:
        food.item_class = ICLASS_FOOD;
        food.kind = FOOD_BREAD_RATION;
        break;
    }
    const int slot = find_free_pack_slot(food);
    if (slot >= 0 && slot < ENDOFPACK)
        you.inventory[slot] = food;
}

void mark_kit_books_seen() {
    // Runs before play begins, so the books it meets in the pack are those of the kit.
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item) && item.item_class == ICLASS_BOOK)
            mark_book_seen(item.kind);
}

// The kit gives levels as a human would have them. Each is turned into the points a human needs
// for it, and those points are then measured against the species' own aptitude, so a species with
// a higher number, which learns more slowly, can start at a lower level.
void init_skill_points() {
    for (int s = 0; s < NUM_SKILLS && s <= SKILL_EVOCATIONS; ++s) {
        // Skills the kit did not give keep their points as they are, so not even the extra point
        // below reaches them.
        if (you.skills[s] == 0)
            continue;
        const int aptitude = species_skill_aptitude(s, you.species);
        // The extra point is needed because level_for_points wants more than the threshold. If the
        // threshold is 100, a human gets 101 points and so keeps the level; with 100 the skill
        // would fall one short.
        unsigned int points =
            static_cast<unsigned>(species_skill_aptitude(s, SPECIES_HUMAN)) * skill_points_needed(you.skills[s] + 1) / 100 + 1;
        int level = level_for_points(points, aptitude);
        // Spellcasting is kept at level 1 at least, with its points set to the species' threshold
        // for that level. Other skills may drop to 0 but keep the points worked out for them.
        if (s == SKILL_SPELLCASTING && level == 0) {
            points = skill_points_needed(2) * static_cast<unsigned>(aptitude) / 100;
            level = 1;
        }
        you.skill_points[s] = points;
        you.skills[s] = static_cast<unsigned char>(level);
    }
}

// Classes not listed keep SPELL_NONE and learn nothing here.
void give_starting_spell(int cls) {
    int spell = SPELL_NONE;
    switch (cls) {
    case CLASS_WIZARD:
    case CLASS_CONJURER:
    case CLASS_REAVER: spell = spell_magic_dart; break;
    case CLASS_NECROMANCER: spell = spell_pain; break;
    case CLASS_ENCHANTER: spell = spell_corona; break;
    case CLASS_FIRE_ELEMENTALIST: spell = spell_flame_tongue; break;
    case CLASS_ICE_ELEMENTALIST: spell = spell_freeze; break;
    case CLASS_SUMMONER: spell = spell_summon_small_mammals; break;
    case CLASS_AIR_ELEMENTALIST: spell = spell_shock; break;
    case CLASS_EARTH_ELEMENTALIST: spell = spell_sandblast; break;
    case CLASS_VENOM_MAGE:
    case CLASS_STALKER: spell = spell_sting; break;
    case CLASS_DEATH_KNIGHT:
        // The god tells the two kinds of death knight apart: those of Yredelemnul get no spell,
        // the necromancers get pain. The religion must therefore be settled before this runs. A
        // demigod gets the spell in either case.
        if (you.religion != GOD_YREDELEMNUL || you.species == SPECIES_DEMIGOD)
            spell = spell_pain;
        break;
    default: break;
    }
    if (spell != SPELL_NONE)
        add_known_spell(spell);
}

// Marks kinds, not single items, so further potions or scrolls of the same kind found later are
// known as well. Classes not listed know nothing extra.
void identify_starting_potions(int cls) {
    auto know = [](int item_class, int kind) { set_kind_id_state(item_class, kind, ID_KNOWN); };
    switch (cls) {
    case CLASS_PRIEST:
    case CLASS_PALADIN: know(ICLASS_POTION, POT_HEALING); break;
    case CLASS_ASSASSIN:
    case CLASS_VENOM_MAGE:
    case CLASS_STALKER: know(ICLASS_POTION, POT_POISON); break;
    case CLASS_TRANSMUTER:
        know(ICLASS_POTION, POT_WATER);
        know(ICLASS_POTION, POT_CONFUSION);
        know(ICLASS_POTION, POT_POISON);
        break;
    case CLASS_HEALER:
        know(ICLASS_POTION, POT_HEALING);
        know(ICLASS_POTION, POT_HEAL_WOUNDS);
        break;
    case CLASS_WARPER: know(ICLASS_SCROLL, SCR_BLINKING); break;
    default: break;
    }
}

void give_species_mutations(int species) {
    struct innate { int mutation; int level; };
    // Levels are set, not added, so a value already there is overwritten. Species without a case,
    // the draconians among them, start with whatever the table already holds.
    auto give = [](std::initializer_list<innate> list) {
        for (const innate& m : list)
            you.mutation[m.mutation] = static_cast<unsigned char>(m.level);
    };
    switch (species) {
    case SPECIES_HALFLING: give({{MUT_SLOW_METABOLISM, 1}}); break;
    case SPECIES_KOBOLD: give({{MUT_CARNIVOROUS, 3}}); break;
    case SPECIES_MUMMY:
        give({{MUT_TORMENT_IMMUNITY, 1}, {MUT_POISON_IMMUNITY, 1}, {MUT_COLD_RESISTANCE, 1},
              {MUT_NEGATIVE_ENERGY_RESISTANCE, 3}});
        break;
    case SPECIES_NAGA: give({{MUT_ACUTE_EYESIGHT, 1}, {MUT_POISON_IMMUNITY, 1}, {MUT_DEFORMED, 1}}); break;
    case SPECIES_GNOME: give({{MUT_SENSE_SURROUNDINGS, 2}}); break;
    case SPECIES_OGRE:
    case SPECIES_OGRE_MAGE: give({{MUT_FAST_METABOLISM, 1}}); break;
    case SPECIES_TROLL: give({{MUT_REGENERATION, 2}, {MUT_FAST_METABOLISM, 3}}); break;
    case SPECIES_CENTAUR:
        give({{MUT_FAST_MOVEMENT, 2}, {MUT_DEFORMED, 1}, {MUT_FAST_METABOLISM, 2}, {MUT_HOOVES, 1}});
        break;
    case SPECIES_SPRIGGAN:
        give({{MUT_ACUTE_EYESIGHT, 1}, {MUT_FAST_MOVEMENT, 3}, {MUT_HERBIVOROUS, 3}, {MUT_SLOW_METABOLISM, 3}});
        break;
    case SPECIES_MINOTAUR: give({{MUT_HORNS, 2}}); break;
    case SPECIES_GHOUL:
        give({{MUT_TORMENT_IMMUNITY, 1}, {MUT_POISON_IMMUNITY, 1}, {MUT_COLD_RESISTANCE, 1},
              {MUT_NEGATIVE_ENERGY_RESISTANCE, 3}, {MUT_CARNIVOROUS, 3}});
        break;
    default: break;
    }
    // Every level a character starts with is innate.
    for (int m = 0; m < NUM_MUTATIONS; ++m)
        you.demon_pow[m] = you.mutation[m];
}

void randomise_branch_depths() {
    // The order of the draws is part of the rule: a seeded game must build the same dungeon.
    branches[BRANCH_TEMPLE].start_depth = random_range(4, 7);
    // Each range_ draw here takes its turn from the same generator. A branch added or moved
    // between these lines would shift the depths of those after it for the same seed.
    branches[BRANCH_ORCISH_MINES].start_depth = random_range(6, 11);
    branches[BRANCH_ELVEN_HALLS].start_depth = random_range(3, 4);
    branches[BRANCH_LAIR].start_depth = random_range(8, 13);
    branches[BRANCH_HIVE].start_depth = random_range(11, 16);
    branches[BRANCH_SLIME_PITS].start_depth = random_range(3, 9);
    branches[BRANCH_SWAMP].start_depth = random_range(2, 7);
    // The Shoals get no entrance, and no draw.
    branches[BRANCH_SHOALS].start_depth = -1;
    // Follows the swamp's draw directly, since the branch between them takes none.
    branches[BRANCH_SNAKE_PIT].start_depth = random_range(3, 8);
    branches[BRANCH_VAULTS].start_depth = random_range(14, 19);
    branches[BRANCH_CRYPT].start_depth = random_range(2, 4);
    branches[BRANCH_HALL_OF_BLADES].start_depth = random_range(4, 6);
    branches[BRANCH_TOMB].start_depth = random_range(2, 3);
}
