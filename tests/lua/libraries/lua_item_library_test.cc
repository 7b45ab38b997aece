/*
 * Checks the item, food and you functions that Lua scripts call, against game state written
 * directly from C++. A test puts items on the floor or in the pack, passes their addresses to an
 * interpreter as global light userdata, evaluates Lua expressions and compares the results as
 * text. The fixture has an interpreter of its own, while the stash search test works in the shared
 * user_lua and has to remove its globals afterwards. The item restriction is shared state too:
 * while it is set, a handle to another item is refused.
 */
#include "lua/libraries/lua_item_library.h"

#include <gtest/gtest.h>

#include <string>

#include <lua.hpp>

#include "../../items/level_fixture.h"
#include "core/text_helpers.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/lua_item_handle.h"
#include "lua/lua_state_manager.h"
#include "../lua_test_support.h"
#include "world/player.h"
#include "names/species.h"
#include "travel/lua_item_text_hook.h"

namespace {

// A cleared level and player (standing at 40, 40) and an interpreter of the test's own.
class item_library : public level_fixture {
protected:
    // The restriction outlives a test's own interpreter, so it is dropped here even when a test
    // ends early.
    ~item_library() override { reset_lua_item_restriction(); }

    void set_handle(const char* name, const void* pointer) {
        lua_State* ls = lua.manager_state();
        // A light userdata is just the raw address: Lua neither owns nor frees the item, which
        // must live as long as scripts use the handle. The cast is there because the Lua API takes
        // a non-const pointer.
        lua_pushlightuserdata(ls, const_cast<void*>(pointer));
        lua_setglobal(ls, name);
    }
    std::string eval(const std::string& expression) { return lua_eval(lua, expression); }
    // The results of a call joined by commas, through tostring.
    std::string results(const std::string& call) {
        // Counting with select('#') keeps nil results, which a plain table would lose. A call that
        // returns nil gives "nil" and one that returns nothing gives an empty string. When several
        // calls are listed, Lua cuts every one but the last to a single value.
        return eval("(function(...) local t = {} for i = 1, select('#', ...) do t[i] = tostring(select(i, ...)) end "
                    "return table.concat(t, ',') end)(" + call + ")");
    }

    // Writes a slot of the pack directly, without going through a pickup. The position -1, -1 is
    // off the level and the link holds the slot number. The result refers to the live slot, so a
    // test can still change the item afterwards.
    static item_record& pack_item(int slot, item_class_type item_class, int kind, int quantity = 1) {
        item_record& item = you.inventory[slot];
        item.reset();
        item.item_class = item_class;
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = static_cast<short>(quantity);
        item.x = item.y = -1;
        item.link = static_cast<short>(slot);
        return item;
    }

    lua_state_manager lua{true};
};

TEST_F(item_library, handles_are_checked_before_use) {
    item_record& potion = make_item(3, ICLASS_POTION, 16);
    item_record& wand = make_item(4, ICLASS_WAND, 0);
    // Equal in content to the potion, so only its address can give it away.
    item_record outside = potion;
    set_handle("potion", &potion);
    set_handle("wand", &wand);
    set_handle("null", nullptr);
    set_handle("outside", &outside);
    // One byte into a real item: within the item array, but not at the start of an element.
    set_handle("inside", reinterpret_cast<const char*>(&potion) + 1);
    // The address just after the last element, the first one beyond the array.
    set_handle("past_end", &current_level.items[MAX_ITEMS - 1] + 1);

    // A null handle is no error; it gets the empty answers 0, nil and false.
    EXPECT_EQ(results("item.quantity(null), item.name(null), item.cursed(null)"), "0,nil,false");
    for (const char* forged : {"outside", "inside", "past_end"}) {
        SCOPED_TRACE(forged);
        EXPECT_NE(eval(std::string("item.quantity(") + forged + ")").find("Unknown item"), std::string::npos);
    }
    // A value that is not a handle at all fails with a different message from that of an unknown
    // address.
    EXPECT_NE(eval("item.quantity(3)").find("Unexpected arg type"), std::string::npos);
    EXPECT_NE(eval("food.ischunk({})").find("Unexpected arg type"), std::string::npos);

    // For the rest of this scope the wand is refused, although its handle is valid and would pass
    // without the restriction.
    const lua_item_restriction_scope restriction(&potion);
    EXPECT_NE(eval("item.name(wand)").find("Unexpected item"), std::string::npos);
    EXPECT_EQ(eval("item.quantity(potion)"), "1");
}

TEST_F(item_library, the_restricted_item_passes_wherever_it_lies) {
    // This copy is outside the level's item array, the same position that made a handle unknown in
    // the test above. It passes because its address is the restricted one.
    item_record copy = make_item(3, ICLASS_WAND, 0);
    set_handle("copy", &copy);
    const lua_item_restriction_scope restriction(&copy);
    // 99 is the answer for an item that is not a potion, as distinct from 0 for a potion not yet
    // identified.
    EXPECT_EQ(eval("item.potion_type(copy)"), "99");
}

TEST_F(item_library, letters_and_indices) {
    // Indices 0 to 25 are a to z and 26 to 51 are A to Z. Either side of that range the answer is
    // a question mark.
    EXPECT_EQ(results("item.index_to_letter(0), item.index_to_letter(26), item.index_to_letter(51), "
                      "item.index_to_letter(52), item.index_to_letter(-1)"),
              "a,A,Z,?,?");
    // The question mark is no letter and comes back as 63, its own character code, so a caller
    // cannot rely on the result being below 52.
    EXPECT_EQ(results("item.letter_to_index('a'), item.letter_to_index('Z'), item.letter_to_index('?')"), "0,51,63");
    // A string of two letters yields no value at all, not even nil.
    EXPECT_EQ(results("item.letter_to_index('ab')"), "");
}

TEST_F(item_library, kinds_names_and_potion_groups) {
    item_record& potion = make_item(3, ICLASS_POTION, 16);
    set_handle("potion", &potion);
    // Until the kind is identified, scripts learn neither its name nor its number, and the group
    // below reads 0.
    EXPECT_EQ(results("item.subtype(potion)"), "nil,nil");
    EXPECT_EQ(results("item.potion_type(potion)"), "0");
    // Knowledge is recorded for the kind, not on the item, so the existing handle answers
    // differently from here on.
    set_kind_id_state(ICLASS_POTION, 16, ID_KNOWN);
    EXPECT_EQ(results("item.subtype(potion)"), "water,16");
    EXPECT_EQ(results("item.potion_type(potion)"), "3");
    EXPECT_EQ(eval("item.name(potion, 3) == item.name(potion, 'a')"), "true");
    EXPECT_EQ(eval("item.class(potion)"), "Potions");

    item_record& ring = make_item(5, ICLASS_JEWELLERY, 12, 1);
    // Here the knowledge sits in the item's own flag, the other way in which a kind can be known.
    ring.flags |= IFLAG_KIND_KNOWN;
    set_handle("ring", &ring);
    EXPECT_EQ(results("item.subtype(ring)"), "sustain abilities,12");
    EXPECT_EQ(results("item.equip_type(ring)"), "101,Ring");
    EXPECT_EQ(potion_type_group(9), 2);
    EXPECT_EQ(potion_type_group(25), 1);
    EXPECT_EQ(jewellery_short_name(30), nullptr);
}

TEST_F(item_library, body_armour_of_a_barding_species) {
    item_record& robe = make_item(3, ICLASS_ARMOUR, 0);
    set_handle("robe", &robe);
    EXPECT_EQ(results("item.equip_type(robe)"), "6,Armour");
    // Only the name of the slot follows the species; its number stays 6.
    you.species = SPECIES_NAGA;
    EXPECT_EQ(results("item.equip_type(robe)"), "6,Barding");
}

TEST_F(item_library, the_pack_through_slots_and_equipment) {
    pack_item(2, ICLASS_WEAPON, 0);
    pack_item(30, ICLASS_ARMOUR, 0);
    you.equipment[EQ_BODY_ARMOUR] = 30;
    item_record& floor = make_item(7, ICLASS_WAND, 0);
    // The letter gives this floor item slot 2 below, although it is not in the pack and
    // ininventory answers false.
    floor.pack_letter = 'c';
    set_handle("floor", &floor);

    // Empty slots are skipped and Lua lists count from 1, so entry 1 is slot 2 and entry 2 is slot
    // 30.
    EXPECT_EQ(eval("#item.inventory()"), "2");
    EXPECT_EQ(results("item.slot(item.inventory()[2]), item.slot(floor), item.ininventory(floor)"), "30,2,false");
    // An empty slot and a slot number out of range both give nil.
    EXPECT_EQ(results("item.inslot(2) == item.inventory()[1], item.inslot(3), item.inslot(99)"), "true,nil,nil");
    EXPECT_EQ(results("item.worn(item.inslot(30))"), "6,Armour");
    EXPECT_EQ(results("item.worn(item.inslot(2))"), "nil,nil");
    // Three expressions give only two results: the middle one is cut to a single nil, while
    // equipped_at(10) in last place returns nothing and so disappears.
    EXPECT_EQ(results("item.equipped_at('armour') == item.inslot(30), item.equipped_at(0), item.equipped_at(10)"),
              "true,nil");
    EXPECT_EQ(results("item.drop(item.inslot(30))"), "false,Can't drop worn items");

    // The equipment table refers to items by slot, so the swap has to update it too, or the armour
    // worn would point at the emptied slot 30.
    ASSERT_EQ(lua.run_lua_string("item.swap_slots(30, 4)", "test"), 0) << lua.error;
    EXPECT_EQ(you.equipment[EQ_BODY_ARMOUR], 4);
    EXPECT_EQ(you.inventory[4].item_class, ICLASS_ARMOUR);
    EXPECT_FALSE(item_record_in_use(you.inventory[30]));
}

TEST_F(item_library, pickup_takes_items_of_the_players_cell_only) {
    make_item(1, ICLASS_WAND, 0);
    make_item(2, ICLASS_WAND, 1);
    make_item(3, ICLASS_WAND, 2);
    stack(40, 40, {1, 3});
    stack(41, 40, {2});
    set_handle("here", &current_level.items[1]);
    set_handle("there", &current_level.items[2]);
    set_handle("also_here", &current_level.items[3]);
    set_handle("forged", reinterpret_cast<const char*>(&current_level.items[3]) + 2);

    // Only the first item is taken. The one in the next cell is passed over and the other one in
    // this cell stays in the pile.
    EXPECT_EQ(results("item.pickup({here, there, also_here})"), "1");
    EXPECT_EQ(chain_of(40, 40), (std::vector<int>{3}));
    EXPECT_TRUE(you.turn_is_over);  // a pickup takes the turn
    you.turn_is_over = false;
    // The entries are handled in order: the pair is picked up before the forged handle raises the
    // error, so the pile is empty afterwards despite the failure.
    EXPECT_NE(eval("item.pickup({{also_here, 1}, forged})").find("Unknown item"), std::string::npos);
    EXPECT_EQ(chain_of(40, 40), std::vector<int>{});
    you.turn_is_over = false;
    // An item in another cell gives nil, alone or in a list. A wrong argument type, or a turn
    // already over, gives no value.
    EXPECT_EQ(results("item.pickup(there)"), "nil");
    EXPECT_EQ(results("item.pickup({there})"), "nil");
    EXPECT_EQ(results("item.pickup('x')"), "");
    you.turn_is_over = true;
    EXPECT_EQ(results("item.pickup({also_here})"), "");
}

TEST_F(item_library, the_net_that_holds_the_player_is_not_picked_up) {
    item_record& net = make_item(1, ICLASS_MISSILE, MI_THROWING_NET);
    // The stationary mark is what makes this the net holding the player rather than one lying
    // about.
    set_net_stationary(net);
    stack(40, 40, {1});
    set_handle("net", &current_level.items[1]);
    // The failure answer, as for an item that lies elsewhere, never the count 1.
    EXPECT_EQ(results("item.pickup(net)"), "nil");
    // A refusal changes nothing: the net stays in the pile and no turn is used.
    EXPECT_EQ(chain_of(40, 40), (std::vector<int>{1}));
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(item_library, remove_explains_what_it_cannot_do) {
    item_record& floor = make_item(1, ICLASS_ARMOUR, 0);
    set_handle("floor", &floor);
    pack_item(0, ICLASS_ARMOUR, 0);
    EXPECT_EQ(results("item.remove(floor)"), "");
    EXPECT_EQ(results("item.remove(item.inslot(0))"), "");
    // The same call as before now prints a different message, so the turn is checked ahead of
    // whether the item is worn.
    you.turn_is_over = true;
    EXPECT_EQ(results("item.remove(item.inslot(0))"), "");
    // Each refusal returned nothing to the script; the reason is found only among the printed
    // messages, in call order.
    EXPECT_EQ(printed(), (std::vector<std::string>{"Bad item", "Item is not equipped", "Turn is over"}));
}

TEST_F(item_library, food_asks_about_chunks_and_what_may_be_eaten) {
    item_record& chunk = make_item(1, ICLASS_FOOD, 21);
    // 99 is the last value that counts as rotting; 100 below is already fresh.
    chunk.special = 99;
    set_handle("chunk", &chunk);
    // Hungry enough for raw flesh.
    you.hunger_state = 4;
    EXPECT_EQ(results("food.rotting(chunk), food.ischunk(chunk), food.can_eat(chunk)"), "true,true,true");
    chunk.special = 100;
    EXPECT_EQ(eval("food.rotting(chunk)"), "false");
    // A well-fed player cannot eat the chunk, but passing false as the second argument makes the
    // same question answer true.
    you.nutrition = 12000;
    EXPECT_EQ(results("food.can_eat(chunk), food.can_eat(chunk, false)"), "false,true");
    you.turn_is_over = true;
    EXPECT_EQ(results("food.eat(chunk), food.do_eat()"), "false,false");
}

TEST_F(item_library, you_answers_from_the_player) {
    you.hp = 7;
    you.hp_max = 12;
    you.strength = 9;
    you.max_strength = 11;
    you.attribute[ATTR_TRANSFORMATION] = 5;
    make_item(1, ICLASS_WAND, 0);
    stack(40, 40, {1});
    // Functions for a value with a maximum return both, the current one first.
    EXPECT_EQ(results("you.hp()"), "7,12");
    EXPECT_EQ(results("you.strength()"), "9,11");
    EXPECT_EQ(results("you.transform(), #you.floor_items()"), "dragon,1");
    // No transformation gives an empty name, not nil, and a cell far off the map counts as unseen.
    you.attribute[ATTR_TRANSFORMATION] = 0;
    EXPECT_EQ(results("you.transform(), you.turn_is_over(), #you.spells(), you.see_grid(-5, 1000)"),
              ",false,0,false");
    // A stored depth of 2 is reported as 3.
    you.depth = 2;
    EXPECT_EQ(results("you.absdepth(), you.bazaar_floor()"), "3,green");

    // The spell and the letter pointing to its slot are both filled in before the list is read.
    you.spells[0] = 5;
    you.spell_letter_table[letter_to_index('c')] = 0;
    EXPECT_EQ(eval("#you.spells()"), "1");

    EXPECT_EQ(eval("#you.abilities()"), "0");
    you.religion = 10;  // Trog
    you.piety = 40;
    EXPECT_EQ(results("unpack(you.abilities())"), "Burn Books,Berserk,Renounce Religion");
}

TEST_F(item_library, worn_amulets_count_once_identified) {
    item_record& amulet = pack_item(5, ICLASS_JEWELLERY, 44);
    you.equipment[EQ_AMULET] = 5;
    // Wearing an amulet is not enough: its effect stays hidden from scripts until the kind is
    // known.
    EXPECT_EQ(results("you.res_mutation(), you.gourmand()"), "0,false");
    amulet.flags |= IFLAG_KIND_KNOWN;
    EXPECT_EQ(results("you.res_mutation(), you.res_slowing()"), "1,0");
    // The known flag stays set while the kind changes in place, so the new effect shows at once.
    amulet.kind = 40;
    EXPECT_EQ(eval("you.gourmand()"), "true");
}

}  // namespace

namespace {

TEST_F(item_library, the_stash_search_hook_sees_only_its_item) {
    item_record& wand = make_item(3, ICLASS_WAND, 0);
    item_record copy = make_item(4, ICLASS_POTION, 16);  // the game may pass a copy
    lua_State* ls = user_lua.manager_state();
    // A handle to a real item of the level, so that its refusal below can come only from the
    // restriction.
    lua_pushlightuserdata(ls, &wand);
    lua_setglobal(ls, "other_item");
    ASSERT_EQ(user_lua.run_lua_string("function ch_stash_search_annotate_item(it) "
                                      "  if peek_other then item.name(other_item) end "
                                      "  return '{' .. item.class(it, true) .. '} ' end",
                                      "test"),
              0);
    EXPECT_EQ(lua_item_text_hook("ch_stash_search_annotate_item", copy, true), "{potion} ");
    // With this global set, the hook also asks about the other item. That raises an error, and the
    // hook's text becomes empty instead of partly built.
    ASSERT_EQ(user_lua.run_lua_string("peek_other = true", "test"), 0);
    EXPECT_EQ(lua_item_text_hook("ch_stash_search_annotate_item", copy, true), "");
    EXPECT_NE(user_lua.error.find("Unexpected item"), std::string::npos);
    // The restriction must be lifted on the error path as well, or later scripts would be refused
    // their items.
    EXPECT_EQ(lua_item_restriction, nullptr);
    // user_lua is shared, so a hook left defined would still answer in later tests.
    ASSERT_EQ(user_lua.run_lua_string("ch_stash_search_annotate_item = nil peek_other = nil other_item = nil", "test"),
              0);
}

}  // namespace
