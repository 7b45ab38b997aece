// The slow world update as a whole: stats, staves, forgetting, rotting and practice.
#include "game/periodic_world_effects.h"

#include <algorithm>
#include <functional>

#include "world/level_state.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "ui/message_channel.h"
#include "world/map_memory.h"
#include "../support/item_builder.h"
#include "../support/printed_messages.h"
#include "../support/walking_level.h"

namespace {

// Separate pack slots let a test wear one thing without overwriting another.
constexpr int amulet_slot = 10;
constexpr int armour_slot = 11;
constexpr int weapon_slot = 12;

// Runs the whole periodic update many times over a small walled room, because several effects come
// only now and then. Tests set you up directly, call run, and then read the player, the messages
// or the map memory.
class periodic_world_effects_test : public walking_level {
protected:
    void SetUp() override {
        walking_level::SetUp();
        draw({"#####", "#.@.#", "#####"});
        you.exp_available = 0;  // no practice unless a test asks for it
    }

    // Each round stands for 200 units of elapsed time, which costs a rotting item 10 points of its
    // timer.
    static void run(int times) {
        for (int i = 0; i < times; ++i)
            periodic_world_effects(200);
    }

    // Wearing takes two steps: the item is stored in the pack, and the equipment entry gets its
    // slot number. An entry of -1 means nothing is worn there.
    static void wear(int slot, int equipment_slot, const item_record& item) {
        you.inventory[slot] = item;
        you.equipment[equipment_slot] = static_cast<signed char>(slot);
    }

    static int remembered_cells() {
        int known = 0;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                known += map_memory_known(x, y);
        return known;
    }
};

// Strength lacks three points and intelligence one, so exactly four messages are due, one for each
// point. Dexterity is already at its maximum and must cause neither a message nor a redraw.
TEST_F(periodic_world_effects_test, stats_below_their_maximum_come_back_one_point_at_a_time) {
    you.strength = 5;
    you.max_strength = 8;
    you.dex = you.max_dex = 10;
    you.intel = 7;
    you.max_intel = 8;
    run(800);
    EXPECT_EQ(you.strength, 8);
    EXPECT_EQ(you.dex, 10);
    EXPECT_EQ(you.intel, 8);
    EXPECT_TRUE(you.redraw_strength);
    EXPECT_FALSE(you.redraw_dexterity);
    EXPECT_TRUE(you.redraw_intelligence);
    const std::vector<std::string> texts = printed_messages();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "You feel your strength returning."), 3);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "You feel your intelligence returning."), 1);
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(last_printed_channel(), MSGCH_RECOVERY);
}

TEST_F(periodic_world_effects_test, disease_stops_recovery_and_takes_its_toll_now_and_then) {
    you.disease = 100;
    you.strength = you.dex = you.intel = 50;
    // Ten points of room under each maximum would let any recovery show, both as a message and in
    // the sum below.
    you.max_strength = you.max_dex = you.max_intel = 60;
    run(300);
    // Each toll takes a point of a random stat, and nothing comes back.
    const std::vector<std::string> texts = printed_messages();
    const auto tolls = std::count(texts.begin(), texts.end(), "Your disease is taking its toll.");
    EXPECT_GT(tolls, 3);
    EXPECT_LT(tolls, 20);
    // The three statistics began at 150 together, so the points missing must equal the number of
    // tolls.
    EXPECT_EQ(150 - you.strength - you.dex - you.intel, tolls);
    // Messages come in pairs, the toll and then the statistic it struck, so the index moves by
    // two. The ASSERT stops the test before a missing partner is read past the end.
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        EXPECT_EQ(texts[i], "Your disease is taking its toll.");
        ASSERT_LT(i + 1, texts.size());
        EXPECT_TRUE(texts[i + 1] == "You feel weakened." || texts[i + 1] == "You feel clumsy." ||
                    texts[i + 1] == "You feel dopey.") << texts[i + 1];
    }
}

// The same staff is held through both halves and only the skills change, so learning in the second
// half is owed to them. The flag is cleared in between to show that the identification sets it.
TEST_F(periodic_world_effects_test, a_wielded_staff_becomes_known_through_its_skills) {
    wear(weapon_slot, EQ_WEAPON, make_item(ICLASS_STAFF, STAFF_FIRE));
    item_record& staff = you.inventory[weapon_slot];
    run(400);
    EXPECT_FALSE(item_kind_known(staff)) << "unskilled hands learn nothing";
    EXPECT_EQ(said(), "");

    you.skills[SKILL_SPELLCASTING] = 20;
    you.skills[SKILL_ICE_MAGIC] = 27;
    you.skills[SKILL_FIRE_MAGIC] = 5;
    you.wield_change = false;
    run(400);
    EXPECT_TRUE(item_fully_identified(staff));
    EXPECT_EQ(said(), "You are wielding a staff of fire.");
    EXPECT_TRUE(you.wield_change);
}

TEST_F(periodic_world_effects_test, forgetfulness_fades_the_map_unless_clarity_is_worn) {
    you.mutation[MUT_FORGETFUL] = 3;
    const auto remember_everything = [] {
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y) {
                set_map_memory(x, y, 1, 7);
                mark_map_seen(x, y);
            }
    };
    remember_everything();
    // The starting count is measured and not assumed, so it holds whatever size the map has.
    const int all = remembered_cells();
    wear(amulet_slot, EQ_AMULET, make_item(ICLASS_JEWELLERY, AMU_CLARITY));
    run(60);
    EXPECT_EQ(remembered_cells(), all);
    // The amulet stays in the pack and is only taken off. The same mutation over another 60 rounds
    // must now lose more than a tenth of the cells.
    you.equipment[EQ_AMULET] = -1;
    run(60);
    EXPECT_LT(remembered_cells(), all * 9 / 10);
}

// Each row names which of the two skills must gain points, and a false demands that it gains none.
// Being burdened or berserk stops stealth practice even with nothing or just a robe on.
TEST_F(periodic_world_effects_test, light_armour_trains_stealth_and_heavy_armour_trains_armour) {
    const struct {
        const char* name;
        int armour;  // -1 none
        std::function<void()> also;
        bool stealth, armour_skill;
    } rows[] = {
        {"nothing worn", -1, [] {}, true, false},
        {"a robe", ARM_ROBE, [] {}, true, false},
        {"plate mail", ARM_PLATE_MAIL, [] {}, false, true},
        {"burdened", -1, [] { you.burden_state = 2; }, false, false},
        {"berserk", ARM_ROBE, [] { you.duration[DURATION_BERSERK] = 20; }, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one player, so armour, burden and berserk are cleared first, and also
        // runs after that or its change would be wiped.
        you.equipment[EQ_BODY_ARMOUR] = -1;
        if (row.armour != -1)
            wear(armour_slot, EQ_BODY_ARMOUR, make_item(ICLASS_ARMOUR, row.armour));
        you.burden_state = 0;
        you.duration[DURATION_BERSERK] = 0;
        row.also();
        // Practice needs experience to spend, which SetUp set to zero; the pool is refilled for
        // every row.
        you.exp_available = 100000;
        you.skill_points[SKILL_STEALTH] = you.skill_points[SKILL_ARMOUR] = 0;
        run(300);
        EXPECT_EQ(you.skill_points[SKILL_STEALTH] > 0, row.stealth);
        EXPECT_EQ(you.skill_points[SKILL_ARMOUR] > 0, row.armour_skill);
    }
}

// One update of 400 takes 20 from both timers. The carried chunk falls from 105 to 85 and passes a
// hundred, which gives the single message, while the floor chunk stops at 130 and stays above it.
TEST_F(periodic_world_effects_test, food_rots_on_the_floor_and_in_the_pack) {
    const int floor_chunk = put_item(here(), ICLASS_FOOD, FOOD_CHUNK);
    current_level.items[floor_chunk].special = 150;
    item_record& carried = you.inventory[0] = make_item(ICLASS_FOOD, FOOD_CHUNK);
    carried.special = 105;
    periodic_world_effects(400);
    EXPECT_EQ(current_level.items[floor_chunk].special, 130);
    EXPECT_EQ(carried.special, 85);
    EXPECT_EQ(printed_messages().size(), 1u);
    EXPECT_EQ(last_printed_channel(), MSGCH_ROTTEN_MEAT);
}

}  // namespace
