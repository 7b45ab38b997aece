// The chaos god's mood and interest: the plaything texts, the amusement an event raises, the
// mood's drift each slow update (held within its byte) and the waning of interest.
#include "religion/xom_mood.h"

#include <string>
#include <vector>

#include "../support/seeded_draws.h"
#include "names/god_names.h"
#include "religion/god_reactions.h"
#include "religion/piety.h"
#include "worshipper_fixture.h"

namespace {

using texts = std::vector<std::string>;

// The mood is kept in you.piety and the interest in you.gift_timeout. Tests write both fields
// directly before a call, so the neutral start matters only to tests that leave the mood alone.
class xom_mood_test : public worshipper_fixture {
protected:
    xom_mood_test() { worship(GOD_XOM, xom_neutral_mood); }
};

TEST(xom_plaything, each_mood_band_has_its_text) {
    // Both ends of each band are listed, so a threshold moved by one fails: 115 must still be "A
    // toy of Xom." and 116 already "A special toy of Xom."
    const struct {
        int mood;
        const char* text;
    } cases[] = {
        {255, "A beloved toy of Xom."},       {161, "A beloved toy of Xom."},
        {160, "A favourite toy of Xom."},     {146, "A favourite toy of Xom."},
        {145, "A very special toy of Xom."},  {131, "A very special toy of Xom."},
        {130, "A special toy of Xom."},       {116, "A special toy of Xom."},
        {115, "A toy of Xom."},               {101, "A toy of Xom."},
        {100, "A plaything of Xom."},         {86, "A plaything of Xom."},
        {85, "A special plaything of Xom."},  {71, "A special plaything of Xom."},
        {70, "A very special plaything of Xom."}, {56, "A very special plaything of Xom."},
        {55, "A favourite plaything of Xom."}, {41, "A favourite plaything of Xom."},
        {40, "A beloved plaything of Xom."},  {0, "A beloved plaything of Xom."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mood);
        EXPECT_STREQ(xom_plaything_text(c.mood), c.text);
    }
}

TEST_F(xom_mood_test, interest_raises_the_counter_with_the_message_of_its_size) {
    // These are the two ends of each band again. The lowest is 12, the smallest draw that amuses
    // at all.
    const struct {
        int r;
        const char* text;
    } bands[] = {{255, "Xom roars with laughter!"}, {201, "Xom roars with laughter!"},
                 {200, "Xom thinks this is hilarious!"}, {101, "Xom thinks this is hilarious!"},
                 {100, "Xom is highly amused!"}, {76, "Xom is highly amused!"},
                 {75, "Xom is amused."}, {51, "Xom is amused."},
                 {50, "Xom is mildly amused."}, {26, "Xom is mildly amused."},
                 {25, "Xom is interested."}, {12, "Xom is interested."}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.r);
        EXPECT_STREQ(xom_amusement_text(b.r), b.text);
    }
    // The counter takes the draw itself: r = random2 (interest) with the seed's first draw.
    for (int interest : {20, 64, 128, 255}) {
        SCOPED_TRACE(interest);
        // The seed is chosen so that its first draw out of interest lies between 12 and interest -
        // 1, which for 20 means 12 to 19. A draw below 12 would leave the counter at 0 and print
        // nothing.
        const unsigned seed = seed_with_draws({{interest, 12, interest - 1}});
        seed_rng(seed);
        const int r = random2(interest);
        // The draw above was made only to learn r. Seeding again rewinds the generator, so the
        // reaction meets the same number.
        seed_rng(seed);
        // The counter must start below r, because a draw that does not exceed it changes nothing
        // and prints nothing.
        you.gift_timeout = 0;
        forget_printed();
        xom_react_to_interest(interest);
        EXPECT_EQ(you.gift_timeout, r);
        EXPECT_EQ(printed(), (texts{xom_amusement_text(r)}));
        EXPECT_EQ(printed_channel(xom_amusement_text(r)), MSGCH_GOD);
    }
}

TEST_F(xom_mood_test, dull_events_and_lower_interest_leave_the_counter_alone) {
    // A draw out of n is at most n - 1, so interest 11 gives at most 10, and interest 30 gives at
    // most 29, which cannot pass a counter of 40. The last row has a huge interest, so that only
    // the religion can be what stops it.
    const struct {
        const char* name;
        int religion;
        int interest;
        int counter;
    } cases[] = {
        {"below twelve never amuses", GOD_XOM, 11, 0},
        {"no interest", GOD_XOM, 0, 0},
        {"negative interest", GOD_XOM, -40, 0},
        {"the counter is already higher", GOD_XOM, 30, 40},
        {"another god's worshipper", GOD_TROG, 100000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        you.religion = c.religion;
        // Thirty seeds are tried because one quiet result could be the luck of a low draw.
        for (unsigned seed = 1; seed <= 30; ++seed) {
            seed_rng(seed);
            you.gift_timeout = static_cast<unsigned char>(c.counter);
            forget_printed();
            xom_react_to_interest(c.interest);
            EXPECT_EQ(you.gift_timeout, c.counter);
            EXPECT_TRUE(printed().empty());
        }
    }
}

TEST_F(xom_mood_test, interest_beyond_the_byte_is_held_at_255) {
    for (int interest : {300, 100000}) {
        SCOPED_TRACE(interest);
        // The draw is forced to 256 or more, for interest 300 to between 256 and 299. Stored in a
        // byte without the limit, 256 would wrap round to 0. The returned seed is not used, as the
        // call also leaves the generator seeded with it.
        seed_with_draws({{interest, 256, interest - 1}});
        you.gift_timeout = 0;
        forget_printed();
        xom_react_to_interest(interest);
        EXPECT_EQ(you.gift_timeout, 255);
        EXPECT_EQ(printed(), (texts{"Xom roars with laughter!"}));
    }
}

// Seeds whose first draw gives the step and whose act roll (one in 20) fails; the counter is
// 0, so no draw for the interest comes between.
unsigned seed_for_step(int step) {
    // The first draw out of 1000 decides the direction: 0 to 510 steps up and 511 to 999 steps
    // down. The second draw only has to avoid 0.
    return step < 0 ? seed_with_draws({{1000, 511, 999}, {20, 1, 19}}) : seed_with_draws({{1000, 0, 510}, {20, 1, 19}});
}

TEST_F(xom_mood_test, the_mood_steps_once_and_thrice_across_a_text_and_stays_in_its_byte) {
    // An up step leads away from the middle on either side, so below 100 it lowers the number.
    // When the first step changes the plaything text, two more follow the same way: 41 goes to 40,
    // which has a new text, and ends at 38. From 120 to 121 the text stays, so the mood moves by
    // one.
    const struct {
        int mood;
        int step;
        int after;
    } cases[] = {
        {100, -1, 99},   // onto the naughty side
        {99, -1, 100},   // back to the nice side
        {120, 1, 121},  {120, -1, 119},
        {100, 1, 103},   // "A plaything" to "A toy" moves it on
        {116, -1, 113},  // "A special toy" to "A toy"
        {160, 1, 163},   // "A favourite toy" to "A beloved toy"
        {41, 1, 38},     // "A favourite plaything" to "A beloved plaything"
        {254, 1, 255},  {255, 1, 255}, {255, -1, 254},
        {1, 1, 0},      {0, 1, 0},     {0, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mood) + (c.step < 0 ? " down" : " up"));
        seed_for_step(c.step);
        you.piety = static_cast<unsigned char>(c.mood);
        you.gift_timeout = 0;
        forget_printed();
        xom_mood_step();
        EXPECT_EQ(you.piety, c.after);
        // Crossing into another text is silent; the player is not told of it here.
        EXPECT_TRUE(printed().empty());
    }
}

TEST_F(xom_mood_test, god_time_passes_runs_the_mood_step_for_a_worshipper) {
    // god_time_passes makes a draw out of 100 before the mood step makes its own two, so the list
    // needs that extra entry in front. The next draw, at most 510, takes the mood up from 120 to
    // 121.
    seed_with_draws({{100, 1, 99}, {1000, 0, 510}, {20, 1, 19}});
    you.piety = 120;
    god_time_passes();
    EXPECT_EQ(you.piety, 121);
}

TEST_F(xom_mood_test, interest_wanes_and_runs_out_with_boredom) {
    seed_for_step(1);
    // Losing the last point is what brings the message. The loop below starts at 50, where a loss
    // stays silent.
    you.gift_timeout = 1;
    xom_mood_step();
    EXPECT_EQ(you.gift_timeout, 0);
    EXPECT_EQ(printed(), (texts{"Xom is getting BORED."}));
    EXPECT_EQ(printed_channel("Xom is getting BORED."), MSGCH_GOD);
    int drops = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // With interest left, a draw out of 2 comes between the step and the act roll. Either
        // value is accepted, which keeps the act roll third in the list without settling whether
        // interest wanes. The second argument changes each time round so that the outcomes can
        // differ.
        seed_with_draws({{1000, 0, 510}, {2, 0, 1}, {20, 1, 19}}, seed * 1000);
        you.piety = 120;
        you.gift_timeout = 50;
        forget_printed();
        xom_mood_step();
        EXPECT_GE(you.gift_timeout, 49);
        EXPECT_LE(you.gift_timeout, 50);
        EXPECT_TRUE(printed().empty());
        drops += you.gift_timeout == 49;
    }
    // Both outcomes must turn up in the forty runs: interest that wanes at every step, or at none,
    // fails here.
    EXPECT_GT(drops, 0);
    EXPECT_LT(drops, 40);
}

TEST_F(xom_mood_test, niceness_is_certain_only_when_interested_and_nice) {
    // Interested and nice: true without a draw, so the next draw is the seed's first.
    seed_rng(7);
    const int first = random2(1000);
    seed_rng(7);
    // 101 is the lowest mood that counts as nice for this roll; 100 goes to the coin below even
    // with interest 50.
    you.piety = 101;
    you.gift_timeout = 1;
    EXPECT_TRUE(xom_niceness_roll());
    EXPECT_EQ(random2(1000), first);
    // Each pair misses at least one condition: 100 is not nice enough, 150 has no interest, and 20
    // has neither. The result is then a draw out of 2, where 1 means nice and 0 does not.
    for (const auto& [mood, interest] : {std::pair{100, 50}, std::pair{150, 0}, std::pair{20, 0}}) {
        SCOPED_TRACE(mood);
        you.piety = static_cast<unsigned char>(mood);
        you.gift_timeout = static_cast<unsigned char>(interest);
        seed_with_draws({{2, 1, 1}});
        EXPECT_TRUE(xom_niceness_roll());
        seed_with_draws({{2, 0, 0}});
        EXPECT_FALSE(xom_niceness_roll());
    }
}

}  // namespace
