#include "monsters/monster_speech_tokens.h"

#include <gtest/gtest.h>

#include "../support/monster_level.h"

namespace {

using speech_tokens = monster_level;

TEST_F(speech_tokens, names_voice_ground_and_possessives) {
    monsters& orc = make(0, MONS_ORC);
    const int kind = monster_type_shout(MONS_ORC);
    ASSERT_TRUE(kind == 1 || kind == 0);
    const std::string verb = kind == 1 ? "shouts" : "says";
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
    current_level.view_objects.init(0);
    EXPECT_EQ(monster_speech_tokens("@surface@", orc), "buggy unseen surface");
}

TEST_F(speech_tokens, a_monster_the_player_cannot_perceive_is_something_or_it) {
    monsters& orc = make(0, MONS_ORC);
    orc.enchantments[ench_invisible] = monster_enchantment(ench_invisible, 1, ench_source_other, 50);
    EXPECT_EQ(monster_speech_tokens("@The_something@ / @The_monster@", orc), "Something / It");
}

}  // namespace
