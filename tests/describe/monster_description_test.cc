/*
 * Checks what is said about a monster: the full text, the screen that shows it until a key is
 * pressed, and the separate wordings for draconians and demon lords. The fixture places the
 * monster, and the tests then set the globals and fields the wording depends on, such as the
 * player's species and undead state, the monster's number or the ghost's name. The console here
 * has no real keyboard, so a key must be queued before a screen is opened.
 */
#include "describe/monster_description.h"

#include <string>

#include <gtest/gtest.h>

#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "../support/placed_monster.h"
#include "../support/text_databases.h"
#include "core/random.h"
#include "describe/demon_description.h"
#include "describe/draconian_description.h"
#include "names/species.h"
#include "ui/keymap.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

class monster_description : public clean_globals {
protected:
    // The number is written after placing, so it replaces whatever placing left there. The
    // draconian test uses it to pass the kind that gives a knight its colour.
    monsters& make(int type, int number = 250) {
        monsters& m = place_test_monster(0, type, coord_def(40, 40), 0);
        m.number = number;
        return m;
    }
};

TEST_F(monster_description, the_screen_shows_the_name_and_the_database_text) {
    headless_console console;
    text_databases_opened databases;
    monsters& goblin = make(MONS_GOBLIN);
    const std::string text = monster_description_text(goblin);
    const std::string stored = lookup_description_text("goblin");
    // Without this, a missing entry would make the expected text just "A goblin$$", and the next
    // check could pass with nothing read from the database.
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(text, "A goblin$$" + stored);

    console.host.push_text(" ");
    describe_monster_fully(goblin);
    EXPECT_EQ(console.host.row_text(0).substr(0, 8), "A goblin");
    // The "$$" after the name shows as one empty row: the first mark ends the name's row, the
    // second leaves row 1 blank.
    EXPECT_EQ(console.host.row_text(1).find_first_not_of(' '), std::string::npos);
    // Getting "z" back proves that the screen took the queued blank; had it not waited for a key,
    // the blank would come out first.
    console.host.push_text("z");
    EXPECT_EQ(getch(), 'z');
}

TEST_F(monster_description, describing_a_mimic_reveals_it) {
    headless_console console;
    monsters& mimic = make(MONS_WEAPON_MIMIC);
    // Cleared so that the flag tested below can only have been set by the description.
    mimic.flags = 0;
    console.host.push_text("x");
    describe_monster_fully(mimic);
    EXPECT_TRUE(mimic.flags & MF_KNOWN_MIMIC);
}

// Without databases only the fixed texts of the kinds are added.
TEST_F(monster_description, the_kinds_add_their_fixed_texts) {
    // Only the end of each text is compared. An end of "$$" means that nothing follows the
    // heading: a mummy, for one, is not told that the vampire wants its blood.
    const struct {
        int type;
        int species;
        int undead;
        const char* ends_with;
    } rows[] = {
        {MONS_ELF, SPECIES_HUMAN, 0, "This one is remarkably plain looking."},
        {MONS_NAGA, SPECIES_NAGA, 0, "It is particularly attractive."},
        {MONS_NAGA_MAGE, SPECIES_HUMAN, 0, "$An eldritch nimbus trails its motions.$It is strange and repulsive."},
        {MONS_VAMPIRE, SPECIES_HUMAN, 0, " It wants to drink your blood! "},
        {MONS_VAMPIRE, SPECIES_MUMMY, 1, "$$"},
        {MONS_REAPER, SPECIES_HUMAN, 0, "It has come for your soul!"},
        {MONS_ROTTING_DEVIL, SPECIES_GHOUL, 2, "It smells great!"},
        {MONS_ROTTING_DEVIL, SPECIES_HUMAN, 0, "It stinks."},
        {MONS_ROTTING_DEVIL, SPECIES_MUMMY, 1, "$$"},
        {MONS_SWAMP_DRAKE, SPECIES_HUMAN, 0, "It smells horrible."},
        {MONS_URUG, SPECIES_MUMMY, 1, "$$"},
        {MONS_RED_DRACONIAN, SPECIES_HUMAN, 0,
         "A muscular red-scaled humanoid with wings.  Smoke pours from its nostrils."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ends_with);
        // Both fields are set for each row, so nothing carries over from the row before.
        you.species = row.species;
        you.undead_state = row.undead;
        const std::string text = monster_description_text(make(row.type));
        const std::string end = row.ends_with;
        // Keeps the subtraction in the next check from wrapping round when the text is too short.
        ASSERT_GE(text.size(), end.size()) << text;
        EXPECT_EQ(text.substr(text.size() - end.size()), end) << text;
    }
    EXPECT_TRUE(has(monster_description_text(make(MONS_PROGRAM_BUG)), "report")) << "the program bug's advice";
}

TEST_F(monster_description, draconian_colours_breaths_and_classes) {
    // The knight's colour and breath come from its number, here the black draconian, and the
    // sentence about its class is added last.
    const struct {
        int type;
        int number;
        const char* text;
    } rows[] = {
        {MONS_DRACONIAN, 250, "A brown-scaled humanoid with wings."},
        {MONS_PALE_DRACONIAN, 250,
         "A muscular pale-scaled humanoid with wings.  It is cloaked in a pall of superheated steam."},
        {MONS_DRACONIAN_KNIGHT, MONS_BLACK_DRACONIAN,
         "A muscular black-scaled humanoid with wings.  Sparks crackle and flare out of its mouth and nostrils."
         "  It wields a deadly weapon with menacing efficiency."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(draconian_description(make(row.type, row.number)), row.text);
    }
    // The plain draconian has no breath, which is an empty text and not an error.
    EXPECT_EQ(draconian_breath_text(MONS_DRACONIAN), "");
}

TEST_F(monster_description, a_lord_looks_the_same_each_time_and_the_game_sequence_stays) {
    monsters& lord = make(MONS_PANDEMONIUM_LORD);
    lord.ghost.set(ghost_record{});
    lord.ghost->name = "Vorlax";
    seed_rng(77);
    const std::string first = demon_description(lord);
    const std::uint32_t next = random_int();
    seed_rng(77);
    EXPECT_EQ(demon_description(lord), first);
    EXPECT_EQ(random_int(), next);
    seed_rng(77);
    // One number is drawn first, so the lord is described from another point of the sequence; the
    // same text shows that the wording does not hang on the generator's position.
    random_int();
    EXPECT_EQ(demon_description(lord), first);
    EXPECT_EQ(first.rfind("A powerful demon, Vorlax has a", 0), 0u) << first;
    EXPECT_TRUE(has(monster_description_text(lord), first));
    // The expected value fits the sum of the letters times the length: (97 + 98) * 2 = 390.
    EXPECT_EQ(demon_name_seed("ab"), 390u);
    // Here the byte 0xff counts as -1: (-1 + 97) * 2 = 192. The literal is split because "\xffa"
    // would be read as one longer hex escape.
    EXPECT_EQ(demon_name_seed("\xff" "a"), 192u);
}

TEST_F(monster_description, a_mummy_never_smells_a_lord) {
    monsters& lord = make(MONS_PANDEMONIUM_LORD);
    lord.ghost.set(ghost_record{});
    you.species = SPECIES_MUMMY;
    bool hatred = false;
    for (int i = 0; i < 400; ++i) {
        // The look follows the name, so 400 names give many different texts to search for smells.
        lord.ghost->name = "Lord" + std::to_string(i);
        const std::string text = demon_description(lord);
        EXPECT_FALSE(has(text, "brimstone") || has(text, "rotting flesh") || has(text, "stench")) << text;
        hatred = hatred || has(text, "It seethes with hatred of the living.");
    }
    // Shows that the names did reach a sentence of this sort at least once.
    EXPECT_TRUE(hatred);
}

}  // namespace
