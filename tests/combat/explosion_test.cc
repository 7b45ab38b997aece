// Explosions: the named bolts' messages and changes, the blast's centre, its drawing ring by
// ring with a pause after each, the cells it acts on, tracers and the --more-- prompt.
#include "combat/explosion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bolt_level.h"
#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/game_state.h"
#include "core/hex_region.h"
#include "monsters/monster_death.h"
#include "monsters/monster_queries.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"

namespace {

constexpr int ring_pause = 50;

// What the drawing hook saw: the cell, glyph and colour, and the pauses taken before the drawing.
struct drawn_cell {
    coord_def cell;
    int glyph;
    int colour;
    long slept_before;
};
// The drawing hook is a free function with no fixture to reach, so it leaves its findings here and
// reads the clock through drawing_host.
std::vector<drawn_cell> drawn;
headless_host* drawing_host = nullptr;

bool record_drawing(const coord_def& cell, int glyph, int colour) {
    drawn.push_back({cell, glyph, colour, drawing_host->sleeps_ms()});
    return true;
}

class explosion : public bolt_level {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the host whose address is kept here belongs to
        // it. Without a fresh pointer and an empty list, a test would read the host and the
        // drawings of the one before.
        bolt_level::SetUp();
        drawn.clear();
        drawing_host = &host();
    }

    // A tough goblin awake on every cell of the disc round the cell, the player's cell aside.
    void goblins_round(const hex_pos& centre, int radius) {
        // Slots are handed out only to cells that get a goblin, so they run from 0 without gaps. A
        // disc of radius 1 away from the player fills slots 0 to 6, and a test may add its own
        // monster above those.
        int slot = 0;
        for (const hex_vec& v : hex_disc(radius)) {
            const hex_pos p = centre + v;
            if (p.cell == you.grid_pos)
                continue;
            monsters& m = make(slot++, mons_goblin, p.cell, BEH_SEEK);
            m.hit_points = m.max_hit_points = 500;
        }
    }

    static bolt fireball_at(const coord_def& target) {
        bolt beam = player_bolt(target, flav_fire, "fireball", dice_spec(3, 10));
        beam.is_explosion = true;
        return beam;
    }
};

TEST_F(explosion, a_fireball_bursts_where_it_lands_and_burns_the_centre_and_its_six_neighbours) {
    const hex_pos centre(east(4));
    // The cell the fireball comes in by stays empty, or the fireball would stop on it.
    goblins_round(centre, 1);
    monster_cleanup(*monster_at(east(3)));
    // Slot 10 is clear of the seven that goblins_round filled. The cell is two steps from the
    // centre, one past the reach of a plain fireball, so this goblin must come through unhurt.
    monsters& beyond = make(10, mons_goblin, east(6), BEH_SEEK);
    beyond.hit_points = 500;
    bolt beam = fireball_at(centre.cell);
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(was_printed("The fireball explodes!"));
    EXPECT_EQ(beam.target(), centre.cell);
    for (const hex_vec& v : hex_disc(1)) {
        SCOPED_TRACE(testing::Message() << "offset " << v);
        // The cell that was emptied for the fireball has no monster, so the lookup gives null
        // there and the check passes over it.
        if (const monsters* m = monster_at((centre + v).cell)) {
            EXPECT_LT(m->hit_points, 500);
        }
    }
    EXPECT_EQ(beyond.hit_points, 500);
}

TEST_F(explosion, each_ring_is_drawn_then_held_for_fifty_milliseconds) {
    game_state.draw_view_glyph_hook = record_drawing;
    const hex_pos centre(east(2));
    bolt beam = fireball_at(centre.cell);
    beam.explosion_radius = 3;
    const long before = host().sleeps_ms();
    explode_bolt(beam);
    // The pause belongs to the ring and not to the cell: three rings make 150 milliseconds, and
    // the centre adds none of its own.
    EXPECT_EQ(host().sleeps_ms() - before, 3 * ring_pause);
    // Every cell of the disc is in view: drawn ring by ring, then, for the prompt, once more
    // whole and as first drawn, after the last pause.
    constexpr std::size_t disc = 37;
    // A disc of radius 3 has 1 + 6 + 12 + 18 = 37 cells, drawn twice, so 74 records are expected.
    // The loop below indexes both halves, so the test has to stop here if the size is wrong.
    ASSERT_EQ(drawn.size(), 2 * disc);
    for (std::size_t i = 0; i < disc; ++i) {
        const drawn_cell& d = drawn[i];
        const drawn_cell& again = drawn[disc + i];
        const int ring = hex_distance(d.cell, centre.cell);
        SCOPED_TRACE(testing::Message() << "cell " << d.cell);
        EXPECT_EQ(d.glyph, '#');
        // Ring r is drawn after r - 1 pauses; the centre with the first ring.
        EXPECT_EQ(d.slept_before - before, ring_pause * (ring == 0 ? 0 : ring - 1));
        EXPECT_EQ(again.cell, d.cell);
        EXPECT_EQ(again.glyph, '#');
        // The second pass must repeat the colour the cell had in the first, so a colour picked
        // anew for the redraw would fail here.
        EXPECT_EQ(again.colour, d.colour);
        EXPECT_EQ(again.slept_before - before, 3 * ring_pause);
    }
}

TEST_F(explosion, acts_on_every_cell_it_reaches_and_on_nothing_past_its_radius) {
    const hex_pos centre(east(3));
    // The goblins are placed before the rock, so some stand inside walls. That does no harm, as
    // the table below looks only at the centre and at cells without rock.
    goblins_round(centre, 3);
    // Rock hides the cell two steps west of the centre: the way round costs more than 20.
    for (const hex_vec& v : hex_ring(1, 0))
        if (!(v == hex_dir_east))
            set_feature(centre + v, feat_rock);
    bolt beam = fireball_at(centre.cell);
    beam.explosion_radius = 2;
    // Source and target are made one cell, so there is no line of flight with a wall on it. Fired
    // from the player, the fireball would meet the rock at east(2) and the centre would be pulled
    // back in front of it.
    beam.source_x = beam.target_x = centre.cell.x;
    beam.source_y = beam.target_y = centre.cell.y;
    explode_bolt(beam);
    // Only the east side is open: one and two steps east burn, while three steps east lies past
    // the radius of 2. Two steps west is within the radius but shut off by the rock.
    const struct {
        hex_vec offset;
        bool hurt;
    } rows[] = {{hex_zero, true}, {hex_dir_east, true}, {hex_dir_east * 2, true},
                {-hex_dir_east * 2, false}, {hex_dir_east * 3, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "offset " << row.offset);
        const monsters* m = monster_at((centre + row.offset).cell);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->hit_points < 500, row.hurt);
    }
}

TEST_F(explosion, goes_off_in_front_of_the_wall_on_its_line_unless_meant_to_be_in_it) {
    set_feature(hex_pos(east(4)), feat_rock);
    bolt beam = fireball_at(east(7));
    explode_bolt(beam);
    EXPECT_EQ(beam.target(), east(3));

    // Here the wall is itself the target, and with these arguments the centre stays in it instead
    // of moving back to east(3).
    bolt in_wall = fireball_at(east(4));
    explode_bolt(in_wall, false, true, false, false);
    EXPECT_EQ(in_wall.target(), east(4));
}

TEST_F(explosion, a_tracer_counts_every_monster_in_the_blast_and_draws_and_waits_for_nothing) {
    game_state.draw_view_glyph_hook = record_drawing;
    const hex_pos centre(east(4));
    goblins_round(centre, 1);
    bolt beam = fireball_at(centre.cell);
    beam.is_tracer = true;
    // A friendly tracer counts the hostile goblins as foes. The centre and its six neighbours are
    // all filled, which gives the 7 expected below and lets the last loop use monster_at without a
    // null check.
    beam.attitude = ATT_FRIENDLY;
    const long before = host().sleeps_ms();
    bolt_end_effects(beam, centre.cell.x, centre.cell.y);
    EXPECT_EQ(beam.foe_count, 7);
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(host().sleeps_ms(), before);
    EXPECT_TRUE(printed_messages().empty());
    for (const hex_vec& v : hex_disc(1)) {
        EXPECT_EQ(monster_at((centre + v).cell)->hit_points, 500);
    }
}

TEST_F(explosion, a_seen_blast_waits_at_more_and_a_heard_one_does_not) {
    current_options.show_more_prompts = true;
    // One key is queued as a probe: none left means that the prompt read it, one left means that
    // no prompt came up.
    host().push_text(" ");
    bolt seen = fireball_at(east(3));
    bolt_named_explosion(seen);
    EXPECT_EQ(host().pending_input(), 0u) << "the prompt took the key";
    EXPECT_TRUE(seen.msg_generated);

    // Far past the sight radius nothing is seen, but the bang carries.
    host().push_text(" ");
    // The first blast has left its message state behind, and the second must be judged by its own
    // lines alone.
    reset_message_state();
    bolt heard = fireball_at(east(20));
    heard.source_x = heard.target_x;
    heard.source_y = heard.target_y;
    bolt_named_explosion(heard);
    EXPECT_EQ(host().pending_input(), 1u);
    EXPECT_TRUE(was_printed("You hear an explosion."));
    EXPECT_EQ(last_printed_channel(), MSGCH_SOUND);
}

TEST_F(explosion, named_bolts_change_as_they_burst_and_say_so) {
    // The bolts all start with the magic flavour and three dice, so -1 stands for those starting
    // values. The frog row shows what a name without a burst of its own gets: the line about
    // software bugs, with name, flavour and dice kept.
    const struct {
        const char* name;
        const char* said;
        const char* becomes;
        int flavour;  // -1 unchanged
        int radius;
        int dice;  // -1 unchanged
    } rows[] = {
        {"hellfire", "The hellfire explodes!", "hellfire", flav_hellfire, 1, -1},
        {"golden flame", "The flame explodes!", "golden flame", flav_holy, 2, -1},
        {"fireball", "The fireball explodes!", "fireball", flav_fire, 1, -1},
        {"orb of electricity", "The orb of electricity explodes!", "orb of electricity", flav_electricity, 2, 1},
        {"orb of energy", "The orb of energy explodes.", "orb of energy", -1, 1, -1},
        {"metal orb", "The orb explodes into a blast of deadly shrapnel!", "blast of shrapnel", flav_fragmentation, 1,
         -1},
        {"great blast of cold", "The blast explodes into a great storm of ice!", "ice storm", -1, 2, 6},
        {"ball of vapour", "The ball expands into a vile cloud!", "stinking cloud", -1, 1, -1},
        {"potion", "The potion explodes!", "cloud", -1, 1, -1},
        {"frog", "The beam explodes into a cloud of software bugs!", "frog", -1, 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Without the reset, a line printed for an earlier row could satisfy the check for this
        // one.
        reset_message_state();
        bolt beam = player_bolt(east(3), flav_magic, row.name, dice_spec(3, 5));
        bolt_named_explosion(beam);
        EXPECT_TRUE(was_printed(row.said));
        EXPECT_EQ(beam.name, row.becomes);
        EXPECT_EQ(beam.flavour, row.flavour < 0 ? flav_magic : row.flavour);
        EXPECT_EQ(beam.explosion_radius, row.radius);
        EXPECT_EQ(beam.damage.count, row.dice < 0 ? 3 : row.dice);
        EXPECT_TRUE(beam.in_explosion_phase);
    }
}

TEST_F(explosion, a_great_blast_of_cold_is_harmless_in_flight_and_storms_as_ice) {
    monsters& goblin = make(0, mons_goblin, east(3), BEH_SEEK);
    // With this many hit points the goblin should outlive the storm, as its position is still
    // needed to look up the cloud.
    goblin.hit_points = goblin.max_hit_points = 500;
    // The bolt sets out with no dice at all, so the six dice checked below can only have been
    // given to it by the burst.
    bolt beam = player_bolt(goblin.pos(), flav_cold, "great blast of cold", dice_spec(0, 0));
    beam.aimed_at_spot = true;
    beam.power = 200;
    fire_bolt(beam, nullptr);
    EXPECT_TRUE(was_printed("The blast explodes into a great storm of ice!"));
    EXPECT_EQ(beam.name, "ice storm");
    EXPECT_EQ(beam.damage.count, 6);
    // The storm leaves freezing vapour on the cells it reaches.
    const int cloud = current_level.cloud_grid(goblin.pos());
    // The grid holds an index into cloud_table, or NO_CLOUD for a cell without one, so the index
    // has to be checked before it is used.
    ASSERT_NE(cloud, NO_CLOUD);
    EXPECT_EQ(current_level.cloud_table[cloud].type, CLOUD_FREEZING_VAPOUR);
}

TEST_F(explosion, cloud_flavours_burst_in_their_colour_and_leave_their_clouds) {
    // A burst may come out in either of the two colours of its row; where both are the same, just
    // that one is allowed. Flavour 49, for example, may show 2 or 10.
    const struct {
        int flavour;
        int colour, other;
        int cloud;
    } rows[] = {{48, 2, 2, CLOUD_NOXIOUS_FUMES}, {49, 2, 10, CLOUD_POISON_GASES}, {52, 4, 12, CLOUD_FLAME},
                {53, 1, 9, CLOUD_FREEZING_VAPOUR}, {55, 9, 9, CLOUD_BLUE_SMOKE}, {56, 5, 5, CLOUD_PURPLE_SMOKE}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flavour);
        // The rows all burst on the same cell, so a cloud left by the row before would be found in
        // place of the new one.
        clear_all_clouds();
        bolt beam = player_bolt(east(3), row.flavour, "stinking blob", dice_spec(0, 0));
        bolt_end_effects(beam, east(3).x, east(3).y);
        EXPECT_TRUE(beam.colour == row.colour || beam.colour == row.other) << beam.colour;
        const int cloud = current_level.cloud_grid(east(3));
        ASSERT_NE(cloud, NO_CLOUD);
        EXPECT_EQ(current_level.cloud_table[cloud].type, row.cloud);
        EXPECT_EQ(current_level.cloud_table[cloud].owner, 0) << "the player's cloud";
    }
}

TEST_F(explosion, a_plain_bolt_ends_without_a_blast) {
    bolt beam = player_bolt(east(3), flav_magic, "magic dart", dice_spec(1, 3));
    bolt_end_effects(beam, east(2).x, east(2).y);
    // The bolt was aimed at east(3) but ended at east(2), and its target is moved to the cell
    // where it really stopped, even with no blast to follow.
    EXPECT_EQ(beam.target(), east(2));
    EXPECT_FALSE(beam.in_explosion_phase);
    EXPECT_TRUE(printed_messages().empty());
}

}  // namespace
