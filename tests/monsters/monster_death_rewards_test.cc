// What a kill gives back to the player and what a vanishing or summoned body leaves behind.
#include "monsters/monster_death.h"

#include <gtest/gtest.h>

#include "core/place.h"
#include "items/item_kinds.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_transit.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"

namespace {

const coord_def victim_cell(58, 55);

class kill_rewards : public monster_level, public headless_console {
protected:
    void SetUp() override {
        monster_level::SetUp();
        saved = you;
        current_options.show_more_prompts = false;
        // Past the last level, so the kills' experience brings no level and its questions.
        you.experience_level = 27;
        reset_monster_transit_lists();
    }
    void TearDown() override {
        you = saved;
        reset_monster_transit_lists();
        monster_level::TearDown();
    }

    monsters& victim(int type = MONS_GOBLIN, int hit_dice = 8) {
        monsters& m = make(0, type, victim_cell);
        m.hit_dice = hit_dice;
        return m;
    }

    bool smoke_at(const coord_def& cell) const {
        const int index = current_level.cloud_grid(cell);
        if (index == NO_CLOUD)
            return false;
        const cloud_record& cloud = current_level.cloud_table[index];
        const bool smoke = cloud.type >= CLOUD_GREY_SMOKE && cloud.type <= CLOUD_PURPLE_SMOKE;
        return smoke && cloud.decay >= 10 && cloud.decay <= 30;
    }

private:
    player saved;
};

// Rage grows only on a berserk player's melee kill: Trog's by 3 to 12 while he favours the
// player, the amulet's by 2 to 5 one kill in thirty; berserk, might and haste grow alike.
TEST_F(kill_rewards, a_berserk_melee_kill_feeds_the_rage_by_trog_or_the_amulet) {
    const char* const trog_words = "You feel the power of Trog in you as your rage grows.";
    const char* const amulet_words = "Your amulet glows a violent red.";
    const struct {
        int god;
        int penance;
        bool amulet;
        int killer;
        bool berserk;
        const char* message;  // null: the rage never grows
        int least, most;
    } cases[] = {
        {GOD_TROG, 0, false, kill_you, true, trog_words, 3, 12},
        {GOD_TROG, 20, false, kill_you, true, nullptr, 0, 0},
        {GOD_TROG, 0, false, kill_you_missile, true, nullptr, 0, 0},
        {GOD_TROG, 0, false, kill_you, false, nullptr, 0, 0},
        {GOD_NONE, 0, true, kill_you, true, amulet_words, 2, 5},
        {GOD_TROG, 20, true, kill_you, true, amulet_words, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.message ? c.message : "none") + " " + std::to_string(c.killer));
        you.religion = c.god;
        you.equipment[EQ_AMULET] = -1;
        you.inventory[3] = item_record();
        if (c.amulet) {
            put_in_pack(3, make_item(ICLASS_JEWELLERY, AMU_RAGE));
            you.equipment[EQ_AMULET] = 3;
        }
        int grown = 0;
        for (int kill = 0; kill < 200; ++kill) {
            messages.history.clear();
            // Kills work off penance and raise piety: each starts afresh.
            you.piety = 150;
            you.penance[GOD_TROG] = c.penance;
            you.duration[DURATION_BERSERK] = c.berserk ? 20 : 0;
            you.duration[DURATION_MIGHT] = 20;
            you.duration[DURATION_HASTE] = 0;
            kill_monster(victim(), c.killer, NO_MONSTER, true);
            const int growth = you.duration[DURATION_BERSERK] - (c.berserk ? 20 : 0);
            EXPECT_EQ(you.duration[DURATION_MIGHT] - 20, growth);
            if (growth == 0) {
                EXPECT_EQ(you.duration[DURATION_HASTE], 0);
                continue;
            }
            ++grown;
            ASSERT_NE(c.message, nullptr);
            EXPECT_GE(growth, c.least);
            EXPECT_LE(growth, c.most);
            EXPECT_GT(you.duration[DURATION_HASTE], 0);
            EXPECT_TRUE(was_printed(c.message));
            EXPECT_FALSE(was_printed(c.message == trog_words ? amulet_words : trog_words));
        }
        if (c.message)
            EXPECT_GT(grown, 0);
        else
            EXPECT_EQ(grown, 0);
    }
}

// Health comes back by the death-strength mutation or Makhleb's favour, never at full health nor
// for a victim that was made a friend; magic by Makhleb's or Vehumet's favour.
TEST_F(kill_rewards, the_players_kill_returns_health_and_magic_by_mutation_and_god) {
    const struct {
        int god;
        bool mutation;
        bool created_friendly;
        bool full;
        bool heals, powers;
    } cases[] = {
        {GOD_NONE, true, true, false, true, false},  {GOD_NONE, true, false, true, false, false},
        {GOD_MAKHLEB, false, false, false, true, true}, {GOD_MAKHLEB, false, true, false, false, false},
        {GOD_VEHUMET, false, false, false, false, true}, {GOD_TROG, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.god * 100 + c.mutation * 10 + c.created_friendly);
        you.religion = c.god;
        you.piety = 200;
        you.mutation[MUT_DEATH_STRENGTH] = c.mutation ? 1 : 0;
        bool healed = false, powered = false;
        for (int kill = 0; kill < 40; ++kill) {
            messages.history.clear();
            you.hp_max = 100;
            you.hp = c.full ? 100 : 50;
            you.max_magic_points = 30;
            you.magic_points = c.full ? 30 : 10;
            monsters& m = victim(MONS_GOBLIN, 8);
            if (c.created_friendly)
                m.flags |= MF_CREATED_FRIENDLY;
            kill_monster(m, kill_you, NO_MONSTER, true);
            if (you.hp != (c.full ? 100 : 50)) {
                healed = true;
                EXPECT_GE(you.hp - 50, 8);
                EXPECT_LE(you.hp - 50, 15);
                EXPECT_TRUE(was_printed("You feel a little better."));
            }
            if (you.magic_points != (c.full ? 30 : 10)) {
                powered = true;
                EXPECT_GE(you.magic_points - 10, 1);
                EXPECT_LE(you.magic_points - 10, 4);
                EXPECT_TRUE(was_printed("You feel your power returning."));
            }
        }
        EXPECT_EQ(healed, c.heals);
        EXPECT_EQ(powered, c.powers);
    }
}

// A natural victim of a player channelling death rises as a permanent friendly spectral thing
// of its species; an undead one does not.
TEST_F(kill_rewards, death_channel_raises_a_spectral_thing_from_a_natural_victim) {
    you.duration[DURATION_DEATH_CHANNEL] = 30;
    kill_monster(victim(MONS_SMALL_ZOMBIE), kill_you, NO_MONSTER);
    for (const monsters& m : current_level.mons)
        EXPECT_NE(m.type, MONS_SPECTRAL_THING);

    messages.history.clear();
    kill_monster(victim(MONS_GOBLIN), kill_you, NO_MONSTER);
    const monsters* thing = nullptr;
    for (const monsters& m : current_level.mons)
        if (m.type == MONS_SPECTRAL_THING)
            thing = &m;
    ASSERT_NE(thing, nullptr);
    EXPECT_TRUE(monster_is_friendly(*thing));
    EXPECT_FALSE(monster_has_enchantment(*thing, ench_abjuration));
    EXPECT_EQ(thing->number, MONS_GOBLIN);
    EXPECT_TRUE(was_printed("A glowing mist starts to gather..."));
}

// Vehumet hands back magic for an ally's kill he approved of; Makhleb approves too but gives none.
TEST_F(kill_rewards, vehumet_returns_power_for_an_allys_kill_he_approves) {
    for (const int god : {GOD_VEHUMET, GOD_MAKHLEB}) {
        SCOPED_TRACE(god);
        you.religion = god;
        bool powered = false;
        for (int kill = 0; kill < 40; ++kill) {
            you.piety = 200;
            you.max_magic_points = 30;
            you.magic_points = 10;
            monsters& ally = make(1, MONS_ORC, coord_def(59, 55));
            ally.attitude = ATT_FRIENDLY;
            kill_monster(victim(), kill_mon, 1, true);
            powered = powered || you.magic_points > 10;
        }
        EXPECT_EQ(powered, god == GOD_VEHUMET);
    }
}

// A banished monster leaves smoke; a strong one is kept and waits in the Abyss marked as such,
// while a weak one is simply gone.
TEST_F(kill_rewards, a_vanishing_leaves_smoke_and_sends_a_kept_monster_to_the_abyss) {
    you.level_type = 0;
    kill_monster(victim(MONS_GOBLIN, 1), kill_vanish, NO_MONSTER, true);
    EXPECT_TRUE(smoke_at(victim_cell));
    EXPECT_EQ(monster_transit_list_for(level_id(LEVEL_ABYSS)), nullptr);

    clear_all_clouds();
    kill_monster(victim(MONS_OGRE, 40), kill_vanish, NO_MONSTER, true);
    EXPECT_TRUE(smoke_at(victim_cell));
    const monster_transit_list* abyss = monster_transit_list_for(level_id(LEVEL_ABYSS));
    ASSERT_NE(abyss, nullptr);
    ASSERT_EQ(abyss->size(), 1u);
    EXPECT_EQ(abyss->front().monster.type, MONS_OGRE);
    EXPECT_TRUE(abyss->front().monster.flags & MF_BANISHED);
    EXPECT_EQ(current_level.mons[0].type, -1);
}

// A summoned body never lies down: it goes in smoke, with its words only where the species would
// have left a corpse; a vanishing dancing weapon smokes too.
TEST_F(kill_rewards, a_summoned_body_goes_up_in_smoke_instead_of_a_corpse) {
    const struct {
        int type;
        const char* words;  // null: no corpse to lose, so no words and no cloud
    } cases[] = {
        {MONS_GOBLIN, "'s corpse disappears in a puff of smoke!"},
        {MONS_AIR_ELEMENTAL, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        clear_all_clouds();
        messages.history.clear();
        monsters& m = victim(c.type);
        monster_add_enchantment(m, monster_enchantment(ench_abjuration, 3, ench_source_other, 0));
        const std::string name = m.name(0);
        kill_monster(m, kill_you, NO_MONSTER);
        EXPECT_EQ(current_level.item_grid(victim_cell), NO_ITEM);
        EXPECT_EQ(smoke_at(victim_cell), c.words != nullptr);
        if (c.words)
            EXPECT_TRUE(was_printed(name + c.words));
        else
            EXPECT_EQ(current_level.cloud_grid(victim_cell), NO_CLOUD);
    }

    clear_all_clouds();
    monsters& weapon = victim(MONS_DANCING_WEAPON);
    weapon.flags |= 0x400;
    kill_monster(weapon, kill_you, NO_MONSTER, true);
    EXPECT_TRUE(smoke_at(victim_cell));
}

}  // namespace
