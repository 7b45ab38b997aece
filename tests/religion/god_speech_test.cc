// A god's words: its name first, cut to one message's length.
#include "religion/god_speech.h"

#include <string>

#include "names/god_names.h"
#include "worshipper_fixture.h"

namespace {

// Checks that god_speaks puts a god's name before the words, prints on the god channel, falls back
// to the player's own god when none is passed, and cuts the result to 199 characters.
class god_speech_test : public worshipper_fixture {};

TEST_F(god_speech_test, the_player_s_god_speaks_by_default_and_names_other_gods_right) {
    worship(GOD_BEOGH, 50);
    god_speaks(" laughs at " + god_name(GOD_ZIN) + " and " + god_name(GOD_TROG) + ".");
    EXPECT_TRUE(was_printed("Beogh laughs at Zin and Trog."));
    EXPECT_EQ(printed_channel("Beogh laughs at Zin and Trog."), MSGCH_GOD);
}

TEST_F(god_speech_test, long_words_are_cut_at_199_characters) {
    // "Elyvilon " takes 9 characters, so only 190 of the 300 letters fit.
    const std::string long_text(" " + std::string(300, 'a'));
    god_speaks(long_text, GOD_ELYVILON);
    EXPECT_TRUE(newest_message_is("Elyvilon " + std::string(190, 'a')));
    EXPECT_FALSE(newest_message_is("Elyvilon " + std::string(191, 'a')));
}

}  // namespace
