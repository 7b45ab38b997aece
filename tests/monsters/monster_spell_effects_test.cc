// Monster spells carried out: the summoning table, abjuration and its test run, the square
// rings it walks, and the spells with an effect of their own.
#include "monsters/monster_spell_effects.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "combat/bolt.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_spell_sets.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int spell_berserker_rage = 84;
constexpr int spell_summon_mushrooms = 222;
// The caster stays in this slot in each test, which is how the summoned creatures are told apart
// from it.
constexpr int caster_slot = 0;

// Puts one caster on an otherwise empty level in view and offers helpers to add summoned allies
// and to collect whatever else stands there. Tests that loop over seeds or cases call fresh_level
// for each round, so that creatures and messages of one round cannot count in the next.
class monster_spell_effects : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // Keeps the printed messages from stopping the run at a prompt.
        current_options.show_more_prompts = false;
        draw_view_window(true, false);
    }

    // The step is scaled as a hex vector and only then turned into a column and row, so n counts
    // hex steps from the player.
    static coord_def east(int n) { return (player_pos() + hex_dir_east * n).cell; }

    // A new empty level in view, seeded.
    void fresh_level(unsigned seed) {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        draw_view_window(true, false);
        // Seeding comes last, so that random numbers drawn while the level is set up do not shift
        // the sequence the test sees.
        seed_rng(seed);
    }

    // The hit dice replace those of the type after creation, because the strength and number of
    // the spells under test depend on them. The caster is hostile unless a test changes its
    // attitude afterwards.
    static monsters& caster(int hit_dice, const coord_def& cell) {
        monsters& m = make(caster_slot, MONS_ORC_SORCERER, cell, BEH_SEEK);
        m.hit_dice = hit_dice;
        m.foe = FOE_PLAYER;
        return m;
    }

    // An ally of the player's, summoned for this long.
    static monsters& friendly_summon(int slot, const coord_def& cell, int duration) {
        // The goblin becomes friendly first, then gets the enchantment that marks it as summoned.
        // Its duration is what abjuration wears down, so a small value makes a creature that
        // vanishes and a large one a creature that survives.
        monsters& m = make(slot, MONS_GOBLIN, cell, BEH_SEEK);
        m.attitude = ATT_FRIENDLY;
        monster_add_enchantment(m, monster_enchantment(ench_abjuration, 6, ench_source_player, duration));
        return m;
    }

    // A type of -1 marks an unused slot. The pointers lead into the level's own array, so they
    // describe the creatures only until the level is set up again or a slot is reused.
    static std::vector<const monsters*> others_than_caster() {
        std::vector<const monsters*> found;
        for (int i = 0; i < MAX_MONSTERS; ++i)
            if (i != caster_slot && current_level.mons[i].type != -1)
                found.push_back(&current_level.mons[i]);
        return found;
    }

    static int summon_degree(const monsters& m) { return monster_get_enchantment(m, ench_abjuration, 0).degree; }
};

bool is_undead_type(int type) { return monster_type_holiness(type) == 2; }

// One row of expectations for a summoning spell: how many creatures a caster of these hit dice may
// bring, how long they are bound, what they may be, and how far from the caster they may stand.
struct summon_case {
    int spell;
    int hit_dice;
    int fewest;
    int most;
    int degree;
    std::set<int> types;  // empty: any type the predicate allows
    bool (*type_ok)(int) = nullptr;
    int reach = 2;  // a random type may bring its band, standing farther
};

// Casts each spell of the table on a new level under four seeds and holds everything found besides
// the caster against its row. Counts and types are random, so the rows give ranges and sets
// instead of single results.
TEST_F(monster_spell_effects, each_summoning_spell_brings_its_creatures_near_the_caster) {
    const std::set<int> mammals = {MONS_GIANT_BAT, MONS_RAT, MONS_GREY_RAT, MONS_GREEN_RAT, MONS_ORANGE_RAT};
    // A single creature has equal bounds, as 1 and 1 for the ice beast. Shadow creatures can bring
    // whole bands, so their count is limited only by the size of the monster array and their reach
    // by the sight window.
    const std::vector<summon_case> cases = {
        {SPELL_SUMMON_SMALL_MAMMALS, 5, 1, 4, 5, mammals},
        {SPELL_VAMPIRE_SUMMON, 10, 5, 7, 5, mammals},
        {SPELL_SUMMON_HORRIBLE_THINGS, 10, 3, 5, 4, {MONS_TENTACLED_MONSTROSITY, MONS_LARGE_ABOMINATION}},
        {SPELL_SUMMON_WRAITHS, 20, 3, 6, 6, {MONS_WRAITH, MONS_FREEZING_WRAITH, MONS_SHADOW_WRAITH}},
        {SPELL_SUMMON_ICE_BEAST, 12, 1, 1, 5, {MONS_ICE_BEAST}},
        {SPELL_CALL_IMP, 10, 1, 5, 4, {}},
        {SPELL_SUMMON_DEMON, 10, 1, 3, 3, {}},
        {SPELL_SUMMON_GREATER_DEMON, 20, 1, 3, 4, {}},
        {SPELL_SHADOW_CREATURES, 7, 1, MAX_MONSTERS, 5, {}, nullptr, sight_window_radius},
        {SPELL_RAKSHASA_SUMMON, 10, 2, 3, 3, {MONS_ILLUSORY_RAKSHASA}},
        {SPELL_SUMMON_UFETUBUS, 5, 2, 4, 3, {MONS_UFETUBUS}},
        {SPELL_SUMMON_BEAST, 10, 1, 1, 4, {MONS_BEAST}},
        {SPELL_SUMMON_UNDEAD, 8, 2, 5, 3, {}, is_undead_type},
        {SPELL_SUMMON_DRAKES, 10, 1, 5, 3, {}},
        {spell_summon_mushrooms, 8, 1, 4, 3, {MONS_WANDERING_MUSHROOM}},
    };
    for (const summon_case& row : cases) {
        for (int seed = 0; seed < 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "spell " << row.spell << " seed " << seed);
            fresh_level(seed);
            monsters& m = caster(row.hit_dice, east(4));
            bolt beam;
            monster_cast_nonbeam(m, beam, row.spell);
            // The level held only the caster before the cast, so each creature found here came
            // from the spell.
            const auto summons = others_than_caster();
            EXPECT_GE(static_cast<int>(summons.size()), row.fewest);
            EXPECT_LE(static_cast<int>(summons.size()), row.most);
            for (const monsters* s : summons) {
                EXPECT_LE(hex_distance(s->pos(), m.pos()), row.reach);
                // The pointer's offset from the first element is the creature's slot, and the grid
                // must name that same slot at its position. A mismatch would leave a creature that
                // cannot be found by its cell.
                EXPECT_EQ(current_level.monster_grid(s->pos()), s - &current_level.mons[0]);
                EXPECT_EQ(summon_degree(*s), row.degree);
                EXPECT_EQ(s->attitude, ATT_HOSTILE);
                EXPECT_EQ(s->foe, FOE_PLAYER);
                if (!row.types.empty()) {
                    EXPECT_TRUE(row.types.count(s->type)) << s->type;
                }
                if (row.type_ok) {
                    EXPECT_TRUE(row.type_ok(s->type)) << s->type;
                }
            }
        }
    }
}

TEST_F(monster_spell_effects, a_friendly_or_indifferent_caster_summons_on_its_side) {
    for (int attitude : {ATT_FRIENDLY, ATT_NEUTRAL}) {
        SCOPED_TRACE(attitude);
        fresh_level(1234);
        monsters& m = caster(10, east(4));
        m.attitude = attitude;
        // Without a foe of its own, the caster shows that the summoned creature's side comes from
        // the attitude and not from a target.
        m.foe = NO_MONSTER;
        bolt beam;
        monster_cast_nonbeam(m, beam, SPELL_SUMMON_BEAST);
        const auto summons = others_than_caster();
        // This spell brings exactly one creature, as its row in the table above says. The
        // assertion stops the test before the first element of an empty list would be read.
        ASSERT_EQ(summons.size(), 1u);
        EXPECT_EQ(summons[0]->attitude, attitude);
    }
}

TEST_F(monster_spell_effects, with_no_free_cell_nothing_is_placed_or_said) {
    // Out of the player's sight, walled in: the beast finds no cell.
    const coord_def far(20, 20);
    // The block of rock covers columns and rows 10 to 29, including the caster's own cell, which
    // is therefore opened again afterwards. The walls must stand before the cast, since they are
    // what takes away each free cell.
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 30; ++y)
            current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(feat_rock);
    current_level.feature_grid(far) = static_cast<dungeon_feature_type>(feat_floor);
    monsters& m = caster(10, far);
    // Cleared after the caster is placed, so a message found later can only come from the cast.
    messages.history.clear();
    bolt beam;
    monster_cast_nonbeam(m, beam, SPELL_SUMMON_BEAST);
    EXPECT_TRUE(others_than_caster().empty());
    EXPECT_TRUE(printed_messages().empty());
}

TEST_F(monster_spell_effects, the_square_ring_walks_columns_then_rows_and_skips_the_edge) {
    // Static, because the callback captures nothing and can still reach it. It keeps its contents
    // between walks, so it is cleared before each one whose cells are examined.
    static std::vector<coord_def> visited;
    auto record = [](const coord_def& cell, int, bool, bool) {
        visited.push_back(cell);
        // The walk adds up what the callback returns, so returning 1 makes the total the number of
        // cells visited: 8 for radius 1 and 24 for radius 3.
        return 1;
    };
    visited.clear();
    EXPECT_EQ(apply_on_square_ring(coord_def(50, 50), 1, record, 0, true, false), 8);
    // Row by row the left and right cells come first, corners included, then the top and bottom
    // cells between them. The comparison is of whole lists, so a changed order fails as well as a
    // missing cell.
    const std::vector<coord_def> ring1 = {{49, 49}, {51, 49}, {49, 50}, {51, 50},
                                          {49, 51}, {51, 51}, {50, 49}, {50, 51}};
    EXPECT_EQ(visited, ring1);
    visited.clear();
    EXPECT_EQ(apply_on_square_ring(coord_def(50, 50), 3, record, 0, true, false), 24);
    // Column x = 1 lies outside the bounds: 7 of its cells and the row ends there go.
    visited.clear();
    // Around column 2 the left side of the ring is column 1 with three cells, so 8 - 3 = 5 remain.
    EXPECT_EQ(apply_on_square_ring(coord_def(2, 50), 1, record, 0, true, false), 5);
    for (const coord_def& cell : visited)
        EXPECT_GE(cell.x, 2);
}

TEST_F(monster_spell_effects, the_test_run_counts_enemy_summons_and_changes_nothing) {
    monsters& m = caster(30, east(4));
    const coord_def at = m.pos();
    // The first summoned ally touches the caster and the second stands two columns and two rows
    // off, so the count has to include more than the innermost ring.
    friendly_summon(1, coord_def(at.x + 1, at.y), 5);
    friendly_summon(2, coord_def(at.x - 2, at.y + 2), 5);
    make(3, MONS_GOBLIN, coord_def(at.x, at.y + 1), BEH_SEEK).attitude = ATT_FRIENDLY;  // not summoned
    // This one is summoned too, but it is hostile like the caster, so neither the count nor the
    // real run may touch it.
    monsters& same_side = make(4, MONS_GOBLIN, coord_def(at.x, at.y - 1), BEH_SEEK);
    monster_add_enchantment(same_side, monster_enchantment(ench_abjuration, 6, ench_source_other, 5));
    messages.history.clear();
    // The flag asks for a count only: two creatures qualify, nothing is printed, and the duration
    // of 5 is still whole afterwards.
    EXPECT_EQ(monster_abjuration(m, true), 2);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(monster_get_enchantment(current_level.mons[1], ench_abjuration, 0).duration, 5);

    // The real run reports the same number as the test run, which is what lets a caller decide on
    // the count before acting.
    EXPECT_EQ(monster_abjuration(m, false), 2);
    EXPECT_TRUE(was_printed("Send 'em back where they came from!"));
    EXPECT_EQ(current_level.mons[1].type, -1) << "a short summoning ran out";
    EXPECT_EQ(current_level.mons[2].type, -1);
    EXPECT_NE(current_level.mons[4].type, -1);
}

// The loss is a tenth for each creature: 2500 falls to 2250 and then to 2025 before the halving.
TEST_F(monster_spell_effects, the_power_shrinks_for_each_creature_before_the_next_ring) {
    // Hit dice 30: 2500 on ring 1; two creatures there leave 2025, halved to 1012 for ring 2,
    // which takes 607 to 1265 off the third creature's 1400.
    for (int seed = 0; seed < 10; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& m = caster(30, east(4));
        const coord_def at = m.pos();
        // With a duration of 1 these two cannot outlast the spell, yet they still take their share
        // of its power.
        friendly_summon(1, coord_def(at.x + 1, at.y + 1), 1);
        friendly_summon(2, coord_def(at.x - 1, at.y), 1);
        // The reference leads to the slot in the level's array, so the duration read after the
        // spell is the reduced one.
        const monsters& lasting = friendly_summon(3, coord_def(at.x + 2, at.y), 1400);
        messages.history.clear();
        EXPECT_EQ(monster_abjuration(m, false), 3);
        ASSERT_NE(lasting.type, -1);
        // Between 135 and 793 must be left. Had the second ring still been given the full 2500,
        // the goblin could have lost more than its 1400.
        const int left = monster_get_enchantment(lasting, ench_abjuration, 0).duration;
        EXPECT_GE(left, 1400 - 1265);
        EXPECT_LE(left, 1400 - 607);
        EXPECT_TRUE(was_printed("The goblin shudders."));
    }
}

// The same spell is cast under many seeds because the choice between abjuring and summoning is
// random in view. The second half puts the caster out of view, where each seed must end in
// summoning.
TEST_F(monster_spell_effects, a_caster_in_view_may_abjure_instead_but_out_of_view_always_summons) {
    int abjured = 0;
    int summoned = 0;
    for (int seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& m = caster(10, east(4));
        // The long duration keeps this ally alive through an abjuration, so it can serve as the
        // one creature counted below.
        friendly_summon(1, coord_def(m.x + 2, m.y), 1000);
        messages.history.clear();
        bolt beam;
        monster_cast_nonbeam(m, beam, SPELL_SUMMON_DEMON);
        const bool abjuring = was_printed("Send 'em back where they came from!");
        // The ally counts as one, so exactly 1 means the demon spell brought nothing and more than
        // 1 means it did.
        const int creatures = static_cast<int>(others_than_caster().size());
        if (abjuring) {
            ++abjured;
            EXPECT_EQ(creatures, 1) << "nothing summoned";
        } else {
            ++summoned;
            EXPECT_GT(creatures, 1);
        }
    }
    EXPECT_GT(abjured, 0);
    EXPECT_GT(summoned, 0);

    for (int seed = 0; seed < 6; ++seed) {
        SCOPED_TRACE(seed);
        fresh_level(seed);
        monsters& m = caster(10, east(20));
        friendly_summon(1, coord_def(m.x + 2, m.y), 1000);
        // Asked directly first and then through the cast, the out-of-view caster must decline both
        // times, and the ally's untouched duration of 1000 proves it.
        EXPECT_FALSE(abjure_if_useful(m, false));
        bolt beam;
        monster_cast_nonbeam(m, beam, SPELL_SUMMON_DEMON);
        EXPECT_GT(others_than_caster().size(), 1u);
        EXPECT_EQ(monster_get_enchantment(current_level.mons[1], ench_abjuration, 0).duration, 1000);
        EXPECT_FALSE(was_printed("Send 'em back where they came from!"));
    }
}

TEST_F(monster_spell_effects, a_friendly_cantrip_never_troubles_the_player) {
    std::set<std::string> hostile_texts;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        // Friendly and hostile casters go through the same seeds. The friendly ones are checked at
        // once, while the hostile texts are gathered for the end.
        for (int attitude : {ATT_FRIENDLY, ATT_HOSTILE}) {
            fresh_level(seed);
            monsters& m = caster(5, east(3));
            m.attitude = attitude;
            bolt beam;
            monster_cast_nonbeam(m, beam, SPELL_CANTRIP);
            const auto said = printed_messages();
            // Each cantrip prints exactly one line, and the checks below read that first element.
            ASSERT_EQ(said.size(), 1u);
            if (attitude == ATT_FRIENDLY) {
                EXPECT_NE(said[0], "You feel troubled.");
                EXPECT_NE(said[0], "You feel a wave of unholy energy pass over you.");
                EXPECT_EQ(said[0].find("You resist"), std::string::npos);
            } else {
                hostile_texts.insert(said[0]);
            }
            EXPECT_TRUE(others_than_caster().empty());
        }
    }
    // Over the 40 seeds these texts must turn up for hostile casters. Without that, the friendly
    // half could pass merely because the troubling text never occurs at all.
    EXPECT_TRUE(hostile_texts.count("You feel troubled."));
    EXPECT_TRUE(hostile_texts.count("The orc sorcerer's eyes start to glow."));
}

TEST_F(monster_spell_effects, torment_is_called_only_by_a_hostile_caster_in_view) {
    struct torment_case {
        int attitude;
        int distance;
        bool calls;
    };
    // The second row changes only the attitude and the third only the distance, so each condition
    // is shown to be needed by itself.
    for (const torment_case& row : {torment_case{ATT_HOSTILE, 3, true}, torment_case{ATT_FRIENDLY, 3, false},
                                    torment_case{ATT_HOSTILE, 20, false}}) {
        SCOPED_TRACE(row.distance);
        fresh_level(1234);
        monsters& m = caster(15, east(row.distance));
        m.attitude = row.attitude;
        bolt beam;
        monster_cast_nonbeam(m, beam, SPELL_SYMBOL_OF_TORMENT);
        EXPECT_EQ(was_printed("The orc sorcerer calls on the powers of Hell!"), row.calls);
    }
}

TEST_F(monster_spell_effects, berserker_rage_sends_the_caster_berserk) {
    monsters& m = caster(8, east(3));
    bolt beam;
    monster_cast_nonbeam(m, beam, spell_berserker_rage);
    EXPECT_TRUE(monster_has_enchantment(m, ench_berserk));
    EXPECT_TRUE(others_than_caster().empty());
}

}  // namespace
