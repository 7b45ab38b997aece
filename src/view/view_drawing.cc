/*
 * Feeds the status panel from the player's state and prints the level description and turn count
 * next to the map. Both panel functions first copy fields of you into a status_panel_values, then
 * call the overload that takes those values. The update also passes copies of the redraw flags,
 * and copies stats and flags back to you before it acts on the returned death and burden results.
 * The other two functions write straight to the console at fixed offsets from panel_origin.
 */
#include "view/view_drawing.h"

#include <cstring>

#include "core/hex_geometry.h"
#include "core/game_state.h"
#include "levelgen/level_colours.h"
#include "world/monster.h"
#include "options/option_values.h"
#include "player/burden_update.h"
#include "player/damage.h"
#include "player/death_type.h"
#include "player/hit_points.h"
#include "player/level_description.h"
#include "player/player_armour_class.h"
#include "player/player_evasion.h"
#include "player/player_shield.h"
#include "world/player.h"
#include "items/item_kinds.h"
#include "player/player_equipment.h"
#include "player/player_flight.h"
#include "player/player_resistances.h"
#include "player/player_water.h"
#include "names/species.h"
#include "records/notes.h"
#include "ui/console/console.h"
#include "view/status_panel.h"
#include "ui/view_geometry.h"
#include "player/skills.h"

namespace {

// The default also takes STAT_DEATH_NONE, so a caller must rule that out first, as
// update_status_panel does.
int stat_death_type(stat_death death) {
    switch (death) {
    case STAT_DEATH_WEAKNESS: return KILLED_BY_WEAKNESS;
    case STAT_DEATH_STUPIDITY: return KILLED_BY_STUPIDITY;
    default: return KILLED_BY_CLUMSINESS;
    }
}

constexpr int dragon_form = 5;
constexpr int kenku_permanent_flight_level = 15;

void read_stats(status_panel_values& v) {
    v.strength = {you.strength, you.max_strength};
    v.intelligence = {you.intel, you.max_intel};
    v.dexterity = {you.dex, you.max_dex};
}

// Just the three stats go back; a change made to another field of v during the update is dropped.
void write_back_stats(const status_panel_values& v) {
    you.strength = v.strength.current;
    you.max_strength = v.strength.maximum;
    you.intel = v.intelligence.current;
    you.max_intel = v.intelligence.maximum;
    you.dex = v.dexterity.current;
    you.max_dex = v.dexterity.maximum;
}

// Permanent flight needs one of its three conditions and does not look at airborne: a kenku of
// level 15 has it, while one of level 14 needs the levitation boots or the dragon form.
void read_flight(status_panel_values& v) {
    v.airborne = player_flight_mode() != 0;
    v.controlled_flight = amulet_effect_active(AMU_CONTROLLED_FLIGHT, true);
    v.kenku_fast_flight = kenku_fast_flight();
    v.permanent_flight = (you.species == SPECIES_KENKU && you.experience_level >= kenku_permanent_flight_level) ||
                         count_worn_ego(EQ_BOOTS, SPARM_LEVITATION) > 0 ||
                         you.attribute[ATTR_TRANSFORMATION] == dragon_form;
}

status_panel_values current_status_values() {
    status_panel_values v;
    v.name = you.name_text();
    v.title = player_title();
    v.species = species_name(you.species, you.experience_level, false, false);
    v.wizard = you.wizard;
    v.hit_points = you.hp;
    v.max_hit_points = you.hp_max;
    v.shield_class = player_shield_class();
    v.rotted_hit_points = rotted_hit_points();
    v.armour_class = player_armour_class();
    v.evasion = player_evasion();
    v.magic_points = you.magic_points;
    v.max_magic_points = you.max_magic_points;
    read_stats(v);
    v.gold = you.gold;
    v.turns = you.num_turns;
    v.experience_level = you.experience_level;
    v.experience = static_cast<unsigned long>(you.experience);
    v.experience_pool = you.exp_available;
    v.burden_state = you.burden_state;
    v.hunger_state = you.hunger_state;
    v.durations = you.duration;
    v.transformation = you.attribute[ATTR_TRANSFORMATION];
    v.held = you.attribute[ATTR_HELD] != 0;
    v.disease = you.disease;
    v.rot_points = you.rotting;
    v.contamination = you.magic_contamination;
    read_flight(v);
    v.weapon = player_equipped_item(EQ_WEAPON);
    return v;
}

status_redraw current_redraw_flags() {
    status_redraw r;
    r.weapon = you.wield_change;
    r.status_bits = static_cast<unsigned>(you.redraw_status_flags);
    r.hit_points = you.redraw_hit_points;
    r.magic_points = you.redraw_magic_points;
    r.strength = you.redraw_strength;
    r.intelligence = you.redraw_intelligence;
    r.dexterity = you.redraw_dexterity;
    r.experience = you.redraw_experience;
    r.armour_class = you.redraw_armour_class;
    r.gold = you.redraw_gold;
    r.evasion = you.redraw_evasion;
    return r;
}

// Mirrors current_redraw_flags field for field. A flag added there but not here would stay in you
// as it was before the update, whatever happened to its copy.
void write_back_flags(const status_redraw& r) {
    you.wield_change = r.weapon;
    you.redraw_status_flags = static_cast<int>(r.status_bits);
    you.redraw_hit_points = r.hit_points;
    you.redraw_magic_points = r.magic_points;
    you.redraw_strength = r.strength;
    you.redraw_intelligence = r.intelligence;
    you.redraw_dexterity = r.dexterity;
    you.redraw_experience = r.experience;
    you.redraw_armour_class = r.armour_class;
    you.redraw_gold = r.gold;
    you.redraw_evasion = r.evasion;
}

}  // namespace

// The values are a temporary and nothing is copied back here, unlike in update_status_panel.
void draw_status_panel() { draw_status_panel(current_status_values(), current_options.show_turns); }

void update_status_panel() {
    status_panel_values v = current_status_values();
    status_redraw r = current_redraw_flags();
    const status_update_result result = update_status_panel(v, r);
    // Written back before the death and burden steps, so that those work on the updated stats, and
    // flags they may set are not overwritten by the older copies in r.
    write_back_stats(v);
    write_back_flags(r);
    // Only a running game kills: death redraws the panel with the stat still at 0.
    if (result.death != STAT_DEATH_NONE && game_state.game_started)
        damage_player(-9999, NO_MONSTER, stat_death_type(result.death));
    if (result.burden_recompute)
        update_burden();
}

void announce_new_level() {
    console_set_colour(7);
    console_goto(view_geometry.panel_origin.x + 6, 12);
    record_note(note_record(nk_level_entered, 0, 0));
    console_printf("%s", level_description().c_str());
    set_level_colours();
    // Clears the tail that a longer earlier description would leave on the row.
    console_clear_to_eol();
}

void draw_turn_counter() {
    if (!current_options.show_turns)
        return;
    // Mode 0 draws, a positive mode does not, and a negative one is skipped just when travel_delay
    // is -1, the same case in which draw_view_window holds back its write.
    const int mode = you.auto_move.mode();
    if (mode > 0 || (mode < 0 && current_options.travel_delay == -1))
        return;
    console_goto(view_geometry.panel_origin.x + 21, 10);
    console_set_colour(7);
    console_printf("%ld", static_cast<long>(you.num_turns));
}
