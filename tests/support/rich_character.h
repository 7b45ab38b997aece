// A character with something in every field the character file keeps, for save tests and
// benchmarks. Changes you, the item tables, the branch table, the levels seen and the
// dungeon overview: callers put them back (clean_globals does).
#pragma once

#include <cstring>
#include <ctime>

#include "core/branch.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "world/shop_record.h"
#include "world/player.h"
#include "save/level_files.h"
#include "travel/dungeon_overview.h"

// Fills what a character save covers with varied, mostly non-default values, so that a field lost,
// cut short or exchanged between writing and reading shows up as a difference. The pack items come
// from one builder that stamps the same unusual plus, special and origin values on each. Four
// setters write straight into the globals: two touch only the player, the other two also the item
// tables, the branch table, the levels seen and the overview maps. One entry point runs them all.
inline item_record rich_pack_item(item_class_type item_class, int kind, int quantity, const char* inscription) {
    item_record item;
    item.item_class = item_class;
    item.kind = static_cast<unsigned char>(kind);
    item.plus = -3;
    item.plus2 = 4;
    // Too large for 16 bits: a short field would bring it back as 4464.
    item.special = 70000;
    item.colour = 12;
    item.flags = IFLAG_KIND_KNOWN | IFLAG_RANDART | IFLAG_NOTED_GOT;
    item.quantity = static_cast<short>(quantity);
    // The two bytes differ, so a swapped byte order would read as 0x0302.
    item.origin_place = 0x0203;
    item.origin_source = 42;
    item.inscription = inscription;
    return item;
}

inline void set_rich_identity_and_body() {
    // strcpy checks no length: the name buffer has to hold these 23 characters and the terminator.
    std::strcpy(you.player_name, "Sir Bob the Twice-Saved");
    std::strcpy(you.class_name_text, "Wizard");
    you.religion = 3;
    you.piety = 200;
    you.rotting = 4;
    you.glyph = 'd';
    you.glyph_colour = 12;
    you.pet_target = 17;
    you.max_level = 14;
    you.branch = BRANCH_LAIR;
    you.orb_status = 2;
    you.depth = 9;
    you.undead_state = 1;
    you.special_wield = 3;
    you.berserk_penalty = 2;
    you.level_type = 4;
    you.level_type_name = "bazaar";
    you.synch_time = 150;
    you.disease = 5;
    you.species = 1;
    you.char_class = 2;
    you.hp = 87;
    you.nutrition = 4321;
    you.equipment[0] = 3;
    you.equipment[6] = 0;
    you.magic_points = 13;
    you.max_magic_points = 20;
    you.strength = 18;
    you.intel = 15;
    you.dex = 14;
    you.max_strength = 19;
    you.max_intel = 16;
    you.max_dex = 15;
    you.hit_points_regeneration = 37;
    you.magic_points_regeneration = 55;
    you.experience = 123456;
    you.gold = 789;
    you.experience_level = 14;
    you.exp_available = 2500;
    // Four close but different values, so that any two of them exchanged would still show.
    you.base_hp = 5003;
    you.base_hp2 = 4990;
    you.base_magic_points = 5001;
    you.base_magic_points2 = 5007;
    you.grid_pos = coord_def(40, 50);
    you.burden = 567;
}

inline void set_rich_skills_and_effects() {
    you.spells[0] = 5;
    you.spells[1] = 17;
    you.spells[2] = 200;
    you.spell_letter_table[0] = 0;
    you.spell_letter_table[1] = 2;
    you.ability_letter_table[2] = 7;
    // Each skill gets its own pattern: skill 2 has level 2, is practised, and has 2007 points and
    // order 47; every third skill from 0 is not practised. The order runs down from 49, so an
    // index above 49 would wrap round to 255.
    for (int i = 0; i < NUM_SKILLS; ++i) {
        you.skills[i] = static_cast<unsigned char>(i % 28);
        you.practise_skill[i] = i % 3 != 0;
        you.skill_points[i] = static_cast<unsigned>(i * 1000 + 7);
        you.skill_order[i] = static_cast<unsigned char>(49 - i);
    }
    you.duration[3] = 20;
    you.duration[46] = 100000;
    you.attribute[1] = 3;
    you.sacrifice_value[4] = 1000;
    you.mutation[5] = 2;
    you.demon_pow[5] = 1;
    you.penance[2] = 10;
    you.worshipped[3] = 1;
    you.num_gifts[3] = 4;
    you.gift_timeout = 20;
    you.current_vision = 6;
    you.hell_exit = 12;
    // A fraction that binary floating point holds exactly, so it can be compared for equality.
    you.elapsed_time = 12345.5;
    you.wizard = true;
    std::tm start{};
    start.tm_year = 107;
    start.tm_mon = 5;
    start.tm_mday = 15;
    start.tm_hour = 12;
    // Lets mktime decide whether daylight saving applies; the result still depends on the local
    // time zone.
    start.tm_isdst = -1;
    you.birth_time = std::mktime(&start);
    you.real_time = -1;  // not counted: the writer leaves it alone
    you.num_turns = 9999;
    you.magic_contamination = 200;
}

inline void set_rich_items() {
    // Slots 0 and 3 match the equipment entries set with the body: equipment[6] is 0 and
    // equipment[0] is 3.
    you.inventory[0] = rich_pack_item(ICLASS_ARMOUR, 5, 1, "worn {rC+}");
    // The temporary string dies at the end of this statement, so the item must have its own copy
    // of the text by then.
    you.inventory[3] = rich_pack_item(ICLASS_WEAPON, 12, 1, std::string(79, 'i').c_str());
    you.inventory[51] = rich_pack_item(ICLASS_POTION, 8, 3, "");
    you.quiver = 3;
    // The highest value is 4 * 50 + 49 = 249, so the 250 entries all differ and a row exchanged
    // with a column would show.
    for (int row = 0; row < 5; ++row)
        for (int kind = 0; kind < 50; ++kind)
            you.item_descriptions[row][kind] = static_cast<unsigned char>((row * 50 + kind) % 256);
    set_kind_id_state(ICLASS_WAND, 4, ID_KNOWN);
    set_kind_id_state(ICLASS_POTION, 49, ID_TRIED);
    set_kind_id_state(ICLASS_SCROLL, 0, ID_MONSTER_TRIED);
    you.unique_item_status[7] = 2;
    you.had_book[47] = true;
    set_unrandart_created(52, true);
    set_unrandart_created(0, true);
}

inline void set_rich_game_state() {
    you.unique_creatures[0] = you.unique_creatures[438] = true;
    branches[BRANCH_LAIR].start_depth = 9;
    // Depth comes first, then branch; the middle entry is the character's own place, depth 9 of
    // the Lair.
    levels_seen[0][0] = levels_seen[9][BRANCH_LAIR] = levels_seen[49][22] = true;
    overview_branch_stairs[BRANCH_LAIR] = level_id(BRANCH_DUNGEON, 9, LEVEL_DUNGEON);
    overview_shops[level_pos(level_id(BRANCH_DUNGEON, 3, LEVEL_DUNGEON), coord_def(20, 30))] = SHOP_BOOK;
    overview_altars[level_pos(level_id(BRANCH_DUNGEON, 5, LEVEL_DUNGEON), coord_def(21, 31))] = 4;
    overview_portals[level_pos(level_id(BRANCH_DUNGEON, 6, LEVEL_DUNGEON), coord_def(22, 32))] = 2;
    you.global_info.arrivals = 12;
    you.global_info.kills[1] = 33;
    you.global_info.times[0] = 1500.25;
    you.branch_info[BRANCH_LAIR].turns = 444;
    you.non_branch_info[3].rest_turns = 5;
    you.uniq_map_tags = {"uniq_temple", "uniq_lair_entry"};
    // 999 characters, a length that does not fit in one byte.
    you.uniq_map_names = {"bazaar_one", std::string(999, 'm')};
}

// Nothing is cleared first: fields not named here keep what they held before the call.
inline void make_rich_character() {
    set_rich_identity_and_body();
    set_rich_skills_and_effects();
    set_rich_items();
    set_rich_game_state();
}
