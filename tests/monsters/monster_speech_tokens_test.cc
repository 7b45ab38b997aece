/*
 * Expands the @...@ tokens of monster speech for one orc on a test level and compares the finished
 * text. The tests then change something the expansion reads, such as the ground under the orc, its
 * attitude, an enchantment or the view grid, and expand again. Each change stays in force for the
 * rest of its test, so the order of the calls matters.
 */
#include "monsters/monster_speech_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/monster_level.h"
#include "core/string_util.h"

namespace {

using speech_tokens = monster_level;

TEST_F(speech_tokens, names_voice_ground_and_possessives) {
    monsters& orc = make(0, MONS_ORC);
    // The verb follows the kind's shout value, and the assertion stops the test on a value for
    // which it has no word.
    const int kind = monster_type_shout(MONS_ORC);
    ASSERT_TRUE(kind == 1 || kind == 0);
    const std::string verb = kind == 1 ? "shouts" : "says";
    // Token names are matched by case: @the_Monster@ comes through whole, as an unknown token
    // does. The ending "s's" is mended even in a text without tokens.
    const struct {
        const char* text;
        std::string result;
    } rows[] = {
        {"no tokens, the orcs's axe", "no tokens, the orcs' axe"},
        {"@The_monster@ @says@", "The orc " + verb},
        {"@A_something@ on the @surface@", "An orc on the ground"},
        {"@Pronoun@ and @possessive@ @unknown@", "It and its @unknown@"},
        {"@the_Monster@", "@the_Monster@"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(monster_speech_tokens(row.text, orc), row.result);
    }
    current_level.feature_grid(orc.pos()) = static_cast<dungeon_feature_type>(65);
    EXPECT_EQ(monster_speech_tokens("@surface@", orc), "water");
    orc.attitude = ATT_FRIENDLY;
    EXPECT_EQ(monster_speech_tokens("@The_monster@ @says@", orc), "Your orc " + verb);
    // An empty view cell wins over the feature grid, which still holds the water set above.
    current_level.view_objects.init(0);
    EXPECT_EQ(monster_speech_tokens("@surface@", orc), "buggy unseen surface");
}

TEST_F(speech_tokens, a_monster_the_player_cannot_perceive_is_something_or_it) {
    monsters& orc = make(0, MONS_ORC);
    orc.enchantments[ench_invisible] = monster_enchantment(ench_invisible, 1, ench_source_other, 50);
    EXPECT_EQ(monster_speech_tokens("@The_something@ / @The_monster@", orc), "Something / It");
}

TEST_F(speech_tokens, the_ground_is_named_and_each_taunt_is_drawn_once) {
    monsters& orc = make(0, MONS_ORC);
    EXPECT_EQ(monster_speech_tokens("@feature@", orc), "Floor");
    current_level.feature_grid(orc.pos()) = static_cast<dungeon_feature_type>(65);
    EXPECT_EQ(monster_speech_tokens("on @feature@", orc), "on Some shallow water");

    // Taunts vary between calls, so only repeats within one call can be compared.
    const std::string twice = monster_speech_tokens("@demon_taunt@|@demon_taunt@|@imp_taunt@|@imp_taunt@", orc);
    const std::vector<std::string> parts = split_string("|", twice);
    ASSERT_EQ(parts.size(), 4u) << twice;
    EXPECT_EQ(parts[0], parts[1]);
    EXPECT_EQ(parts[2], parts[3]);
    EXPECT_NE(parts[2].find(", thou "), std::string::npos) << parts[2];
    for (const std::string& insult : parts)
        EXPECT_EQ(insult.back(), '!') << insult;

    current_level.view_objects.init(0);
    EXPECT_EQ(monster_speech_tokens("@feature@", orc), "buggy unseen feature");
}

}  // namespace
