// The player's god from a save: a number past the fourteen gods never reaches the tables
// indexed by god.
#include "save/game/player_tag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/global_reset.h"
#include "names/god_names.h"
#include "save/save_format_error.h"
#include "world/player.h"

namespace {

class saved_religion : public clean_globals {
protected:
    // Writes the current global player and returns the whole 20000 byte buffer, with zeros after
    // the part that was used. Reading needs no length, as the cursor starts at the front.
    static std::vector<unsigned char> saved_player() {
        std::vector<unsigned char> bytes(20000);
        tag_cursor out(bytes);
        tag_write_player(out);
        return bytes;
    }
};

TEST_F(saved_religion, the_god_piety_and_penance_come_back) {
    you.religion = GOD_BEOGH;
    you.piety = 250;
    you.penance[GOD_TROG] = 77;
    std::vector<unsigned char> bytes = saved_player();
    // A fresh player, so the values checked below must come from the bytes.
    you = player();
    tag_cursor in(bytes);
    tag_read_player(in, 0);
    EXPECT_EQ(you.religion, GOD_BEOGH);
    EXPECT_EQ(you.piety, 250);
    EXPECT_EQ(you.penance[GOD_TROG], 77);
}

TEST_F(saved_religion, a_god_past_the_fourteen_fails_the_load) {
    // NUM_GODS is the first number past the valid range, which catches a check that is off by one;
    // 20 lies further out.
    for (const int god : {static_cast<int>(NUM_GODS), 20}) {
        SCOPED_TRACE(god);
        // The writer does not check the god, so the bad number reaches the bytes and the reader
        // has to refuse it.
        you.religion = god;
        std::vector<unsigned char> bytes = saved_player();
        tag_cursor in(bytes);
        try {
            tag_read_player(in, 0);
            ADD_FAILURE() << "loaded god " << you.religion;
        } catch (const save_format_error& error) {
            EXPECT_EQ(std::string(error.what()), "bad god: " + std::to_string(god));
        }
    }
}

}  // namespace
