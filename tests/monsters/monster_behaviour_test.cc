// The behaviour state machine and the reactions to events: sleep, wander, seek, flee, cornered.
#include "monsters/monster_behaviour.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_reactions.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

// The event codes these tests hand to monster_react_event.
constexpr int mev_disturbed = 1;
constexpr int mev_hit_at_range = 2;
constexpr int mev_attacked = 4;
constexpr int mev_cornered = 7;

// The first walking type of that intelligence that can move.
int type_of_intelligence(int intelligence) {
    // Validity is asked first, so the other queries see only types that exist. Flight mode 0 picks
    // the walkers, and erratic or invisible types are passed over as well.
    for (int type = 0; type < 400; ++type) {
        if (invalid_monster_type(type) || monster_type_intelligence(type) != intelligence)
            continue;
        monsters probe;
        probe.type = type;
        if (!monster_is_immobile(probe) && monster_type_flight_mode(type) == 0 &&
            !monster_type_flag(type, mf_erratic | mf_invisible))
            return type;
    }
    // No type fits. seeker reports this as a failure, but as a non-fatal one.
    return -1;
}

// What the update leaves of the monster, and the generator's next draw after it.
struct behaviour_outcome {
    // The defaulted comparison covers every field. next_draw makes two updates differ when they
    // leave the same monster but used a different number of random draws, which would shift all
    // later rolls of the game.
    int behaviour, foe, foe_memory;
    coord_def target;
    std::uint32_t next_draw;
    bool operator==(const behaviour_outcome&) const = default;
};

// Runs one update on a fresh copy of start in slot 0, from the same seed each time, so that two
// updates can be compared. Only slot 0 and the generator are set again here; the player, the sight
// window and the other slots stay as the caller left them.
behaviour_outcome outcome_of(void (*update)(monsters&), const monsters& start) {
    monsters& m = current_level.mons[0];
    m = start;
    seed_rng(99);
    update(m);
    // The elements of a braced list are evaluated from left to right, so the extra draw comes
    // after the update and after the fields are read.
    return {m.behaviour, m.foe, m.foe_memory, coord_def(m.target_x, m.target_y), random_int()};
}

// The update given the player's view of the monster, asked as the turn asks it.
void update_with_view_asked(monsters& m) { update_monster_behaviour(m, monster_near_foe(m, FOE_PLAYER)); }

struct start_variation {
    const char* name;
    // Lambdas without a capture convert to this plain pointer. A row may also change the player,
    // the sight window or slot 1, and expect_update_as_machine puts those back.
    void (*vary)(monsters& m);
};

// The seeker of the player laid in slot 0 (its intelligence, cell and target) and the cell of
// the other monster, laid in slot 1.
struct seeker_start {
    int intelligence;
    coord_def cell, target, other;
};

class monster_behaviour : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        // After the base set-up, so that a test which counts messages starts from an empty
        // history.
        messages.history.clear();
    }
    void TearDown() override {
        messages.history.clear();
        monster_level::TearDown();
    }

    // Lays a monster that seeks the player in slot 0 and returns a reference to that slot, so a
    // second call in one test replaces the first monster. Tests set hit points, target and memory
    // themselves where they matter.
    monsters& seeker(int intelligence, coord_def cell) {
        const int type = type_of_intelligence(intelligence);
        EXPECT_NE(type, -1) << intelligence;
        monsters& m = make(0, type, cell);
        m.behaviour = BEH_SEEK;
        m.foe = FOE_PLAYER;
        return m;
    }

    // For every row varied from the start, the update with its shortcuts comes to what the whole
    // machine does, and so does the update told the player's view.
    template <std::size_t N>
    void expect_update_as_machine(const seeker_start& laid, const start_variation (&rows)[N]) {
        // The three runs of a row share one start and one set of globals, so a difference can come
        // only from the path taken through the update.
        for (const start_variation& row : rows) {
            SCOPED_TRACE(row.name);
            current_level.mons[0] = monsters();
            current_level.mons[1] = monsters();
            make(1, type_of_intelligence(2), laid.other);
            // A copy, not a reference: the runs below overwrite slot 0, and each must begin from
            // the same unspoilt monster.
            monsters start = seeker(laid.intelligence, laid.cell);
            start.max_hit_points = 20;
            start.hit_points = 20;
            start.target_x = static_cast<unsigned char>(laid.target.x);
            start.target_y = static_cast<unsigned char>(laid.target.y);
            start.foe_memory = 7;
            // Applied after the common values, so a row can override any of them, and before the
            // first run, so its changes to slot 1 or the globals hold for all three.
            row.vary(start);
            const behaviour_outcome whole = outcome_of(run_monster_behaviour_machine, start);
            EXPECT_EQ(outcome_of(update_monster_behaviour, start), whole);
            EXPECT_EQ(outcome_of(update_with_view_asked, start), whole);
            // Undoes what a row may have changed outside the two slots, which are laid anew at the
            // top of the loop. Without this, an invisible player or a pet target would leak into
            // the rows that follow.
            you.duration[DURATION_INVISIBLE] = 0;
            you.pet_target = NO_MONSTER;
            current_level.view_objects.init(1);
        }
    }
};

TEST_F(monster_behaviour, a_clever_monster_remembers_the_player_out_of_sight_for_100_to_299_turns) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        // Twenty columns from the player, well out of view, and with a target five cells away, so
        // the monster has not yet reached the place it is heading for.
        monsters& m = seeker(4, coord_def(75, 55));
        m.target_x = 70;
        m.target_y = 55;
        update_monster_behaviour(m);
        EXPECT_EQ(m.behaviour, BEH_SEEK);
        EXPECT_GE(m.foe_memory, 100);
        EXPECT_LT(m.foe_memory, 300);
        // With a single turn of memory left, the next update spends it, and the monster gives up
        // the chase.
        m.foe_memory = 1;
        update_monster_behaviour(m);
        EXPECT_EQ(m.behaviour, BEH_WANDER);
        EXPECT_EQ(m.foe_memory, 0);
    }
}

TEST_F(monster_behaviour, a_dull_monster_flees_below_a_quarter_and_comes_back_above_half) {
    const struct {
        int start, hp;
        // Of 20 hit points a quarter is 5 and a half is 10, and both limits are strict: 5 still
        // seeks and 4 flees, while a fleeing monster at 10 keeps fleeing and at 11 turns back.
        // Between the limits the monster stays in the state it was in.
        int expected;
    } rows[] = {
        {BEH_SEEK, 5, BEH_SEEK}, {BEH_SEEK, 4, BEH_FLEE}, {BEH_FLEE, 10, BEH_FLEE}, {BEH_FLEE, 11, BEH_SEEK},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hp * 10 + row.start);
        monsters& m = seeker(1, coord_def(58, 55));
        m.max_hit_points = 20;
        m.hit_points = row.hp;
        m.behaviour = row.start;
        update_monster_behaviour(m);
        EXPECT_EQ(m.behaviour, row.expected);
        // Holds for the fleeing rows too: the target stays the player's cell, whichever way the
        // monster means to go.
        EXPECT_EQ(coord_def(m.target_x, m.target_y), you.grid_pos);
    }
}

TEST_F(monster_behaviour, sleep_keeps_the_monster_on_its_cell_without_a_foe_until_a_noise) {
    monsters& m = seeker(2, coord_def(60, 55));
    m.behaviour = BEH_SLEEP;
    update_monster_behaviour(m);
    // seeker had set the player as foe, so it is the update that clears it for a sleeper.
    EXPECT_EQ(m.foe, NO_MONSTER);
    EXPECT_EQ(coord_def(m.target_x, m.target_y), m.pos());
    // The noise has a place but no source. The monster therefore wakes to wander towards (50, 50)
    // and does not seek anyone.
    monster_react_event(m, mev_disturbed, NO_MONSTER, 50, 50);
    EXPECT_EQ(m.behaviour, BEH_WANDER);
    EXPECT_EQ(coord_def(m.target_x, m.target_y), coord_def(50, 50));
}

TEST_F(monster_behaviour, cornering_speaks_once_and_always_corners) {
    monsters& m = seeker(2, coord_def(57, 55));
    m.behaviour = BEH_FLEE;
    m.max_hit_points = 20;
    m.hit_points = 2;
    monster_react_event(m, mev_cornered, NO_MONSTER, 0, 0);
    EXPECT_EQ(m.behaviour, BEH_CORNERED);
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(printed_messages().size(), 1u);
    EXPECT_NE(printed_messages()[0].find(" turns to fight!"), std::string::npos);
    // The monster is cornered already, so the state stays and the count of messages must remain 1.
    monster_react_event(m, mev_cornered, NO_MONSTER, 0, 0);
    EXPECT_EQ(m.behaviour, BEH_CORNERED);
    EXPECT_EQ(printed_messages().size(), 1u);
}

TEST_F(monster_behaviour, a_clever_friend_hit_at_range_by_the_player_turns_on_it_and_a_dull_one_does_not) {
    // The two sides of the limit: a friend of intelligence 2 puts up with a hit from range, and
    // one of 3 turns hostile and seeks the player.
    for (int intelligence : {2, 3}) {
        SCOPED_TRACE(intelligence);
        monsters& m = seeker(intelligence, coord_def(58, 55));
        m.attitude = ATT_FRIENDLY;
        m.foe = NO_MONSTER;
        m.behaviour = BEH_WANDER;
        monster_react_event(m, mev_hit_at_range, FOE_PLAYER, 0, 0);
        EXPECT_EQ(m.attitude, intelligence > 2 ? ATT_HOSTILE : ATT_FRIENDLY);
        EXPECT_EQ(m.foe == FOE_PLAYER && m.behaviour == BEH_SEEK, intelligence > 2);
    }
    monsters& dull = seeker(1, coord_def(58, 55));
    dull.attitude = ATT_FRIENDLY;
    // A plain attack has no such limit: even intelligence 1 turns hostile.
    monster_react_event(dull, mev_attacked, FOE_PLAYER, 0, 0);
    EXPECT_EQ(dull.attitude, ATT_HOSTILE);
    EXPECT_EQ(dull.foe, FOE_PLAYER);
}

TEST_F(monster_behaviour, a_confused_monster_only_draws_new_targets) {
    monsters& m = seeker(2, coord_def(58, 55));
    monster_enchantment confusion;
    confusion.kind = ench_confusion;
    monster_add_enchantment(m, confusion);
    m.behaviour = BEH_FLEE;
    // Each update draws a new target, so the lower bound of 10 is tried on many draws, while the
    // state and the foe must come through all of them unchanged.
    for (int i = 0; i < 20; ++i) {
        update_monster_behaviour(m);
        EXPECT_EQ(m.behaviour, BEH_FLEE);
        EXPECT_EQ(m.foe, FOE_PLAYER);
        EXPECT_GE(m.target_x, 10);
        EXPECT_GE(m.target_y, 10);
    }
}

TEST_F(monster_behaviour, an_invisible_player_next_to_a_blind_monster_is_noticed_about_one_time_in_three) {
    you.duration[DURATION_INVISIBLE] = 50;
    int noticed = 0;
    // A third of 300 is 100, with a standard deviation of about 8, so the bounds of 60 and 140 are
    // wide. Each round lays the monster afresh as a wanderer, since one that noticed the player
    // would already be seeking in the next.
    for (int i = 0; i < 300; ++i) {
        monsters& m = seeker(1, (hex_pos(you.grid_pos) + hex_dir_east).cell);
        m.behaviour = BEH_WANDER;
        m.target_x = m.target_y = 30;
        update_monster_behaviour(m);
        noticed += m.behaviour == BEH_SEEK;
    }
    EXPECT_GT(noticed, 60);
    EXPECT_LT(noticed, 140);
}

TEST_F(monster_behaviour, the_shortcut_for_a_seeker_in_view_comes_to_what_the_whole_machine_does) {
    // Most rows change one thing that could rule the shortcut out or steer the machine another
    // way. With 20 hit points at most, 5 and 4 stand on the two sides of the flight limit. The
    // sight window has cell 55 at index 9, so the seeker on (58, 55) is hidden by clearing (12,
    // 9).
    const start_variation rows[] = {
        {"hostile seeker in view", [](monsters&) {}},
        {"hurt to just above a quarter", [](monsters& m) { m.hit_points = 5; }},
        {"hurt to a quarter", [](monsters& m) { m.hit_points = 4; }},
        {"friendly", [](monsters& m) { m.attitude = ATT_FRIENDLY; }},
        {"neutral", [](monsters& m) { m.attitude = ATT_NEUTRAL; }},
        {"wandering", [](monsters& m) { m.behaviour = BEH_WANDER; }},
        {"fleeing", [](monsters& m) { m.behaviour = BEH_FLEE; }},
        {"cornered", [](monsters& m) { m.behaviour = BEH_CORNERED; }},
        {"asleep", [](monsters& m) { m.behaviour = BEH_SLEEP; }},
        {"without a foe", [](monsters& m) { m.foe = NO_MONSTER; }},
        {"after a monster", [](monsters& m) { m.foe = 1; }},
        {"after an empty slot", [](monsters& m) { m.foe = 2; }},
        {"out of view", [](monsters& m) { current_level.view_objects(coord_def(m.x - 55 + 9, m.y - 55 + 9)) = 0; }},
        {"far off", [](monsters& m) { m.x = 75; }},
        {"player invisible", [](monsters&) { you.duration[DURATION_INVISIBLE] = 50; }},
        {"confused", [](monsters& m) { m.enchantments[ench_confusion] = monster_enchantment(ench_confusion, 1, 2, 50); }},
        {"berserk", [](monsters& m) { m.enchantments[ench_berserk] = monster_enchantment(ench_berserk, 1, 2, 50); }},
        {"afraid", [](monsters& m) { m.enchantments[ench_fear] = monster_enchantment(ench_fear, 1, 2, 50); }},
        {"charmed", [](monsters& m) { m.enchantments[ench_charm] = monster_enchantment(ench_charm, 1, 2, 50); }},
        {"hasted", [](monsters& m) { m.enchantments[ench_haste] = monster_enchantment(ench_haste, 1, 2, 50); }},
    };
    // The old target (30, 30) is far from the player, so an update that fails to aim at the player
    // shows in the outcome.
    expect_update_as_machine({1, coord_def(58, 55), coord_def(30, 30), coord_def(60, 55)}, rows);
}

// The turn asks the player's view once and hands the answer on: the update goes by the answer
// it is given, on the shortcut and in the machine alike.
TEST_F(monster_behaviour, the_update_goes_by_the_view_it_is_told) {
    const struct {
        const char* name;
        int behaviour;
    } rows[] = {{"seeking", BEH_SEEK}, {"wandering", BEH_WANDER}};
    for (const auto& row : rows) {
        for (const bool told_in_view : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (told_in_view ? " told in view" : " told out of view"));
            seed_rng(3);
            monsters& m = seeker(3, coord_def(58, 55));
            m.behaviour = row.behaviour;
            // Away from the player, so the target can match the player's cell only if the update
            // put it there.
            m.target_x = 30;
            m.target_y = 30;
            m.foe_memory = 7;
            // Out of view as the sight window has it, unless the caller says otherwise.
            current_level.view_objects.init(0);
            update_monster_behaviour(m, told_in_view);
            // Both parts must hold exactly when the caller said the player is in view. The sight
            // window says the opposite in the told-in-view rounds, so an update that asked it
            // again would fail here.
            EXPECT_EQ(m.behaviour == BEH_SEEK && coord_def(m.target_x, m.target_y) == you.grid_pos, told_in_view);
            current_level.view_objects.init(1);
        }
    }
}

TEST_F(monster_behaviour, the_shortcut_for_a_seeker_out_of_view_comes_to_what_the_whole_machine_does) {
    // The common start is out of view at x = 75, with memory 7 and its target at (60, 50). The
    // memory rows step down to 0, around the turn where the chase ends, and the later rows cover
    // foes other than the player, attitudes and enchantments.
    const start_variation rows[] = {
        {"hostile seeker with memory to spare", [](monsters&) {}},
        {"memory 2", [](monsters& m) { m.foe_memory = 2; }},
        {"memory 1", [](monsters& m) { m.foe_memory = 1; }},
        {"memory spent", [](monsters& m) { m.foe_memory = 0; }},
        {"on its target", [](monsters& m) { m.target_x = m.x, m.target_y = m.y; }},
        {"target on its row", [](monsters& m) { m.target_x = m.x; }},
        {"badly hurt", [](monsters& m) { m.hit_points = 1; }},
        {"just inside the view", [](monsters& m) { m.x = 63; }},
        {"window corner out of view", [](monsters& m) {
             // Offset 8 from 55 is index 17 of the window. The cell is near enough to be seen, but
             // its entry is cleared, so distance alone must not decide the view.
             m.x = 63;
             current_level.view_objects(coord_def(m.x - 55 + 9, m.y - 55 + 9)) = 0;
         }},
        {"friendly", [](monsters& m) { m.attitude = ATT_FRIENDLY; }},
        {"friendly in view", [](monsters& m) { m.attitude = ATT_FRIENDLY, m.x = 60; }},
        {"friendly with a pet target", [](monsters& m) { m.attitude = ATT_FRIENDLY, you.pet_target = 1; }},
        {"friendly after a monster", [](monsters& m) { m.attitude = ATT_FRIENDLY, m.foe = 1; }},
        {"friendly after a friend", [](monsters& m) {
             // Slot 1 is made anew for each row, so the changed attitude does not reach the next
             // one.
             m.attitude = ATT_FRIENDLY, m.foe = 1;
             current_level.mons[1].attitude = ATT_FRIENDLY;
         }},
        {"friendly after a monster in view beside it", [](monsters& m) {
             // At 64 the seeker is one column beyond the 63 that counts as just inside the view,
             // while its foe at 62 is within it: the two are close together on different sides of
             // the edge.
             m.attitude = ATT_FRIENDLY, m.foe = 1, m.x = 64;
             current_level.mons[1].x = 62;
         }},
        {"poisoned friend after a monster", [](monsters& m) {
             m.attitude = ATT_FRIENDLY, m.foe = 1;
             m.enchantments[ench_poison] = monster_enchantment(ench_poison, 1, 2, 50);
         }},
        {"neutral", [](monsters& m) { m.attitude = ATT_NEUTRAL; }},
        {"neutral after a monster", [](monsters& m) { m.attitude = ATT_NEUTRAL, m.foe = 1; }},
        {"wandering", [](monsters& m) { m.behaviour = BEH_WANDER; }},
        {"fleeing", [](monsters& m) { m.behaviour = BEH_FLEE; }},
        {"after a monster", [](monsters& m) { m.foe = 1; }},
        {"after a monster, memory 1", [](monsters& m) { m.foe = 1, m.foe_memory = 1; }},
        {"after a monster, memory spent", [](monsters& m) { m.foe = 1, m.foe_memory = 0; }},
        {"after a monster, on its target", [](monsters& m) { m.foe = 1, m.target_x = m.x, m.target_y = m.y; }},
        {"after a monster in view beside it", [](monsters& m) { m.foe = 1, m.x = 64, current_level.mons[1].x = 62; }},
        {"after a monster while in view", [](monsters& m) { m.foe = 1, m.x = 60; }},
        {"poisoned after a monster", [](monsters& m) {
             m.foe = 1;
             m.enchantments[ench_poison] = monster_enchantment(ench_poison, 1, 2, 50);
         }},
        {"after itself", [](monsters& m) { m.foe = 0; }},
        {"after an empty slot", [](monsters& m) { m.foe = 2; }},
        {"without a foe", [](monsters& m) { m.foe = NO_MONSTER; }},
        {"player invisible", [](monsters&) { you.duration[DURATION_INVISIBLE] = 50; }},
        {"confused", [](monsters& m) { m.enchantments[ench_confusion] = monster_enchantment(ench_confusion, 1, 2, 50); }},
        {"charmed", [](monsters& m) { m.enchantments[ench_charm] = monster_enchantment(ench_charm, 1, 2, 50); }},
        {"poisoned", [](monsters& m) { m.enchantments[ench_poison] = monster_enchantment(ench_poison, 1, 2, 50); }},
        {"afraid between a slowing and a hold, after a monster", [](monsters& m) {
             // Fear is one of the kinds the machine reads, slowing and holding are not. The three
             // together check that fear is found with other kinds around it.
             m.foe = 1;
             for (const int kind : {ench_slow, ench_fear, ench_held})
                 m.enchantments[kind] = monster_enchantment(kind, 1, 2, 50);
         }},
        {"berserk above poison, after a monster", [](monsters& m) {
             m.foe = 1;
             for (const int kind : {ench_poison, ench_berserk})
                 m.enchantments[kind] = monster_enchantment(kind, 1, 2, 50);
         }},
        {"friend held only, after a monster", [](monsters& m) {
             // Holding is not among the kinds the machine reads, so this friend has an enchantment
             // but none that steers it.
             m.attitude = ATT_FRIENDLY, m.foe = 1;
             m.enchantments[ench_held] = monster_enchantment(ench_held, 1, 2, 50);
         }},
    };
    expect_update_as_machine({3, coord_def(75, 55), coord_def(60, 50), coord_def(80, 55)}, rows);
}

// Each of the four kinds the machine reads of the list steers a healthy fleeing monster without
// a foe in view, alone and beside kinds below, between and above them: fear keeps it fleeing,
// confusion draws a target, berserk takes the player as foe at once and charm draws a friend's
// coin for wandering off.
TEST_F(monster_behaviour, each_kind_the_machine_reads_steers_it_among_other_enchantments) {
    const int asked[] = {ench_fear, ench_confusion, ench_berserk, ench_charm};
    // ench_none stands for the kind on its own, which makes sixteen pairs in all.
    const int others[] = {ench_none, ench_slow, ench_poison, ench_held};
    for (const int kind : asked)
        for (const int other : others) {
            SCOPED_TRACE(testing::Message() << kind << " beside " << other);
            current_level.mons[0] = monsters();
            monsters start = seeker(3, coord_def(58, 55));
            start.max_hit_points = 20;
            start.hit_points = 20;
            start.target_x = start.target_y = 30;
            start.foe_memory = 7;
            // Full health, flight and no foe: a start from which each of the four kinds leads
            // somewhere else than the machine would go without it.
            start.behaviour = BEH_FLEE;
            start.foe = NO_MONSTER;
            if (other != ench_none)
                start.enchantments[other] = monster_enchantment(other, 1, 2, 50);
            // Taken with the other enchantment already in place, so the difference below is owed
            // to the asked kind alone.
            const behaviour_outcome without = outcome_of(run_monster_behaviour_machine, start);
            start.enchantments[kind] = monster_enchantment(kind, 1, 2, 50);
            // The outcome holds the next draw, so a kind that only costs an extra roll, such as a
            // coin that falls the other way, counts as steering too.
            EXPECT_NE(outcome_of(run_monster_behaviour_machine, start), without);
        }
}

}  // namespace
