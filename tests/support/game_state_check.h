// The rules a game in play keeps between any two commands, checked over the level and the
// player: where monsters, floor items and the player stand, that every item has exactly one
// holder (a cell's chain, a shop's stock, a monster's slot or the pack), the pack's stacks and
// quiver, the known spells and their letters, the god's counters, the monsters' enchantments
// and foes, and the cloud table. Each fault is one line of text saying what is wrong and where;
// none means the state is whole.
#pragma once

#include <string>
#include <vector>

#include "core/hex_geometry.h"
#include "world/level_state.h"
#include "items/item_chains.h"
#include "world/item_record.h"
#include "world/shop_record.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "world/cloud.h"
#include "world/monster_enchantment.h"
#include "magic/spell_table.h"
#include "names/god_names.h"

namespace game_state_check_detail {

inline std::string cell_text(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// How many holders claim each level item slot, and by whom (the last claim's text).
struct item_claims {
    std::vector<int> count = std::vector<int>(MAX_ITEMS, 0);
    std::vector<std::string> by = std::vector<std::string>(MAX_ITEMS);

    void claim(int index, const std::string& holder, std::vector<std::string>& faults) {
        if (++count[index] > 1)
            faults.push_back("item " + std::to_string(index) + " is held by " + by[index] + " and by " +
                             holder);
        by[index] = holder;
    }
};

// The chain from the cell's head: each link in range, in use and at the cell, no slot twice.
inline void check_chain(int x, int y, const std::string& holder, item_claims& claims,
                        std::vector<std::string>& faults) {
    const int head = current_level.item_grid[x][y];
    std::vector<bool> seen(MAX_ITEMS, false);
    int at = head;
    while (at != NO_ITEM) {
        if (!is_level_item_index(at)) {
            faults.push_back(holder + " links to item " + std::to_string(at) + ", outside the slots");
            return;
        }
        if (seen[at]) {
            faults.push_back(holder + " comes back to item " + std::to_string(at) + ": a cycle");
            return;
        }
        seen[at] = true;
        const item_record& item = current_level.items[at];
        const std::string name = "item " + std::to_string(at) + " of " + holder;
        if (!item_record_in_use(item))
            faults.push_back(name + " is a free record");
        else if (item.x != x || item.y != y)
            faults.push_back(name + " says it lies at " + cell_text(item.x, item.y));
        claims.claim(at, holder, faults);
        at = item.link;
    }
}

inline void check_floor_items(item_claims& claims, std::vector<std::string>& faults) {
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            if (current_level.item_grid[x][y] == NO_ITEM)
                continue;
            const bool shop_stock = x == 0 && y >= 5 && y < 5 + MAX_SHOPS;
            const std::string holder = (shop_stock ? "the stock of shop " + std::to_string(y - 5)
                                                   : "the chain of cell " + cell_text(x, y));
            if (!shop_stock && !in_bounds(x, y))
                faults.push_back(holder + " lies off the grid");
            else if (!shop_stock && feature_is_solid(current_level.feature_grid[x][y]))
                faults.push_back(holder + " lies on a solid cell (feature " +
                                 std::to_string(current_level.feature_grid[x][y]) + ")");
            check_chain(x, y, holder, claims, faults);
        }
}

// Each entry under its own kind, a kind of the table, its degree within the kind's cap (none
// for sickness) and its source one of the three.
inline void check_enchantments(const monsters& m, const std::string& name, std::vector<std::string>& faults) {
    for (const auto& [kind, record] : m.enchantments) {
        const std::string what = name + "'s enchantment " + std::to_string(kind);
        if (record.kind != kind)
            faults.push_back(what + " says it is kind " + std::to_string(record.kind));
        if (kind <= ench_none || kind >= ench_bug)
            faults.push_back(what + " is no kind of the table");
        const int cap = kind == ench_abjuration ? 6 : 4;
        if (record.degree < 0 || (kind != ench_sick && record.degree > cap))
            faults.push_back(what + " has degree " + std::to_string(record.degree));
        if (record.source < ench_source_player || record.source > ench_source_other)
            faults.push_back(what + " has source " + std::to_string(record.source));
    }
}

inline void check_monsters(item_claims& claims, std::vector<std::string>& faults) {
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        const monsters& m = current_level.mons[i];
        if (m.type == -1)
            continue;
        const std::string name = "monster " + std::to_string(i) + " (type " + std::to_string(m.type) + ")";
        if (!in_bounds(m.x, m.y)) {
            faults.push_back(name + " stands off the grid at " + cell_text(m.x, m.y));
        } else {
            const int feature = current_level.feature_grid[m.x][m.y];
            if (feature_is_solid(feature))
                faults.push_back(name + " stands on a solid cell " + cell_text(m.x, m.y) + " (feature " +
                                 std::to_string(feature) + ")");
            if (current_level.monster_grid[m.x][m.y] != i)
                faults.push_back(name + " at " + cell_text(m.x, m.y) + " is not on the monster grid there");
            if (coord_def(m.x, m.y) == you.grid_pos && !monster_is_submerged(m))
                faults.push_back(name + " stands on the player's cell " + cell_text(m.x, m.y));
        }
        check_enchantments(m, name, faults);
        if (m.foe != NO_MONSTER && m.foe != FOE_PLAYER && (m.foe < 0 || m.foe >= MAX_MONSTERS))
            faults.push_back(name + " has foe " + std::to_string(m.foe) + ", neither a monster slot nor the player");
        for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot) {
            const int index = m.inventory[slot];
            if (index == NO_ITEM)
                continue;
            const std::string holder = "slot " + std::to_string(slot) + " of " + name;
            if (!is_level_item_index(index)) {
                faults.push_back(holder + " names item " + std::to_string(index) + ", outside the slots");
                continue;
            }
            const item_record& item = current_level.items[index];
            if (!item_record_in_use(item))
                faults.push_back(holder + " names item " + std::to_string(index) + ", a free record");
            else if (item.x != 0 || item.y != 0)
                faults.push_back(holder + " names item " + std::to_string(index) + ", which says it lies at " +
                                 cell_text(item.x, item.y));
            claims.claim(index, holder, faults);
        }
    }
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const int index = current_level.monster_grid[x][y];
            if (index == NO_MONSTER)
                continue;
            const std::string cell = "the monster grid at " + cell_text(x, y);
            if (index < 0 || index >= MAX_MONSTERS)
                faults.push_back(cell + " names monster " + std::to_string(index) + ", outside the slots");
            else if (current_level.mons[index].type == -1)
                faults.push_back(cell + " names monster " + std::to_string(index) + ", a free slot");
            else if (current_level.mons[index].pos() != coord_def(x, y))
                faults.push_back(cell + " names monster " + std::to_string(index) + ", which stands at " +
                                 cell_text(current_level.mons[index].x, current_level.mons[index].y));
        }
}

// Every level item in use has one holder; an unclaimed one is lost to the game.
inline void check_item_holders(const item_claims& claims, std::vector<std::string>& faults) {
    for (int i = 0; i < MAX_ITEMS; ++i) {
        const item_record& item = current_level.items[i];
        if (item_record_in_use(item) && claims.count[i] == 0)
            faults.push_back("item " + std::to_string(i) + " at " + cell_text(item.x, item.y) +
                             " is in use but in no chain, shop or monster slot");
    }
}

inline void check_pack(std::vector<std::string>& faults) {
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        // An empty slot has a quantity of 0; a stack never goes below it.
        if (item.quantity < 0)
            faults.push_back("pack slot " + std::to_string(slot) + " holds a quantity of " +
                             std::to_string(item.quantity));
        if (!item_record_in_use(item))
            continue;
        const std::string name = "pack slot " + std::to_string(slot);
        if (item.x != -1 || item.y != -1)
            faults.push_back(name + " says it lies at " + cell_text(item.x, item.y));
        if (item.link != slot)
            faults.push_back(name + " links to " + std::to_string(item.link));
    }
    for (int slot = 0; slot < NUM_EQUIP; ++slot) {
        const int index = you.equipment[slot];
        if (index == -1)
            continue;
        const std::string name = "equipment slot " + std::to_string(slot);
        if (index < 0 || index >= ENDOFPACK)
            faults.push_back(name + " names pack slot " + std::to_string(index) + ", outside the pack");
        else if (!item_record_in_use(you.inventory[index]))
            faults.push_back(name + " names pack slot " + std::to_string(index) + ", which is empty");
    }
    // The quiver outlives the stack it names (the fire command checks the slot), but it is a
    // slot of the pack.
    if (you.quiver != -1 && (you.quiver < 0 || you.quiver >= ENDOFPACK))
        faults.push_back("the quiver names pack slot " + std::to_string(you.quiver) + ", outside the pack");
}

// The count is the number of known spells; each is a spell of the table, on exactly one
// letter, and every letter names a slot that holds one.
inline void check_spells(std::vector<std::string>& faults) {
    int known = 0;
    std::vector<int> letters(MAX_KNOWN_SPELLS, 0);
    for (int letter = 0; letter < ENDOFPACK; ++letter) {
        const int slot = you.spell_letter_table[letter];
        if (slot == -1)
            continue;
        const std::string name = "spell letter " + std::to_string(letter);
        if (slot < 0 || slot >= MAX_KNOWN_SPELLS)
            faults.push_back(name + " names spell slot " + std::to_string(slot) + ", outside the slots");
        else if (you.spells[slot] == SPELL_NONE)
            faults.push_back(name + " names spell slot " + std::to_string(slot) + ", which is empty");
        else
            ++letters[slot];
    }
    for (int slot = 0; slot < MAX_KNOWN_SPELLS; ++slot) {
        const int spell = you.spells[slot];
        if (spell == SPELL_NONE)
            continue;
        ++known;
        const std::string name = "spell slot " + std::to_string(slot) + " (spell " + std::to_string(spell) + ")";
        if (!get_spell_def(spell))
            faults.push_back(name + " holds a spell with no record");
        if (letters[slot] != 1)
            faults.push_back(name + " is on " + std::to_string(letters[slot]) + " letters");
    }
    if (known != you.spell_no)
        faults.push_back("the spell count is " + std::to_string(you.spell_no) + " with " + std::to_string(known) +
                         " spells known");
}

// Penance and a god's gift timeout stay at 200 or below, and a player without a god has no piety.
inline void check_religion(std::vector<std::string>& faults) {
    constexpr int most = 200;
    if (you.religion < GOD_NONE || you.religion >= NUM_GODS)
        faults.push_back("the player worships god " + std::to_string(you.religion) + ", no god of the table");
    else if (you.religion == GOD_NONE && you.piety != 0)
        faults.push_back("the player worships no god with a piety of " + std::to_string(you.piety));
    // The chaos god keeps its interest in the same byte, up to 255, and leaving a god leaves the
    // byte as it was until the next god is joined.
    if (you.gift_timeout > most && you.religion != GOD_XOM && you.religion != GOD_NONE)
        faults.push_back("the gift timeout is " + std::to_string(you.gift_timeout));
    for (int god = 0; god < NUM_GODS; ++god)
        if (you.penance[god] > most)
            faults.push_back("the penance of god " + std::to_string(god) + " is " + std::to_string(you.penance[god]));
}

// A slot in use is named by the grid at its cell and by no other; the count is the slots in use.
inline void check_clouds(std::vector<std::string>& faults) {
    int in_use = 0;
    for (int i = 0; i < MAX_CLOUDS; ++i) {
        const cloud_record& cloud = current_level.cloud_table[i];
        if (cloud.type == CLOUD_NONE)
            continue;
        ++in_use;
        const std::string name = "cloud " + std::to_string(i) + " (type " + std::to_string(cloud.type) + ")";
        if (!in_bounds(cloud.x, cloud.y))
            faults.push_back(name + " lies off the grid at " + cell_text(cloud.x, cloud.y));
        else if (current_level.cloud_grid[cloud.x][cloud.y] != i)
            faults.push_back(name + " at " + cell_text(cloud.x, cloud.y) + " is not on the cloud grid there");
        if (cloud.owner < 0 || cloud.owner > 2)
            faults.push_back(name + " has owner " + std::to_string(cloud.owner));
    }
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y) {
            const int index = current_level.cloud_grid[x][y];
            if (index == NO_CLOUD)
                continue;
            const std::string cell = "the cloud grid at " + cell_text(x, y);
            if (index >= MAX_CLOUDS)
                faults.push_back(cell + " names cloud " + std::to_string(index) + ", outside the slots");
            else if (current_level.cloud_table[index].type == CLOUD_NONE)
                faults.push_back(cell + " names cloud " + std::to_string(index) + ", a free slot");
            else if (current_level.cloud_table[index].x != x || current_level.cloud_table[index].y != y)
                faults.push_back(cell + " names cloud " + std::to_string(index) + ", which lies at " +
                                 cell_text(current_level.cloud_table[index].x, current_level.cloud_table[index].y));
        }
    if (in_use != current_level.cloud_count)
        faults.push_back("the cloud count is " + std::to_string(current_level.cloud_count) + " with " +
                         std::to_string(in_use) + " clouds in use");
}

inline void check_player(std::vector<std::string>& faults) {
    if (you.pet_target != NO_MONSTER && you.pet_target >= MAX_MONSTERS)
        faults.push_back("the allies' target is " + std::to_string(you.pet_target) + ", no monster slot");
    const coord_def at = you.grid_pos;
    if (!in_bounds(at)) {
        faults.push_back("the player stands off the grid at " + cell_text(at.x, at.y));
        return;
    }
    if (feature_is_solid(current_level.feature_grid(at)))
        faults.push_back("the player stands on a solid cell " + cell_text(at.x, at.y) + " (feature " +
                         std::to_string(current_level.feature_grid(at)) + ")");
}

}  // namespace game_state_check_detail

// Every broken rule of the current level and the player, one line each.
inline std::vector<std::string> game_state_faults() {
    using namespace game_state_check_detail;
    std::vector<std::string> faults;
    item_claims claims;
    check_floor_items(claims, faults);
    check_monsters(claims, faults);
    check_item_holders(claims, faults);
    check_pack(faults);
    check_spells(faults);
    check_religion(faults);
    check_clouds(faults);
    check_player(faults);
    return faults;
}
