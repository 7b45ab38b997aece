// The religion screen: titles and standing by piety, penance, the altar view and the god texts.
#include "describe/religion_screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "describe/god_descriptions.h"
#include "names/god_names.h"
#include "religion/xom_mood.h"
#include "ui/tagged_wrap.h"
#include "world/player.h"

namespace {

// The screen reads the global player, so each test first sets up the religion it needs on top of
// the clean state from the base class.
class religion_screen : public clean_globals {
protected:
    // Sets the god and the piety only. Penance, gifts and past worship keep their values, and
    // tests that need them set them separately. Piety is stored in one byte, so 255 is the most
    // that can be passed.
    static void worship(int god, int piety) {
        you.religion = god;
        you.piety = static_cast<unsigned char>(piety);
    }
    // The rows of the screen, trailing blanks removed, after one key closes it.
    std::vector<std::string> screen(int god, bool heading) {
        // A new console for each call keeps rows of an earlier screen out of the result. The key
        // must be queued before the screen is shown, since the screen waits for one.
        headless_console console;
        console.host.push_text("x");
        show_religion_screen(god, heading);
        std::vector<std::string> rows;
        for (int y = 0; y < console.host.rows(); ++y) {
            std::string row = console.host.row_text(y);
            // On a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
            // erased and becomes "". Leading blanks stay, which the heading check relies on.
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
        }
        return rows;
    }
    // Gives the first row that begins with the text, or -1 if there is none; the altar test uses
    // -1 to show that a line is absent.
    static int row_of(const std::vector<std::string>& rows, const std::string& start) {
        for (std::size_t y = 0; y < rows.size(); ++y)
            if (rows[y].rfind(start, 0) == 0)
                return static_cast<int>(y);
        return -1;
    }
};

}  // namespace

TEST_F(religion_screen, titles_by_piety_and_god) {
    // The values sit at steps of the ladder, such as 161 against 160 for Zin and 6 against 5 for
    // Elyvilon. Gods may put their own word on a step: at 160 Zin has "High Priest" but Sif Muna
    // "Oracle". Number 20 gets the fallback titles.
    const struct {
        int god;
        int piety;
        const char* title;
    } cases[] = {
        {GOD_ZIN, 161, "Divine Warrior"},    {GOD_SHINING_ONE, 161, "Champion of Law"},
        {GOD_ZIN, 160, "High Priest"},       {GOD_SIF_MUNA, 160, "Oracle"},
        {GOD_BEOGH, 160, "Saint"},           {GOD_BEOGH, 119, "High Priest"},
        {GOD_TROG, 99, "Priest"},            {GOD_SIF_MUNA, 50, "Disciple"},
        {GOD_OKAWARU, 30, "Novice"},         {GOD_ELYVILON, 6, "Believer"},
        {GOD_ELYVILON, 5, "Sinner"},         {GOD_XOM, 200, "Teddy Bear"},
        {GOD_XOM, 100, "Toy"},               {GOD_BEOGH, 255, "Messiah"},
        {20, 161, "Bogy the Lord of the Bugs"}, {20, 100, "Bug"},
    };
    for (const auto& c : cases) {
        worship(c.god, c.piety);
        EXPECT_EQ(god_title_text(c.god), c.title) << c.god << " at " << c.piety;
    }
}

TEST_F(religion_screen, favour_by_piety_edges) {
    // Each step is tried from both sides: 131 and 130, 101 and 100, 41 and 40, 6 and 5. The values
    // 130 and 101 are the two ends of one band and give the same text.
    const struct {
        int piety;
        const char* favour;
    } cases[] = {
        {131, "A prized avatar of Okawaru."},      {130, "A shining star in the eyes of Okawaru."},
        {101, "A shining star in the eyes of Okawaru."}, {100, "A rising star in the eyes of Okawaru."},
        {41, "Okawaru is most pleased with you."}, {40, "Okawaru has noted your presence."},
        {6, "Okawaru is noncommittal."},           {5, "You are beneath notice."},
    };
    for (const auto& c : cases) {
        worship(GOD_OKAWARU, c.piety);
        EXPECT_EQ(god_standing_text(GOD_OKAWARU), c.favour) << c.piety;
    }
}

TEST_F(religion_screen, penance_replaces_the_standing_and_the_powers) {
    // Piety of 150 would earn high favour, so the texts below can only come from the penance.
    worship(GOD_OKAWARU, 150);
    // 50 is where wrath begins, and 49 falls just short of it; 19 and 4 give the two milder texts.
    const struct {
        int penance;
        const char* standing;
    } cases[] = {
        {50, "Godly wrath is upon you!"},
        {49, "You've transgressed heavily! Be penitent!"},
        {19, "You are under penance."},
        {4, "You should show more discipline."},
    };
    for (const auto& c : cases) {
        you.penance[GOD_OKAWARU] = static_cast<unsigned char>(c.penance);
        EXPECT_EQ(god_standing_text(GOD_OKAWARU), c.standing) << c.penance;
    }
    // The last case leaves a penance of 4 in force, which is why the screen is expected to show
    // the text for 4.
    const std::vector<std::string> rows = screen(GOD_OKAWARU, true);
    const int powers = row_of(rows, "Granted powers:");
    ASSERT_GE(powers, 0);
    // Even a small penance withholds the powers, whatever the piety.
    EXPECT_EQ(rows[powers + 1], "None.");
    EXPECT_EQ(rows[row_of(rows, "Favour - ")], "Favour - You should show more discipline.");
}

TEST_F(religion_screen, a_follower_sees_heading_title_powers_and_costs) {
    worship(GOD_ZIN, 161);
    const std::vector<std::string> rows = screen(GOD_ZIN, true);
    EXPECT_EQ(rows[0], "                                  Religion");
    // Only the start is compared, so the row may go on after the god's name.
    EXPECT_EQ(rows[1].rfind(god_name(GOD_ZIN, true), 0), 0u) << rows[1];
    EXPECT_EQ(rows[row_of(rows, "Title - ")], "Title - Divine Warrior");
    EXPECT_EQ(rows[row_of(rows, "Favour - ")], "Favour - A prized avatar of Zin.");
    const int powers = row_of(rows, "Granted powers:");
    // Stops the test before a missing heading turns into a bad index.
    ASSERT_GE(powers, 0);
    EXPECT_EQ(rows[powers].size(), 79u);
    // "(Cost)" has six characters and starts at column 73, so it ends flush at 79.
    EXPECT_EQ(rows[powers].substr(73), "(Cost)");
    EXPECT_EQ(rows[powers + 1], "Zin carefully watches over you during prayer.");
    EXPECT_EQ(rows[powers + 2], "Praying to Zin will provide sustenance if starving.");
    EXPECT_EQ(rows[powers + 3].rfind("You can repel the undead.", 0), 0u);
    // A power with a cost is filled out to the same 79 columns and closes with the bracket of its
    // cost, so the costs line up under the heading. The two lines before it have no cost and end
    // with their sentence.
    EXPECT_EQ(rows[powers + 3].size(), 79u) << rows[powers + 3];
    EXPECT_EQ(rows[powers + 3].back(), ')');
    EXPECT_EQ(rows[powers + 7].rfind("You can summon a guardian angel.", 0), 0u);
    // Zin's blessing note sits on the row above the last, the other gods' notes one higher.
    EXPECT_EQ(rows[22], "You can pray at an altar to ask Zin to bless a mace.");
}

TEST_F(religion_screen, power_lines_keep_whole_sentences_and_stay_inside_the_tables) {
    EXPECT_EQ(god_power_line(GOD_KIKUBAAQUDGHA, 1),
              "Kikubaaqudgha is protecting you from some side-effects of death magic.");
    EXPECT_EQ(god_power_line(GOD_BEOGH, 2), "You can gain orcish followers.");
    // A level that has no line for this god gives an empty text, not a filler.
    EXPECT_EQ(god_power_line(GOD_OKAWARU, 1), "");
    // God numbers below and beyond the gods, and levels outside the table of a real god, must be
    // answered with an empty text and not by reading past an array.
    for (const auto& [god, level] : {std::pair{-1, 0}, {15, 0}, {100, 0}, {GOD_ZIN, -1}, {GOD_ZIN, 5}})
        EXPECT_EQ(god_power_line(god, level), "") << god << " " << level;
    EXPECT_FALSE(print_god_power_line(40, 2));
    // Compared with a std::string so that the characters count; two char pointers would be
    // compared by address.
    EXPECT_EQ(god_description(15), std::string());
    EXPECT_EQ(god_description(-3), std::string());
}

TEST_F(religion_screen, the_chaos_god_plays_with_a_toy_that_has_no_powers) {
    worship(GOD_XOM, 100);
    // Xom's favour is not taken from the piety steps: the expected line calls xom_plaything_text()
    // itself, so it follows whatever mood holds at the time. The powers stay "None." although the
    // piety is 100.
    const std::vector<std::string> rows = screen(GOD_XOM, true);
    EXPECT_EQ(rows[row_of(rows, "Title - ")], "Title - Toy");
    EXPECT_EQ(rows[row_of(rows, "Favour - ")], std::string("Favour - ") + xom_plaything_text());
    EXPECT_EQ(rows[row_of(rows, "Granted powers:") + 1], "None.");
}

TEST_F(religion_screen, the_altar_view_tells_the_other_gods_feelings) {
    worship(GOD_NONE, 0);
    std::vector<std::string> rows = screen(GOD_OKAWARU, false);
    // With no heading, everything moves up a row, so the god's name is on row 0 and not on row 1.
    EXPECT_EQ(rows[0].rfind(god_name(GOD_OKAWARU, true), 0), 0u) << rows[0];
    EXPECT_EQ(row_of(rows, "Title - "), -1);
    EXPECT_EQ(row_of(rows, "Granted powers:"), -1);
    EXPECT_EQ(rows[row_of(rows, "Favour - ")], "Favour - Okawaru is neutral towards you.");
    // Having once followed the god turns "neutral" into "ambivalent". The value stays set for the
    // loop below, where penance overrides it.
    you.worshipped[GOD_OKAWARU] = 1;
    rows = screen(GOD_OKAWARU, false);
    EXPECT_EQ(rows[row_of(rows, "Favour - ")], "Favour - Okawaru is ambivalent towards you.");
    // These texts differ from those a follower reads for the same penance: at 50 a follower sees
    // "Godly wrath is upon you!".
    for (const auto& [penance, text] : {std::pair{3, "Okawaru is ready to forgive your sins."},
                                       {5, "Okawaru well remembers your sins."},
                                       {20, "Okawaru is annoyed with you."},
                                       {50, "Okawaru's wrath is upon you!"}}) {
        you.penance[GOD_OKAWARU] = static_cast<unsigned char>(penance);
        rows = screen(GOD_OKAWARU, false);
        EXPECT_EQ(rows[row_of(rows, "Favour - ")], std::string("Favour - ") + text) << penance;
    }
}

TEST_F(religion_screen, no_god_is_no_religion) {
    const std::vector<std::string> rows = screen(GOD_NONE, true);
    // The sentence is on row 2, below the heading.
    EXPECT_EQ(rows[2], "You are not religious.");
}

TEST_F(religion_screen, prayer_notes_of_lugonu_vehumet_and_the_card_god) {
    worship(GOD_LUGONU, 161);
    // Notes are joined by a line break, with none after the last.
    EXPECT_EQ(god_prayer_notes(GOD_LUGONU),
              "You can pray at an altar to ask Lugonu to bless your weapon.\n"
              "You can sacrifice corpses by dissecting them during prayer.");
    // One gift already received removes the offer of a blessing, while the note about corpses
    // stays.
    you.num_gifts[GOD_LUGONU] = 1;
    EXPECT_EQ(god_prayer_notes(GOD_LUGONU), "You can sacrifice corpses by dissecting them during prayer.");
    // 49 and 50 are the two sides of the step where Vehumet begins to help.
    worship(GOD_VEHUMET, 49);
    EXPECT_EQ(god_prayer_notes(GOD_VEHUMET), "");
    worship(GOD_VEHUMET, 50);
    EXPECT_EQ(god_prayer_notes(GOD_VEHUMET), "Vehumet assists you in casting Conjurations and Summonings during prayer.");
    worship(GOD_SHINING_ONE, 161);
    // Penance silences the notes even at a piety of 161.
    you.penance[GOD_SHINING_ONE] = 1;
    EXPECT_EQ(god_prayer_notes(GOD_SHINING_ONE), "");
    worship(GOD_NEMELEX_XOBEH, 100);
    const std::vector<std::string> rows = screen(GOD_NEMELEX_XOBEH, true);
    // This note is too long for one row, so it starts on row 21 and ends on row 22, where Zin's
    // single line stands in the test above.
    EXPECT_EQ(rows[21].rfind("You can pray to sacrifice all items on your square.", 0), 0u) << rows[21];
    EXPECT_NE(rows[22].find("sacrificing them accidentally."), std::string::npos) << rows[22];
}

TEST(god_descriptions, every_god_has_a_text_that_lays_out_in_79_columns) {
    EXPECT_STREQ(god_description(GOD_NONE), "");
    // The god numbers run without a gap from GOD_ZIN to GOD_BEOGH, so the loop meets each god
    // once.
    for (int god = GOD_ZIN; god <= GOD_BEOGH; ++god) {
        const std::string text = god_description(god);
        ASSERT_FALSE(text.empty()) << god;
        // The text goes through the wrapper for tagged text, where "<" has a meaning of its own.
        EXPECT_EQ(text.find('<'), std::string::npos) << god;
        std::stringstream lines(wrapped_tagged_text(text, 79));
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_LE(line.size(), 79u) << god << ": " << line;
        // Two lines or more show that the text was long enough for the width check to mean
        // something.
        EXPECT_GE(count, 2) << god;
    }
    EXPECT_STREQ(god_description(GOD_SIF_MUNA),
                 "Sif Muna is a contemplative but powerful deity, served by those who seek magical knowledge. "
                 "Sif Muna appreciates sacrifices of valuable items, and the casting of spells as often as "
                 "possible.");
}
