// A whole game with the speech file the game ships: a unique in view speaks one of its own
// lines with the words filled in, a plain orc speaks by its kind, and a plant never speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "../support/game_fight.h"
#include "../support/game_session.h"
#include "describe/text/text_database.h"
#include "describe/text/text_database_files.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_speech_tokens.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr unsigned open_start_seed = 1;

std::string without_blanks(std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); }), s.end());
    return s;
}

// The talk channel's messages since the history was cleared, run together: the message layer
// cuts a long line where the window ends.
std::string talk_said() {
    std::string said;
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).channel == MSGCH_TALK || messages.history.at(i).channel == MSGCH_TALK_VISUAL)
            said += messages.history.at(i).text;
    return without_blanks(said);
}

// True when the said text is one of the entry's variants with the monster's words filled in;
// a shared piece between at signs may stand for anything.
bool one_of_the_lines(const std::string& key, const std::string& said, const monsters& m) {
    std::vector<text_variant> variants;
    split_weighted_variants(fetch_text(speech_database(SPEECH_SPEAK), key), variants);
    for (const text_variant& variant : variants) {
        const std::string filled = without_blanks(monster_speech_tokens(variant.text, m));
        const std::size_t piece = filled.find('@');
        if (piece == std::string::npos) {
            if (said == filled)
                return true;
            continue;
        }
        const std::string head = filled.substr(0, piece);
        const std::string tail = filled.substr(filled.find('@', piece + 1) + 1);
        if (said.size() > head.size() + tail.size() && said.rfind(head, 0) == 0 &&
            said.compare(said.size() - tail.size(), tail.size(), tail) == 0 && said.find('@') == std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

TEST(monster_lines_game, a_unique_in_view_speaks_one_of_its_own_lines) {
    game_session game(open_start_seed);
    you.hp = you.hp_max = 9000;
    const coord_def cell = free_cell_at(3);
    ASSERT_NE(cell, you.grid_pos);
    monsters& blork = place_awake(MONS_BLORK_THE_ORC, cell);
    std::string said;
    for (int turn = 0; turn < 300 && said.empty(); ++turn) {
        messages.history.clear();
        game.type("s");
        said = talk_said();
    }
    ASSERT_FALSE(said.empty()) << "Blork said nothing in 300 turns";
    EXPECT_EQ(said.rfind("Blorktheorc", 0), 0u) << said;
    EXPECT_TRUE(one_of_the_lines("blork the orc", said, blork)) << said;
}

TEST(monster_lines_game, a_plain_orc_speaks_by_its_kind_and_a_plant_says_nothing) {
    game_session game(open_start_seed);
    monsters& orc = place_awake(MONS_ORC, free_cell_at(3));
    for (int i = 0; i < 10; ++i) {
        messages.history.clear();
        ASSERT_TRUE(say_monster_line(orc));
        const std::string said = talk_said();
        EXPECT_TRUE(one_of_the_lines("orc", said, orc) || one_of_the_lines("'o'", said, orc)) << said;
    }
    monsters& plant = place_awake(MONS_PLANT, free_cell_at(2));
    messages.history.clear();
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(say_monster_line(plant));
    EXPECT_EQ(messages.history.total(), 0);
}
