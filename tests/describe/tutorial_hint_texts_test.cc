/*
 * Checks the wording, markup and width of the tutorial's hints, which tutorial_hint_text makes
 * from a hint number and a set of facts about the character. character_facts supplies those facts
 * for the three characters, and single tests change a field to reach another branch, with no game
 * running. Two tables hold fragments that must stay word for word, one for the shared text and one
 * for additions that depend on the character. An empty text has two meanings, which the skipped
 * flag separates: the hint waits for a later event, or it is used up.
 */
#include "describe/tutorial_hint_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/god_names.h"
#include "names/species.h"
#include "options/colour_names.h"
#include "options/tutorial_state.h"
#include "ui/formatted_text.h"
#include "ui/tagged_wrap.h"
#include "../support/markup_checks.h"

namespace {

// The tutorial characters as the hints see them, each in the state where every hint speaks:
// past the first turn, satisfied, and with a glyph to show.
tutorial_hint_facts character_facts(int kind) {
    // Indexed by kind, so kind must be 0, 1 or 2; the order is that of the tutorial characters.
    static constexpr int species[] = {SPECIES_MINOTAUR, SPECIES_DEEP_ELF, SPECIES_CENTAUR};
    tutorial_hint_facts f;
    f.kind = kind;
    f.species = species[kind];
    f.god = kind == 0 ? GOD_TROG : GOD_NONE;
    f.turn = 10;
    f.bow_wielded = kind == 2;
    // The less-than sign also opens a tag in the markup, so each hint that shows the glyph has to
    // write it doubled to stay balanced. Colour 14 is the one the quoted rows name yellow.
    f.glyph = "<";
    f.colour = 14;
    return f;
}

// The lines of the text once wrapped at 80, as the message window gets them.
std::vector<std::string> wrapped_lines(const std::string& text) {
    const std::string wrapped = wrapped_tagged_text(text, 80);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // end is the line break found and start the character after it. When no more is found, the
    // rest from start is the last line, so a text without line breaks gives one line and an empty
    // text gives one empty line.
    for (std::size_t end; (end = wrapped.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(wrapped.substr(start, end - start));
    lines.push_back(wrapped.substr(start));
    return lines;
}

// The quoted beginnings and fragments each hint's text must keep word for word.
struct quoted_row {
    int hint;
    const char* fragment;
};
// The rows are checked with the facts of character 2 alone, so a fragment belongs here only if the
// hunter sees it. Hints 26, 28 and 36 have no row because they are silent for that character, and
// 40 is covered by the table of additions. A hint may have several rows, as 0, 4 and 31 do.
const quoted_row quoted[] = {
    {0, "<magenta>That "},
    {0, "<magenta> is an item. If you move there and press <w>g<magenta> or <w>,<magenta> you will pick it up."},
    {1, "You have picked up your first potion ('<w>!<magenta>'). Use <w>q<magenta> to drink (quaff) it."},
    {2, "You have picked up your first scroll ('<w>?<magenta>'). Type <w>r<magenta> to read it."},
    {3, "You have picked up your first wand ('<w>/<magenta>'). Type <w>z<magenta> to zap it."},
    {4, "You have picked up a book ('<w>+'<magenta>) that you can read by typing <w>r<magenta>. If it's a "
        "spellbook you'll then be able to memorise spells via <w>M<magenta> and cast a memorised spell with "
        "<w>Z<magenta>."},
    {4, "\nDuring the tutorial you can reread this information at any time by <w>v<magenta>iewing the item in "
        "question."},
    {5, "You have picked up a a piece of jewellery, either a ring ('<w>=<magenta>') or an amulet"},
    {6, "This is a curious object indeed. You can play around with it to find out what it does by "
        "<w>w<magenta>ielding and <w>E<magenta>voking it."},
    {7, "You have picked up a magic staff or a rod, both of which are represented by '<w>\\<magenta>'. Both must "
        "be <w>w<magenta>ielded to be of use."},
    {8, "This is the first weapon ('<w>(<magenta>') you've picked up."},
    {9, "This is the first stack of missiles ('<w>)<magenta>') you've picked up."},
    {10, "This is the first piece of armour ('<w>[<magenta>') you've picked up."},
    {11, "Weapons and armour that have unusual descriptions like this are much more likely to be of higher "
         "enchantment or have special properties, good or bad. The rarer the description, the greater the "
         "potential value of an item."},
    {12, "You have picked up some food ('<w>%<magenta>'). You can eat it by typing <w>e<magenta>."},
    {13, "You have picked up a corpse ('<w>%<magenta>')."},
    {14, "The <yellow><<<magenta> are some downstairs."},
    {15, "These <yellow><<<magenta> are some kind of escape hatch."},
    {16, "Oops... you just triggered a trap. An unwary adventurer will occasionally stumble into one of these "
         "nasty constructions depicted by <yellow>^<magenta>. They can do physical damage (with darts or "
         "needles, for example) or have other, more magical effects, like teleportation."},
    {17, "The <yellow><<<magenta> is an altar."},
    {18, "The <yellow><<<magenta> is a shop. You can enter it by typing <w><<<magenta>."},
    {19, "The <w><<<magenta> is a closed door."},
    {20, "<magenta> is a monster, usually depicted by a letter. Some typical early monsters look like "
         "<brown>r<magenta>, <w>g<magenta>, <lightgray>b<magenta> or <brown>K<magenta>."},
    {21, "That monster looks a bit unusual. You might wish to examine it a bit more closely by pressing "
         "<w>x<magenta> and moving the cursor onto its square."},
    {22, "Congratulations, your character just gained some experience by killing this monster! Every action will "
         "use up some of it to train certain skills. For example, fighting monsters "},
    {23, "Well done! Reaching a new experience level is always a nice event:"},
    {24, "One of your skills just got raised. To view or manage your skill set, type <w>m<magenta>."},
    {25, "How lucky! That monster left a corpse which you can now <w>D<magenta>issect."},
    {27, "You just gained a new ability. Press <w>a<magenta> to take a look at your abilities or to use one of "
         "them."},
    {29, "One or more of the chunks or corpses you carry has started to rot."},
    {30, "Enchantments of all types can befall you temporarily."},
    {31, "Corpses can be spoiled or inedible, making you sick."},
    {31, "It wears off with time (wait with <w>5<magenta>) or you could quaff a potion of healing. "},
    {32, "Poison will slowly reduce your hp. It wears off with time (wait with <w>5<magenta>) or you could quaff "
         "a potion of healing. "},
    {33, "Curses are comparatively harmless,"},
    {34, "There are two ways to overcome hunger:"},
    {35, "You are now suffering from terrible hunger."},
    {37, "Berserking is extremely exhausting!"},
    {38, "Whenever you've got only a few hitpoints left and you're in danger of dying, check your options "
         "carefully."},
    {39, "Without magical power you're unable to cast spells."},
    {41, "If you're low on hitpoints or magic and there's no urgent need to move, you can rest for a bit."},
    {42, "Your poisoning could easily kill you, so now would be a good time to <w>q<magenta>uaff a potion of heal "
         "wounds or, better yet, a potion of healing."},
    {43, "There's a more comfortable way to pick up several items at the same time."},
    {44, "Sadly, your inventory is limited to 52 items, and it appears your knapsack is full. However, this is "
         "easy enough to rectify: simply <w>d<magenta>rop some of the stuff you don't need or that's too heavy "
         "to lug around permanently."},
    {45, "Walking around takes less keystrokes if you press <w>Shift-direction<magenta> or <w>/ "
         "<w>direction<magenta>."},
    {46, "As you explore a level, orientation can become difficult. Press <w>X<magenta> to bring up the level "
         "map."},
    {47, "You have explored the dungeon on this level. The downstairs look like '<w>><magenta>'. Proceed there "
         "and press <w>><magenta> to go down. Each level of Quarn has three white up and three white down "
         "stairs."},
};

// Hints that say nothing for a kind: 36 is never raised, 26 needs a god of offerings (the
// berserker's Trog), 28 is
// the berserker's, and 40 speaks only to the hunter with a bow.
bool silent_for(int hint, int kind) {
    // Character 0 hears nothing for 36 and 40, character 1 nothing for 26, 28, 36 and 40, and
    // character 2 nothing for 26, 28 and 36. A new hint tied to one character needs a term here.
    return hint == 36 || (hint == 26 && kind != 0) || (hint == 28 && kind != 0) || (hint == 40 && kind != 2);
}

TEST(tutorial_hint_texts, every_hint_renders_for_every_tutorial_character) {
    for (int kind = 0; kind < 3; ++kind) {
        const tutorial_hint_facts f = character_facts(kind);
        for (int hint = 0; hint < NUM_TUTORIAL_HINTS; ++hint) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " hint " << hint);
            bool skipped = false;
            const std::string text = tutorial_hint_text(hint, f, skipped);
            // Compared both ways: a hint that falls silent fails, and so does one that starts to
            // speak to a character it is not meant for.
            EXPECT_EQ(text.empty(), silent_for(hint, kind));
            std::string why;
            // why is filled by the call and then printed, so a failure names what is unbalanced.
            EXPECT_TRUE(markup_balanced(text, why)) << why;
            // Measured by the markup parser, not by the wrapper that cut the lines.
            for (const std::string& line : wrapped_lines(text))
                EXPECT_LE(formatted_text::from_markup(line).plain_text().size(), 80u) << line;
        }
    }
}

TEST(tutorial_hint_texts, quoted_fragments_stay_word_for_word) {
    // The hunter with a bow, the character for whom the rows above are written.
    tutorial_hint_facts f = character_facts(2);
    for (const quoted_row& row : quoted) {
        SCOPED_TRACE(row.hint);
        bool skipped = false;
        EXPECT_NE(tutorial_hint_text(row.hint, f, skipped).find(row.fragment), std::string::npos) << row.fragment;
    }
}

TEST(tutorial_hint_texts, additions_follow_the_character) {
    struct row {
        int kind;
        int hint;
        const char* addition;
    };
    // A fragment that begins with a line break also fixes that the addition starts on a line of
    // its own; one that begins with a space must follow on in the same line. Hints 4, 9, 10, 22
    // and 38 appear for more than one character, each time with a different addition.
    const row rows[] = {
        {0, 8, "\nAs you're already trained in Axes you should stick with these."},
        {2, 9, "\nAs you're already trained in Bows you should stick with arrows"},
        {1, 9, "\nHowever, as a spellslinger you don't really need another type of ranged attack"},
        {0, 9, "\nFor now you might be best off with sticking to darts or stones for ranged attacks."},
        {0, 10, "\nNote that as a Minotaur you will be unable to wear helmets"},
        {2, 10, "\nNote that as a Centaur you will be unable to wear boots"},
        {0, 22, "in melee battle will raise your Axes and Fighting skills. Also, kills of living creatures are "
                "automatically dedicated to Trog."},
        {2, 22, "using bow and arrows will raise your Bows skill."},
        {1, 22, "with offensive magic will raise your Conjurations and Spellcasting skills."},
        {1, 23, "<w>Mcb<magenta>"},
        {0, 34, "\nNote that you cannot Berserk while hungry."},
        {1, 35, "\nNote that you cannot cast spells while starving."},
        {2, 38, " As a four-legged centaur you are particularly quick - running is an option!"},
        {0, 38, "\nAlso, with Trog's support you can use your Berserk ability (<w>a<magenta>) to temporarily gain "
                "more hitpoints and greater strength. "},
        {2, 40, "You can easily switch between weapons in slots a and b by pressing <w>'<magenta>."},
        {0, 4, "\nAs a worshipper of Trog, though, you might instead wish to burn those tomes of hated magic"},
        {2, 4, "\nHowever, first you will have to get accustomed to spellcasting by reading lots of scrolls."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " hint " << r.hint);
        bool skipped = false;
        EXPECT_NE(tutorial_hint_text(r.hint, character_facts(r.kind), skipped).find(r.addition), std::string::npos);
    }
    // An addition belongs to its character only.
    bool skipped = false;
    // Character 1 gets the same two hints without the lines about axes and about armour that does
    // not fit.
    EXPECT_EQ(tutorial_hint_text(8, character_facts(1), skipped).find("Axes you should"), std::string::npos);
    EXPECT_EQ(tutorial_hint_text(10, character_facts(1), skipped).find("unable to wear"), std::string::npos);
}

TEST(tutorial_hint_texts, skipped_hints_wait_for_a_later_event) {
    tutorial_hint_facts f = character_facts(0);
    f.turn = 0;
    // The hints for stairs, escape hatches and closed doors are held back on turn 0.
    for (const int hint : {14, 15, 19}) {
        // Starts as false, so the true expected below must have been set by the call.
        bool skipped = false;
        EXPECT_TRUE(tutorial_hint_text(hint, f, skipped).empty());
        EXPECT_TRUE(skipped) << hint;
    }
    // This one variable serves all the calls that follow, so each call has to write the flag both
    // ways and not just raise it.
    bool skipped = false;
    tutorial_hint_text(18, f, skipped);
    EXPECT_FALSE(skipped);  // shops have no first-turn rule
    tutorial_hint_text(28, character_facts(2), skipped);
    EXPECT_TRUE(skipped);
    f = character_facts(0);
    // The limit lies between the two values used: at 4 the offering hint waits, at 5 it speaks.
    f.hunger_state = 4;
    tutorial_hint_text(26, f, skipped);
    EXPECT_TRUE(skipped);
    f.hunger_state = 5;
    EXPECT_NE(tutorial_hint_text(26, f, skipped).find("sacrifice it to Trog by"), std::string::npos);
    // The call before left the flag true, so this also shows that a hint which speaks clears it.
    EXPECT_FALSE(skipped);
    tutorial_hint_text(40, character_facts(0), skipped);
    EXPECT_FALSE(skipped);  // used up without a text
}

TEST(tutorial_hint_texts, outside_names_cannot_open_tags) {
    tutorial_hint_facts f = character_facts(0);
    // A glyph that looks like a whole tag. Its first character must come out doubled, so that the
    // markup parser shows it as text instead of changing the colour.
    f.glyph = "<red>";
    bool skipped = false;
    const std::string text = tutorial_hint_text(19, f, skipped);
    EXPECT_NE(text.find("<w><<red><magenta>"), std::string::npos);
    // With no colour and a blank glyph there is nothing to show for the trap, and the hint falls
    // back to a caret in light cyan.
    f.colour = 0;
    f.glyph = " ";
    EXPECT_NE(tutorial_hint_text(16, f, skipped).find("<lightcyan>^<magenta>"), std::string::npos);
    // The quoted rows above hold the other wording of this hint, for a character who can rest
    // where they stand.
    f.safe_to_rest = false;
    EXPECT_NE(tutorial_hint_text(32, f, skipped).find("(find a quiet corner and wait with"), std::string::npos);
    // The hints run from 0 to 47, so 48 and -1 are the nearest numbers outside; both give an empty
    // text.
    EXPECT_EQ(tutorial_hint_text(48, f, skipped), "");
    EXPECT_EQ(tutorial_hint_text(-1, f, skipped), "");
}

}  // namespace
