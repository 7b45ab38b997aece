// A seeded game in which a hill orc of Beogh strikes a sleeping orc, and shoots another with a
// dart: each is offered to the god, and joins or stays hostile as the roll falls.
#include <gtest/gtest.h>

#include <string>

#include "../support/beogh_follower.h"
#include "../support/game_fight.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "religion/orc_conversion.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"

namespace {

// Both tests play one scene under two seeds, one where the offered orc joins and one where it
// stays hostile. A scene is built, the generator is reseeded, keys are typed, and the outcome is
// read from the orc's fields and the printed lines. Reseeding comes last before the keys, so the
// rolls spent on building the level and placing the orc cannot shift the roll under test.
constexpr int floor_feature = 67;

void become_a_pious_hill_orc() {
    current_options.show_more_prompts = false;
    become_beogh_follower(150, 12);
    you.hp = you.hp_max = 500;
}

// A sleeping orc at the cell, tough enough to outlive a few blows and of middling hit dice.
monsters& sleeping_orc_at(const coord_def& cell) {
    // The fields are set after placement so that they replace whatever placement gave the orc.
    // Both tests take hit points below 300 as proof of a hit, so that number must change in step
    // with theirs.
    monsters& orc = place_test_monster(first_free_monster_slot(), MONS_ORC, cell, BEH_SLEEP);
    orc.hit_points = orc.max_hit_points = 300;
    orc.hit_dice = 6;
    orc.evasion = 0;
    return orc;
}

// A line counts only if it starts with "The orc" and also holds one of the three endings, so "The
// orc smiles at you." passes and the same words about another monster do not.
bool someone_kneels() {
    for (const std::string& line : printed_messages())
        for (const char* joining : {"kneels.", "smiles at you.", "knees before you."})
            if (line.rfind("The orc", 0) == 0 && line.find(joining) != std::string::npos)
                return true;
    return false;
}

// The generator's seed as the key is typed, and whether the roll then passes.
struct offer_case {
    // A seed fits only the present number of rolls between the seeding and the offer; code that
    // draws one more or one fewer before it may need new seeds here.
    unsigned seed;
    bool joins;
};

TEST(sleeping_orc_game, a_blow_on_a_sleeping_orc_offers_it_to_beogh) {
    for (const offer_case& row : {offer_case{15, true}, offer_case{1, false}}) {
        SCOPED_TRACE(row.seed);
        game_session game;
        become_a_pious_hill_orc();
        const direction_key* step = key_towards_free_floor();
        ASSERT_NE(step, nullptr);
        monsters& orc = sleeping_orc_at((hex_pos(you.grid_pos) + step->direction).cell);
        reset_message_state();
        seed_rng(row.seed);
        game.type(std::string(1, step->key));
        ASSERT_LT(orc.hit_points, 300) << game.screen();
        // The flag is expected for both seeds, since it marks that the offer was made; only the
        // attitude and the message depend on the roll.
        EXPECT_TRUE(orc.flags & MF_ORC_REACTION_TRIED);
        EXPECT_EQ(orc.attitude == ATT_FRIENDLY, row.joins) << game.screen();
        EXPECT_EQ(someone_kneels(), row.joins) << game.screen();
    }
}

TEST(sleeping_orc_game, a_dart_that_hits_a_sleeping_orc_offers_it_to_beogh) {
    for (const offer_case& row : {offer_case{9, true}, offer_case{1, false}}) {
        SCOPED_TRACE(row.seed);
        game_session game{1};
        become_a_pious_hill_orc();
        you.skills[SKILL_DARTS] = 10;
        const direction_key* step = nullptr;
        for (const direction_key& lane : direction_keys) {
            bool clear = true;
            // Both cells of the lane must be visible, empty floor: the dart crosses the first and
            // the orc is put on the second.
            for (int n = 1; n <= 2; ++n) {
                const coord_def on = (hex_pos(you.grid_pos) + lane.direction * n).cell;
                clear = clear && current_level.feature_grid(on) == floor_feature && current_level.monster_grid(on) == NO_MONSTER &&
                        see_grid(on);
            }
            if (clear) {
                step = &lane;
                break;
            }
        }
        ASSERT_NE(step, nullptr) << game.screen();
        monsters& orc = sleeping_orc_at((hex_pos(you.grid_pos) + step->direction * 2).cell);
        item_record darts = make_item(ICLASS_MISSILE, MI_DART, {IFLAG_FULLY_KNOWN});
        darts.quantity = 10;
        put_in_pack(2, darts);
        reset_message_state();
        seed_rng(row.seed);
        // The direction key is typed twice to bring the aim to the orc two cells away, so a lane
        // on key 'l' gives "fll.".
        game.type(std::string("f") + std::string(2, step->key) + ".");
        ASSERT_LT(orc.hit_points, 300) << game.screen();
        EXPECT_TRUE(orc.flags & MF_ORC_REACTION_TRIED);
        EXPECT_EQ(orc.attitude == ATT_FRIENDLY, row.joins) << game.screen();
        EXPECT_EQ(someone_kneels(), row.joins) << game.screen();
    }
}

}  // namespace
