/*
 * Checks the lines that looking at a cell prints: which ones, in what order and on which channel.
 * A test puts a monster, items, a cloud or a feature into the shared level state, calls a
 * describing function and compares the message window with one string. The channel is recovered
 * from a line's colour, so the expected strings carry numbers: 0 is plain, 16 monster damage, 20
 * floor items, 22 examine and 23 filtered examine. Reading the window also clears it, so a
 * comparison covers the lines printed since the last one.
 */
#include "world/monster_type_ids.h"
#include "world/level_state.h"
#include "world/player.h"
#include "view/look_around.h"

#include <gtest/gtest.h>

#include "world/item_record.h"
#include "../support/item_builder.h"
#include "monsters/monster_enchantments.h"
#include "options/option_values.h"
#include "names/species.h"
#include "ui/message.h"
#include "ui/message_state.h"
#include "describe/feature_here.h"
#include "world/map_memory.h"
#include "../support/view_level.h"

namespace {

constexpr int club = 0;
constexpr int spear = 11;
constexpr int leather_armour = 1;

}  // namespace

// Each channel the look code uses is shown in a colour of its own, so the window tells the
// channel of every line, also of the filtered lines that the history does not keep.
class look_around : public view_level {
protected:
    static constexpr int channels[] = {MSGCH_PLAIN, MSGCH_MONSTER_DAMAGE, MSGCH_FLOOR_ITEMS, MSGCH_EXAMINE,
                                       MSGCH_EXAMINE_FILTER};

    // The base class goes first, so that its own setup cannot overwrite the colours and the view
    // window written here.
    void SetUp() override {
        view_level::SetUp();
        current_level.view_objects.init(1);
        // Colours start at 1, so the channel at position i gets i + 1. shown_log undoes this with
        // colour - 1.
        for (int i = 0; i < 5; ++i)
            current_options.channels[channels[i]] = i + 1;
    }

    // The message window's lines since it was last cleared, each "channel:text", joined by "|".
    std::string shown_log() {
        std::string log;
        // The origin counts rows from 1 and the host's rows count from 0.
        const int top = view_geometry.message_origin.y - 1;
        for (int row = 0; row < view_geometry.message_size.y; ++row) {
            std::string text = host().row_text(top + row);
            // On a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole text
            // is erased and the loop ends there.
            text.erase(text.find_last_not_of(' ') + 1);
            if (text.empty())
                break;
            // The low four bits of the attribute are the text colour. A colour outside 1 to 5
            // gives channel -1, which no expected string contains.
            const int colour = host().cell(0, top + row).attribute & 15;
            const int channel = colour >= 1 && colour <= 5 ? channels[colour - 1] : -1;
            log += (log.empty() ? "" : "|") + std::to_string(channel) + ":" + text;
        }
        // Without this, the next call would return these lines again.
        mesclr(true);
        return log;
    }
    const coord_def beside{57, 55};

    // Puts the item into level slot index and gives it to the monster's inventory slot.
    static void give(monsters& m, int slot, int index, const item_record& item) {
        // The level keeps a copy, so a later change has to go to current_level.items[index], not
        // to the item passed in. A carried item lies on no cell, hence the position 0, 0.
        current_level.items[index] = item;
        current_level.items[index].x = 0;
        current_level.items[index].y = 0;
        m.inventory[slot] = static_cast<short>(index);
    }
    // The grid names the top item and link leads to the one below it, with NO_ITEM as the end. The
    // item dropped last becomes the top. What lay there before stays in the pile only if link
    // names it.
    static void drop(const coord_def& cell, int index, const item_record& item, int link = NO_ITEM) {
        current_level.items[index] = item;
        current_level.items[index].x = static_cast<short>(cell.x);
        current_level.items[index].y = static_cast<short>(cell.y);
        current_level.items[index].link = static_cast<short>(link);
        current_level.item_grid(cell) = static_cast<short>(index);
    }
    static void enchant(monsters& m, int kind) { m.enchantments[kind] = monster_enchantment(kind, 1, 2, 100); }
    std::string look(const coord_def& cell) {
        describe_cell_contents(cell.x, cell.y);
        return shown_log();
    }
};

TEST_F(look_around, the_players_own_floor_cell) {
    EXPECT_EQ(look(you.grid_pos), "23:You.|23:Floor.");
}

TEST_F(look_around, a_monster_on_floor_hides_the_floor_line_and_an_undescribed_feature_says_nothing) {
    monsters& m = make(0, MONS_ORC, beside, BEH_SEEK);
    give(m, MSLOT_WEAPON, 0, make_item(ICLASS_WEAPON, club));
    give(m, MSLOT_ARMOUR, 1, make_item(ICLASS_ARMOUR, leather_armour));
    m.foe = FOE_PLAYER;
    EXPECT_EQ(look(beside), "0:An orc, wielding a club, and wearing a leather armour.");

    // Slot and grid both have to be cleared, or the cell would still point at slot 0.
    m = monsters();
    current_level.monster_grid(beside) = NO_MONSTER;
    current_level.feature_grid(beside) = static_cast<dungeon_feature_type>(22);
    EXPECT_EQ(look(beside), "");
    describe_remembered_feature(beside.x, beside.y, false);
    EXPECT_EQ(shown_log(), "");
}

TEST_F(look_around, weapon_phrases) {
    monsters& e = make(0, MONS_ETTIN, beside);
    give(e, MSLOT_WEAPON, 0, make_item(ICLASS_WEAPON, club));
    give(e, MSLOT_ALT_WEAPON, 1, make_item(ICLASS_WEAPON, club));
    EXPECT_EQ(monster_weapon_phrase(e), " wielding two clubs");
    // Uses index 1 again, so the second club is overwritten by the spear and the plural gives way
    // to two names.
    give(e, MSLOT_ALT_WEAPON, 1, make_item(ICLASS_WEAPON, spear));
    EXPECT_EQ(monster_weapon_phrase(e), " wielding a club and a spear");

    monsters& o = make(1, MONS_ORC, coord_def(58, 55));
    EXPECT_EQ(monster_weapon_phrase(o), "");
    // With nothing in the main weapon slot, the alternative weapon is the one named.
    give(o, MSLOT_ALT_WEAPON, 2, make_item(ICLASS_WEAPON, spear));
    EXPECT_EQ(monster_weapon_phrase(o), " wielding a spear");
    give(o, MSLOT_WEAPON, 3, make_item(ICLASS_WEAPON, club));
    // A one-weapon monster names only what it holds in hand.
    EXPECT_EQ(monster_weapon_phrase(o), " wielding a club");
    EXPECT_EQ(monster_description_with_equipment(o, false, 12), " wielding a club");
}

TEST_F(look_around, status_lists_and_moods) {
    monsters& m = make(0, MONS_ORC, beside, BEH_SEEK);
    m.foe = FOE_PLAYER;
    m.enchantments[ench_paralysis] = monster_enchantment(ench_paralysis, 1, 2, 100);
    enchant(m, ench_haste);
    enchant(m, ench_poison);
    // Haste is set as well but missing from the line, where paralysis is named. Seeking the player
    // adds no mood line.
    describe_monster_status(m);
    EXPECT_EQ(shown_log(), "0:An orc.|0:It is paralysed, and poisoned.");

    m.enchantments.clear();
    enchant(m, ench_haste);
    enchant(m, ench_berserk);
    enchant(m, ench_blood_lust);
    m.attitude = ATT_NEUTRAL;
    m.behaviour = BEH_FLEE;
    // Haste, berserk and blood lust together give the single word berserk. Flight and neutrality
    // each add a line of their own on the examine channel, ahead of that list.
    describe_monster_status(m);
    EXPECT_EQ(shown_log(), "0:An orc.|22:It is retreating.|22:It is indifferent to you.|0:It is berserk.");

    m.enchantments.clear();
    enchant(m, ench_slow);
    enchant(m, ench_poison);
    enchant(m, ench_sick);
    m.attitude = ATT_HOSTILE;
    m.behaviour = BEH_SLEEP;
    // Three entries read "a, b, and c"; a list of two has the comma as well, as in "paralysed, and
    // poisoned". A hostile attitude adds no line.
    describe_monster_status(m);
    EXPECT_EQ(shown_log(), "0:An orc.|22:It appears to be resting.|0:It is moving slowly, poisoned, and sick.");

    m.enchantments.clear();
    m.behaviour = BEH_WANDER;
    m.foe = NO_MONSTER;
    describe_monster_status(m);
    EXPECT_EQ(shown_log(), "0:An orc.|22:It doesn't appear to have noticed you.");
}

TEST_F(look_around, hydra_heads_and_wounds) {
    monsters& h = make(0, MONS_HYDRA, beside, BEH_SEEK);
    h.foe = FOE_PLAYER;
    // For a hydra, number is the count of heads, and 1 takes the singular.
    h.number = 1;
    describe_monster_status(h);
    EXPECT_EQ(shown_log(), "0:A hydra.|22:It has 1 head.");
    h.number = 5;
    // A sixth of the full hit points, say 5 of 30, is low enough for the wound line, which the
    // unhurt hydra above does not get.
    h.hit_points = h.max_hit_points / 6;
    // The history still holds the first description, so it is emptied before message_log is
    // compared.
    messages.history.clear();
    describe_monster_status(h);
    EXPECT_EQ(message_log(), "0:A hydra.|22:It has 5 heads.|16:The hydra is almost dead.");
}

TEST_F(look_around, a_name_from_outside_cannot_open_a_colour_tag) {
    monsters& m = make(0, MONS_ORC, beside, BEH_SEEK);
    m.flags |= MF_SEEN;
    give(m, MSLOT_WEAPON, 0, make_item(ICLASS_WEAPON, club));
    // Written to the level's item, since give stored a copy there.
    current_level.items[0].inscription = "<red>mine";
    describe_monster_status(m);
    // The inscription shows as written instead of turning the rest of the line red.
    EXPECT_EQ(shown_log(), "0:An orc, wielding a club {<red>mine}.|22:It doesn't appear to have noticed you.");
}

TEST_F(look_around, water_mimics_clouds_and_items) {
    monsters& m = make(0, MONS_ORC, beside);
    set_feature(hex_pos(beside), feat_shallow);
    // The orc cannot be seen, so the line speaks of the water and does not name the monster.
    m.enchantments[ench_invisible] = monster_enchantment(ench_invisible, 1, 2, 100);
    EXPECT_EQ(look(beside), "23:There is a strange disturbance in the water here.|23:Some shallow water.");

    current_level.monster_grid(beside) = NO_MONSTER;
    set_feature(hex_pos(beside), feat_floor);
    drop(beside, 5, make_item(ICLASS_WEAPON, spear), 6);
    drop(coord_def(beside), 6, make_item(ICLASS_WEAPON, club));
    // Dropping the club made it the top of the cell. The pile has to start at 5, whose link leads
    // on to 6.
    current_level.item_grid(beside) = 5;
    current_level.cloud_table[3] = cloud_record{beside.x, beside.y, 1, 50, 2};
    current_level.cloud_grid(beside) = 3;
    EXPECT_EQ(look(beside),
              "22:There is a cloud of flame here.|20:You see a spear here.|20:There is something else lying underneath.");

    current_level.cloud_grid(beside) = NO_CLOUD;
    // The default link ends the pile at the gold, so the club in slot 6 is cut off and the line
    // about something underneath goes away.
    drop(beside, 5, make_item(ICLASS_GOLD, 0));
    EXPECT_EQ(look(beside), "20:A pile of gold coins.");
}

TEST_F(look_around, remembered_features_are_bracketed_once_seen) {
    const coord_def cell(60, 50);
    set_feature(hex_pos(cell), feat_stone);
    describe_remembered_feature(cell.x, cell.y, true);
    EXPECT_EQ(shown_log(), "");
    mark_map_seen(cell.x, cell.y);
    describe_remembered_feature(cell.x, cell.y, true);
    // The last argument picks the form: true gives brackets on the filtered channel, false the
    // bare sentence on the examine channel.
    describe_remembered_feature(cell.x, cell.y, false);
    EXPECT_EQ(shown_log(), "23:[A stone wall.]|22:A stone wall.");
}

TEST_F(look_around, the_feature_under_the_player) {
    set_feature(player_pos(), feat_shallow);
    EXPECT_TRUE(describe_feature_here());
    EXPECT_EQ(shown_log(), "22:There is some shallow water here.");
    // Water is no news to a swimmer: the filtered channel.
    you.species = SPECIES_MERFOLK;
    EXPECT_TRUE(describe_feature_here());
    EXPECT_EQ(shown_log(), "23:There is some shallow water here.");

    // The player is still a merfolk, yet both lines come on channel 22: the filtered channel is
    // for the water, not for the species as such.
    set_feature(player_pos(), 81);
    EXPECT_TRUE(describe_feature_here());
    EXPECT_EQ(shown_log(), "22:There is a labyrinth entrance here.|22:Beware, for starvation awaits!");

    set_feature(player_pos(), feat_floor);
    EXPECT_FALSE(describe_feature_here());
    EXPECT_EQ(shown_log(), "");
}

TEST_F(look_around, tutorial_and_more_information_hints) {
    const coord_def cell = beside;
    set_feature(hex_pos(cell), 110);
    describe_cell_contents(cell.x, cell.y);
    EXPECT_EQ(shown_log(), "22:A staircase to the Orcish Mines. (Press 'v' for more information.)");

    // The tutorial's state outlives the options' reset: put it back here.
    const int saved = current_options.tutorial.tutorial_hints_left;
    // With hints left, the same look goes to the plain channel and the key is written without
    // quotes.
    current_options.tutorial.tutorial_hints_left = 1;
    describe_cell_contents(cell.x, cell.y);
    // Put back before the comparison, so the outcome of the check cannot affect it.
    current_options.tutorial.tutorial_hints_left = saved;
    EXPECT_EQ(shown_log(), "0:A staircase to the Orcish Mines. (Press v for more information.)");
}
