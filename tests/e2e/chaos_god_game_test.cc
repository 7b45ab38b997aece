// A seeded worshipper of the chaos god plays 2,000 turns: the mood drifts, the interest wanes,
// and the god acts on the player now and then, kindly and not, without the game breaking.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>

#include "../support/game_session.h"
#include "../support/printed_messages.h"
#include "../support/recorded_sleeps.h"
#include "names/god_names.h"
#include "player/hit_points.h"
#include "player/player_species.h"
#include "religion/xom_act_texts.h"
#include "religion/xom_mood.h"
#include "ui/message_state.h"
#include "world/player.h"

namespace {

constexpr unsigned chaos_seed = 5;
constexpr int turns_to_play = 2000;
constexpr int turns_per_round = 20;
// Keys a prompt swallows are no turns; this many rounds leave room for them.
constexpr int most_rounds = 150;

using text_set = std::set<std::string>;

text_set texts_of(std::initializer_list<xom_text_set> sets) {
    text_set texts;
    for (xom_text_set set : sets)
        for (std::size_t roll = 0; roll < xom_text_count(set); ++roll)
            texts.insert(xom_text(set, roll));
    return texts;
}

// The texts of the one kind that the other kind never says.
text_set only_in(const text_set& kind, const text_set& other) {
    text_set texts;
    for (const std::string& text : kind)
        if (!other.count(text))
            texts.insert(text);
    return texts;
}

// A sturdy worshipper well past the first levels, so that drains cost levels, not the game,
// and with little interest left, so that it soon runs out.
void make_sturdy_worshipper() {
    you.religion = GOD_XOM;
    you.piety = xom_neutral_mood;
    you.gift_timeout = 2;
    you.experience_level = 12;
    you.experience = experience_for_level(13);
    set_hit_points(3000, true);
}

TEST(chaos_god_game, a_worshipper_plays_two_thousand_turns_and_the_chaos_god_acts) {
    game_session game(chaos_seed);
    // The acts' flashes and the fighting's pauses are recorded, not waited for.
    const recorded_sleeps no_waiting;
    make_sturdy_worshipper();
    text_set good = texts_of({xom_good_1, xom_good_3, xom_good_5, xom_good_8, xom_good_9, xom_gift_words});
    good.insert("Xom's power flows through you!");
    const text_set bad =
        texts_of({xom_bad_1, xom_bad_2, xom_bad_3, xom_bad_5, xom_bad_7, xom_bad_8, xom_bad_9, xom_bad_10});
    const text_set good_only = only_in(good, bad);
    const text_set bad_only = only_in(bad, good);
    std::vector<std::string> acts;
    int good_acts = 0;
    int bad_acts = 0;
    bool bored = false;
    std::set<int> moods{you.piety};
    const int start_turn = you.num_turns;
    for (int round = 0; round < most_rounds && you.num_turns - start_turn < turns_to_play; ++round) {
        messages.history.clear();
        game.type(std::string(turns_per_round, 's'));
        for (const std::string& text : printed_messages()) {
            if (good.count(text) || bad.count(text))
                acts.push_back(text);
            good_acts += good_only.count(text) > 0;
            bad_acts += bad_only.count(text) > 0;
            bored = bored || text == "Xom is getting BORED.";
        }
        moods.insert(you.piety);
        ASSERT_EQ(you.religion, GOD_XOM);
        ASSERT_GT(you.hp, 0);
        // The acts and the monsters hurt, and the turns make hungry; keeping the worshipper
        // whole and fed lets the game go on to the end.
        you.hp = you.hp_max;
        you.nutrition = 6000;
    }
    EXPECT_GE(you.num_turns - start_turn, turns_to_play);
    EXPECT_GT(good_acts, 0) << testing::PrintToString(acts);
    EXPECT_GT(bad_acts, 0) << testing::PrintToString(acts);
    EXPECT_TRUE(bored);
    EXPECT_GT(moods.size(), 3u);
    RecordProperty("chaos_god_acts", testing::PrintToString(acts));
}

}  // namespace
