/*
 * Each row places one monster with chosen current and maximum hit points, calls
 * print_monster_wounds, and compares the printed line and the message's parameter, which carries
 * the degree of the wound. The first test covers orcs, a wraith that is "damaged" rather than
 * "wounded", and rows that must print nothing. The second keeps to one type and walks the edges
 * between degrees.
 */
#include "world/monster_type_ids.h"
#include "world/level_state.h"
#include "monsters/monster_wounds.h"

#include <gtest/gtest.h>

#include "../support/monsters_in_view.h"
#include "../support/printed_messages.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"

class monster_wounds : public monsters_in_view {};

// Of 60, three quarters is 45 and already moderate, so 46 is the lowest lightly wounded value; a
// third is 20, already heavy; a sixth is 10, already almost dead.
TEST_F(monster_wounds, the_degree_follows_the_share_of_hit_points_left) {
    const struct {
        int type;
        int hp;  // of 60
        const char* text;  // empty: nothing printed
        int degree;
    } cases[] = {
        {MONS_ORC, 60, "", 0},
        {MONS_ORC, 0, "", 0},
        {MONS_ORC, 46, "The orc is lightly wounded.", 1},
        {MONS_ORC, 45, "The orc is moderately wounded.", 2},
        {MONS_ORC, 20, "The orc is heavily wounded.", 3},
        {MONS_ORC, 10, "The orc is almost dead.", 5},
        {MONS_WRAITH, 30, "The wraith is moderately damaged.", 2},
        {MONS_WRAITH, 1, "The wraith is almost destroyed.", 5},
        {MONS_SMALL_SKELETON, 1, "", 0},  // a type without wound texts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.hp));
        monsters& m = make(0, c.type, coord_def(57, 55));
        m.max_hit_points = 60;
        m.hit_points = c.hp;
        // The fixture lasts for the whole loop, so the previous row's line has to go or at(0)
        // would read it.
        messages.history.clear();
        print_monster_wounds(m);
        const std::vector<std::string> printed = printed_messages();
        if (c.text[0] == '\0') {
            EXPECT_TRUE(printed.empty());
            continue;
        }
        // An assertion that stops the test, since printed[0] must not be read from an empty list.
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0], c.text);
        EXPECT_EQ(messages.history.at(0).channel, MSGCH_MONSTER_DAMAGE);
        EXPECT_EQ(messages.history.at(0).param, c.degree);
    }
}

// The band edges at a maximum of 20; "horribly " has no bound of its own and is never chosen.
TEST_F(monster_wounds, the_bands_meet_at_a_sixth_a_third_and_three_quarters) {
    // A sixth of 20 is 3.33, which parts 3 from 4; a third is 6.67, which parts 6 from 7; three
    // quarters is exactly 15, which still counts as moderate.
    const struct {
        int hp;
        const char* text;
        int degree;
    } cases[] = {
        {3, "The orc is almost dead.", 5},
        {4, "The orc is heavily wounded.", 3},
        {6, "The orc is heavily wounded.", 3},
        {7, "The orc is moderately wounded.", 2},
        {15, "The orc is moderately wounded.", 2},
        {16, "The orc is lightly wounded.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        monsters& m = make(0, MONS_ORC, coord_def(57, 55));
        m.max_hit_points = 20;
        m.hit_points = c.hp;
        messages.history.clear();
        print_monster_wounds(m);
        ASSERT_EQ(printed_messages(), std::vector<std::string>{c.text});
        EXPECT_EQ(messages.history.at(0).param, c.degree);
    }
}
