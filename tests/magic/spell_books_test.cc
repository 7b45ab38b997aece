/*
 * Covers the path from the table of spells in books and rods to the command that memorises one.
 * The first tests read the tables directly: spells by row and slot, rarity, rows by item kind and
 * the limits on the undead. The fixture then sets up a weak caster for the tests of understanding,
 * learnable spells and list screens. The last group runs the whole command with typed keys and
 * follows it to a refusal, a queued activity or a miscast. Player, pack and message history are
 * shared, so their state is set before each command.
 */
#include "magic/spell_books.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../items/pack_fixture.h"
#include "../support/keys_when_asked.h"
#include "items/item_kinds.h"
#include "items/item_predicates.h"
#include "magic/book_rarity.h"
#include "magic/rod_spells.h"
#include "magic/spell_letters.h"
#include "magic/spell_list.h"
#include "magic/spell_table.h"
#include "names/activity_kinds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "world/player.h"

namespace {

constexpr int magic_dart = 5, summon_small_mammals = 49, delayed_fireball = 11;

TEST(spell_book_table, rows_hold_the_books_and_rods_spells_and_empty_slots) {
    struct row_case {
        int row, slot, spell;
    };
    // 250 stands for no spell. It comes back for an unused slot, for a row without spells such as
    // 48, and for indexes outside the table: rows -1 and 61, slots -1 and 8.
    const row_case cases[] = {
        {BOOK_MINOR_MAGIC_I, 0, 5},   {BOOK_MINOR_MAGIC_I, 6, 13},    {BOOK_MINOR_MAGIC_I, 7, 250},
        {BOOK_MINOR_MAGIC_II, 3, 171}, {BOOK_HEALING, 0, 40},         {BOOK_HEALING, 1, 38},
        {BOOK_SKY, 7, 202},           {BOOK_DESTRUCTION, 0, 250},     {BOOK_MANUAL, 0, 250},
        {BOOK_STALKING, 6, 25},       {48, 0, 250},                   {49, 0, 250},
        {50, 0, 45},                  {50, 1, 250},                   {51, 3, 61},
        {60, 3, 56},                  {61, 0, 250},                   {-1, 0, 250},
        {0, 8, 250},                  {0, -1, 250},
    };
    for (const row_case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " slot " + std::to_string(c.slot));
        EXPECT_EQ(spell_in_book(c.row, c.slot), c.spell);
        EXPECT_EQ(book_slot_has_spell(c.row, c.slot), c.spell != 250);
    }
}

TEST(spell_book_table, every_filled_slot_is_a_spell_and_comes_before_the_empty_ones) {
    // Must come before get_spell_def, which the loop uses to prove that each filled slot names a
    // real spell.
    init_spell_index();
    for (int row = 0; row < SPELLBOOK_ROWS; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Set at the first empty slot of a row; a spell found after that is a gap in the row and
        // fails the test.
        bool emptied = false;
        for (int slot = 0; slot < 8; ++slot) {
            const int spell = spell_in_book(row, slot);
            if (spell == 250) {
                emptied = true;
                continue;
            }
            EXPECT_FALSE(emptied) << "slot " << slot;
            EXPECT_NE(get_spell_def(spell), nullptr) << "slot " << slot;
        }
    }
}

TEST(spell_book_table, rarity_and_rows_by_kind_refuse_kinds_beyond_the_table) {
    EXPECT_EQ(book_rarity(BOOK_HEALING), 100);
    EXPECT_EQ(book_rarity(BOOK_DESTRUCTION), 30);
    EXPECT_EQ(book_rarity(BOOK_STALKING), 5);
    EXPECT_EQ(book_rarity(48), 1);
    EXPECT_EQ(item_spellbook_index(make_item(ICLASS_BOOK, BOOK_STALKING)), 47);
    // Kind 48 has a rarity but no row of spells, so the two lookups end at different places.
    EXPECT_EQ(item_spellbook_index(make_item(ICLASS_BOOK, 48)), -1);
    EXPECT_EQ(item_spellbook_index(make_item(ICLASS_BOOK, 255)), -1);
    EXPECT_EQ(item_spellbook_index(make_item(ICLASS_STAFF, 23)), 60);
    EXPECT_EQ(item_spellbook_index(make_item(ICLASS_STAFF, 24)), -1);
    // The rods are made with their kind already known, so the counts are those of an identified
    // rod: 4, 1, and 0 for a kind past the last rod.
    const unsigned known = IFLAG_KIND_KNOWN;
    EXPECT_EQ(rod_spell_count(make_item(ICLASS_STAFF, 14, {.flags = known}), true), 4);
    EXPECT_EQ(rod_spell_count(make_item(ICLASS_STAFF, 22, {.flags = known}), true), 1);
    EXPECT_EQ(rod_spell_count(make_item(ICLASS_STAFF, 24, {.flags = known}), true), 0);
}

TEST(undead_spells, partly_and_fully_undead_lose_their_lists_and_others_nothing) {
    struct undead_case {
        int spell, state;
        bool refused;
    };
    // The lists differ by state: spell 62 is open to state 1 and refused to state 2. States 0, 3
    // and -1 refuse nothing, so spell 42, refused at state 1, passes there.
    const undead_case cases[] = {
        {42, 1, true},   {194, 1, true},  {158, 2, true},  {62, 1, false}, {62, 2, true},
        {190, 2, true},  {111, 1, false}, {111, 2, true},  {5, 2, false},  {42, 0, false},
        {42, 3, false},  {42, -1, false},
    };
    for (const undead_case& c : cases) {
        SCOPED_TRACE("spell " + std::to_string(c.spell) + " state " + std::to_string(c.state));
        EXPECT_EQ(spell_unusable_by_undead(c.spell, c.state), c.refused);
    }
}

// 21 known spells of level 1, with room for many more levels.
void fill_head() {
    // High experience and Spellcasting leave plenty of free levels, so a refusal can come from the
    // number of spells alone.
    you.experience_level = 27;
    you.skills[SKILL_SPELLCASTING] = 27;
    for (int i = 0; i < 21; ++i)
        you.spells[i] = magic_dart;
    // The slots are written directly and not through add_known_spell, so the count must be set to
    // match.
    you.spell_no = 21;
}

// Starts each test with a level 1 caster who has one point each in Spellcasting and Conjurations,
// which gives two free spell levels. The helpers make identified books, run the command with keys,
// and read back the screen or the coloured text.
class spell_books : public pack_fixture {
protected:
    spell_books() {
        init_spell_index();
        // Without this a full message area could take a key meant for the command.
        current_options.show_more_prompts = false;
        you.intel = you.max_intel = 16;
        you.experience_level = 1;
        you.skills[SKILL_SPELLCASTING] = 1;
        you.skills[SKILL_CONJURATIONS] = 1;
        you.magic_points = you.max_magic_points = 3;
        messages.history.clear();
    }
    static item_record book(int kind) { return loose_item(ICLASS_BOOK, kind, {.flags = IFLAG_KIND_KNOWN}); }
    // Runs the command, typing each key only when it waits for one (prompts drop keys typed
    // ahead); its result, false when it ran out of keys.
    bool memorise(const std::string& typed) {
        keys_when_asked typing(host, typed);
        bool started = false;
        run([&] { started = memorise_command(); });
        // Copied out while the key source still exists, for tests that check how far the command
        // got.
        keys_left = typing.left();
        return started;
    }
    // Keys the last command did not ask for; 0 means that it reached the prompt for each one.
    std::size_t keys_left = 0;
    // The screen row without its trailing blanks.
    std::string row(int y) const {
        std::string text = host.row_text(y);
        // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is
        // erased.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // The colour in force where the line of the letter starts.
    static int line_colour(const formatted_text& text, char letter) {
        // Follows the colour changes in order, so the value at the matching line is the one in
        // force there. It stays -1 if no colour was set before that line.
        int colour = -1;
        for (const formatted_text_op& op : text.ops) {
            if (op.kind == fs_op_colour)
                colour = op.x;
            // A reverse search limited to position 0 is a test for how the text starts, so the
            // same letters later in a line do not match.
            if (op.kind == fs_op_text && op.text.rfind(std::string(" ") + letter + " - ", 0) == 0)
                return colour;
        }
        // No line has this letter.
        return -1;
    }
};

TEST_F(spell_books, understanding_needs_the_god_or_the_school_and_spellcasting) {
    struct understanding_case {
        int kind, god, school, school_level, spellcasting;
        bool understood;
    };
    // The first three rows fix the limits: 10 in the school and 6 in Spellcasting pass, and one
    // less in either fails. The god rows have no skill at all, or skill just short of the school's
    // limit, so there the god decides. The last row shows a book open to a reader without skill or
    // god.
    const understanding_case cases[] = {
        {BOOK_ANNIHILATIONS, 0, SKILL_CONJURATIONS, 10, 6, true},
        {BOOK_ANNIHILATIONS, 0, SKILL_CONJURATIONS, 9, 6, false},
        {BOOK_ANNIHILATIONS, 0, SKILL_CONJURATIONS, 10, 5, false},
        {BOOK_ANNIHILATIONS, GOD_VEHUMET, SKILL_CONJURATIONS, 0, 0, true},
        {BOOK_DEMONOLOGY, GOD_VEHUMET, SKILL_SUMMONINGS, 0, 0, true},
        {BOOK_DEMONOLOGY, GOD_KIKUBAAQUDGHA, SKILL_SUMMONINGS, 9, 9, false},
        {BOOK_NECRONOMICON, GOD_KIKUBAAQUDGHA, SKILL_NECROMANCY, 0, 0, true},
        {BOOK_NECRONOMICON, GOD_VEHUMET, SKILL_NECROMANCY, 0, 0, false},
        {BOOK_NECRONOMICON, 0, SKILL_NECROMANCY, 10, 6, true},
        {BOOK_MINOR_MAGIC_I, 0, SKILL_CONJURATIONS, 0, 0, true},
    };
    for (const understanding_case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " god " + std::to_string(c.god));
        you.religion = c.god;
        // Clears the row before, so just the two skills set here can open the book.
        you.skills.init(0);
        you.skills[c.school] = static_cast<unsigned char>(c.school_level);
        you.skills[SKILL_SPELLCASTING] = static_cast<unsigned char>(c.spellcasting);
        EXPECT_EQ(book_within_understanding(book(c.kind)), c.understood);
    }
    // A rod needs no understanding: the skills are still 0 from the last row.
    EXPECT_TRUE(book_within_understanding(loose_item(ICLASS_STAFF, 14)));
}

TEST_F(spell_books, a_learnable_spell_is_the_first_not_known_before_one_too_hard) {
    EXPECT_TRUE(book_has_learnable_spell(book(BOOK_MINOR_MAGIC_I)));
    add_known_spell(magic_dart);
    EXPECT_TRUE(book_has_learnable_spell(book(BOOK_MINOR_MAGIC_I)));  // the known one passed over
    // The two level 1 spells use up both free levels, so no level is left for the next spell.
    add_known_spell(summon_small_mammals);
    EXPECT_FALSE(book_has_learnable_spell(book(BOOK_MINOR_MAGIC_I)));  // Throw Flame is level 2
    // The extra experience level allows level 2 spells, so Lesser Healing would do if the scan
    // went on to it.
    you.experience_level = 2;
    // Healing lists a level-3 spell before Lesser Healing's level 2: the scan stops there.
    EXPECT_FALSE(book_has_learnable_spell(book(BOOK_HEALING)));
    EXPECT_FALSE(book_has_learnable_spell(book(BOOK_MANUAL)));
    EXPECT_FALSE(book_has_learnable_spell(loose_item(ICLASS_STAFF, 14)));
    you.skills[SKILL_SPELLCASTING] = 0;
    you.experience_level = 1;
    // Level 1 and no Spellcasting leave no free level at all.
    EXPECT_FALSE(book_has_learnable_spell(book(BOOK_CANTRIPS)));
}

TEST_F(spell_books, the_list_screen_letters_the_spells_in_their_columns) {
    add_known_spell(magic_dart);
    carry(0, book(BOOK_MINOR_MAGIC_I));
    // The key is queued before the call, because the list waits for one and returns it.
    keys("b");
    EXPECT_EQ(list_book_spells(you.inventory[0], BOOK_LIST_MEMORISE, nullptr), 'b');
    EXPECT_EQ(row(0), "The book of Minor Magic [flame]");
    EXPECT_EQ(row(2), " Spells                             Type                      Level");
    EXPECT_EQ(row(3), " a - Magic Dart                   Conjuration                   1");
    EXPECT_EQ(row(4), " b - Summon Small Mammals         Summoning                     1");
    // Spell lines start at row 3, so the sixth spell, f, stands in row 3 + 5 = 8.
    EXPECT_EQ(row(8), " f - Mephitic Cloud               Conjuration/Poison/Air        3");
    EXPECT_EQ(row(9), " g - Conjure Flame                Conjuration/Fire              3");
    // Two free levels less the one that Magic Dart takes.
    EXPECT_EQ(row(11), "Select a spell to memorise (1 level available).");

    formatted_text list;
    // Given a text to fill, the routine writes the list there and returns 0 with no key typed.
    EXPECT_EQ(list_book_spells(you.inventory[0], BOOK_LIST_MEMORISE, &list), 0);
    EXPECT_EQ(line_colour(list, 'a'), 7);  // known
    EXPECT_EQ(line_colour(list, 'b'), 9);  // learnable now
    EXPECT_EQ(line_colour(list, 'c'), 8);  // level 2
    // The second spell turns known and also takes the last free level, which changes both the
    // colour and the prompt.
    add_known_spell(summon_small_mammals);
    formatted_text full;
    list_book_spells(you.inventory[0], BOOK_LIST_DESCRIBE, &full);
    EXPECT_EQ(line_colour(full, 'b'), 7);
    // The range -1 to -1 picks the last line, which is the prompt.
    EXPECT_EQ(full.plain_text_range(-1, -1), "Select a spell to read its description.\n");
    formatted_text none_left;
    list_book_spells(you.inventory[0], BOOK_LIST_MEMORISE, &none_left);
    EXPECT_EQ(none_left.plain_text_range(-1, -1), "Select a spell to memorise (0 levels available).\n");
}

TEST_F(spell_books, a_rods_list_casts_by_evocations_and_greys_what_its_charge_cannot_pay) {
    you.experience_level = 5;
    // A plus of 350 lies between what level 3 and level 4 spells cost, so Abjuration keeps its
    // colour and the two dearer spells go grey.
    const item_record rod = loose_item(ICLASS_STAFF, 14, {.flags = IFLAG_KIND_KNOWN, .plus = 350});
    formatted_text list;
    list_book_spells(rod, BOOK_LIST_CAST, &list);
    EXPECT_EQ(line_colour(list, 'a'), 7);  // Abjuration, level 3
    EXPECT_EQ(line_colour(list, 'c'), 8);  // Summon Elemental, level 4
    EXPECT_EQ(line_colour(list, 'd'), 8);  // Summon Swarm, level 6
    // The plain text drops the gaps between columns, so name, type and level run together.
    EXPECT_NE(list.plain_text().find(" a - AbjurationEvocations3\n"), std::string::npos);
    EXPECT_EQ(list.plain_text_range(-1, -1), "Select a spell to cast.\n");
}

TEST_F(spell_books, reading_a_book_beyond_understanding_shows_nothing) {
    // This caster has neither the skills nor the god for it, so the book is refused and is not
    // recorded as seen.
    item_record& necronomicon = carry(0, book(BOOK_NECRONOMICON));
    EXPECT_EQ(read_book_spell_list(necronomicon, BOOK_LIST_DESCRIBE), 0);
    EXPECT_TRUE(was_printed("This book is beyond your current level of understanding."));
    EXPECT_FALSE(you.had_book[BOOK_NECRONOMICON]);
    // Made without the known flag on purpose: reading it must set the flag.
    item_record& minor = carry(1, loose_item(ICLASS_BOOK, BOOK_MINOR_MAGIC_II));
    keys("x");
    EXPECT_EQ(read_book_spell_list(minor, BOOK_LIST_DESCRIBE), 'x');
    // Reading the second volume of Minor Magic records the first and the third as seen too.
    EXPECT_TRUE(you.had_book[BOOK_MINOR_MAGIC_I] && you.had_book[BOOK_MINOR_MAGIC_III]);
    EXPECT_TRUE(minor.flags & IFLAG_KIND_KNOWN);
}

TEST_F(spell_books, memorising_refuses_with_the_first_rule_that_fails) {
    struct refusal_case {
        const char* name;
        void (*setup)();
        int kind;
        // What the player types: the pack letter, then the spell letter, then yes or no. The
        // length shows how far the row should get, and an empty string means a refusal before the
        // first prompt.
        std::string keys;
        std::string message;
    };
    const refusal_case cases[] = {
        {"no magic skill", [] { you.skills.init(0); }, BOOK_MINOR_MAGIC_I, "",
         "You can't use spell magic! I'm afraid it's scrolls only for now."},
        {"confused", [] { you.duration[DURATION_CONFUSED] = 5; }, BOOK_MINOR_MAGIC_I, "", "You are too confused!"},
        {"berserk", [] { you.duration[DURATION_BERSERK] = 5; }, BOOK_MINOR_MAGIC_I, "", "You are too berserk!"},
        {"no free level", [] { you.skills[SKILL_SPELLCASTING] = 0; }, BOOK_MINOR_MAGIC_I, "",
         "You can't memorise any more spells yet."},
        {"a manual", [] {}, BOOK_MANUAL, "a", "That isn't a spellbook!"},
        {"cancelled", [] {}, BOOK_MINOR_MAGIC_I, "\x1b", "Okay, then."},
        {"beyond the last spell", [] {}, BOOK_TEMPESTS, "ae", "Huh?"},
        {"not a letter", [] {}, BOOK_MINOR_MAGIC_I, "a\x02", "Huh?"},
        {"head full", [] { fill_head(); },
         BOOK_MINOR_MAGIC_I, "ab", "Your head is already too full of spells!"},
        {"holy to the undead", [] { you.undead_state = 1; }, BOOK_HEALING, "aa", "You cannot use this type of magic!"},
        {"refused to the undead", [] { you.undead_state = 1; }, BOOK_YOUNG_POISONERS, "ab", "You cannot use this spell."},
        {"known", [] { you.skills[SKILL_SPELLCASTING] = 3; add_known_spell(magic_dart); }, BOOK_MINOR_MAGIC_I, "aa",
         "You already know that spell!"},
        {"too many levels", [] {}, BOOK_MINOR_MAGIC_I, "ae", "You can't memorise that many levels of magic yet!"},
        {"too inexperienced", [] { you.skills[SKILL_SPELLCASTING] = 5; }, BOOK_MINOR_MAGIC_I, "ac",
         "You're too inexperienced to learn that spell!"},
        {"answered no", [] {}, BOOK_MINOR_MAGIC_I, "aan", "Okay, then."},
        {"a kind beyond the table", [] {}, 200, "aa", "Huh?"},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one player, so skills, spells and ailments of the row before are wiped
        // and the weak caster is rebuilt.
        you.reset();
        you.intel = 16;
        you.experience_level = 1;
        you.skills[SKILL_SPELLCASTING] = 1;
        you.skills[SKILL_CONJURATIONS] = 1;
        carry(0, book(c.kind));
        // Runs after the defaults so that it can override them. The row for an inexperienced
        // caster raises Spellcasting to 5: enough free levels for a level 2 spell, but still
        // experience level 1.
        c.setup();
        messages.history.clear();
        EXPECT_FALSE(memorise(c.keys));
        EXPECT_TRUE(newest_message_is(c.message)) << printed_messages().back();
        // Nothing left over means that the refusal did not come at an earlier prompt than the row
        // expects.
        EXPECT_EQ(keys_left, 0u);
        // A refusal costs no turn and queues no work.
        EXPECT_FALSE(you.turn_is_over);
        EXPECT_TRUE(you.activity_queue.empty());
    }
}

TEST_F(spell_books, an_empty_pack_or_another_item_is_no_book_to_memorise_from) {
    EXPECT_FALSE(memorise("a"));
    EXPECT_TRUE(only_message_is("You aren't carrying anything."));
    carry(0, loose_item(ICLASS_POTION, 0));
    messages.history.clear();
    EXPECT_FALSE(memorise("a"));
    // The count of free levels is printed before the chosen item is examined, so even a potion
    // gets that far.
    EXPECT_TRUE(printed_in_order({"You can memorise 2 more levels of spells.", "That isn't a spellbook!"}));
}

TEST_F(spell_books, a_successful_attempt_queues_the_memorising_for_the_spells_level) {
    carry(0, book(BOOK_MINOR_MAGIC_I));
    // At experience level 1, Spellcasting 4 gives the 8 free levels expected in the message below.
    you.skills[SKILL_SPELLCASTING] = 4;
    you.skills[SKILL_CONJURATIONS] = 8;
    // The first a picks the book, the second picks Magic Dart, and y confirms.
    EXPECT_TRUE(memorise("aay"));
    const std::vector<std::string> said = printed_messages();
    EXPECT_TRUE(was_printed("You can memorise 8 more levels of spells."));
    // The word for the difficulty and the ending can vary, so the test finds the message by its
    // start and accepts four endings.
    const auto difficulty = std::find_if(said.begin(), said.end(),
                                         [](const std::string& s) { return s.rfind("This spell is ", 0) == 0; });
    ASSERT_NE(difficulty, said.end());
    EXPECT_TRUE(difficulty->ends_with(" to memorise.") || difficulty->ends_with(" to commit to memory.")
                || difficulty->ends_with(" to learn.") || difficulty->ends_with(" to absorb."))
        << *difficulty;
    EXPECT_TRUE(you.turn_is_over);
    ASSERT_EQ(you.activity_queue.size(), 1u);
    EXPECT_EQ(you.activity_queue.front().kind, ACT_MEMORISE);
    // One turn for a level 1 spell; the spell's number travels in parm1.
    EXPECT_EQ(you.activity_queue.front().duration, 1);
    EXPECT_EQ(you.activity_queue.front().parm1, magic_dart);
    EXPECT_TRUE(was_printed("You start memorising the spell."));
}

TEST_F(spell_books, knowing_delayed_fireball_lets_fireball_through_to_the_level_check) {
    you.experience_level = 5;
    you.skills[SKILL_SPELLCASTING] = 1;
    add_known_spell(delayed_fireball);
    // With no free level the command would normally stop before asking for a book. Knowing Delayed
    // Fireball lets it go on, and the refusal then comes from the experience check.
    ASSERT_EQ(player_spell_levels_left(), 0);
    carry(0, book(BOOK_WIZARDRY));
    EXPECT_FALSE(memorise("ae"));
    EXPECT_TRUE(printed_in_order({"You can memorise 0 more level of spells.",
                                  "You're too inexperienced to learn that spell!"}));
}

TEST_F(spell_books, selective_amnesia_fits_a_head_full_of_spells) {
    fill_head();
    carry(0, book(BOOK_ENCHANTMENTS));
    // The keys end before the yes or no question, so the result says nothing and is ignored; the
    // question itself shows that the full head was no obstacle.
    memorise("ab");
    EXPECT_FALSE(was_printed("Your head is already too full of spells!"));
    EXPECT_TRUE(was_printed("Memorise Selective Amnesia?"));
}

TEST_F(spell_books, failing_the_necronomicon_brings_its_miscast) {
    // This god opens the Necronomicon without the skills it asks for, so the command gets as far
    // as the attempt.
    you.religion = GOD_KIKUBAAQUDGHA;
    you.experience_level = 27;
    you.skills[SKILL_SPELLCASTING] = 1;
    // Enough hit points to outlast whatever the miscast does.
    you.hp = you.hp_max = 500;
    carry(0, book(BOOK_NECRONOMICON));
    EXPECT_FALSE(memorise("aay"));
    EXPECT_TRUE(printed_in_order({"You fail to memorise the spell.",
                                  "The pages of the Necronomicon glow with a dark malevolence..."}));
    // Unlike a refusal, a failed attempt uses the turn, though nothing is queued.
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_TRUE(you.activity_queue.empty());
}

}  // namespace
