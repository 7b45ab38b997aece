// A score entry: how and when a game ended, for the score file, the log file and the dump.
#include "records/score_entry.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "core/branch.h"
#include "world/level_state.h"
#include "items/identification.h"
#include "items/item_chains.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/item_value.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_name.h"
#include "world/monster_type_ids.h"
#include "options/option_values.h"
#include "platform/clock.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/play_clock.h"
#include "player/skills.h"
#include "world/player.h"
#include "player/stat_bonus.h"
#include "player/stat_modify.h"

// The order matters: reset clears the old values, and fill_from_player needs the death_kind set by
// fill_death_cause to work out the points. With cause_only the player's fields stay as reset left
// them.
score_entry::score_entry(int damage, int source, int kind, const char* detail, bool cause_only) {
    reset();
    fill_death_cause(damage, source, kind, detail);
    if (!cause_only)
        fill_from_player();
}

void score_entry::reset() {
    // line_fields is moved out and back because the assignment of a fresh entry would replace it
    // along with the rest.
    owned_field_list kept = std::move(line_fields);
    *this = score_entry();
    line_fields = std::move(kept);
}

namespace {

constexpr unsigned max_score = 99999999;
constexpr int rune_kinds_counted = 64;

bool leaving_or_winning(int kind) { return kind == KILLED_BY_LEAVING || kind == KILLED_BY_WINNING; }

}  // namespace

// source is first stored as given. Only for a monster or beam death with a valid index and type
// does killer_source change from the index in current_level.mons to the monster's type; in other
// cases it stays raw and killer_text stays empty. A killing weapon may also replace the detail
// just stored.
void score_entry::fill_death_cause(int damage, int source, int kind, const char* detail) {
    killer_source = source;
    death_kind = kind;
    last_damage = damage;
    death_detail = detail ? detail : "";
    killer_text.clear();
    if ((kind != KILLED_BY_MONSTER && kind != KILLED_BY_BEAM) || source < 0 || source >= MAX_MONSTERS)
        return;
    const monsters& killer = current_level.mons[source];
    if (killer.type < 0 || killer.type >= NUM_MONSTER_TYPES)
        return;
    killer_source = killer.type;
    if (kind == KILLED_BY_MONSTER)
        note_killing_weapon(killer);
    killer_text = monster_name(killer, DESC_NOCAP_A, true);
    if (monster_has_enchantment(killer, ench_shapeshifter))
        killer_text += " (shapeshifter)";
    else if (monster_has_enchantment(killer, ench_glowing_shapeshifter))
        killer_text += " (glowing shapeshifter)";
}

// The weapon that dealt the last blow becomes known by kind, never by its pluses.
void score_entry::note_killing_weapon(const monsters& killer) {
    // Skipped while the player still has hit points. Otherwise the level's own item is changed,
    // not a copy: its knowledge flags are cleared before the kind is marked, so that earlier
    // knowledge of the pluses does not show in the name. A dancing weapon leaves death_detail as
    // it was.
    const int index = killer.inventory[MSLOT_WEAPON];
    if (!is_level_item_index(index) || you.hp > 0)
        return;
    item_record& weapon = current_level.items[index];
    clear_item_flags(weapon, IFLAG_FULLY_KNOWN);
    set_ident_bits(weapon, IFLAG_KIND_KNOWN);
    set_item_cosmetic_bits(weapon, 0);
    if (killer.type != MONS_DANCING_WEAPON)
        death_detail = item_display_name(weapon, DESC_NOCAP_A, false, false, true, false);
}

void score_entry::count_runes() {
    rune_kinds = rune_count = 0;
    int per_kind[rune_kinds_counted] = {};
    for (const item_record& item : you.inventory) {
        if (!item_record_in_use(item) || item.item_class != ICLASS_MISC || item.kind != MISC_RUNE_OF_ZOT)
            continue;
        // A rune whose plus lies outside 0 to 63 adds to rune_count but not to rune_kinds, and the
        // test keeps it from indexing per_kind. Two runes of plus 1 and one of plus 5 give 2 kinds
        // and a count of 3.
        const bool counted_kind = item.plus >= 0 && item.plus < rune_kinds_counted;
        if (counted_kind && per_kind[item.plus] == 0)
            ++rune_kinds;
        rune_count += item.quantity;
        if (counted_kind)
            per_kind[item.plus] += item.quantity;
    }
}

// Unsigned arithmetic, as the score always was.
void score_entry::fill_points() {
    unsigned points = static_cast<unsigned>(you.gold) + static_cast<unsigned>(you.experience) * 7u / 10u;
    if (leaving_or_winning(death_kind))
        for (const item_record& item : you.inventory)
            if (item_record_in_use(item)) {
                // Valued on a copy, so that the inventory is left as it is.
                item_record copy = item;
                points += static_cast<unsigned>(item_gold_value(copy, true));
            }
    // Runs for deaths too, as it fills rune_kinds and rune_count, but must come before the bonus
    // that reads them.
    count_runes();
    // The bonus grows with the square of the kinds plus 2: 3 kinds give 25,000 points and 15 give
    // 289,000, while fewer than 3 give none.
    if (leaving_or_winning(death_kind) && rune_kinds >= 3)
        points += 1000u * static_cast<unsigned>((rune_kinds + 2) * (rune_kinds + 2));
    // The cap is applied before the conversion, so the value fits an int.
    score = static_cast<int>(points > max_score ? max_score : points);
}

// Copies the player's state as it is at the call, so it must run before that state is reset for
// another game.
void score_entry::fill_from_player() {
    version = score_version;
    character_name = you.name_text();
    user_id = 0;
    fill_points();
    species = static_cast<signed char>(you.species);
    character_class = static_cast<signed char>(you.char_class);
    experience_level = static_cast<signed char>(you.experience_level);
    // best_skill returns the skill's index, which is stored and then used to fetch its level.
    const int skill = best_skill(0, 39);
    top_skill = static_cast<signed char>(skill);
    top_skill_level = static_cast<signed char>(you.skills[skill]);
    depth = static_cast<signed char>(current_depth_in_branch());
    level_type = you.level_type;
    branch = you.branch;
    end_hp = you.hp;
    end_max_hp = you.hp_max;
    end_unrotted_max_hp = you.hp_max + rotted_hit_points();
    strength = base_stat(STAT_STRENGTH);
    intelligence = base_stat(STAT_INTELLIGENCE);
    dexterity = base_stat(STAT_DEXTERITY);
    god = you.religion;
    // Without a god, piety and penance keep their reset values.
    if (god != 0) {
        piety = you.piety;
        penance = you.penance[god];
    }
    wizard_flag = 0;
    start_time = static_cast<std::int32_t>(you.birth_time);
    end_time = static_cast<std::int32_t>(platform_time());
    // Uses the end_time just stored, so both describe the same moment.
    play_seconds = static_cast<int>(seconds_played(end_time));
    turns = you.num_turns;
}

// Chooses between two of the verbosity levels; the one-line form has its own function below.
std::string long_entry_text(const score_entry& entry, bool verbose) {
    return entry.entry_text(verbose ? description_verbosity::verbose : description_verbosity::normal);
}

std::string one_line_entry_text(const score_entry& entry) {
    return entry.entry_text(description_verbosity::one_line);
}
