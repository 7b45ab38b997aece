/*
 * Tests the constructor that builds a score entry from the running game. It takes the damage, the
 * index of the source monster, the kind of death and the caller's words, and reads the rest from
 * the player and the current level. Each test therefore sets up those globals first and constructs
 * the entry afterwards. Construction can also change the game: the killer's weapon becomes partly
 * known.
 */
#include "records/score_entry.h"

#include <gtest/gtest.h>

#include <cstring>

#include "world/level_state.h"
#include "items/item_kinds.h"
#include "items/item_value.h"
#include "monsters/monster_enchantments.h"
#include "world/monster_species.h"
#include "player/death_type.h"
#include "world/player.h"
#include "../support/global_reset.h"
#include "../support/item_builder.h"

namespace {

// Gives each test a dead player with known gold and experience, worth 1200 points before pack and
// runes, and helpers that place items and a monster directly in the global tables.
class score_entry_filling : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        std::strcpy(you.player_name, "Scorer");
        you.gold = 500;
        you.experience = 1000;
        you.hp = -2;
        you.hp_max = 40;
    }

    static void carry(int slot, const item_record& item) { you.inventory[slot] = item; }

    // The rune's kind goes in the value right after the flags; that is the number the entry uses
    // to tell kinds apart.
    static item_record rune(int kind, int quantity = 1) {
        item_record r = make_item(ICLASS_MISC, MISC_RUNE_OF_ZOT, {0, kind});
        r.quantity = static_cast<short>(quantity);
        return r;
    }

    // The orc in slot 3 wielding a +2 dagger in level slot 6.
    static monsters& armed_orc() {
        monsters& orc = current_level.mons[3];
        orc.type = MONS_ORC;
        orc.hit_points = orc.max_hit_points = 10;
        // The link runs by index: monster slot 3 names level item 6 as its weapon. The dagger
        // starts fully known so that a test can see flags being taken away.
        current_level.items[6] = make_item(ICLASS_WEAPON, WPN_DAGGER, {IFLAG_FULLY_KNOWN, 2, 2});
        orc.inventory[MSLOT_WEAPON] = 6;
        return orc;
    }
};

TEST_F(score_entry_filling, points_come_from_gold_experience_and_when_leaving_the_pack_and_runes) {
    struct row {
        const char* name;
        int kind;
        int runes[4];  // kinds carried, -1 none
        bool with_pack_value;
        int rune_bonus;
        int rune_kinds, rune_count;
    };
    // Runes are counted for a death too, but earn points only on the way out. {5, 6, 7, 7} is four
    // runes of three kinds and brings the bonus, {5, 5, 6} has two kinds and brings none. Kind 70
    // raises the count to three while the kinds stay at two.
    const row rows[] = {
        {"a death ignores the pack", KILLED_BY_MONSTER, {5, 6, 7, 7}, false, 0, 3, 4},
        {"a winner with three kinds of four runes", KILLED_BY_WINNING, {5, 6, 7, 7}, true, 25000, 3, 4},
        {"two kinds earn no bonus", KILLED_BY_LEAVING, {5, 5, 6, -1}, true, 0, 2, 3},
        {"a rune kind out of range counts only as a rune", KILLED_BY_LEAVING, {5, 6, 70, -1}, true, 0, 2, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The rows share one player, so the runes of the row before must go first.
        for (item_record& item : you.inventory)
            item.reset();
        int slot = 0;
        for (int kind : r.runes)
            if (kind >= 0)
                carry(slot++, rune(kind));
        // An ordinary item makes sure the pack's value covers more than runes.
        carry(10, make_item(ICLASS_WEAPON, WPN_DAGGER));
        int pack_value = 0;
        // Each item is copied, so pricing it as known cannot change the pack that the entry is
        // about to read.
        for (item_record item : you.inventory)
            if (item_record_in_use(item))
                pack_value += item_gold_value(item, true);

        const score_entry e(10, -1, r.kind, nullptr);
        EXPECT_EQ(e.score, 1200 + (r.with_pack_value ? pack_value : 0) + r.rune_bonus);
        EXPECT_EQ(e.rune_kinds, r.rune_kinds);
        EXPECT_EQ(e.rune_count, r.rune_count);
    }
}

TEST_F(score_entry_filling, a_score_stops_at_ninety_nine_million) {
    // The gold alone is already past the limit, so the score must come out as exactly 99999999.
    you.gold = 2000000000;
    you.experience = 100000000;
    EXPECT_EQ(score_entry(1, -1, KILLED_BY_LAVA, nullptr).score, 99999999);
}

TEST_F(score_entry_filling, the_player_and_the_place_are_recorded) {
    you.species = 3;
    you.char_class = 4;
    you.experience_level = 9;
    you.skills[7] = 12;
    you.strength = 14;
    // Attributes are recorded as at least 1, so 0 becomes 1 in the entry.
    you.intel = 0;
    you.dex = 9;
    // The player's depth counts from 0 and the entry's from 1, so 4 is recorded as 5.
    you.depth = 4;
    you.num_turns = 777;
    // An unknown playing time of -1 is passed through as -1 and not treated as a length.
    you.real_time = -1;
    const score_entry e(7, -1, KILLED_BY_POISON, "bad food");
    EXPECT_EQ(e.character_name, "Scorer");
    EXPECT_EQ(e.version, "0.3-3");
    EXPECT_EQ(e.species, 3);
    EXPECT_EQ(e.character_class, 4);
    EXPECT_EQ(e.top_skill, 7);
    EXPECT_EQ(e.top_skill_level, 12);
    EXPECT_EQ(e.depth, 5);
    EXPECT_EQ(e.end_hp, -2);
    EXPECT_EQ(e.end_max_hp, 40);
    EXPECT_EQ(e.strength, 14);
    EXPECT_EQ(e.intelligence, 1);
    EXPECT_EQ(e.turns, 777);
    EXPECT_EQ(e.play_seconds, -1);
    EXPECT_EQ(e.death_detail, "bad food");
    EXPECT_EQ(e.last_damage, 7);
    EXPECT_EQ(e.piety, -1);  // no god
    EXPECT_EQ(e.penance, -1);
}

TEST_F(score_entry_filling, a_god_adds_piety_and_penance) {
    you.religion = 4;
    you.piety = 120;
    // Penance is kept per god, so the entry must pick the slot of the current religion.
    you.penance[4] = 6;
    const score_entry e(7, -1, KILLED_BY_POISON, nullptr);
    EXPECT_EQ(e.god, 4);
    EXPECT_EQ(e.piety, 120);
    EXPECT_EQ(e.penance, 6);
}

TEST_F(score_entry_filling, a_killer_in_melee_is_named_and_its_weapon_known_by_kind) {
    const monsters& orc = armed_orc();
    const score_entry e(9, 3, KILLED_BY_MONSTER, "hit");
    EXPECT_EQ(e.killer_source, MONS_ORC);
    EXPECT_EQ(e.killer_text, "an orc");
    // The caller's "hit" gives way to the weapon's name. It reads "a dagger" and not "+2", because
    // the constructor reduces what is known about the item to its kind before naming it, as the
    // flag check below confirms.
    EXPECT_EQ(e.death_detail, "a dagger");
    const item_record& dagger = current_level.items[orc.inventory[MSLOT_WEAPON]];
    EXPECT_EQ(dagger.flags & IFLAG_FULLY_KNOWN, IFLAG_KIND_KNOWN);
}

TEST_F(score_entry_filling, a_survived_blow_or_a_dancing_weapon_keeps_the_callers_words) {
    monsters& orc = armed_orc();
    you.hp = 5;  // a cause-only entry after a blow the player survives
    // The last argument asks for the cause alone. With the player still at 5 hit points the weapon
    // is neither named nor has its flags changed, and score and hit points stay at their unset -1.
    const score_entry survived(9, 3, KILLED_BY_MONSTER, "hit", true);
    EXPECT_EQ(survived.death_detail, "hit");
    EXPECT_EQ(current_level.items[6].flags, IFLAG_FULLY_KNOWN);
    EXPECT_EQ(survived.end_hp, -1);
    EXPECT_EQ(survived.score, -1);

    you.hp = 0;
    // This monster is itself the weapon, so naming what it wields would say nothing new; the
    // caller's word stays even though the player is dead.
    orc.type = 144;  // a dancing weapon
    const score_entry danced(9, 3, KILLED_BY_MONSTER, "hit");
    EXPECT_EQ(danced.death_detail, "hit");
    EXPECT_EQ(danced.killer_source, 144);
}

TEST_F(score_entry_filling, shapeshifters_are_marked) {
    monsters& orc = armed_orc();
    orc.enchantments[ench_glowing_shapeshifter] = monster_enchantment(ench_glowing_shapeshifter, 1, 2, 0);
    EXPECT_EQ(score_entry(9, 3, KILLED_BY_BEAM, "a bolt").killer_text, "an orc (glowing shapeshifter)");
    // The glowing mark is still present, so this also shows that the plain one wins when a monster
    // has both.
    orc.enchantments[ench_shapeshifter] = monster_enchantment(ench_shapeshifter, 1, 2, 0);
    EXPECT_EQ(score_entry(9, 3, KILLED_BY_BEAM, "a bolt").killer_text, "an orc (shapeshifter)");
}

TEST_F(score_entry_filling, a_source_that_names_no_monster_leaves_the_killer_empty) {
    // When no monster is found, killer_source keeps the number passed in. When one is found, that
    // number is replaced by the monster's type, as in the melee test.
    for (int source : {-1, 200, 7}) {  // slot 7 holds no monster
        SCOPED_TRACE(source);
        const score_entry e(9, source, KILLED_BY_MONSTER, nullptr);
        EXPECT_EQ(e.killer_text, "");
        EXPECT_EQ(e.killer_source, source);
    }
    armed_orc();
    // Slot 3 does hold an orc, but a cloud death does not look the source up, so 3 stays an index
    // here and is not a monster type.
    const score_entry other_kind(9, 3, KILLED_BY_CLOUD, "poison gas");
    EXPECT_EQ(other_kind.killer_text, "");
    EXPECT_EQ(other_kind.killer_source, 3);
}

}  // namespace
