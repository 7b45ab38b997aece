/*
 * Builds the message lines for a single map cell, either as it stands or as the player remembers
 * it. describe_cell_contents works through player, monster, cloud, items and terrain in that
 * order, carrying two flags along: whether a mimic has already stood in for an item, and whether
 * anything was described before the terrain. Those flags shorten or drop later lines. A monster's
 * text is layered, with the weapon phrase going into the name with equipment, which opens the
 * status lines. Names pass through escape_tags before mpr_tagged, because that call interprets
 * tags in its text.
 */
#include "view/look_around.h"

#include "world/level_state.h"
#include "describe/tutorial.h"
#include "items/item_name.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_items.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "world/monster_type_ids.h"
#include "monsters/monster_type_predicates.h"
#include "monsters/monster_wounds.h"
#include "player/cloud_names.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "ui/console/console.h"
#include "ui/message.h"
#include "ui/tagged_wrap.h"
#include "describe/feature_descriptions.h"
#include "names/feature_display.h"
#include "world/map_memory.h"

namespace {

constexpr int feature_shallow_water = 65;
constexpr int feature_deep_water = 62;
constexpr int feature_floor = 67;
constexpr int feature_floor_special = 68;
constexpr int item_class_gold = 15;
constexpr int level_a = 3;
// The leading space lets the hint follow a feature's text directly; describe_seen_monster cuts it
// off when the hint gets a line of its own.
constexpr const char* tutorial_more_info = " (Press <w>v<lightgray> for more information.)";

const item_record* monster_item(const monsters& monster, int slot) {
    return monster_inventory_item(monster, slot);
}

std::string item_name_a(const item_record& item) { return item_display_name(item, level_a); }

// The feature on the grid, a secret door as itself.
int real_feature(int x, int y) { return current_level.feature_grid[x][y]; }

bool shows_floor_only(int feature) { return feature == feature_floor || feature == feature_floor_special; }

// Prints the monster's lines; true when a mimic showed as an item.
bool describe_seen_monster(const monsters& monster) {
    describe_monster_status(monster);
    if (tutorial_active() && tutorial_monster_worth_a_look(monster))
        mpr_tagged(std::string(tutorial_more_info).substr(1), console_columns(), MSGCH_PLAIN);
    // The result stops the caller from naming the cell's top item as usual, and makes it report
    // that item as lying underneath instead.
    return monster_type_is_mimic(monster.type);
}

}  // namespace

bool feature_offers_more_info(int feature) {
    // The feature indexes the display table directly, so the range has to be checked before the
    // lookup.
    if (feature < 0 || feature >= NUM_FEATURE_DISPLAY)
        return false;
    return (feature_display_table[feature].flags & DISPLAY_MORE_INFORMATION) != 0;
}

std::string monster_weapon_phrase(const monsters& monster) {
    if (monster.type == MONS_DANCING_WEAPON)
        return "";
    const item_record* first_item = monster_item(monster, MSLOT_WEAPON);
    const item_record* second_item = monster_item(monster, MSLOT_ALT_WEAPON);
    std::string first = first_item ? item_name_a(*first_item) : "";
    std::string second;
    if (second_item && (!first_item || monster_is_two_weapon(monster)))
        second = item_name_a(*second_item);
    // When only the second slot supplied a name, it moves to the front, so an empty first string
    // now means that there is no weapon to mention.
    if (first.empty() && !second.empty())
        std::swap(first, second);
    // Equal names merge into one phrase for a pair. The quantity is raised on a copy, so the
    // monster's real item is untouched. The first_item test also matters when both names are
    // empty: they would compare equal, and the null pointer would be dereferenced.
    if (first_item && first == second) {
        item_record pair = *first_item;
        ++pair.quantity;
        first = item_display_name(pair, level_a, false, false, true, true);
        second.clear();
    }
    if (first.empty())
        return "";
    std::string phrase = " wielding " + first;
    if (!second.empty())
        phrase += " and " + second;
    return phrase;
}

std::string monster_description_with_equipment(const monsters& monster, bool full, int level) {
    std::string text = monster.name(level);
    const std::string weapons = monster_weapon_phrase(monster);
    if (!weapons.empty()) {
        // The weapon phrase brings its own leading space, so only the comma is added: "an orc,
        // wielding a club" when full, "an orc wielding a club" otherwise.
        if (full)
            text += ",";
        text += weapons;
    }
    if (full) {
        if (const item_record* armour = monster_item(monster, MSLOT_ARMOUR)) {
            text += ", ";
            // The "and" needs a weapon clause before it; an unarmed monster reads "an orc, wearing
            // leather armour".
            if (!weapons.empty())
                text += "and ";
            text += "wearing " + item_name_a(*armour);
        }
    }
    return text;
}

std::string enchantment_status_word(const monsters& monster, const monster_enchantment& enchantment,
                                    bool paralysed) {
    const int kind = enchantment.kind;
    if (paralysed && (kind == ench_slow || kind == ench_haste))
        return "";
    // This looks at the monster's whole set of enchantments, not just the one passed in, so the
    // result does not depend on whether berserk comes earlier or later in the caller's loop.
    if ((kind == ench_haste || kind == ench_blood_lust) && monster_has_enchantment(monster, ench_berserk))
        return "";
    switch (kind) {
    case ench_slow: return "moving slowly";
    case ench_haste: return "moving very quickly";
    case ench_confusion: return "bewildered and confused";
    case ench_invisible: return "slightly transparent";
    case ench_poison: return "poisoned";
    case ench_berserk: return "berserk";
    case ench_rot: return "rotting away";
    case ench_backlight: return "softly glowing";
    case ench_charm: return "in your thrall";
    case ench_sticky_fire: return "covered in liquid flames";
    case ench_sick: return "sick";
    case ench_held: return "entangled in a net";
    case ench_blood_lust: return "consumed by blood-lust";
    default: return "";
    }
}

void describe_monster_status(const monsters& monster) {
    const int width = console_columns();
    mpr_tagged(escape_tags(monster_description_with_equipment(monster, true, 2) + "."), width, MSGCH_PLAIN);
    // For a hydra, number is the head count; the plural starts at 2.
    if (monster.type == MONS_HYDRA)
        mpr_fmt_channel(MSGCH_EXAMINE, "It has %d head%s.", monster.number, monster.number >= 2 ? "s" : "");
    print_monster_wounds(monster);

    const std::string pronoun = monster.pronoun(0);
    // At most one of these mood lines appears, and sleep wins over flight. The last one depends on
    // the foe alone, so an unfriendly monster busy with another monster is also said not to have
    // noticed the player.
    if (!monster_type_is_mimic(monster.type) && monster_is_animate(monster)) {
        if (monster.behaviour == BEH_SLEEP)
            mpr(pronoun + " appears to be resting.", MSGCH_EXAMINE);
        else if (monster.behaviour == BEH_FLEE)
            mpr(pronoun + " is retreating.", MSGCH_EXAMINE);
        else if (!monster_is_friendly(monster) && monster.foe != FOE_PLAYER && (monster.flags & MF_BATTY) == 0)
            mpr(pronoun + " doesn't appear to have noticed you.", MSGCH_EXAMINE);
    }
    // Any other attitude, such as hostile, gets no line.
    if (monster.attitude == ATT_FRIENDLY)
        mpr(pronoun + " is friendly.", MSGCH_EXAMINE);
    else if (monster.attitude == ATT_NEUTRAL)
        mpr(pronoun + " is indifferent to you.", MSGCH_EXAMINE);

    // The newest word is held back in last while list collects the earlier ones, because only at
    // the end is it known which word needs the "and". Paralysis is seeded first and so leads the
    // list. With poison and sickness following, list grows to "paralysed, poisoned" and the end
    // adds ", and sick". A single word passes through with no joiner.
    const bool paralysed = monster_is_paralysed(monster);
    std::string last = paralysed ? "paralysed" : "";
    std::string list;
    for (const auto& [kind, enchantment] : monster.enchantments) {
        const std::string word = enchantment_status_word(monster, enchantment, paralysed);
        if (word.empty())
            continue;
        if (!last.empty()) {
            if (!list.empty())
                list += ", ";
            list += last;
        }
        last = word;
    }
    if (!last.empty()) {
        if (!list.empty())
            list += ", and ";
        list += last;
    }
    if (!list.empty())
        mpr_tagged(escape_tags(pronoun + " is " + list + "."), width, MSGCH_PLAIN);
}

void describe_cell_contents(int x, int y) {
    const coord_def cell(x, y);
    const int feature = real_feature(x, y);
    bool mimic_shown = false;
    bool described_above = false;
    // This line does not set described_above, so bare floor is still named when the player stands
    // on it and nothing else is there.
    if (cell == you.grid_pos)
        mpr("You.", MSGCH_EXAMINE_FILTER);

    if (const monsters* monster = monster_at(cell)) {
        const bool seen = player_monster_visible(*monster);
        // An unseen monster gives itself away only in shallow water and only when it is not
        // flying. The hint does not count as a description, so the terrain line still follows.
        if (feature == feature_shallow_water && !seen && monster_flight_mode(*monster) == 0)
            mpr("There is a strange disturbance in the water here.", MSGCH_EXAMINE_FILTER);
        if (seen) {
            mimic_shown = describe_seen_monster(*monster);
            described_above = true;
        }
    }

    const int cloud = current_level.cloud_grid[x][y];
    // The grid holds an index into cloud_table, so both the empty marker and the upper bound are
    // tested before it is used.
    if (cloud != NO_CLOUD && cloud < MAX_CLOUDS) {
        mpr_fmt_channel(MSGCH_EXAMINE, "There is a cloud of %s here.",
                        cloud_type_name(current_level.cloud_table[cloud].type).c_str());
        described_above = true;
    }

    const int top = current_level.item_grid[x][y];
    if (top != NO_ITEM && top >= 0 && top < MAX_ITEMS) {
        const item_record& item = current_level.items[top];
        if (!mimic_shown) {
            if (item.item_class == item_class_gold)
                mpr("A pile of gold coins.", MSGCH_FLOOR_ITEMS);
            else
                mpr("You see " + item_name_a(item) + " here.", MSGCH_FLOOR_ITEMS);
        }
        // The grid leads to the top item and link to the next one down. After a mimic, the top
        // item itself is the "something else"; otherwise a second item has to exist.
        if (mimic_shown || item.link != NO_ITEM)
            mpr("There is something else lying underneath.", MSGCH_FLOOR_ITEMS);
        described_above = true;
    }

    std::string text = feature_description_at(x, y, 2, true);
    if (text.empty())
        return;
    // Returning here makes the tagged hint replace the plain 'v' hint, and also bypasses the floor
    // test below. Only the feature text is escaped, since the hint's own tags must take effect.
    if (tutorial_active() && tutorial_feature_worth_a_look(feature)) {
        mpr_tagged(escape_tags(text) + tutorial_more_info, console_columns(), MSGCH_PLAIN);
        return;
    }
    if (feature_offers_more_info(feature))
        text += " (Press 'v' for more information.)";
    // Floor is worth a line only when nothing else was described; water and other terrain are
    // printed regardless.
    if (shows_floor_only(feature) && described_above)
        return;
    const bool plain = shows_floor_only(feature) || feature == feature_shallow_water || feature == feature_deep_water;
    mpr(text, plain ? MSGCH_EXAMINE_FILTER : MSGCH_EXAMINE);
}

void describe_remembered_feature(int x, int y, bool remembered) {
    if (remembered && !map_memory_seen(x, y))
        return;
    std::string text = feature_description_at(x, y, 2, true);
    if (text.empty())
        return;
    if (remembered)
        text = "[" + text + "]";
    mpr(text, remembered || real_feature(x, y) == feature_floor ? MSGCH_EXAMINE_FILTER : MSGCH_EXAMINE);
}
