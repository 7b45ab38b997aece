/*
 * Turns a key code into a command by searching one constant table, and hands the same table out as
 * a read-only view, so lookup and listing cannot disagree. The rows mix plain characters, control
 * codes built by ctrl, and the pseudo-key and mouse codes from the UI headers. No state changes
 * here, and the view stays valid for the whole run because the table has static storage.
 */
#include "game/key_command_map.h"

#include <utility>

#include "ui/console/console.h"
#include "ui/keymap.h"

namespace {

// Needs a capital: ctrl('A') is 1 and ctrl('Z') is 26, while ctrl('h') would give 40, the code of
// '(', and clash with that row.
constexpr int ctrl(char letter) { return letter - 'A' + 1; }

// A key belongs in one row only, because the lookup stops at the first match and a later row for
// it would be listed but never reached. Several keys may share a command, as ',' and 'g' do for
// cmd_pickup.
constexpr std::pair<int, command_id> key_commands[] = {
    // moves, runs and doors by direction letter
    {'h', cmd_move_west}, {'l', cmd_move_east}, {'y', cmd_move_northwest},
    {'b', cmd_move_southwest}, {'u', cmd_move_northeast}, {'n', cmd_move_southeast},
    {'H', cmd_run_west}, {'L', cmd_run_east}, {'Y', cmd_run_northwest},
    {'B', cmd_run_southwest}, {'U', cmd_run_northeast}, {'N', cmd_run_southeast},
    {ctrl('H'), cmd_open_door_west}, {ctrl('L'), cmd_open_door_east},
    {ctrl('Y'), cmd_open_door_northwest}, {ctrl('B'), cmd_open_door_southwest},
    {ctrl('U'), cmd_open_door_northeast}, {ctrl('N'), cmd_open_door_southeast},
    // standing, doors and stairs
    {'.', cmd_search_one_turn}, {'s', cmd_search_one_turn_s}, {'5', cmd_rest},
    {'o', cmd_open_door}, {'c', cmd_close_door}, {'<', cmd_go_upstairs}, {'>', cmd_go_downstairs},
    // items on the floor
    {',', cmd_pickup}, {'g', cmd_pickup}, {'d', cmd_drop}, {'D', cmd_butcher},
    {';', cmd_pickup_here_later}, {ctrl('A'), cmd_toggle_autopickup},
    // using items
    {'v', cmd_examine_item}, {'E', cmd_evoke}, {'w', cmd_wield}, {'\'', cmd_weapon_swap},
    {'t', cmd_throw}, {'f', cmd_fire}, {'W', cmd_wear_armour}, {'T', cmd_take_off_armour},
    {'P', cmd_put_on_jewellery}, {'R', cmd_remove_jewellery}, {'z', cmd_zap_wand},
    {'e', cmd_eat}, {'q', cmd_quaff}, {'r', cmd_read}, {'{', cmd_inscribe},
    // lists of equipment
    {'(', cmd_list_weapons}, {')', cmd_list_weapons}, {'[', cmd_list_armour},
    {'"', cmd_list_jewellery}, {']', cmd_list_equipped}, {'i', cmd_inventory},
    {'\\', cmd_known_items},
    // magic and gods
    {'Z', cmd_cast_spell}, {'M', cmd_memorise}, {'a', cmd_use_ability}, {'p', cmd_pray},
    {'I', cmd_list_spells}, {'^', cmd_religion}, {ctrl('V'), cmd_toggle_autoprayer},
    // looking and maps
    {'x', cmd_look_around}, {'X', cmd_level_map}, {'O', cmd_dungeon_overview},
    {ctrl('C'), cmd_clear_level_map},
    // character information
    {'A', cmd_show_mutations}, {'m', cmd_show_skills}, {'@', cmd_status}, {'C', cmd_experience},
    {'%', cmd_character_overview}, {'V', cmd_version}, {'#', cmd_char_dump},
    // travel and stashes
    {ctrl('O'), cmd_auto_explore}, {ctrl('G'), cmd_travel}, {ctrl('W'), cmd_waypoint},
    {ctrl('S'), cmd_mark_stash}, {ctrl('E'), cmd_ignore_stash}, {ctrl('F'), cmd_find_in_stashes},
    // interface
    {'?', cmd_help}, {'=', cmd_adjust_letters}, {ctrl('P'), cmd_old_messages},
    {ctrl('R'), cmd_redraw}, {'~', cmd_macro_editor}, {':', cmd_make_note}, {'!', cmd_shout},
    {'_', cmd_nothing},
    // leaving
    {'S', cmd_save_quit_ask}, {ctrl('X'), cmd_save_quit}, {'Q', cmd_quit},
    // numbers without an action
    {ctrl('Z'), cmd_suspend_unused}, {'&', cmd_ampersand_unused},
    // pseudo-keys and the mouse
    {key_more_prompts_off, cmd_more_prompts_off}, {key_more_prompts_on, cmd_more_prompts_on},
    {console_mouse_move_key, cmd_mouse_move}, {console_mouse_click_key, cmd_mouse_click},
};

}  // namespace

// Case matters: 'h' walks west and 'H' runs west.
command_id map_key_to_command(int key) {
    for (const auto& [bound, command] : key_commands)
        if (bound == key)
            return command;
    // Differs from cmd_nothing, which is what the bound key '_' gives.
    return cmd_no_command;
}

// A command bound to two keys appears twice in this view.
std::span<const std::pair<int, command_id>> bound_command_keys() { return key_commands; }
