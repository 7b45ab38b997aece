/*
 * Builds small scenes round the player, draws them with draw_view_window and checks the console
 * cells, the map memory and monsters_seen_set. The scene lives in the globals current_level, you
 * and current_options, which have to be set before the draw. shown() reads back what is on the
 * screen at a hex, while the map_memory_ functions tell what the player will remember of it.
 * Further tests cover the redraw of one cell, the marks on monsters in view, the screenshot and
 * the announcement of a new level.
 */
#include "view/view_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/view_level.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/place.h"
#include "options/option_values.h"
#include "world/player.h"
#include "world/map_memory.h"
#include "view/monsters_in_view.h"
#include "view/view_drawing.h"

namespace {

class view_window : public view_level {
protected:
    // Shows with attribute 5 wherever no flash tints it.
    static constexpr int cloud_purple_smoke = 7;

    // A room: stone walls at distance 3 round the player, one closed door east.
    static void build_room() {
        const hex_pos p = player_pos();
        for (const hex_vec& v : hex_ring(3, 0))
            set_feature(p + v, feat_stone);
        // The door replaces one of the ring's 18 stones, so it has to be set after the loop.
        set_feature(p + hex_dir_east * 3, feat_door);
    }
    static item_record& place_potion(int slot, const hex_pos& at, unsigned char colour) {
        item_record& item = current_level.items[slot];
        item.item_class = ICLASS_POTION;
        item.quantity = 1;
        item.colour = colour;
        item.x = static_cast<short>(at.cell.x);
        item.y = static_cast<short>(at.cell.y);
        // The new item goes on top of the cell's pile and links to the former top. The link must
        // be read before the grid is overwritten below, or the item would link to itself.
        item.link = current_level.item_grid(at.cell) == NO_ITEM ? NO_ITEM
                                                               : static_cast<short>(current_level.item_grid(at.cell));
        current_level.item_grid(at.cell) = slot;
        return item;
    }
    static void place_cloud(int slot, const hex_pos& at, int type) {
        current_level.cloud_table[slot] = cloud_record{at.cell.x, at.cell.y, type, 50, 2};
        // The grid holds the slot in one byte, so slots have to stay below 256. The record, the
        // grid entry and the count describe the same cloud and change together.
        current_level.cloud_grid(at.cell) = static_cast<unsigned char>(slot);
        ++current_level.cloud_count;
    }
};

TEST_F(view_window, a_room_shows_walls_items_clouds_and_monsters) {
    build_room();
    const hex_pos p = player_pos();
    // The potion, the cloud and the orc all stand within two hexes, inside the walls, so each is
    // in plain view.
    place_potion(0, p + hex_dir_northwest, 13);
    place_cloud(0, p + hex_dir_southwest * 2, cloud_purple_smoke);
    monsters& orc = make(0, MONS_ORC, (p + hex_dir_east * 2).cell, BEH_SEEK);
    draw_view_window(true, false);

    EXPECT_EQ(shown(p).character, '@');
    EXPECT_EQ(shown(p + hex_dir_east).character, '.');
    EXPECT_EQ(shown(p + hex_dir_northwest * 3).character, '#');
    EXPECT_EQ(shown(p + hex_dir_east * 3).character, '+');
    // Beyond the walls nothing is seen or remembered.
    EXPECT_EQ(shown(p + hex_dir_east * 5).character, ' ');
    const console_cell potion = shown(p + hex_dir_northwest);
    EXPECT_EQ(potion.character, '!');
    EXPECT_EQ(potion.attribute, 13);
    const console_cell cloud = shown(p + hex_dir_southwest * 2);
    EXPECT_EQ(cloud.attribute, 5);
    const console_cell monster = shown(p + hex_dir_east * 2);
    EXPECT_EQ(monster.character, monster_type_glyph(MONS_ORC));
    // The colour is cut to its low byte to compare it with the attribute on the console.
    EXPECT_EQ(monster.attribute, monster_type_colour(MONS_ORC) & 0xFF);
    // The set holds monster slots, and the orc is in slot 0.
    EXPECT_EQ(monsters_seen_set.count(0), 1u);

    // The map remembers what was seen, the floor under the monster once it leaves.
    EXPECT_TRUE(map_memory_seen((p + hex_dir_northwest * 3).cell.x, (p + hex_dir_northwest * 3).cell.y));
    EXPECT_EQ(map_memory_object((p + hex_dir_east * 5).cell.x, (p + hex_dir_east * 5).cell.y), 0);
    (void)orc;
}

TEST_F(view_window, a_redraw_after_no_change_writes_no_cell) {
    build_room();
    make(0, MONS_ORC, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    draw_view_window(true, false);
    // The first draw has filled the screen. With the counters at zero, whatever they show next was
    // written by the second draw alone.
    host().reset_counters();
    draw_view_window(true, false);
    EXPECT_EQ(host().cells_written(), 0);
    EXPECT_EQ(host().write_calls(), 0);

    // A moved player shifts the whole scene on the screen, so this draw must write again; it also
    // shows that the zeros above do not come from dead counters.
    you.grid_pos = (player_pos() + hex_dir_northwest).cell;
    draw_view_window(true, false);
    EXPECT_GT(host().cells_written(), 0);
}

TEST_F(view_window, an_invisible_monster_in_shallow_water_shows_unless_clouded) {
    const hex_pos at = player_pos() + hex_dir_east * 2;
    set_feature(at, feat_shallow);
    monsters& m = make(0, MONS_ORC, at.cell, BEH_SEEK);
    m.enchantments[ench_invisible] = monster_enchantment(ench_invisible, 1, ench_source_other, 50);
    draw_view_window(true, false);
    // This is the orc's hex, two columns on from [9][9]. The water gives away that something is
    // there without showing what it is.
    EXPECT_EQ(current_level.view_objects[11][9], static_cast<unsigned>(DISPLAY_INVIS_EXPOSED));
    EXPECT_EQ(shown(at).attribute, 1);
    // A monster exposed this way does not count as seen.
    EXPECT_EQ(monsters_seen_set.count(0), 0u);

    // A cloud on the same hex takes the place of the exposed shape.
    place_cloud(0, at, 2);
    draw_view_window(true, false);
    EXPECT_EQ(current_level.view_objects[11][9], static_cast<unsigned>(DISPLAY_CLOUD));
}

TEST_F(view_window, wall_gaps_copy_the_wall_but_not_between_doors) {
    current_options.hex_interpolate_walls = true;
    const hex_pos p = player_pos();
    // Neighbouring hexes lie two screen columns apart, and gap is the character expected in the
    // column between them. Stone beside stone or a door fills it with '#', while two doors, or
    // floor beside stone, leave it blank.
    const struct {
        int left, right;
        unsigned gap;
    } rows[] = {{feat_stone, feat_stone, '#'}, {feat_stone, feat_door, '#'}, {feat_door, feat_door, ' '},
                {feat_floor, feat_stone, ' '}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.left << " " << row.right);
        const hex_pos left = p + hex_dir_northwest * 2;
        const hex_pos right = left + hex_dir_east;
        set_feature(left, row.left);
        set_feature(right, row.right);
        draw_view_window(true, false);
        // One column to the right of the left hex is the gap itself.
        const coord_def s = grid_to_view(left) + coord_def(1, 0);
        EXPECT_EQ(host().cell(s.x - 1, s.y - 1).character, row.gap);
    }
}

TEST_F(view_window, a_flash_tints_what_is_seen_once_and_memory_goes_dark_grey) {
    build_room();
    const hex_pos p = player_pos();
    // Five hexes east is two beyond the wall, so this cell can be shown from memory only.
    const hex_pos remembered = p + hex_dir_east * 5;
    set_map_memory(remembered.cell.x, remembered.cell.y, static_cast<unsigned short>(feat_stone), 7);
    mark_map_seen(remembered.cell.x, remembered.cell.y);
    you.flash_colour = 12;
    draw_view_window(true, false);
    EXPECT_EQ(shown(p + hex_dir_east).attribute, 12);
    EXPECT_EQ(shown(p + hex_dir_northwest * 3).attribute, 12);
    EXPECT_EQ(shown(remembered).character, '#');
    // The remembered stone gets neither the flash colour 12 nor the 7 stored with it.
    EXPECT_EQ(shown(remembered).attribute, 8);
    // The draw uses the flash up by setting it to 0, which is why the next draw shows the usual
    // colours again.
    EXPECT_EQ(you.flash_colour, 0);
    draw_view_window(true, false);
    EXPECT_NE(shown(p + hex_dir_east).attribute, 12);
}

TEST_F(view_window, clean_map_remembers_the_floor_under_a_monster) {
    const hex_pos at = player_pos() + hex_dir_east * 2;
    make(0, MONS_ORC, at.cell, BEH_SEEK);
    // Without clean_map the memory holds the monster itself, as its type added to
    // DISPLAY_MONSTER_BASE. The second row finds that value in place and must replace it with the
    // floor.
    const struct {
        bool clean;
        unsigned remembered;
    } rows[] = {{false, static_cast<unsigned>(DISPLAY_MONSTER_BASE + MONS_ORC)}, {true, feat_floor}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clean);
        current_options.clean_map = row.clean;
        draw_view_window(true, false);
        EXPECT_EQ(map_memory_object(at.cell.x, at.cell.y), row.remembered);
    }
}

// Monsters in sight are drawn without the look other cells get; the tint, the memory and the
// gaps beside them are what that look gives an item or a cloud.
TEST_F(view_window, monsters_take_the_tint_memory_and_gaps_of_any_cell) {
    current_options.hex_interpolate_walls = true;
    const hex_pos p = player_pos();
    const hex_pos orc_at = p + hex_dir_northwest * 2;
    const hex_pos potion_at = p + hex_dir_southwest * 2;
    // Three hexes east of the orc leaves room for both stones: the orc's eastern one is at one
    // step and the cloud's western one at two, so neither overwrites the other.
    const hex_pos cloud_at = p + hex_dir_northwest * 2 + hex_dir_east * 3;
    for (const hex_pos& at : {orc_at, potion_at, cloud_at}) {
        set_feature(at - hex_dir_east, feat_stone);
        set_feature(at + hex_dir_east, feat_stone);
    }
    make(0, MONS_ORC, orc_at.cell, BEH_SEEK);
    place_potion(0, potion_at, 13);
    place_cloud(0, cloud_at, cloud_purple_smoke);
    const int orc_colour = static_cast<int>(monster_type_colour(MONS_ORC) & 0xFF);
    // The rows are a plain draw, a flash that gives all three cells its colour 14, and a
    // labyrinth, where the look is the same but nothing is remembered.
    const struct {
        unsigned char flash;
        int level_type;
        int orc, potion, cloud;  // the attributes shown
        bool remembered;
    } rows[] = {{0, LEVEL_DUNGEON, orc_colour, 13, 5, true},
                {14, LEVEL_DUNGEON, 14, 14, 14, true},
                {0, LEVEL_LABYRINTH, orc_colour, 13, 5, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.flash) << " " << row.level_type);
        // The rows share one level, so the memory of the row before has to go, or the labyrinth
        // row would find these cells already seen.
        for (const hex_pos& at : {orc_at, potion_at, cloud_at})
            forget_map_memory(at.cell.x, at.cell.y);
        you.level_type = row.level_type;
        // This is set anew for each row because a draw resets it to 0.
        you.flash_colour = row.flash;
        draw_view_window(true, false);
        EXPECT_EQ(shown(orc_at).character, monster_type_glyph(MONS_ORC));
        EXPECT_EQ(shown(orc_at).attribute, row.orc);
        EXPECT_EQ(shown(potion_at).character, '!');
        EXPECT_EQ(shown(potion_at).attribute, row.potion);
        EXPECT_EQ(shown(cloud_at).attribute, row.cloud);
        for (const hex_pos& at : {orc_at, potion_at, cloud_at}) {
            // The walls either side copy into no gap that borders the cell.
            const coord_def s = grid_to_view(at);
            // The cell itself is at column s.x - 1 on the host, so these are the columns directly
            // left and right of it.
            EXPECT_EQ(host().cell(s.x - 2, s.y - 1).character, ' ');
            EXPECT_EQ(host().cell(s.x, s.y - 1).character, ' ');
            EXPECT_EQ(map_memory_seen(at.cell.x, at.cell.y), row.remembered);
        }
        EXPECT_EQ(map_memory_object(orc_at.cell.x, orc_at.cell.y),
                  row.remembered ? static_cast<unsigned>(DISPLAY_MONSTER_BASE + MONS_ORC) : 0u);
    }
}

TEST_F(view_window, one_cell_is_redrawn_after_a_monster_moves) {
    const hex_pos from = player_pos() + hex_dir_east * 2;
    const hex_pos to = from + hex_dir_east;
    monsters& orc = make(0, MONS_ORC, from.cell, BEH_SEEK);
    draw_view_window(true, false);
    // The orc is moved by hand: both grid entries and its own position must agree. A step east
    // changes x only, so y stays as it is.
    current_level.monster_grid(from.cell) = NO_MONSTER;
    current_level.monster_grid(to.cell) = 0;
    orc.x = static_cast<unsigned char>(to.cell.x);
    redraw_view_cell(from.cell);
    redraw_view_cell(to.cell);
    // The player's cell goes through the same call and must still come out as '@'.
    redraw_view_cell(you.grid_pos);
    EXPECT_EQ(shown(from).character, '.');
    EXPECT_EQ(shown(to).character, monster_type_glyph(MONS_ORC));
    EXPECT_EQ(shown(player_pos()).character, '@');
}

TEST_F(view_window, a_labyrinth_is_drawn_but_not_remembered) {
    build_room();
    you.level_type = LEVEL_LABYRINTH;
    draw_view_window(true, false);
    const hex_pos wall = player_pos() + hex_dir_northwest * 3;
    EXPECT_EQ(shown(wall).character, '#');
    // Drawing and remembering are separate steps: the wall is on the screen, but the map has no
    // trace of it.
    EXPECT_FALSE(map_memory_seen(wall.cell.x, wall.cell.y));
}

TEST_F(view_window, a_travel_without_delay_computes_without_writing) {
    build_room();
    // A delay of -1 together with a run mode of -1 keeps the draw off the screen.
    current_options.travel_delay = -1;
    you.auto_move.set_run_mode(-1);
    draw_view_window(true, false);
    EXPECT_EQ(shown(player_pos()).character, ' ');
    // The sight is still worked out and stored, so what the player passes on the way is remembered
    // although nothing was shown.
    EXPECT_TRUE(map_memory_seen((player_pos() + hex_dir_east).cell.x, (player_pos() + hex_dir_east).cell.y));
}

TEST_F(view_window, monsters_coming_into_view_are_marked_and_lose_the_mark_out_of_it) {
    monsters& orc = make(0, MONS_ORC, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    draw_view_window(true, false);
    // This has to follow the draw: the draw collects the monsters seen, and this call marks them
    // and empties the set.
    note_monsters_in_view();
    EXPECT_TRUE(orc.flags & MF_WAS_IN_VIEW);
    EXPECT_TRUE(orc.flags & MF_SEEN);
    EXPECT_TRUE(monsters_seen_set.empty());
    // Rock on the hex between them hides the orc, so the next draw does not collect it and the
    // following call takes the mark away.
    set_feature(player_pos() + hex_dir_east, feat_rock);
    draw_view_window(true, false);
    note_monsters_in_view();
    EXPECT_FALSE(orc.flags & MF_WAS_IN_VIEW);
}

TEST_F(view_window, sleeping_monsters_in_view_may_wake_and_shout) {
    monsters& orc = make(0, MONS_ORC, (player_pos() + hex_dir_east * 2).cell, BEH_SLEEP);
    you.duration[DURATION_BERSERK] = 3;
    you.turn_is_over = true;
    // The other draws in these tests pass false as the second argument. With true, this single
    // draw also turns the sleeper to BEH_SEEK.
    draw_view_window(true, true);
    EXPECT_EQ(orc.behaviour, BEH_SEEK);
}

TEST_F(view_window, the_screenshot_is_cut_to_what_is_shown) {
    build_room();
    draw_view_window(true, false);
    const std::string shot = view_screenshot();
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.back(), '\n');
    EXPECT_NE(shot.find('@'), std::string::npos);
    // The leftmost non-blank column starts every row: some row starts with a glyph.
    bool some_row_starts_filled = false;
    std::size_t start = 0;
    while (start < shot.size()) {
        // The text ends with a newline, as checked above, so every row has one to find.
        const auto end = shot.find('\n', start);
        some_row_starts_filled = some_row_starts_filled || shot[start] != ' ';
        // Blanks at the end of a row are cut, so the character before the newline has to be a
        // glyph.
        EXPECT_NE(shot[end - 1], ' ');
        start = end + 1;
    }
    EXPECT_TRUE(some_row_starts_filled);

    reset_current_level();
    // With the level reset and the sight box moved far away there is nothing left to cut out, and
    // the result is an empty string rather than blank rows.
    view_geometry.sight_box_min = view_geometry.sight_box_max = coord_def(-50, -50);
    EXPECT_EQ(view_screenshot(), "");
}

TEST_F(view_window, a_new_level_is_announced_on_the_panel) {
    you.branch = BRANCH_DUNGEON;
    // Depth counts from 0, so this level is announced as 1.
    you.depth = 0;
    announce_new_level();
    const std::string row = host().row_text(11);
    // The text has 16 characters; the two blanks after it belong to the 18 compared.
    EXPECT_EQ(row.substr(static_cast<std::size_t>(view_geometry.panel_origin.x + 5), 18), "1 of the Dungeon  ");
}

}  // namespace

// Without a tutorial the cells of the middle columns skip the general look, which a tutorial
// keeps for its events: both must draw and remember walls, doors, water, items, clouds,
// monsters and the gaps between them alike.
TEST_F(view_window, the_middle_columns_draw_as_the_general_look_draws) {
    current_options.hex_interpolate_walls = true;
    current_options.clean_map = true;
    build_room();
    const hex_pos p = player_pos();
    set_feature(p - hex_dir_east * 2, feat_shallow);
    set_feature(p - hex_dir_east + hex_dir_northwest, feat_stone);
    place_potion(0, p + hex_dir_northwest, 13);
    place_cloud(0, p + hex_dir_southwest * 2, cloud_purple_smoke);
    make(0, MONS_ORC, (p + hex_dir_east * 2).cell, BEH_SEEK);
    // Draws the scene once and returns all it left behind, the screen cells and the memory, as one
    // list that can be compared as a whole.
    const auto drawn = [&] {
        // Both passes must start with an empty map, or the second could pass on what the first had
        // remembered.
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                forget_map_memory(x, y);
        draw_view_window(true, false);
        std::vector<console_cell> cells;
        for (int y = 0; y < view_geometry.view_size.y; ++y)
            for (int x = 0; x < view_geometry.view_size.x; ++x)
                cells.push_back(host().cell(view_geometry.view_origin.x - 1 + x, view_geometry.view_origin.y - 1 + y));
        // These are the 217 hexes within eight steps of the player.
        for (const hex_vec& v : hex_disc(8)) {
            const map_memory_cell& m = current_level.map_memory((p + v).cell);
            // Memory cells are packed into console_cell values, object with colour and then flags
            // with 0, so that one vector comparison covers them too.
            cells.push_back({m.object, m.colour});
            cells.push_back({m.flags, 0});
        }
        return cells;
    };
    // This pass has to run before the hints are set below, as it is the one without a tutorial.
    const std::vector<console_cell> plain = drawn();
    current_options.tutorial.tutorial_hints_left = 1;
    EXPECT_EQ(drawn(), plain);
}
