/*
 * Drives the item popup with scripted keys and reads the result from the headless screen and from
 * the item itself. The fixture holds one item; show() queues the keys, runs the popup on that item
 * and turns a request for more keys into a test failure. Ordinary items may end with a question
 * about an inscription, which can rewrite the item, while books and rods list spells to choose
 * from. The tutorial option must be off for the question to appear, so it is cleared before each
 * test.
 */
#include "describe/item_description.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/keys_when_asked.h"
#include "../support/text_databases.h"
#include "items/item_kinds.h"
#include "magic/spell_table.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "ui/console/console.h"

namespace {

class item_popup : public testing::Test, public headless_console {
protected:
    void SetUp() override { current_options.tutorial.tutorial_hints_left = 0; }

    std::string screen() const {
        std::string text;
        for (int y = 0; y < host.rows(); ++y)
            text += host.row_text(y) + "\n";
        return text;
    }
    // Shows the popup for the keys typed; the popup may wait for more than were typed.
    void show(const std::string& keys, bool allow_inscribe = true) {
        host.push_text(keys);
        // The headless host throws when its keys run out. Catching that here reports the screen
        // the popup was stuck on and lets the test continue.
        try {
            show_item_description(item, allow_inscribe);
        } catch (const headless_input_exhausted&) {
            ADD_FAILURE() << "the popup wanted more keys than " << keys << "\n" << screen();
        }
    }
    static bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

    item_record item = make_item(ICLASS_WEAPON, 0);
};

TEST_F(item_popup, a_line_entered_becomes_the_inscription_as_typed) {
    item.inscription = "old";
    // The "y" answers the question, the rest is the inscription and the return ends it. The %d
    // must survive as text.
    show("yspare %d\r");
    EXPECT_EQ(item.inscription, "spare %d");
    EXPECT_TRUE(has(screen(), "Do you wish to inscribe this item?")) << screen();
    EXPECT_TRUE(has(screen(), "Inscribe with what? spare %d")) << screen();
}

TEST_F(item_popup, answers_that_keep_or_clear_the_inscription) {
    const struct {
        const char* keys;
        // An empty line clears the inscription, and a capital Y counts as yes. Escape at the text
        // prompt, or any answer here other than yes, keeps "old".
        const char* inscription;
    } rows[] = {{"Y\r", ""}, {"y\x1b", "old"}, {"n", "old"}, {"\x1b", "old"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        item.inscription = "old";
        show(row.keys);
        EXPECT_EQ(item.inscription, row.inscription);
    }
}

TEST_F(item_popup, no_question_without_leave_in_the_tutorial_or_near_the_bottom) {
    // The "y" is there to close the popup. Were the question asked, it would be taken as an
    // answer.
    show("y", false);
    EXPECT_FALSE(has(screen(), "inscribe")) << screen();

    current_options.tutorial.tutorial_hints_left = 3;
    show("y");
    EXPECT_FALSE(has(screen(), "inscribe")) << screen();

    // A name that runs down to the third row from the bottom leaves no room for the question.
    current_options.tutorial.tutorial_hints_left = 0;
    // 79 * 20 characters fill twenty full rows, since the inscription is shown as part of the
    // name.
    item.inscription = std::string(79 * 20, 'i');
    show("y");
    EXPECT_FALSE(has(screen(), "inscribe")) << screen();
    EXPECT_EQ(item.inscription, std::string(79 * 20, 'i'));
}

// A book's popup offers its spells by letter and ends at the first key that shows none,
// without the inscription question.
TEST_F(item_popup, a_book_takes_one_key_and_asks_nothing) {
    item = make_item(ICLASS_BOOK, BOOK_MINOR_MAGIC_I, {IFLAG_KIND_KNOWN});
    // One key per round is enough: a popup that wanted a second one would fail in show().
    for (const char* key : {"\x1b", "h", "z"}) {
        SCOPED_TRACE(key);
        show(key);
        EXPECT_TRUE(has(screen(), "Select a spell to read its description.")) << screen();
        EXPECT_FALSE(has(screen(), "inscribe")) << screen();
    }
}

// The spells stand under the description in their columns, without the list's own name and
// prompt; a letter shows that spell's description and then the popup again.
TEST_F(item_popup, a_books_spells_are_listed_and_described_by_letter) {
    init_spell_index();
    // Held to the end of the test so that the texts stay open while the spell's description is
    // shown.
    text_databases_opened texts;
    item = make_item(ICLASS_BOOK, BOOK_MINOR_MAGIC_I, {IFLAG_KIND_KNOWN});
    std::vector<std::string> screens;
    {
        // Each key is supplied when the popup asks for one, and the screen at that moment is
        // saved. "c" is asked for on the popup, "x" on the spell's description and escape on the
        // popup again, hence three screens.
        keys_when_asked typing(host, "cx\x1b", &screens);
        // Nothing is queued up front, because the keys come from the object above.
        show("");
    }
    ASSERT_EQ(screens.size(), 3u);
    // Screens 0 and 2 are the popup before and after the spell was read, and both must look the
    // same in these points.
    for (const std::size_t popup : {0u, 2u}) {
        SCOPED_TRACE(popup);
        const std::string& text = screens[popup];
        EXPECT_TRUE(has(text, " c - Throw Flame                  Conjuration/Fire              2")) << text;
        EXPECT_TRUE(has(text, " Spells                             Type                      Level")) << text;
        // Equal first and last positions mean that the book's name does not appear a second time
        // above the list.
        EXPECT_EQ(text.find("book of Minor Magic"), text.rfind("book of Minor Magic")) << text;
        EXPECT_FALSE(has(text, "Select a spell to memorise")) << text;
        EXPECT_TRUE(has(text, "Select a spell to read its description.")) << text;
    }
    // rfind with position 0 can match only at the start, so the description has replaced the popup
    // from the top row.
    EXPECT_EQ(screens[1].rfind("Throw Flame", 0), 0u) << screens[1];
    EXPECT_FALSE(has(screens[1], "Select a spell")) << screens[1];
}

// For a rod the type column reads "Evocations" where the book's list names the spell's schools.
TEST_F(item_popup, a_rods_spells_are_listed_for_casting) {
    init_spell_index();
    item = make_item(ICLASS_STAFF, 14, {IFLAG_KIND_KNOWN});
    show("\x1b");
    EXPECT_TRUE(has(screen(), " a - Abjuration                   Evocations                    3")) << screen();
    EXPECT_TRUE(has(screen(), " d - Summon Swarm                 Evocations                    6")) << screen();
}

}  // namespace
