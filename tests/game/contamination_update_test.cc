// Contamination in the slow update: what makes it grow or fade, and its release from 5 on.
#include "game/contamination_update.h"

#include <algorithm>

#include "items/artefact.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "ui/message_channel.h"
#include "../support/printed_messages.h"
#include "../support/walking_level.h"

namespace {

// A release is recognised by this text at the very start of what was said, so it must match the
// game's message letter for letter.
constexpr const char* shudder = "Your body shudders with the violent release of wild energies!";

class contamination_update : public walking_level {
protected:
    // A release past 25 may go off as a magical storm round the player, burning and draining.
    static void outlast_storms() {
        // Refilled before each release, so that what earlier storms took cannot add up over the
        // many calls of a loop. The storm test also compares you.hp with this 30000.
        you.hp = you.hp_max = 30000;
        you.experience_level = 20;
        you.experience = 5000000;
    }
};

TEST_F(contamination_update, invisibility_and_haste_add_while_nothing_lets_it_fade) {
    // least and most are the exact ends of the change one call may make, so both ends must turn up
    // within 60 calls. The berserk row expects 0 at both ends: haste adds nothing then, yet the
    // contamination does not fade either.
    const struct { const char* name; bool invisible, hasted, berserk; int least, most; } rows[] = {
        {"neither", false, false, false, -1, 0},
        {"invisible", true, false, false, 0, 1},
        {"invisible and hasted", true, true, false, 0, 2},
        {"hasted but berserk", false, true, true, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        you.duration[DURATION_INVISIBLE] = row.invisible ? 50 : 0;
        you.duration[DURATION_HASTE] = row.hasted ? 50 : 0;
        you.duration[DURATION_BERSERK] = row.berserk ? 50 : 0;
        // Starting values outside the expected changes, so the first call replaces both.
        int least = 99, most = -99;
        for (int call = 0; call < 60; ++call) {
            // Set back to 100 before each call, so that the difference is the change of one call
            // and not a running sum.
            you.magic_contamination = 100;
            gain_contamination();
            least = std::min(least, you.magic_contamination - 100);
            most = std::max(most, you.magic_contamination - 100);
        }
        EXPECT_EQ(least, row.least);
        EXPECT_EQ(most, row.most);
    }
}

TEST_F(contamination_update, a_mutagenic_artefact_makes_it_grow_without_invisibility_or_haste) {
    int row = 1;
    // The bound is tested before the table is read, so a table without such an artefact ends at
    // the assertion below and not past the last row.
    while (row < NUM_UNRANDOM_ARTEFACTS && unrandom_artefact_table[row].properties[ARTP_MUTAGENIC] <= 0)
        ++row;
    ASSERT_LT(row, NUM_UNRANDOM_ARTEFACTS);
    item_record& artefact = you.inventory[0];
    ASSERT_TRUE(make_unrandom_artefact(artefact, row));
    artefact.quantity = 1;
    you.magic_contamination = 100;
    // Here the artefact is merely carried in slot 0, which must not count: the same 100 calls have
    // to end below the start.
    for (int call = 0; call < 100; ++call)
        gain_contamination();
    EXPECT_LT(static_cast<int>(you.magic_contamination), 100) << "left alone it fades";
    // Equipment holds inventory slot numbers, so 0 means the artefact in slot 0. Writing it
    // directly passes by the commands for putting things on; the assertion below makes sure the
    // property is counted from there.
    you.equipment[artefact.item_class == ICLASS_WEAPON ? EQ_WEAPON : EQ_CLOAK] = 0;
    ASSERT_GT(sum_artefact_property(ARTP_MUTAGENIC, true), 0);
    you.magic_contamination = 100;
    for (int call = 0; call < 100; ++call)
        gain_contamination();
    EXPECT_GT(static_cast<int>(you.magic_contamination), 105);
}

TEST_F(contamination_update, the_release_needs_five_and_lowers_by_up_to_a_quarter) {
    // The loss is at most a quarter, rounded down: 5 may lose 1 and end at 4, 100 may lose 25, and
    // 250 may lose 62 and end at 188.
    const struct { int contamination, lowest_after; bool releases; } rows[] = {
        {4, 4, false}, {5, 4, true}, {100, 75, true}, {250, 188, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.contamination);
        int releases = 0;
        for (int call = 0; call < 100; ++call) {
            forget_said();
            outlast_storms();
            you.magic_contamination = static_cast<unsigned char>(row.contamination);
            release_contamination();
            // Silence is taken as no release, and then the contamination must be untouched.
            if (said().empty()) {
                EXPECT_EQ(you.magic_contamination, row.contamination);
                continue;
            }
            ++releases;
            // A mutation's own texts may follow.
            EXPECT_EQ(said().rfind(shudder, 0), 0u) << said();
            EXPECT_EQ(printed_channel(shudder), MSGCH_WARN);
            EXPECT_GE(you.magic_contamination, row.lowest_after);
            EXPECT_LT(you.magic_contamination, row.contamination);
        }
        // An equality, so the row of 4 must stay silent in all 100 calls, while the others must
        // release at least once.
        EXPECT_EQ(releases > 0, row.releases);
    }
}

TEST_F(contamination_update, high_contamination_releases_about_every_other_time) {
    int releases = 0;
    for (int call = 0; call < 200; ++call) {
        forget_said();
        outlast_storms();
        you.magic_contamination = 60;
        release_contamination();
        // The comparison adds 1 for a call that said something and 0 for a silent one.
        releases += !said().empty();
    }
    // An even chance gives about 100 in 200 calls with a spread of about 7, so 25 either way
    // leaves room for luck.
    EXPECT_GT(releases, 75);
    EXPECT_LT(releases, 125);
}

TEST_F(contamination_update, a_release_mutates_the_player) {
    for (int call = 0; call < 200; ++call) {
        outlast_storms();
        you.magic_contamination = 250;
        release_contamination();
    }
    int levels = 0;
    // Which mutation comes is left to chance, so the levels are summed over the whole table.
    for (int m = 0; m < NUM_MUTATIONS; ++m)
        levels += you.mutation[m];
    EXPECT_GT(levels, 0);
}

TEST_F(contamination_update, a_great_release_may_burst_as_a_magical_storm_round_the_player) {
    monsters& goblin = make(0, 6, (here() + hex_dir_east * 5).cell, BEH_SEEK);
    int storms = 0;
    for (int call = 0; call < 60; ++call) {
        outlast_storms();
        // Restored before each release, so that any loss seen afterwards belongs to this call. The
        // goblin stands five cells off, within the storm's reach, and its lost hit points are the
        // sign that a storm came.
        goblin.hit_points = goblin.max_hit_points = 30000;
        // The pauses are counted from here, as the host's total goes on growing from call to call.
        const long paused = host().sleeps_ms();
        you.magic_contamination = 150;
        release_contamination();
        if (goblin.hit_points == 30000)
            continue;
        ++storms;
        // Radius 150 / 15 = 10, held at 9: nine rings, each drawn and held.
        EXPECT_EQ(host().sleeps_ms() - paused, 9 * 50);
        EXPECT_LT(you.hp, 30000) << "the storm starts on the player";
    }
    EXPECT_GT(storms, 0);
    EXPECT_LT(storms, 30);
}

}  // namespace
