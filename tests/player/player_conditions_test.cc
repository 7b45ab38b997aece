// Haste, slowness, confusion and poison: how each is added, capped, resisted and runs down.
#include "player/player_conditions.h"
#include "player/player_poison.h"

#include <string>
#include <vector>

#include "player_fixture.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "world/item_record.h"
#include "world/player.h"

namespace {

using texts = std::vector<std::string>;

class player_conditions : public player_fixture {
protected:
    // Builds the amulet in inventory slot 0 and points the equipment entry at it. The effect lasts
    // until `take_off_amulet`, so table loops call one or the other for each row.
    static void wear_amulet(int kind) {
        you.inventory[0].item_class = ICLASS_JEWELLERY;
        you.inventory[0].kind = static_cast<unsigned char>(kind);
        you.inventory[0].quantity = 1;
        you.equipment[EQ_AMULET] = 0;
    }
    // -1 marks the slot as empty. The record stays in the inventory, but it is no longer worn.
    static void take_off_amulet() { you.equipment[EQ_AMULET] = -1; }
};

// The cap is 80 turns, or 100 with the amulet: 40 + 60 is cut to 80, and 90 + 20 to 100. Haste
// already above the cap is brought down to it, so 90 without the amulet becomes 80 despite the 10
// turns added.
TEST_F(player_conditions, haste_rises_to_its_cap_and_says_how_it_stands) {
    const struct {
        int before;
        bool amulet;
        int turns;
        int after;
        texts said;
    } cases[] = {
        {0, false, 0, 0, {}},
        {0, false, 10, 10, {"You feel yourself speed up."}},
        {40, false, 60, 80, {"You feel as though your hastened speed will last longer."}},
        {90, false, 10, 80, {"You already have as much speed as you can handle."}},
        {90, true, 20, 100, {"Your amulet glows brightly.", "You feel as though your hastened speed will last longer."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.turns) + (c.amulet ? " amulet" : ""));
        forget_printed();
        c.amulet ? wear_amulet(AMU_RESIST_SLOWING) : take_off_amulet();
        you.duration[DURATION_HASTE] = c.before;
        // Contamination is compared with an absolute 0 or 1 below, so what an earlier row added
        // has to go.
        you.magic_contamination = 0;
        speed_up_player(c.turns);
        EXPECT_EQ(you.duration[DURATION_HASTE], c.after);
        EXPECT_EQ(printed(), c.said);
        // Only extending a running haste contaminates. A first haste (before = 0), a call with no
        // turns, and a haste already beyond the cap leave it at 0; 40 + 60 adds 1 although the cap
        // cuts the result.
        const bool lengthened = c.before > 0 && c.before <= (c.amulet ? 100 : 80) && c.turns > 0;
        EXPECT_EQ(you.magic_contamination, lengthened ? 1 : 0) << "a longer haste contaminates";
    }
}

// The result tells whether slowness took hold, not whether the number moved: at 100 the call still
// returns true. The amulet blocks it with a message and false, while zero turns return false in
// silence.
TEST_F(player_conditions, slowness_rises_to_100_unless_the_amulet_resists) {
    const struct {
        int before;
        bool amulet;
        int turns;
        int after;
        bool result;
        const char* said;  // empty: nothing
    } cases[] = {
        {0, false, 0, 0, false, ""},
        {0, false, 5, 5, true, "You feel yourself slow down."},
        {5, false, 10, 15, true, "You feel as though you will be slow longer."},
        {95, false, 10, 100, true, "You feel as though you will be slow longer."},
        {100, false, 5, 100, true, "You already are as slow as you could be."},
        {0, true, 5, 0, false, "You feel momentarily lethargic."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.turns) + (c.amulet ? " amulet" : ""));
        forget_printed();
        c.amulet ? wear_amulet(AMU_RESIST_SLOWING) : take_off_amulet();
        you.duration[DURATION_SLOW] = c.before;
        EXPECT_EQ(slow_down_player(c.turns), c.result);
        EXPECT_EQ(you.duration[DURATION_SLOW], c.after);
        EXPECT_EQ(printed(), c.said[0] ? texts{c.said} : texts{});
    }
}

// Clarity protects only when the caller marks the confusion as resistible; the last row gets
// through it. At the cap of 40 the call still returns true but prints nothing, and 30 + 20 stops
// there too.
TEST_F(player_conditions, confusion_rises_to_40_unless_clarity_resists_it) {
    const struct {
        int before;
        int turns;
        bool resistible;
        bool clarity;
        int after;
        bool result;
        const char* said;
    } cases[] = {
        {3, 0, true, false, 3, false, ""},
        {0, 5, true, false, 5, true, "You are confused."},
        {30, 20, true, false, 40, true, "You are more confused."},
        {40, 5, true, false, 40, true, ""},
        {0, 5, true, true, 0, false, "You feel momentarily confused."},
        {0, 5, false, true, 5, true, "You are confused."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.turns) + (c.clarity ? " clear" : ""));
        forget_printed();
        you.mutation[MUT_CLARITY] = c.clarity ? 1 : 0;
        you.duration[DURATION_CONFUSED] = c.before;
        EXPECT_EQ(add_player_confusion(c.turns, c.resistible), c.result);
        EXPECT_EQ(you.duration[DURATION_CONFUSED], c.after);
        EXPECT_EQ(printed(), c.said[0] ? texts{c.said} : texts{});
    }
}

// Unlike confusion, resisted poison prints nothing. Forcing overrides resistance, but an amount of
// 0 returns false even when forced. 38 + 5 is cut to 40, and that still counts as more poison.
TEST_F(player_conditions, poison_rises_to_40_unless_resisted_and_not_forced) {
    const struct {
        int before;
        int amount;
        bool force;
        bool resistant;
        int after;
        bool result;
        const char* said;
    } cases[] = {
        {0, 0, true, false, 0, false, ""},
        {0, 3, false, false, 3, true, "You are poisoned."},
        {2, 3, false, false, 5, true, "You are more poisoned."},
        {38, 5, false, false, 40, true, "You are more poisoned."},
        {40, 5, false, false, 40, true, ""},
        {0, 3, false, true, 0, false, ""},
        {0, 3, true, true, 3, true, "You are poisoned."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + "+" + std::to_string(c.amount) + (c.resistant ? " resistant" : "") +
                     (c.force ? " forced" : ""));
        forget_printed();
        // Both settings are written for each row, since a resistance left from the previous one
        // would stop poison that should take hold.
        you.duration[DURATION_RESIST_POISON] = c.resistant ? 10 : 0;
        you.duration[DURATION_POISONED] = c.before;
        EXPECT_EQ(add_player_poison(c.amount, c.force), c.result);
        EXPECT_EQ(you.duration[DURATION_POISONED], c.after);
        EXPECT_EQ(printed(), c.said[0] ? texts{c.said} : texts{});
    }
}

// The amulet takes off five only while more than that is left: 7 goes to 2, then to 1 and 0.
// Either way the end is announced exactly once, on the duration channel.
TEST_F(player_conditions, slowness_runs_down_by_one_or_by_five_with_the_amulet) {
    for (const bool amulet : {false, true}) {
        SCOPED_TRACE(amulet);
        forget_printed();
        amulet ? wear_amulet(AMU_RESIST_SLOWING) : take_off_amulet();
        you.duration[DURATION_SLOW] = 7;
        std::vector<int> seen;
        while (you.duration[DURATION_SLOW] > 0) {
            decay_slowness();
            seen.push_back(you.duration[DURATION_SLOW]);
        }
        const std::vector<int> expected = amulet ? std::vector<int>{2, 1, 0} : std::vector<int>{6, 5, 4, 3, 2, 1, 0};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(printed(), texts{"You feel yourself speed up."});
        EXPECT_EQ(last_channel(), MSGCH_DURATION);
    }
}

// Reaching 6 prints the warning and may take off one more turn at random, so either 6 or 5 is
// accepted afterwards. Several fixed seeds keep the runs repeatable, and each full run must print
// the warning and the ending once, in that order.
TEST_F(player_conditions, haste_warns_once_at_6_and_ends_at_1) {
    for (int seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(static_cast<unsigned>(seed));
        forget_printed();
        you.duration[DURATION_HASTE] = 8;
        decay_haste();
        EXPECT_EQ(you.duration[DURATION_HASTE], 7);
        decay_haste();
        const int after_warning = you.duration[DURATION_HASTE];
        EXPECT_TRUE(after_warning == 6 || after_warning == 5) << after_warning;
        while (you.duration[DURATION_HASTE] > 0)
            decay_haste();
        EXPECT_EQ(printed(), (texts{"Your extra speed is starting to run out.", "You feel yourself slow down."}));
    }
}

TEST_F(player_conditions, the_amulet_lets_haste_run_down_only_on_coin_flips) {
    wear_amulet(AMU_RESIST_SLOWING);
    // Starting at 60 keeps 40 turns clear of the warning at 6 and of the end. The bounds below
    // accept 11 to 29 turns taken off, wide enough for the coin flips but not for a loss on every
    // turn.
    you.duration[DURATION_HASTE] = 60;
    for (int turn = 0; turn < 40; ++turn)
        decay_haste();
    // About half of the 40 turns took one off; without the amulet all 40 would.
    EXPECT_GT(you.duration[DURATION_HASTE], 30);
    EXPECT_LT(you.duration[DURATION_HASTE], 50);
}

// The actor calls go through the same resistances as the functions above and force nothing.
TEST_F(player_conditions, the_player_as_an_actor_resists_poison_slowing_and_confusion) {
    you.duration[DURATION_RESIST_POISON] = 10;
    you.poison(nullptr, 5);
    EXPECT_EQ(you.duration[DURATION_POISONED], 0);
    wear_amulet(AMU_RESIST_SLOWING);
    you.slow_down(5);
    EXPECT_EQ(you.duration[DURATION_SLOW], 0);
    you.mutation[MUT_CLARITY] = 1;
    you.confuse(5);
    EXPECT_EQ(you.duration[DURATION_CONFUSED], 0);
    EXPECT_EQ(printed(), (texts{"You feel momentarily lethargic.", "You feel momentarily confused."}));
    // Resistance is lifted only after the messages were compared, because the poison that now
    // takes hold would add one of its own. The 50 asked for is cut to the cap of 40.
    you.duration[DURATION_RESIST_POISON] = 0;
    you.poison(nullptr, 50);
    EXPECT_EQ(you.duration[DURATION_POISONED], 40);
}

}  // namespace
