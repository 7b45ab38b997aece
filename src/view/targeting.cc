/*
 * Runs the interactive choice of a target. choose_target sets up one targeting_state and repeats
 * run_pass until it reports the end; each pass gets a command from the behaviour object, lets
 * carry_out move the cursor or fill the result, then checks the choice and refreshes the screen.
 * The cursor's cell is copied into the result only after the loop. Direction mode leaves early for
 * choose_hex_direction, which has no cursor. Calls are linked through you.previous_target, which a
 * selection stores and later calls can aim at.
 */
#include "view/targeting.h"

#include <memory>
#include <string>

#include "world/level_state.h"
#include "game/help_screens.h"
#include "world/monster.h"
#include "monsters/monster_queries.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_monster_visibility.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "travel/stash_updates.h"
#include "ui/redraw_everything.h"
#include "ui/yes_no_prompt.h"
#include "describe/feature_description_screen.h"
#include "describe/glyph_colours.h"
#include "describe/item_description.h"
#include "describe/monster_description.h"
#include "view/line_of_sight.h"
#include "view/look_around.h"
#include "world/map_memory.h"
#include "world/sight.h"
#include "view/target_cycling.h"
#include "view/targeting_commands.h"
#include "view/view_conversions.h"
#include "view/view_drawing.h"
#include "ui/view_geometry.h"
#include "view/view_window.h"

namespace {

constexpr int flush_on_failure = 0;
constexpr int flush_on_command = 1;
constexpr int path_colour = 5;  // magenta
constexpr int path_monster_colour = 0x4005;
constexpr const char* restriction_words[] = {"any", "enemies", "friends"};

// One object serves each call that brings no behaviour, so its fields keep their values between
// calls.
targeting_behaviour& default_behaviour() {
    static targeting_behaviour shared;
    return shared;
}

bool is_player_cell(const hex_pos& cursor) { return cursor.cell == you.grid_pos; }

// The previous target's monster when the player still sees it; null otherwise.
const monsters* visible_previous_target() {
    const int slot = you.previous_target;
    // These values are rejected before the slot is used as an index into the monster array.
    if (slot == NO_MONSTER || slot == FOE_PLAYER || slot >= MAX_MONSTERS)
        return nullptr;
    const monsters& m = current_level.mons[slot];
    if (!monster_near_foe(m, FOE_PLAYER) || !player_monster_visible(m))
        return nullptr;
    return &m;
}

// The direction commands 1133-1148 without j and k.
bool is_plain_direction(int c) { return c >= 1133 && c <= 1140 && c != 1134 && c != 1139; }
bool is_shifted_direction(int c) { return c >= 1141 && c <= 1148 && c != 1142 && c != 1147; }

// The loop's state for one call.
struct targeting_state {
    // Refers to the caller's result, so commands write to it directly while the loop is still
    // running.
    target_result& out;
    int mode;
    int restriction;
    bool just_looking;
    bool needs_path;
    hex_pos cursor;
    hex_ray ray;
    bool show_path = false;
    // True only for an automatic opening pass, which reads no key, keeps the messages on screen
    // and doesn't flush input when cycling finds nothing.
    bool first_pass = false;
    bool previous_found = false;
    // While set, a plain direction key pressed with the cursor on the player acts as the shifted
    // one.
    bool unshifted = false;
    bool show_prompt = true;
    bool need_redraw = false;
    bool force_describe = false;
    // Only a proposal by carry_out: outside look mode choice_stands can still turn it down.
    bool finished = false;
};

// When nothing matches, the cursor stays where it is.
void cycle(targeting_state& s, int step, target_matcher matcher, int data, bool wrap) {
    coord_def found;
    if (find_next_target_cell(s.cursor, found, step, matcher, data, wrap))
        s.cursor = hex_pos(found);
    else if (!s.first_pass)
        flush_input(flush_on_failure);
}

void aim_at_previous(targeting_state& s) {
    const int slot = you.previous_target;
    // Tested here as well because visible_previous_target returns null both for no target and for
    // one out of sight, and the two need different messages.
    if (slot == NO_MONSTER || slot == FOE_PLAYER) {
        mpr("You haven't got a previous target.", MSGCH_EXAMINE_FILTER);
        return;
    }
    const monsters* m = visible_previous_target();
    if (!m) {
        mpr("You can't see that creature any more.", MSGCH_EXAMINE_FILTER);
        return;
    }
    s.out.valid = s.out.is_target = true;
    s.cursor = hex_pos(m->pos());
    // In look mode the cursor only jumps to the creature; otherwise this counts as the selection
    // and ends the loop if choice_stands agrees.
    if (!s.just_looking)
        s.finished = true;
}

// Switching off needs a redraw to wipe the drawn path. Switching on succeeds only if a ray to the
// cursor is found; otherwise show_path stays false.
void toggle_path(targeting_state& s) {
    if (s.show_path) {
        s.show_path = false;
        s.need_redraw = true;
    } else if (s.needs_path) {
        s.show_path = find_hex_ray(hex_pos(you.grid_pos), s.cursor, true, s.ray, true);
        s.need_redraw = s.show_path;
    } else {
        mpr("This spell doesn't need a beam path.", MSGCH_EXAMINE_FILTER);
    }
}

void carry_out(targeting_state& s, int command) {
    // Zero for commands that aren't directions; the two range tests below decide whether it is
    // used.
    const hex_vec d = targeting_command_direction(command);
    if (is_plain_direction(command)) {
        // No limit is checked here: run_pass puts the cursor back if it has left the view window.
        s.cursor += d;
        return;
    }
    if (is_shifted_direction(command)) {
        // When only a target will do, a shifted direction jumps three cells. Otherwise it is the
        // answer itself, and the cursor moves next to the player so that the reported cell lies in
        // that direction.
        if (s.mode == TARG_MODE_TARGET) {
            s.cursor += d * 3;
        } else {
            s.out.direction = d;
            s.cursor = hex_pos(you.grid_pos) + d;
            s.out.valid = true;
            s.out.is_target = false;
            s.finished = true;
        }
        return;
    }
    switch (command) {
    case cmd_target_cycle_mode:
        // Runs 0, 1, 2 and back to 0, in the order of restriction_words. It affects the monster
        // cycling keys and the self-target question.
        s.restriction = (s.restriction + 1) % 3;
        mpr_fmt_channel(MSGCH_PLAIN, "Targeting mode is now: %s", restriction_words[s.restriction]);
        break;
    case cmd_target_previous: aim_at_previous(s); break;
    case cmd_target_select:
    case cmd_target_select_endpoint:
        s.out.valid = s.out.is_target = true;
        s.out.stop_at_target = command == cmd_target_select_endpoint;
        s.finished = true;
        // Selecting a cell without a monster keeps the earlier previous target.
        if (const int slot = current_level.monster_grid(s.cursor.cell); slot != NO_MONSTER)
            you.previous_target = static_cast<unsigned char>(slot);
        break;
    // Item and feature cycling wrap regardless of the options; monster cycling wraps only with
    // target_wrap.
    case cmd_target_obj_cycle_back: cycle(s, -1, cell_has_items_to_target, 0, true); break;
    case cmd_target_obj_cycle_forward: cycle(s, +1, cell_has_items_to_target, 0, true); break;
    case cmd_target_cycle_forward:
        cycle(s, +1, cell_has_monster_to_target, s.restriction, current_options.target_wrap);
        break;
    case cmd_target_cycle_back:
        cycle(s, -1, cell_has_monster_to_target, s.restriction, current_options.target_wrap);
        break;
    case cmd_target_cycle_traps: case cmd_target_cycle_portals: case cmd_target_cycle_altars:
    case cmd_target_cycle_up_stairs: case cmd_target_cycle_down_stairs:
        cycle(s, +1, cell_has_feature_to_target, feature_jump_key(command), true);
        break;
    case cmd_target_show_path: toggle_path(s); break;
    case cmd_target_cancel:
        s.out.cancelled = true;
        s.finished = true;
        break;
    case cmd_target_to_player:
        s.cursor = hex_pos(you.grid_pos);
        s.out.direction = hex_vec();
        break;
    case cmd_target_describe:
        describe_cursor_cell_fully(s.cursor.cell);
        // Makes run_pass describe the cell again although the cursor hasn't moved, since the
        // description screen has replaced the messages.
        s.force_describe = true;
        break;
    case cmd_target_help:
        show_targeting_help();
        s.force_describe = true;
        // The redraw is done here for the help screen, whereas describe_cursor_cell_fully does its
        // own.
        redraw_everything();
        mesclr(true);
        s.show_prompt = true;
        break;
    default: break;
    }
}

// After a finished pass outside look mode: true when the choice stands.
bool choice_stands(targeting_state& s) {
    // Cancelling and straight directions leave is_target false, so they pass both checks. A yes to
    // the question returns at once, without the sight check below.
    if (s.out.is_target && is_player_cell(s.cursor) && s.restriction == TARG_ENEMIES &&
        current_options.confirm_self_target) {
        if (!ask_yes_no("Really target yourself?", false, 'n', true, true, false)) {
            mesclr(false);
            // The question took the prompt's place, so the next pass must print it again.
            s.show_prompt = true;
            return false;
        }
        return true;
    }
    if (s.out.is_target && !see_grid(s.cursor.cell.x, s.cursor.cell.y)) {
        mpr("Sorry, you can't target what you can't see.", MSGCH_EXAMINE_FILTER);
        return false;
    }
    return true;
}

void draw_path(const targeting_state& s) {
    // A copy is walked so that the stored ray keeps its starting point for the next redraw.
    hex_ray walker = s.ray;
    // The cursor's own cell isn't drawn. The step limit ends the walk if the ray never lands
    // exactly on the cursor.
    for (int steps = 0; steps < hex_array_size * 2 && walker.pos != s.cursor; ++steps) {
        const coord_def c = walker.pos.cell;
        if (c != you.grid_pos) {
            // The path stops at the first cell the player doesn't see; the player's own cell is
            // passed over without a mark.
            if (!grid_cell_seen(c.x, c.y))
                break;
            draw_path_cell(c, path_colour, '*', path_monster_colour);
        }
        walker.advance();
    }
    // draw_path_cell leaves its own colour set, so the colour is changed back once after the walk.
    console_set_colour(7);
}

// Steps 1-14 of one pass; true when the loop is to end.
bool run_pass(targeting_state& s, targeting_behaviour& behaviour, const char* prompt) {
    if (!s.just_looking && (s.show_prompt || behaviour.should_redraw())) {
        mpr_fmt_channel(MSGCH_PROMPT, "%s (%s)", prompt, targeting_help_line(s.mode).c_str());
        if (s.restriction == TARG_ANY || s.restriction == TARG_FRIENDS)
            describe_cursor_cell(s.out.target());
        s.show_prompt = false;
    }
    // Cleared on each pass because a refused choice leaves its flags set: without this, a cancel
    // after a declined self-target would still report a valid target.
    s.out.valid = s.out.is_target = s.out.is_self = s.out.stop_at_target = false;
    s.out.cancelled = s.out.chose_ray = false;
    const coord_def screen = grid_to_view(s.cursor);
    console_goto(screen.x, screen.y);

    int command;
    // The opening pass stays on the previous target if there is one, and otherwise looks for the
    // nearest match along the spiral.
    if (s.first_pass)
        command = s.previous_found ? cmd_target_none : cmd_target_cycle_forward;
    else
        command = behaviour.get_command(-1);
    // With the cursor on the player, 'h' gives 1136, which becomes 1144 and ends the loop with a
    // direction. Once the cursor is elsewhere, the same key moves it.
    if (s.unshifted && is_player_cell(s.cursor) && s.mode != TARG_MODE_TARGET)
        command = shifted_direction_command(command);
    // Covers the four item and monster cycling commands, 1154 to 1157. After one of them plain
    // direction keys move the cursor, even from the player's cell.
    if (s.unshifted && command >= cmd_target_obj_cycle_back && command <= cmd_target_cycle_back)
        s.unshifted = false;
    // The same key aims at the previous target while the cursor is still on the player, and
    // confirms the cell once it has moved.
    if (command == cmd_target_maybe_previous)
        command = is_player_cell(s.cursor) ? cmd_target_previous : cmd_target_select;

    // Saved before carry_out runs, both to undo a move off the window and to detect any move.
    const hex_pos old_cursor = s.cursor;
    s.need_redraw = s.force_describe = s.finished = false;
    carry_out(s, command);

    // A refused choice doesn't leave the function: the rest of the pass still runs, because aiming
    // at the previous target may have moved the cursor.
    if (s.finished) {
        if (s.just_looking || choice_stands(s))
            return true;
    }
    if (!view_geometry.in_view_window(grid_to_view(s.cursor)))
        s.cursor = old_cursor;
    bool moved = !(s.cursor == old_cursor);
    // The ray runs from the player to the cursor, so each move needs a new one.
    if (moved && s.show_path)
        s.show_path = find_hex_ray(hex_pos(you.grid_pos), s.cursor, true, s.ray, true);
    // Set after the ray update, so a forced description doesn't compute the ray again.
    if (s.force_describe)
        moved = true;
    if (moved) {
        if (s.show_path)
            s.need_redraw = true;
        if (!s.first_pass)
            mesclr(true);
        describe_cursor_cell(s.cursor.cell);
    }
    if (s.need_redraw) {
        // The window must be drawn before the path, which is laid over it.
        draw_view_window(true, false);
        if (s.show_path && view_cell_seen(grid_to_view(s.cursor)) && !is_player_cell(s.cursor))
            draw_path(s);
    }
    s.first_pass = false;
    return false;
}

}  // namespace

int targeting_behaviour::get_key() {
    flush_input(flush_on_command);
    return translate_direction_key(get_key_with_macros(keymap_targeting), keymap_targeting);
}

int targeting_behaviour::get_command(int key) {
    // Goes through the virtual get_key, so a derived class can change how keys are read and keep
    // this table.
    if (key == -1)
        key = get_key();
    switch (key) {
    // The order b j n h l y k u must match key_directions, and each capital must stay 8 above its
    // small letter. The numbers for j and k stand for no direction.
    case 'b': return 1133;
    case 'j': return 1134;
    case 'n': return 1135;
    case 'h': return 1136;
    case 'l': return 1137;
    case 'y': return 1138;
    case 'k': return 1139;
    case 'u': return 1140;
    case 'B': return 1141;
    case 'J': return 1142;
    case 'N': return 1143;
    case 'H': return 1144;
    case 'L': return 1145;
    case 'Y': return 1146;
    case 'K': return 1147;
    case 'U': return 1148;
    case 6: return cmd_target_cycle_mode;
    case 'p': return cmd_target_previous;
    case 'f': case 't': return cmd_target_maybe_previous;
    case 13: case '.': case '5': return cmd_target_select;
    // Depends on just_looking, which choose_target sets before the first key is read.
    case ' ': return just_looking ? cmd_target_cancel : cmd_target_select;
    case '!': return cmd_target_select_endpoint;
    case '/': case ';': return cmd_target_obj_cycle_back;
    case '*': case '\'': return cmd_target_obj_cycle_forward;
    case '+': case '=': return cmd_target_cycle_forward;
    case '-': return cmd_target_cycle_back;
    case ':': return cmd_target_show_path;
    case 27: case 'x': return cmd_target_cancel;
    case '^': return cmd_target_cycle_traps;
    case '\t': case '\\': return cmd_target_cycle_portals;
    case '_': return cmd_target_cycle_altars;
    case '<': return cmd_target_cycle_up_stairs;
    case '>': return cmd_target_cycle_down_stairs;
    case 'v': return cmd_target_describe;
    case '?': return cmd_target_help;
    default: return cmd_target_none;
    }
}

void choose_target(target_result& out, int mode, int restriction, bool just_looking, bool needs_path,
                   const char* prompt, targeting_behaviour* behaviour) {
    targeting_behaviour& b = behaviour ? *behaviour : default_behaviour();
    // Must be set on each call, because a reused behaviour still holds the last call's value.
    b.just_looking = just_looking;
    if (mode == TARG_MODE_DIRECTION) {
        choose_hex_direction(out, b);
        return;
    }
    // Remembered so that the last line can restore it. Direction mode has already returned and
    // never changes it.
    const bool cursor_was_visible = console_cursor_visible();
    if (!current_options.use_fake_cursor)
        console_set_cursor_visible(true);

    // The values fill the first seven fields in declaration order; the others keep their defaults.
    targeting_state s{out, mode, restriction, just_looking, needs_path, hex_pos(you.grid_pos), hex_ray()};
    s.show_path = current_options.show_beam && !just_looking && needs_path;
    out.direction = hex_vec();
    out.target_x = you.grid_pos.x;
    out.target_y = you.grid_pos.y;
    if (s.show_path)
        find_hex_ray(hex_pos(you.grid_pos), s.cursor, true, s.ray, false);
    s.unshifted = current_options.target_unshifted_dirs;
    // Only enemy targeting gets the automatic opening pass.
    if (current_options.default_target && restriction == TARG_ENEMIES) {
        s.first_pass = true;
        if (const monsters* m = visible_previous_target()) {
            s.previous_found = true;
            s.cursor = hex_pos(m->pos());
        }
    }
    while (!run_pass(s, b, prompt ? prompt : "Aim")) {
    }
    // Taken from where the cursor ended, so it can be true for a cancelled call too; cancelled has
    // to be tested separately.
    out.is_self = is_player_cell(s.cursor);
    mesclr(false);
    out.target_x = s.cursor.cell.x;
    out.target_y = s.cursor.cell.y;
    out.chose_ray = false;
    console_set_cursor_visible(cursor_was_visible);
}

void choose_hex_direction(target_result& out, targeting_behaviour& behaviour) {
    // Assumed valid from the start; only cancelling takes it back.
    out.valid = true;
    out.is_target = out.is_self = out.cancelled = false;
    // A direction names no cell: the beam copies these, so they are never left unset.
    out.stop_at_target = out.chose_ray = false;
    out.target_x = out.target_y = out.unused = 0;
    out.direction = hex_vec();
    behaviour.compass = true;
    for (;;) {
        const int command = behaviour.get_command(-1);
        // Choosing oneself leaves the direction zero, so is_self is what tells this answer apart.
        if (command == cmd_target_select) {
            out.is_self = true;
            return;
        }
        const hex_vec d = targeting_command_direction(command);
        // A zero vector means the command has no direction, so j, k and other unrelated keys just
        // ask again.
        if (!(d == hex_vec())) {
            out.direction = d;
            return;
        }
        if (command == cmd_target_cancel) {
            out.cancelled = true;
            out.valid = false;
            return;
        }
    }
}

void describe_unseen_cell(int x, int y) {
    mpr("You can't see that place.", MSGCH_EXAMINE_FILTER);
    // The bounds test comes first so that the map memory is only asked about cells inside the
    // level.
    if (in_bounds(x, y) && map_memory_seen(x, y)) {
        stash_describe_at_cursor(x, y);
        describe_remembered_feature(x, y, true);
    }
}

void describe_cursor_cell(const coord_def& cell) {
    if (!see_grid(cell.x, cell.y))
        describe_unseen_cell(cell.x, cell.y);
    else if (in_bounds(cell))
        describe_cell_contents(cell.x, cell.y);
}

void describe_cursor_cell_fully(const coord_def& cell) {
    if (!see_grid(cell.x, cell.y))
        return;
    monsters* m = monster_at(cell);
    // A monster the player can't perceive isn't given away: the cell's top item or feature is
    // described instead.
    if (m && monster_is_alive(*m) && player_monster_visible(*m))
        describe_monster_fully(*m);
    else if (const int top = current_level.item_grid(cell); top >= 0 && top < MAX_ITEMS)
        show_item_description(current_level.items[top], false);
    else
        describe_feature_fully(cell.x, cell.y);
    redraw_everything();
    mesclr(true);
}

void draw_path_cell(const coord_def& cell, int colour, int character, int monster_colour) {
    const monsters* m = monster_at(cell);
    // All three conditions are needed; an unperceived monster's cell is drawn like an empty one,
    // with the path character.
    const bool monster_shown = m && monster_is_alive(*m) && player_monster_visible(*m);
    const coord_def screen = grid_to_view(cell);
    console_goto(screen.x, screen.y);
    console_set_colour(finalise_colour(static_cast<unsigned>(monster_shown ? monster_colour : colour)));
    console_put_char(static_cast<int>(monster_shown ? view_cell_glyph(cell.x, cell.y) : static_cast<unsigned>(character)));
}
