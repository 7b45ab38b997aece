// Eating: the diets, the food kinds' messages and nutrition, chunks by their effect, Ghouls and
// Vampires, the floor and pack offers and the user's "c_eat" hook.
#include "player/food_commands.h"

#include <gtest/gtest.h>

#include "items/item_kinds.h"
#include "lua/lua_state_manager.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "options/command_line.h"
#include "player/food_eating.h"
#include "player/player_flight.h"
#include "world/monster_type_ids.h"
#include "../support/item_builder.h"
#include "../support/walking_level.h"

namespace {

// Values written straight into hunger_state; a chunk refused at 5 can be eaten at 4.
constexpr int satisfied = 5;
constexpr int hungry = 4;

// Puts a level 5 player with 6000 nutrition on a single floor square closed in by walls, so the
// floor and the pack hold only what a test places there. The helpers build items, run Lua code and
// read the queued eating time.
class eating_test : public walking_level {
protected:
    void SetUp() override {
        // The base set-up has to run first, since the map and the player values below are laid
        // over what it prepares.
        walking_level::SetUp();
        draw({"###",
              "#@#",
              "###"});
        you.nutrition = 6000;
        you.hunger_state = satisfied;
        you.experience_level = 5;
        // Drops whatever the set-up printed, because many tests compare said() with the whole
        // text.
        messages.history.clear();
    }

    // Returns the item in its pack slot. Carrying something into an occupied slot is not checked
    // here, so tests empty or use up the slot first.
    static item_record& carry(int slot, int item_class, int kind, int quantity = 1) {
        item_record item = make_item(item_class, kind);
        item.quantity = static_cast<short>(quantity);
        return put_in_pack(slot, item);
    }
    // A chunk keeps the monster it came from in plus and its rot counter in special. The counter
    // falls as meat ages: the default 200 is fresh, while 50 already counts as rotten.
    static item_record chunk_of(int monster_type, int rot = 200) {
        item_record chunk = make_item(ICLASS_FOOD, FOOD_CHUNK, {.plus = monster_type});
        chunk.special = rot;
        return chunk;
    }
    // The ASSERT leaves only this helper, so after a Lua error the calling test records the
    // failure with its text and still runs on.
    static void lua(const std::string& code) {
        ASSERT_EQ(user_lua.run_lua_string(code, "hooks"), 0) << user_lua.error;
    }
    // Reads the first queued activity, so a test that eats repeatedly must clear the queue in
    // between; an empty queue counts as 0 turns.
    static int eat_turns() { return you.activity_queue.empty() ? 0 : you.activity_queue.front().duration; }
};

TEST_F(eating_test, each_food_kind_gives_its_message_nutrition_and_time) {
    struct row {
        int kind;
        const char* message;
        int nutrition;
        int turns;
    };
    const row rows[] = {
        {0, "That meat ration really hit the spot!", 5000, 3},
        {1, "That bread ration really hit the spot!", 4400, 3},
        {2, "Mmmm... Yummy pear.", 700, 1},
        {4, "That choko was very bland.", 600, 1},
        {5, "That honeycomb was delicious.", 2000, 1},
        {7, "That snozzcumber tasted truly putrid!", 1500, 1},
        {12, "That strawberry was delicious!", 200, 1},
        {14, "That lemon was rather sour... But delicious nonetheless!", 1000, 1},
        {16, "That sultana was delicious! (but very small)", 70, 1},
        {20, "That sausage was delicious!", 1200, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        you.nutrition = 1000;
        // Without this, eat_turns() would go on reporting the first row's activity, and nutrition
        // and messages would likewise carry over between rows.
        you.activity_queue.clear();
        messages.history.clear();
        eat_food_kind(ICLASS_FOOD, r.kind);
        // The hunger state's own message may follow.
        EXPECT_EQ(said().substr(0, std::string(r.message).size()), r.message);
        EXPECT_EQ(you.nutrition, 1000 + r.nutrition);
        EXPECT_EQ(eat_turns(), r.turns);
    }
}

TEST_F(eating_test, carnivores_and_herbivores_change_what_food_gives_and_allows) {
    you.mutation[MUT_CARNIVOROUS] = 1;
    you.nutrition = 1000;
    EXPECT_TRUE(can_ingest(ICLASS_FOOD, 1, false, false, true));
    eat_food_kind(ICLASS_FOOD, 1);
    EXPECT_EQ(said(), "Blech - you need meat!");
    // Bread gives 4400 in the table above; one level of the carnivore mutation takes 1000 off,
    // leaving 3400. At this level bread is still allowed, and only level 3 refuses it.
    EXPECT_EQ(you.nutrition, 1000 + 3400);
    you.mutation[MUT_CARNIVOROUS] = 3;
    messages.history.clear();
    for (int kind : {1, 2, 8, 19})
        EXPECT_FALSE(can_ingest(ICLASS_FOOD, kind, false, false, true)) << kind;
    // said() joins the messages with "|", so this also proves one refusal for each of the four
    // kinds.
    EXPECT_EQ(said(), "Sorry, you're a carnivore.|Sorry, you're a carnivore.|Sorry, you're a carnivore.|"
                      "Sorry, you're a carnivore.");
    for (int kind : {0, 5, 6, 18, 20})
        EXPECT_TRUE(can_ingest(ICLASS_FOOD, kind, true, false, true)) << kind;
    // The carnivore mutation has to go first, or both diets would apply at once.
    you.mutation[MUT_CARNIVOROUS] = 0;
    you.mutation[MUT_HERBIVOROUS] = 3;
    messages.history.clear();
    EXPECT_FALSE(can_ingest(ICLASS_FOOD, FOOD_CHUNK, false, false, true));
    EXPECT_EQ(said(), "You can't eat raw meat!");
    // A herbivore gets little from meat, and no praise of it.
    you.nutrition = 1000;
    messages.history.clear();
    eat_food_kind(ICLASS_FOOD, 0);
    EXPECT_EQ(said().rfind("Blech - you need greens!", 0), 0u) << said();
    EXPECT_EQ(said().find("meat ration"), std::string::npos);
    // Each of the three herbivore levels takes 1500 off the ration's 5000, leaving 500 and a total
    // of 1500.
    EXPECT_EQ(you.nutrition, 1000 + 5000 - 3 * 1500);
}

TEST_F(eating_test, the_diets_refuse_with_their_messages) {
    struct row {
        const char* what;
        int species;
        int undead;
        int item_class;
        int kind;
        bool allowed;
        const char* message;
    };
    // An empty message means that nothing is said, which holds for some refusals too, such as the
    // corpse and the weapon. The hunger state stays satisfied from the set-up, which is why the
    // human refuses a chunk that the ogre accepts.
    const row rows[] = {
        {"undead", SPECIES_MUMMY, 2, ICLASS_FOOD, 0, false, "You can't eat."},
        {"vampire food", SPECIES_VAMPIRE, 1, ICLASS_FOOD, 0, false, "Blech - you need blood!"},
        {"vampire corpse", SPECIES_VAMPIRE, 1, ICLASS_CORPSE, 0, true, ""},
        {"vampire blood", SPECIES_VAMPIRE, 1, ICLASS_POTION, POT_BLOOD, true, ""},
        {"satisfied chunk", SPECIES_HUMAN, 0, ICLASS_FOOD, FOOD_CHUNK, false,
         "You aren't quite hungry enough to eat that!"},
        {"ogre chunk", SPECIES_OGRE, 0, ICLASS_FOOD, FOOD_CHUNK, true, ""},
        {"corpse", SPECIES_HUMAN, 0, ICLASS_CORPSE, 0, false, ""},
        {"unknown potion", SPECIES_HUMAN, 0, ICLASS_POTION, POT_PORRIDGE, true, ""},
        {"weapon", SPECIES_HUMAN, 0, ICLASS_WEAPON, 0, false, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        you.species = r.species;
        you.undead_state = r.undead;
        messages.history.clear();
        EXPECT_EQ(can_ingest(r.item_class, r.kind, false, false, true), r.allowed);
        EXPECT_EQ(said(), r.message);
    }
    you.species = SPECIES_HUMAN;
    you.undead_state = 0;
    // At 11000 the player counts as full, and eat_food says so instead of looking for food.
    you.nutrition = 11000;
    messages.history.clear();
    EXPECT_FALSE(eat_food(false));
    EXPECT_EQ(said(), "You're too full to eat anything.");
}

TEST_F(eating_test, a_clean_chunk_feeds_by_appetite) {
    // A satisfied human with no gourmand: 47 nutrition and a poor meal.
    you.hunger_state = satisfied;
    EXPECT_EQ(chunk_nutrition(false), 47);
    eat_chunk(CORPSE_EFFECT_CLEAN);
    EXPECT_EQ(said(), "This raw flesh tastes terrible.");
    // The queued activity carries the nutrition in parm1, so the value worked out by
    // chunk_nutrition() must arrive there unchanged.
    EXPECT_EQ(you.activity_queue.front().parm1, 47);
    you.species = SPECIES_OGRE;
    messages.history.clear();
    eat_chunk(CORPSE_EFFECT_CLEAN);
    EXPECT_EQ(said(), "This raw flesh tastes great.");
    you.species = SPECIES_HUMAN;
    // Hunger outweighs the diet here: even with two herbivore levels the chunk is worth 640,
    // against 47 when satisfied.
    you.hunger_state = hungry;
    you.mutation[MUT_HERBIVOROUS] = 2;
    EXPECT_EQ(chunk_nutrition(false), 640);
}

TEST_F(eating_test, chunk_effects_depend_on_species_and_rot) {
    you.species = SPECIES_GHOUL;
    // The second argument says whether the meat is rotten. A Ghoul treats poisonous flesh as clean
    // but not contaminated flesh, and rot turns clean flesh into the rotten effect.
    EXPECT_EQ(determine_chunk_effect(CORPSE_EFFECT_POISONOUS, false), CORPSE_EFFECT_CLEAN);
    EXPECT_EQ(determine_chunk_effect(CORPSE_EFFECT_CONTAMINATED, false), CORPSE_EFFECT_CONTAMINATED);
    EXPECT_EQ(determine_chunk_effect(CORPSE_EFFECT_CLEAN, true), CORPSE_EFFECT_ROTTEN);
    you.nutrition = 3000;
    eat_chunk(CORPSE_EFFECT_CLEAN);
    EXPECT_EQ(said(), "This raw flesh tastes good.");
    EXPECT_EQ(you.nutrition, 4000);
    EXPECT_EQ(you.duration[DURATION_POISONED], 0);
    you.species = SPECIES_HUMAN;
    // Rot does not replace the mutagenic effect for a human; the two combine into an effect of
    // their own.
    EXPECT_EQ(determine_chunk_effect(CORPSE_EFFECT_MUTAGENIC, true), CORPSE_EFFECT_BAD_MUTAGENIC);
    you.attribute[ATTR_TRANSFORMATION] = 6;
    // In this form the result is clean even though the chunk is both contaminated and rotten.
    EXPECT_EQ(determine_chunk_effect(CORPSE_EFFECT_CONTAMINATED, true), CORPSE_EFFECT_CLEAN);
}

TEST_F(eating_test, a_vampire_finds_no_blood_in_rotting_flesh_and_the_corpse_stays) {
    you.species = SPECIES_VAMPIRE;
    you.undead_state = 1;
    // Blood can be refused in two ways, each with its own message: by the corpse's effect, here,
    // or by the rotten flag, below. Both return false, which tells the caller that nothing was
    // drunk.
    EXPECT_FALSE(vampire_drink_corpse(MONS_GOBLIN, 400, CORPSE_EFFECT_ROTTING, false));
    EXPECT_EQ(said(), "There is no blood in this body!");
    messages.history.clear();
    EXPECT_FALSE(vampire_drink_corpse(MONS_GOBLIN, 400, CORPSE_EFFECT_CLEAN, true));
    EXPECT_EQ(said(), "It's not fresh enough.");
    const int before = you.nutrition;
    messages.history.clear();
    EXPECT_TRUE(vampire_drink_corpse(MONS_GOBLIN, 400, CORPSE_EFFECT_CLEAN, false));
    EXPECT_EQ(said().rfind("This warm blood tastes delicious!", 0), 0u) << said();
    EXPECT_EQ(you.nutrition, before + 400);
    // Integer division gives 400 / 300 = 1, plus 1, so 2 turns.
    EXPECT_EQ(eat_turns(), 400 / 300 + 1);
}

TEST_F(eating_test, the_floor_is_offered_first_and_q_goes_on_to_the_pack) {
    you.hunger_state = hungry;
    put_item(here(), ICLASS_FOOD, 2, 3);
    carry(0, ICLASS_FOOD, 3);
    // "q" turns down the pears and moves on to the pack; 27, the escape code, then leaves the pack
    // prompt, so nothing is eaten.
    type_keys({'q', 27});
    EXPECT_FALSE(eat_food(false));
    EXPECT_NE(said().find("Eat one of 3 pears?"), std::string::npos) << said();
    EXPECT_NE(said().find("Okay, then."), std::string::npos) << said();
    forget_said();
    type_keys({'y'});
    EXPECT_TRUE(eat_food(false));
    // item_grid gives the index of the item on the square, and one of the three pears is gone.
    EXPECT_EQ(current_level.items[current_level.item_grid(you.grid_pos)].quantity, 2);
    EXPECT_TRUE(you.turn_is_over);
}

TEST_F(eating_test, a_levitating_player_is_never_offered_the_floor) {
    put_item(here(), ICLASS_FOOD, 2);
    you.duration[DURATION_LEVITATION] = 10;
    // Makes sure the duration really puts the player in the air; otherwise the silence below would
    // prove nothing about flight.
    ASSERT_EQ(player_flight_mode(), 2);
    EXPECT_FALSE(eat_from_floor());
    EXPECT_EQ(said(), "");
}

TEST_F(eating_test, declined_rotten_meat_ends_the_turn_from_the_pack_but_not_from_the_floor) {
    you.hunger_state = hungry;
    put_in_pack(0, chunk_of(MONS_GOBLIN, 50));
    // "a" picks the pack slot and "n" declines the rotten meat. The call still returns true and
    // uses the turn, though the chunk stays.
    type_keys({'a', 'n'});
    EXPECT_TRUE(eat_from_pack());
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_EQ(you.inventory[0].quantity, 1);
    EXPECT_NE(said().find("Okay, then."), std::string::npos);
    // The slot and the turn flag are reset so that the second half sees only the floor chunk, and
    // a flag left over from the pack cannot pass for one set by the floor.
    you.inventory[0] = item_record();
    you.turn_is_over = false;
    item_record floor_chunk = chunk_of(MONS_GOBLIN, 50);
    ASSERT_TRUE(copy_item_to_grid(floor_chunk, you.grid_pos.x, you.grid_pos.y, 1, false));
    type_keys({'y', 'n'});
    eat_from_floor();
    EXPECT_FALSE(you.turn_is_over);
    EXPECT_EQ(items_at(here()), 1);
}

TEST_F(eating_test, the_favourite_pizza_is_printed_as_text) {
    // The percent signs would be read as conversions if the name were used as a format string; it
    // has to come out letter for letter.
    startup_environment.pizza = "100% %s %n anchovy";
    bool favourite = false;
    // The favourite is only one of the possible pizza messages, so eating is repeated up to 20
    // times until it turns up.
    for (int i = 0; i < 20 && !favourite; ++i) {
        messages.history.clear();
        eat_food_kind(ICLASS_FOOD, 8);
        favourite = said() == "Mmm... 100% %s %n anchovy.";
    }
    EXPECT_TRUE(favourite);
    startup_environment.pizza.clear();
}

TEST_F(eating_test, the_c_eat_hook_takes_over_and_a_failing_one_leaves_the_built_in_eating) {
    carry(0, ICLASS_FOOD, 2);
    // The hook notes the sizes of the two lists it is given: nothing on the floor and one stack in
    // the pack make "0,1".
    lua("eaten_with = nil\n"
        "function c_eat(floor, pack) eaten_with = #floor .. ',' .. #pack end");
    EXPECT_FALSE(eat_food(true));
    EXPECT_EQ(you.inventory[0].quantity, 1);
    // The global lives in the Lua state, so it is checked there; a failed assert makes the helper
    // report an error.
    lua("assert(eaten_with == '0,1', tostring(eaten_with))");

    lua("function c_eat(floor, pack) error('no appetite') end");
    messages.history.clear();
    // When the hook raises an error, its text is shown and the normal prompt follows, which needs
    // this key.
    type_keys({'a'});
    EXPECT_TRUE(eat_food(true));
    EXPECT_NE(said().find("no appetite"), std::string::npos) << said();
    EXPECT_EQ(you.inventory[0].quantity, 0);

    lua("c_eat = nil");
    // The slot must be filled again, because the meal above used up its only item.
    carry(0, ICLASS_FOOD, 2);
    messages.history.clear();
    type_keys({'a'});
    EXPECT_TRUE(eat_food(true));
    EXPECT_EQ(said().find("no appetite"), std::string::npos);
}

}  // namespace
