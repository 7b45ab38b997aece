/*
 * Checks the extra paragraphs that a tutorial character gets when looking closely at a dungeon
 * feature, a monster or an item, and the text for the ability menu. Some tests ask for the
 * paragraph as a value, which holds the text and the numbers of the hints it clears; others go
 * through the functions that write to the console, where a pending hint is used up. SetUp begins
 * tutorial kind 0 before every test, and the tests then change the global player, level or pack
 * before asking for a text.
 */
#include "describe/tutorial_paragraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe/feature_description_screen.h"
#include "describe/monster_description.h"
#include "describe/tutorial.h"
#include "describe/tutorial_characters.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "names/feature_names.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "options/option_values.h"
#include "ui/console/console.h"
#include "ui/tagged_wrap.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "../support/game_session.h"
#include "../support/item_builder.h"
#include "../support/markup_checks.h"
#include "../support/placed_monster.h"

namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// Colour tags sit inside the sentences, so a phrase that runs across one is found only once they
// are removed. Tests that care about the tags search the marked-up text instead.
std::string plain(const std::string& markup) { return formatted_text::from_markup(markup).plain_text(); }

class tutorial_paragraphs : public testing::Test {
protected:
    // Being a member, the session is built before SetUp runs, so start_tutorial has a game to work
    // on. Each test gets a new fixture and with it a new session.
    game_session game;

    void SetUp() override { start_tutorial(0); }
    // A reference into the global options: reading through it shows the counts as they stand now,
    // and assigning a default state to it ends the tutorial.
    tutorial_state& state() { return current_options.tutorial; }
    // The feature's full description screen, as the look's 'v' opens it, on the player's cell.
    std::string describe_feature_here(int feature) {
        // The feature number is cut to one byte here, so it has to lie between 0 and 255 to arrive
        // unchanged.
        current_level.feature_grid[you.grid_pos.x][you.grid_pos.y] = dungeon_feature_type{static_cast<unsigned char>(feature)};
        // Queued beforehand, because the test cannot press a key once the description call below
        // is running.
        game.host.push_char(' ');
        describe_feature_fully(you.grid_pos.x, you.grid_pos.y);
        return game.screen();
    }
    std::string feature_text(int feature) { return plain(feature_tutorial_paragraph(feature).text); }
};

// Looking at the stairs takes the place of hint 14. Its pending flag is dropped while the count
// stays at 48, and the later event leaves the count alone too, where a hint really given would
// have brought it down to 47.
TEST_F(tutorial_paragraphs, examining_a_downstairs_before_seeing_one_clears_the_stairs_hint) {
    // Without this the check that the hint is gone afterwards could pass even if the description
    // had cleared nothing.
    ASSERT_TRUE(tutorial_hint_pending(14));
    const std::string shown = describe_feature_here(feat::stone_stairs_down_i);
    EXPECT_TRUE(has(shown, "You can enter the next (deeper) level by following them down (>).")) << shown;
    EXPECT_FALSE(tutorial_hint_pending(14));
    EXPECT_EQ(state().tutorial_hints_left, 48);  // used up without a hint of its own
    // Seeing stairs later says nothing more.
    tutorial_event(TUT_SEEN_STAIRS, you.grid_pos.x, you.grid_pos.y);
    EXPECT_EQ(state().tutorial_hints_left, 48);
}

TEST_F(tutorial_paragraphs, up_stairs_lead_out_on_the_first_level_and_up_below_it) {
    // Depth counts from 0, so 0 is the first level and the 3 used further down is the fourth.
    you.depth = 0;
    EXPECT_TRUE(has(feature_text(feat::stone_stairs_up_i), "These stairs lead out of the dungeon."));
    you.depth = 3;
    const std::string deeper = feature_text(feat::stone_stairs_up_ii);
    EXPECT_TRUE(has(deeper, "You can enter the previous (lower) level by following these up (<).")) << deeper;
    EXPECT_FALSE(has(deeper, "lead out of the dungeon"));
}

TEST_F(tutorial_paragraphs, features_get_their_paragraph_and_their_hint_only) {
    struct row {
        int feature;
        const char* piece;  // empty: no paragraph
        int hint;           // -1: none used up
    };
    const row rows[] = {
        {118, "An entryway into one of the many dungeon branches in Quarn. ", -1},
        {110, "Beware, sometimes these can be deadly!", -1},
        {7, "It's just a harmless statue - or is it?", -1},
        {75, "Shift", 16},
        {85, "Escape hatches can be used to quickly leave a level", 15},
        {180, "This is your chance to join a religion!", 17},
        {67, "", -1},
    };
    for (const row& r : rows) {
        const tutorial_paragraph p = feature_tutorial_paragraph(r.feature);
        // An empty piece is handled apart because searching for an empty string succeeds in any
        // text, which would let an unwanted paragraph for feature 67 pass.
        if (*r.piece == 0) {
            EXPECT_TRUE(p.text.empty()) << r.feature;
        } else {
            EXPECT_TRUE(has(plain(p.text), r.piece)) << r.feature << ": " << p.text;
        }
        // The whole list is compared, so a surplus hint fails the row as well: feature 75 must
        // give 16 and nothing else, feature 118 an empty list.
        EXPECT_EQ(p.clears, r.hint < 0 ? std::vector<int>{} : std::vector<int>{r.hint}) << r.feature;
        EXPECT_TRUE(markup_balanced(p.text)) << p.text;
    }
    // The temple entrance alone goes without the warning.
    EXPECT_FALSE(has(feature_text(118), "Beware"));
    // Feature 76 is the next number after 75, whose paragraph speaks of Shift, and must not share
    // that text.
    EXPECT_FALSE(has(feature_text(76), "Shift"));
}

TEST_F(tutorial_paragraphs, an_altar_speaks_of_the_players_own_god) {
    const int altar = 180;
    // Looked up from the feature number, so the test does not depend on which god altar 180
    // belongs to.
    const int altar_god = feature_altar_god(altar);
    you.religion = altar_god;
    EXPECT_TRUE(has(feature_text(altar), "If " + god_name(altar_god) + " likes to have items or corpses sacrificed"));
    // Picks a god who is surely not the altar's: Trog, or Okawaru if the altar is Trog's own. With
    // the same god on both sides there would be no allegiance to switch.
    you.religion = altar_god == GOD_TROG ? GOD_OKAWARU : GOD_TROG;
    EXPECT_TRUE(has(feature_text(altar), god_name(you.religion) + " probably won't like it if you switch allegiance"));
}

TEST_F(tutorial_paragraphs, out_of_the_tutorial_no_paragraph_is_shown) {
    // Replaces the tutorial begun in SetUp with a default state. The staircase is the one from the
    // first test, so the missing sentence comes from the state and not from the feature.
    state() = tutorial_state();
    const std::string shown = describe_feature_here(feat::stone_stairs_down_i);
    EXPECT_FALSE(has(shown, "You can enter the next (deeper) level")) << shown;
}

// The hint is tied to the writing, not to the request. With the cursor on row console_rows() - 2
// nothing is written and hint 14 stays pending; the same call from the top row writes the
// paragraph and clears it.
TEST_F(tutorial_paragraphs, a_paragraph_is_not_written_without_room_and_keeps_its_hint) {
    console_clear();
    console_goto(1, console_rows() - 2);
    feature_tutorial_text(feat::stone_stairs_down_i);
    EXPECT_TRUE(tutorial_hint_pending(14));
    EXPECT_FALSE(has(game.screen(), "deeper"));
    console_goto(1, 1);
    feature_tutorial_text(feat::stone_stairs_down_i);
    EXPECT_TRUE(has(game.host.row_text(2), "You can enter the next (deeper) level")) << game.screen();
    EXPECT_FALSE(tutorial_hint_pending(14));
}

TEST_F(tutorial_paragraphs, monsters_by_kind_and_state) {
    // Two columns away, so that the monster does not share the player's cell.
    const coord_def cell = you.grid_pos + coord_def(2, 0);
    monsters& sigmund = place_test_monster(first_free_monster_slot(), MONS_SIGMUND, cell, BEH_SLEEP);
    EXPECT_TRUE(has(monster_tutorial_paragraph(sigmund).text,
                    "These unique adversaries often possess skills that normal monster wouldn't, so be careful."));
    // A default entry under ench_berserk is enough to bring up the berserk text, with no duration
    // or strength filled in.
    sigmund.enchantments[ench_berserk] = monster_enchantment{};
    EXPECT_TRUE(has(monster_tutorial_paragraph(sigmund).text, "A berserking monster is bloodthirsty"));
    EXPECT_TRUE(tutorial_monster_worth_a_look(sigmund));
}

// Axes at 0 against Long Blades at 8 makes the paragraph advise against the axe, and that advice
// pushes out the parts on throwing and on the curse. With Long Blades at 1 the gap is too small,
// and the same axe gets the throwing text.
TEST_F(tutorial_paragraphs, the_weapon_skill_advice_leaves_out_throwing_and_the_curse) {
    you.skills[SKILL_AXES] = 0;
    you.skills[SKILL_LONG_BLADES] = 8;
    // The pack slot matters, because the throwing text names the item's letter: counting from a as
    // 0, slot 3 is d, which is looked for further down.
    item_record& axe = put_in_pack(3, make_item(ICLASS_WEAPON, WPN_HAND_AXE,
                                                {IFLAG_CURSED | IFLAG_CURSE_KNOWN | IFLAG_KIND_KNOWN}));
    const tutorial_paragraph p = item_tutorial_paragraph(axe);
    EXPECT_TRUE(has(plain(p.text), "On second look you've been training in Long Blades")) << p.text;
    // The first letter is left off so that both "Thrown" and "thrown" are caught.
    EXPECT_FALSE(has(p.text, "hrown"));
    EXPECT_FALSE(has(p.text, "cursed weapon"));
    EXPECT_EQ(p.clears, std::vector<int>{8});

    you.skills[SKILL_LONG_BLADES] = 1;
    const tutorial_paragraph short_text = item_tutorial_paragraph(axe);
    EXPECT_TRUE(has(plain(short_text.text), "Some weapons (including this one), can also be thrown.")) << short_text.text;
    EXPECT_TRUE(has(plain(short_text.text), "then d for this hand axe."));
    EXPECT_TRUE(has(short_text.text, "already targetted"));

    // Of unusual look and unknown kind: the unusual-description hint comes with it.
    item_record& sword = put_in_pack(6, make_item(ICLASS_WEAPON, WPN_LONG_SWORD));
    // The sword is made without the kind-known flag that the axe carried. That and the changed
    // look together bring in hint 11.
    set_item_cosmetic_bits(sword, 0x10000);
    const tutorial_paragraph unusual = item_tutorial_paragraph(sword);
    EXPECT_TRUE(has(unusual.text, "Weapons and armour that have unusual descriptions")) << unusual.text;
    // Searched for and not compared as a whole list, since hint 11 comes in addition to what the
    // weapon itself clears.
    EXPECT_NE(std::find(unusual.clears.begin(), unusual.clears.end(), 11), unusual.clears.end());
}

// An empty paragraph must not cost a hint. The cursor is put at the top of the screen, so lack of
// room cannot be the reason that hint 8 stays pending for a later weapon.
TEST_F(tutorial_paragraphs, a_known_artefact_without_powers_gets_no_paragraph_and_keeps_its_hint) {
    item_record& blade = put_in_pack(4, make_item(ICLASS_WEAPON, WPN_LONG_SWORD, {IFLAG_RANDART | IFLAG_KIND_KNOWN}));
    blade.special = 1;
    // Guards the setup: a blade that did not count as an artefact would test the ordinary long
    // sword instead.
    ASSERT_TRUE(item_is_artefact(blade));
    const tutorial_paragraph p = item_tutorial_paragraph(blade);
    EXPECT_TRUE(p.text.empty()) << p.text;
    console_goto(1, 1);
    item_tutorial_text(blade);
    EXPECT_TRUE(tutorial_hint_pending(8));
}

// Both pieces are of kind ARM_HELMET and differ in style: style 2 is a cap the minotaur can wear,
// style 1 a helmet he cannot. Both are known to be cursed, but the curse is mentioned just for the
// one that can be worn.
TEST_F(tutorial_paragraphs, a_minotaur_wears_caps_but_no_helmets) {
    you.species = SPECIES_MINOTAUR;
    item_record cap = make_item(ICLASS_ARMOUR, ARM_HELMET, {IFLAG_CURSED | IFLAG_CURSE_KNOWN});
    set_helmet_style(cap, 2);
    cap.kind = ARM_HELMET;
    EXPECT_TRUE(has(plain(item_tutorial_paragraph(cap).text), "You can wear pieces of armour with W"));
    EXPECT_TRUE(has(item_tutorial_paragraph(cap).text, "A cursed piece of armour"));
    item_record helmet = make_item(ICLASS_ARMOUR, ARM_HELMET, {IFLAG_CURSED | IFLAG_CURSE_KNOWN});
    set_helmet_style(helmet, 1);
    const std::string text = item_tutorial_paragraph(helmet).text;
    EXPECT_TRUE(has(text, "As a Minotaur you cannot wear helmets.")) << text;
    EXPECT_FALSE(has(text, "cursed"));
}

// Every item class for each tutorial character: the class's hint is used up, the quoted pieces
// are kept, the markup is balanced and the wrapped paragraph fits the screen.
TEST_F(tutorial_paragraphs, every_class_for_every_character) {
    struct row {
        int item_class;
        int kind;
        const char* piece;
        int hint;
    };
    const row rows[] = {
        {ICLASS_WEAPON, WPN_LONG_SWORD, "You can wield this weapon with w", 8},
        {ICLASS_MISSILE, MI_ARROW, "arrow", 9},
        {ICLASS_ARMOUR, 0, "pieces of armour", 10},
        {ICLASS_WAND, 0, "The magic within can be unleashed by zapping it.", 3},
        {ICLASS_FOOD, FOOD_CHUNK, "Note that most species refuse to eat raw meat unless really hungry.", 12},
        {ICLASS_SCROLL, 0, "Type r to read this scroll.", 2},
        {ICLASS_JEWELLERY, 0, "Jewellery can be Put on or Removed again.", 5},
        {ICLASS_POTION, 0, "Use q to quaff this potion.", 1},
        {ICLASS_BOOK, 0, "book", 4},
        {ICLASS_STAFF, 0, "Staffs have to be wielded to be of use.", 7},
        {ICLASS_MISC, 0, "Miscellanous items sometimes harbour magical powers.", 6},
        {ICLASS_CORPSE, 0, "Corpses lying on the floor can be Dissected", 13},
    };
    for (int kind = 0; kind < num_tutorial_kinds; ++kind) {
        // Begun anew for each kind, since the wording may vary with the character while the quoted
        // pieces and hint numbers must hold for all of them.
        start_tutorial(kind);
        for (const row& r : rows) {
            const item_record& item = put_in_pack(5, make_item(r.item_class, r.kind));
            const tutorial_paragraph p = item_tutorial_paragraph(item);
            EXPECT_TRUE(has(plain(p.text), r.piece)) << kind << " " << r.item_class << ": " << p.text;
            EXPECT_NE(std::find(p.clears.begin(), p.clears.end(), r.hint), p.clears.end()) << r.item_class;
            // The paragraph is shown inside magenta, so its tags are checked within that outer
            // pair.
            EXPECT_TRUE(markup_balanced("<magenta>" + p.text + "</magenta>")) << p.text;
            // Measured after wrapping to the tutorial's own width, because the limits of 80
            // columns and 20 rows concern the text as laid out, not the raw string.
            const markup_extent e = shown_extent(wrapped_tagged_text("<magenta>" + p.text, tutorial_text_width()));
            EXPECT_LE(e.widest, 80);
            EXPECT_LE(e.rows, 20) << p.text;
        }
        EXPECT_TRUE(item_tutorial_paragraph(make_item(ICLASS_GOLD, 0)).text.empty());
    }
}

TEST_F(tutorial_paragraphs, the_ability_menu_text_names_the_gods_powers) {
    you.religion = GOD_NONE;
    EXPECT_FALSE(has(tutorial_ability_menu_text(), "Renounce"));
    you.religion = GOD_TROG;
    const std::string trog = tutorial_ability_menu_text();
    // These two searches keep the tags in, so they also fix the colours: the power's name in w,
    // then back to magenta. The line break in the second belongs to the text, which comes already
    // broken into lines.
    EXPECT_TRUE(has(trog, "<w>Renounce Religion<magenta> will make your character leave your god"));
    EXPECT_TRUE(has(trog, "<w>Berserk<magenta> temporarily increases your\ndamage output in melee fights."));
    EXPECT_TRUE(markup_balanced(trog));
    for (const std::string& line : {plain(trog)})
        EXPECT_LE(shown_extent(line).widest, 80);
    // Okawaru is a god too, so this shows that the Berserk entry hangs on the particular god and
    // not on having one.
    you.religion = GOD_OKAWARU;
    EXPECT_FALSE(has(tutorial_ability_menu_text(), "Berserk"));
}

}  // namespace
