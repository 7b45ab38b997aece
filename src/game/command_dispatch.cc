/*
 * Carries out one command number by calling the function that does its work. dispatch_command
 * first stops what bat form forbids, then sends the direction commands to move_group and offers
 * the others to three switches in turn. Each switch returns false for a command it has no case
 * for, which is how the next one gets its chance and how an unmatched command reaches
 * unknown_command. The small functions before the switches hold the guards, option changes and
 * tutorial counts that belong to a command rather than to the function it calls. They work
 * directly on the shared you and current_options.
 */
#include "game/command_dispatch.h"

#include <cstring>
#include <string>

#include "core/hex_geometry.h"
#include "describe/religion_screen.h"
#include "describe/tutorial.h"
#include "game/command_direction.h"
#include "game/door_commands.h"
#include "game/equipment_lists.h"
#include "game/experience_screen.h"
#include "game/fire_commands.h"
#include "game/help_screens.h"
#include "game/letter_adjustment.h"
#include "game/movement_commands.h"
#include "game/quit_game.h"
#include "game/searching.h"
#include "game/shout_command.h"
#include "game/stairs_commands.h"
#include "game/turn_requests.h"
#include "game/version_text.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_origin.h"
#include "items/item_prompts.h"
#include "items/item_selectors.h"
#include "items/armour_commands.h"
#include "items/drink_commands.h"
#include "items/drop_commands.h"
#include "items/evoke_command.h"
#include "items/inscribe_examine.h"
#include "items/jewellery_commands.h"
#include "items/pickup_commands.h"
#include "items/read_command.h"
#include "items/wielding.h"
#include "items/zap_command.h"
#include "options/option_values.h"
#include "player/butchery.h"
#include "player/food_commands.h"
#include "world/player.h"
#include "world/run_state.h"
#include "player/player_equipment.h"
#include "player/player_species.h"
#include "player/rest_safety.h"
#include "player/transformation_type.h"
#include "records/notes.h"
#include "records/character_dump.h"
#include "names/god_names.h"
#include "save/game/save_game.h"
#include "player/canned_messages.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/macro_editor.h"
#include "ui/message.h"
#include "travel/stash_updates.h"
#include "travel/stash_search_command.h"
#include "ui/redraw_everything.h"
#include "ui/tagged_wrap.h"
#include "ui/yes_no_prompt.h"
#include "view/character_overview.h"
#include "travel/dungeon_overview.h"
#include "travel/waypoints.h"
#include "game/travel_commands.h"
#include "view/view_conversions.h"
#include "view/level_map.h"
#include "world/map_memory.h"
#include "view/targeting.h"
#include "world/sight.h"
#include "view/character_status_lines.h"
#include "view/mutation_screen.h"
#include "view/skill_screen.h"
#include "ui/view_geometry.h"
#include "magic/spell_casting.h"
#include "magic/spell_books.h"
#include "magic/spell_list.h"
#include "religion/prayer.h"
#include "religion/ability_use.h"

namespace {

bool in_bat_form() { return you.attribute[ATTR_TRANSFORMATION] == TRAN_BAT; }

// The commands a bat cannot carry out answer with the form message and do nothing else.
bool refused_in_bat_form(command_id command) {
    // Commands outside this list pass whatever the form is, wielding, quaffing and evoking among
    // them, so a command that a bat must not use has to be added here.
    switch (command) {
    case cmd_throw: case cmd_fire: case cmd_put_on_jewellery: case cmd_remove_jewellery:
    case cmd_zap_wand: case cmd_cast_spell: case cmd_memorise: case cmd_read:
        break;
    default:
        return false;
    }
    if (!in_bat_form())
        return false;
    // The true returned after this message makes dispatch_command stop, so neither the command nor
    // its tutorial count runs, and nothing here ends the turn.
    print_canned_message(MSG_PRESENT_FORM);
    return true;
}

// Shared by the commands whose function reports failure with false, and by the spellcasting guard,
// so that they all flush with the same reason.
void flush_after_failure() { flush_input(flush_failure); }

// The turn is spent whatever the search finds, since both flags are set without looking at a
// result.
void search_one_turn() {
    search_nearby();
    you.held_still = true;
    you.turn_is_over = true;
}

void rest_command() {
    // The safety check decides only whether a message is printed; start_running below is called in
    // either case. Full health and full magic together give the searching text, and one point
    // missing from either gives the resting text.
    if (safe_to_rest(false))
        mpr(you.hp == you.hp_max && you.magic_points == you.max_magic_points ? "You start searching."
                                                                           : "You start resting.");
    // The zero vector gives the run no direction, and 100 sets it apart from a directional run,
    // for which move_group passes 2.
    start_running(hex_vec(), 100);
}

void throw_or_fire(command_id command) {
    // The net stops both commands before the tutorial count, so a refused attempt is not counted.
    if (you.attribute[ATTR_HELD]) {
        mpr(command == cmd_throw ? "You cannot throw anything while held in a net!"
                                 : "You cannot shoot anything while held in a net!");
        return;
    }
    // Counted before the command runs, so a throw given up at the item prompt or at the targeting
    // still adds one.
    if (tutorial_active())
        ++current_options.tutorial.tutorial_throw_count;
    if (command == cmd_throw)
        throw_command();
    else
        fire_command();
}

void cast_spell() {
    // The property is summed over the artefacts, and a sum other than zero blocks casting before a
    // spell can be chosen or counted for the tutorial.
    if (sum_artefact_property(ARTP_PREVENT_SPELLCASTING, true) != 0) {
        mpr("Something interferes with your magic!");
        flush_after_failure();
        return;
    }
    if (tutorial_active())
        ++current_options.tutorial.tutorial_spell_count;
    // A false result covers every way the cast did not happen, and the input is then flushed just
    // as for the artefact refusal above.
    if (!cast_spell_command())
        flush_after_failure();
}

void level_map_command() {
    // The hint is cleared before the level is checked, so asking for the map in a labyrinth or the
    // Abyss clears it too.
    tutorial_clear_hint(46);
    if (!not_labyrinth_or_abyss()) {
        mpr("It would help if you knew where you were, first.");
        return;
    }
    // Starting at -1 marks that no cell is chosen; the test after the map screen relies on x
    // staying below 1 when the player picks nothing.
    int x = -1;
    int y = -1;
    level_map_screen(x, y, true);
    // The map screen has covered the normal display, so that is restored before travel starts to
    // move the player over it.
    redraw_everything();
    if (x >= 1)
        travel_to_cell(x, y);
}

void look_around_command() {
    mpr("Move the cursor around to observe a square (v - describe square, ? - help)", MSGCH_PROMPT);
    target_result chosen;
    choose_target(chosen, TARG_MODE_TARGET, TARG_ANY, true, true);
    // All three conditions are needed: the result must be valid, must name a target cell rather
    // than something else, and must not come from a cancelled prompt. Otherwise looking around
    // ends without travel.
    if (chosen.valid && chosen.is_target && !chosen.cancelled)
        travel_to_cell(chosen.target_x, chosen.target_y);
}

// A left click on a cell of the map travels there; a right click describes what is seen there.
void mouse_click_command() {
    // The event is taken off the queue before it is checked, so a click outside the map is used up
    // and not seen again by the next click command.
    const mouse_event event = pop_mouse_event();
    // Flags of 0 mean that there is no click to handle. The window test has to come before the
    // conversion below, which is meant for positions inside the view.
    if (event.flags == 0 || !view_geometry.in_view_window(event.position))
        return;
    const coord_def cell = view_to_grid(event.position).to_coord();
    if (event.is_left()) {
        // A position in the view need not be a cell of the level, so the bounds are tested before
        // travel is asked for.
        if (in_bounds(cell))
            travel_to_cell(cell.x, cell.y);
    } else if (event.is_right()) {
        if (see_grid(cell.x, cell.y))
            describe_cursor_cell_fully(cell);
        else
            mpr("You can't see that place.");
    }
}

// The mouse over a cell of the map gives its short description.
void mouse_move_command() {
    // This works from the current mouse position in view_geometry, not from the event queue, so a
    // pending click stays there for mouse_click_command.
    if (!view_geometry.in_view_window(view_geometry.mouse_pos))
        return;
    const coord_def cell = view_to_grid(view_geometry.mouse_pos).to_coord();
    if (in_bounds(cell))
        describe_cursor_cell(cell);
}

void clear_level_map_command() {
    // On a level without a usable map the command does nothing and says nothing, unlike
    // level_map_command, which explains its refusal.
    if (!not_labyrinth_or_abyss())
        return;
    mpr("Clearing level map.");
    clear_map_memory(true, true);
    // With the remembered map gone, the view is set on the player's own cell again.
    view_follow_player(view_geometry, hex_pos(you.grid_pos), true);
}

void travel_command_guarded() {
    // The tutorial's reminder ends as soon as the command is tried, even if the level then refuses
    // travel.
    current_options.tutorial.tutorial_travel_pending = false;
    // Only level type 0 allows travel; every other type gets the refusal and leaves the run state
    // as it was.
    if (you.level_type != 0) {
        mpr("Sorry, you can't auto-travel out of here.");
        return;
    }
    travel_command();
    // A mode other than not running shows that travel has really begun, and only then are the
    // messages cleared. After a cancelled prompt they stay readable.
    if (you.auto_move.mode() != RMODE_NOT_RUNNING)
        mesclr(false);
}

void toggle_autoprayer() {
    // For this god the command is no toggle: autoprayer ends up off whether it was on or off
    // before, and the message is repeated at each attempt.
    if (you.religion == GOD_NEMELEX_XOBEH) {
        mpr("Those worshipping Nemelex Xobeh don't need to autopray.");
        current_options.autoprayer_on = false;
        return;
    }
    toggle_option_flag(current_options.autoprayer_on, "Autoprayer");
}

// The dump of the living character, named after it.
void char_dump_command() {
    constexpr std::size_t longest_base = 30;
    // strnlen stops at 30 characters, so a name of 40 gives a base of its first 30, and a shorter
    // one is used whole. The read does not pass the limit even where no terminator comes earlier.
    const std::string base(you.player_name, strnlen(you.player_name, longest_base));
    mpr(write_character_dump(base, false, false, nullptr) ? "Char dumped successfully."
                                                          : "Char dump unsuccessful! Sorry about that.");
}

// Saving needs an explicit yes, with 'n' given as the default answer; cmd_save_quit in
// other_command saves without asking.
void save_quit_ask() {
    if (ask_yes_no("Save game and exit? ", true, 'n'))
        save_game(true);
}

void unknown_command() {
    if (tutorial_active())
        mpr_tagged("Unknown command. (For a list of commands type <w>?<lightgray>.)", console_columns(),
                   MSGCH_PLAIN);
    else
        mpr("Unknown command.", MSGCH_EXAMINE_FILTER);
}

// The comparisons depend on the numeric order of the command ids: moves first, then runs, then
// door openings. The caller must have checked is_direction_command, because any higher number
// would be taken for a door command. Changing the order of the ids would turn moves into runs or
// door commands without an error.
void move_group(command_id command) {
    const hex_vec direction = command_direction(command);
    if (command <= cmd_move_southeast)
        move_player(direction);
    else if (command <= cmd_run_southeast)
        start_running(direction, 2);
    else
        open_door_command(direction, true);
}

// Commands that only show or redraw something.
bool information_command(command_id command) {
    switch (command) {
    case cmd_list_weapons: list_weapons(); break;
    case cmd_list_armour: list_armour(); break;
    case cmd_list_jewellery: list_jewellery(); break;
    case cmd_known_items: show_known_items(); break;
    case cmd_experience: show_experience(); break;
    case cmd_version: show_version(); break;
    case cmd_adjust_letters: adjust_letters(); break;
    // The screens in this switch that cover the map are followed by a full redraw; a new one that
    // takes over the display needs the same.
    case cmd_old_messages: show_old_messages(); redraw_everything(); break;
    case cmd_redraw: redraw_everything(); break;
    case cmd_macro_editor: macro_editor(); break;
    case cmd_make_note: make_user_note(); break;
    case cmd_level_map: level_map_command(); break;
    case cmd_clear_level_map: clear_level_map_command(); break;
    case cmd_help:
        if (tutorial_active())
            show_tutorial_help();
        else
            list_commands(0);
        redraw_everything();
        break;
    case cmd_char_dump: char_dump_command(); break;
    case cmd_inventory: list_inventory_command(SELECTOR_ANY); break;
    case cmd_list_equipped: list_inventory_command(SELECTOR_EQUIPPED); break;
    case cmd_show_mutations: show_mutations(); redraw_everything(); break;
    case cmd_show_skills: show_skills(); redraw_everything(); break;
    case cmd_status: display_character_status(); break;
    case cmd_religion:
        show_religion_screen(you.religion, true);
        redraw_everything();
        break;
    case cmd_list_spells: list_spells_command(); break;
    case cmd_dungeon_overview: show_dungeon_overview(); break;
    case cmd_character_overview: show_character_overview(); break;
    // The empty case matters: without it the command would fall through the three switches and be
    // reported as unknown.
    case cmd_nothing: break;
    default: return false;
    }
    return true;
}

// Commands that act on items or the floor.
bool item_command(command_id command) {
    switch (command) {
    case cmd_wield: wield_command(false, -1, true); break;
    case cmd_weapon_swap: wield_command(true, -1, true); break;
    case cmd_put_on_jewellery: put_on_jewellery_command(-1); break;
    case cmd_remove_jewellery: remove_jewellery(-1, false); break;
    case cmd_eat: eat_food(true); break;
    // Nothing is picked up at this point. The flag is only raised, for the pickup to follow later.
    case cmd_pickup_here_later: autopickup_pending = true; break;
    case cmd_throw: case cmd_fire: throw_or_fire(command); break;
    case cmd_memorise:
        if (!memorise_command())
            flush_after_failure();
        break;
    case cmd_evoke:
        if (!evoke_item())
            flush_after_failure();
        break;
    case cmd_use_ability:
        if (!use_ability_command())
            flush_after_failure();
        break;
    case cmd_cast_spell: cast_spell(); break;
    case cmd_pickup: pickup_command(); break;
    case cmd_drop:
        drop_command();
        // Dropping updates the stash record only from tracking level 2, while marking a stash by
        // hand works from level 1. At level 1 a drop therefore leaves the record alone until the
        // player marks the spot.
        if (current_options.stash_tracking >= 2)
            stash_add_here(-1, -1, false);
        break;
    case cmd_wear_armour: wear_command(); break;
    case cmd_take_off_armour: take_off_command(); break;
    case cmd_examine_item: examine_command(); break;
    case cmd_zap_wand: zap_command(); break;
    case cmd_quaff: drink_command(); break;
    case cmd_read: read_command(); break;
    case cmd_inscribe: inscribe_command(); break;
    case cmd_butcher: butchery(); break;
    case cmd_pray: pray_command(); break;
    case cmd_shout: shout_command(); break;
    default: return false;
    }
    return true;
}

// Commands of moving, travel, leaving and the interface state.
bool other_command(command_id command) {
    switch (command) {
    // Two command ids share one action, so both keys behave alike.
    case cmd_search_one_turn: case cmd_search_one_turn_s: search_one_turn(); break;
    case cmd_rest: rest_command(); break;
    case cmd_toggle_autopickup: toggle_option_flag(current_options.autopickup_on, "Autopickup"); break;
    case cmd_toggle_autoprayer: toggle_autoprayer(); break;
    case cmd_travel: travel_command_guarded(); break;
    case cmd_find_in_stashes:
        current_options.tutorial.tutorial_stash_search_pending = false;
        stash_search_command();
        break;
    // The zero vector makes open_door_command ask for the direction; the door commands that
    // already carry one go through move_group.
    case cmd_open_door: open_door_command(hex_vec(), true); break;
    case cmd_close_door: close_door_command(); break;
    case cmd_look_around: look_around_command(); break;
    case cmd_go_upstairs: climb_up_command(); break;
    case cmd_go_downstairs: climb_down_command(); break;
    case cmd_waypoint: waypoint_command(-1, -1); break;
    case cmd_mark_stash:
        if (current_options.stash_tracking >= 1)
            stash_add_here(-1, -1, true);
        break;
    case cmd_ignore_stash:
        if (current_options.stash_tracking >= 1)
            stash_toggle_ignore_here(-1, -1);
        break;
    case cmd_auto_explore: auto_explore_command(); break;
    case cmd_mouse_click: mouse_click_command(); break;
    case cmd_mouse_move: mouse_move_command(); break;
    case cmd_save_quit_ask: save_quit_ask(); break;
    case cmd_save_quit: mpr("Saving game... please wait."); save_game(true); break;
    case cmd_quit: quit_game(); break;
    case cmd_more_prompts_off: current_options.show_more_prompts = false; break;
    case cmd_more_prompts_on: current_options.show_more_prompts = true; break;
    default: return false;
    }
    return true;
}

}  // namespace

bool toggle_option_flag(bool& option, const std::string& name) {
    option = !option;
    mpr_fmt("%s is now %s.", name.c_str(), option ? "on" : "off");
    return option;
}

void dispatch_command(command_id command) {
    // Reset before anything else, so each command starts with the flag set, refused and unknown
    // ones included.
    did_not_attack = true;
    if (refused_in_bat_form(command))
        return;
    if (is_direction_command(command)) {
        move_group(command);
        return;
    }
    // The order of the calls is also the control flow: each switch carries out the command while
    // testing it, and && stops at the first that returns true. An id with a case in two switches
    // would run only in the earlier one.
    if (!information_command(command) && !item_command(command) && !other_command(command))
        unknown_command();
}
