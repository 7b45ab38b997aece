/*
 * Checks the Lua kills library through which a c_kill_list hook writes the kill listing itself.
 * kills_print_all calls the hook with a category's entries, a title and a separator flag, and a
 * closing call carries the grand total in place of the title. What the hook writes becomes the
 * listing. Entries are valid just during that call, so the hooks here store their answers in Lua
 * globals, which the tests read afterwards through eval.
 */
#include "world/monster_type_ids.h"
#include "records/kills_library.h"

#include <gtest/gtest.h>

#include <lua.hpp>

#include "core/place.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "records/kill_listing.h"
#include "../support/global_reset.h"
#include "../support/stderr_capture.h"

namespace {

const unsigned short d3 = pack_place(0, 3, LEVEL_DUNGEON);

class kills_library : public clean_globals {
protected:
    // ASSERT_EQ leaves this helper alone, so after a failing script the test reports it and
    // carries on.
    void run(const std::string& code) { ASSERT_EQ(user_lua.run_lua_string(code, "test"), 0) << user_lua.error; }

    // The value of a Lua expression through tostring, or "error: <message>".
    std::string eval(const std::string& expression) {
        // tostring in the script turns nil, booleans and numbers into text, so the one result is a
        // string whatever the expression yields.
        if (user_lua.run_lua_string("return tostring(" + expression + ")", "eval", 1) != 0)
            return "error: " + user_lua.error;
        lua_State* ls = user_lua.manager_state();
        // Copied before the pop, since Lua may free the string once it is off the stack.
        std::string value = lua_tostring(ls, -1);
        lua_pop(ls, 1);
        return value;
    }

    // A listing whose hook keeps, for inspection, the entries of the player's own kills
    // (by desc) and the results the library gave for them during the call.
    std::string list_with_probe(const kill_records& records) {
        // seen is keyed by the description, so the order of entries does not matter. kept holds on
        // to the entry table after the call, for the test of outdated handles. kills.places gives
        // packed numbers that place_name turns into text, and the "and" covers an entry without
        // places.
        run("seen = {} kept = nil "
            "function c_kill_list(entries, title, sep) "
            "  if not entries then return end "
            "  kept = entries "
            "  for _, e in ipairs(entries) do "
            "    local places = kills.places(e) "
            "    seen[kills.desc(e)] = { nkills = kills.nkills(e), exp = kills.exp(e), "
            "      base = kills.base_name(e), monnum = kills.monnum(e), modifier = kills.modifier(e), "
            "      holiness = kills.holiness(e), symbol = kills.symbol(e), ghost = kills.isghost(e), "
            "      pandemon = kills.ispandemon(e), unique = kills.isunique(e), nplaces = #places, "
            "      place = places[1] and kills.place_name(places[1]) } "
            "    kills.write(e) "
            "  end "
            "  seen.summary = kills.summary(entries) "
            "end");
        return kills_print_all(records);
    }

    // desc is placed inside a single-quoted Lua string, so it must not contain a quote itself.
    std::string field(const std::string& desc, const std::string& name) {
        return eval("seen['" + desc + "']." + name);
    }
};

}  // namespace

TEST_F(kills_library, a_hook_that_writes_each_entry_makes_the_whole_listing) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {3, 20, {d3}};
    records.categories[kc_you].kinds[{MONS_GOBLIN, km_none}] = {1, 10, {d3}};
    // With a working hook the default title and count line are gone; kills.write adds one line per
    // entry.
    EXPECT_EQ(list_with_probe(records), "3 orcs (D:3)\nA goblin (D:3)\n");
    // summary returns its text instead of writing it, which is why it is missing from the listing
    // above.
    EXPECT_EQ(eval("seen.summary"), "4 creatures vanquished.");
    EXPECT_EQ(field("3 orcs (D:3)", "nkills"), "3");
    EXPECT_EQ(field("3 orcs (D:3)", "exp"), "20");
    EXPECT_EQ(field("3 orcs (D:3)", "base"), "orc");
    EXPECT_EQ(field("3 orcs (D:3)", "place"), "D:3") << "the same text as the default listing";
}

TEST_F(kills_library, entries_answer_by_their_kind) {
    kill_records records;
    kill_category_list& mine = records.categories[kc_you];
    // The experience values differ just to make separate entries; the rows below look them up by
    // description.
    mine.ghosts.push_back({"The ghost of Ada", 30, d3});
    mine.kinds[{MONS_GOBLIN, km_zombie}] = {1, 1, {d3}};
    mine.kinds[{MONS_CENTAUR, km_skeleton}] = {1, 2, {d3}};  // a large monster, natural
    mine.kinds[{MONS_RED_DEVIL, km_shapeshifter}] = {1, 3, {d3}};  // demonic
    mine.kinds[{MONS_GOBLIN, km_spectre}] = {1, 4, {d3}};
    mine.kinds[{MONS_SIGMUND, km_none}] = {1, 5, {d3}};
    list_with_probe(records);
    struct row {
        const char* desc;
        const char* monnum;
        const char* base;
        const char* modifier;
        const char* holiness;
        const char* symbol;
        const char* ghost;
        const char* unique;
    };
    // monnum is the creature underneath, so a goblin zombie answers 6 like a goblin. Zombie,
    // skeleton and spectre count as undead whatever they were made from, while a shapeshifter
    // keeps the holiness of its form. The small goblin zombie shows as z, the large centaur
    // skeleton as Z.
    const row rows[] = {
        {"The ghost of Ada (D:3)", "-1", "", "", "undead", "p", "true", "false"},
        {"A goblin zombie (D:3)", "6", "goblin zombie", "zombie", "undead", "z", "false", "false"},
        {"A centaur skeleton (D:3)", "2", "centaur skeleton", "skeleton", "undead", "Z", "false", "false"},
        {"A red devil (shapeshifter) (D:3)", "3", "red devil", "shapeshifter", "demonic", nullptr, "false", "false"},
        {"A spectral goblin (D:3)", "6", "spectral goblin", "spectre", "undead", "W", "false", "false"},
        {"Sigmund (D:3)", "283", "Sigmund", "", "natural", nullptr, "false", "true"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.desc);
        EXPECT_EQ(field(r.desc, "monnum"), r.monnum);
        EXPECT_EQ(field(r.desc, "base"), r.base);
        EXPECT_EQ(field(r.desc, "modifier"), r.modifier);
        EXPECT_EQ(field(r.desc, "holiness"), r.holiness);
        // Rows with a null symbol leave it unchecked; a null pointer must not reach the
        // comparison.
        if (r.symbol) {
            EXPECT_EQ(field(r.desc, "symbol"), r.symbol);
        }
        EXPECT_EQ(field(r.desc, "ghost"), r.ghost);
        EXPECT_EQ(field(r.desc, "pandemon"), "false");
        EXPECT_EQ(field(r.desc, "unique"), r.unique);
        EXPECT_EQ(field(r.desc, "nplaces"), "1");
    }
}

TEST_F(kills_library, the_final_call_gets_the_grand_total_and_may_write_a_closing_line) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {1, 20, {d3}};
    records.categories[kc_other].kinds[{MONS_ORC, km_none}] = {2, 20, {d3}};
    // The title is nil for the player's own kills and the separator flag is a boolean; Lua refuses
    // to concatenate either, hence tostring.
    run("function c_kill_list(entries, title, sep) "
        "  if entries then kills.rawwrite(tostring(title) .. ' ' .. tostring(sep)) "
        "  else kills.rawwrite('[' .. title .. ']') end "
        "end");
    // The flag is false for the first category and true for the next. rawwrite ends its text with
    // a line break, and the closing call comes last with 1 + 2 = 3.
    EXPECT_EQ(kills_print_all(records), "nil false\nothers true\n[Grand Total: 3 creatures vanquished]\n");
}

TEST_F(kills_library, a_failing_hook_gets_its_error_and_the_default_listing) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {1, 20, {d3}};
    // Passing a string where an entry belongs raises a Lua error in the middle of the listing.
    run("function c_kill_list(entries) if entries then kills.nkills('x') end end");
    const std::string text = kills_print_all(records);
    EXPECT_EQ(text.rfind("Lua error:\n", 0), 0u) << text;
    EXPECT_NE(text.find("Unexpected argument type"), std::string::npos) << text;
    // The error text comes first, then a blank line and the complete default listing, so a broken
    // hook does not cost the player the kills.
    EXPECT_NE(text.find("\n\nVanquished Creatures\n  An orc (D:3)\n1 creature vanquished.\n"), std::string::npos)
        << text;
}

TEST_F(kills_library, handles_are_checked_before_use) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {1, 20, {d3}};
    list_with_probe(records);
    // Confirms that kept really holds entry handles; otherwise the refusals below could come from
    // a wrong type.
    ASSERT_EQ(eval("type(kept[1])"), "userdata");
    const char* functions[] = {"nkills", "exp", "base_name", "desc", "monnum", "modifier", "places",
                               "holiness", "symbol", "isghost", "ispandemon", "isunique", "write"};
    for (const char* fn : functions) {
        SCOPED_TRACE(fn);
        const std::string call = std::string("kills.") + fn;
        // The handle is still a userdata and passes the type check, so it has to be refused for
        // being out of date, which gives a different message from the three wrong arguments that
        // follow.
        EXPECT_NE(eval(call + "(kept[1])").find("Unknown kill entry"), std::string::npos)
            << "an entry kept after its listing is refused";
        EXPECT_NE(eval(call + "('orc')").find("Unexpected argument type"), std::string::npos);
        EXPECT_NE(eval(call + "({})").find("Unexpected argument type"), std::string::npos);
        EXPECT_NE(eval(call + "()").find("Unexpected argument type"), std::string::npos);
    }
    // summary checks the entries inside its table too, not just the table.
    EXPECT_NE(eval("kills.summary(kept)").find("Unknown kill entry"), std::string::npos);
    EXPECT_NE(eval("kills.place_name('D')").find("number expected"), std::string::npos);
    EXPECT_NE(eval("kills.rawwrite({})").find("string expected"), std::string::npos);
}

TEST_F(kills_library, summary_adds_the_kills_of_a_table_of_entries) {
    kill_records records;
    records.categories[kc_you].kinds[{MONS_ORC, km_none}] = {1, 20, {d3}};
    records.categories[kc_you].kinds[{MONS_GOBLIN, km_none}] = {2, 10, {d3}};
    // The calls run inside the hook because the entries are valid there. pcall returns false and a
    // message on failure, and select(2, ...) keeps the message.
    run("function c_kill_list(entries) "
        "  if not entries then return end "
        "  results = { kills.summary({}), kills.summary({entries[1]}), kills.summary(entries), "
        "    select(2, pcall(kills.summary, {entries[1], 7})), select(2, pcall(kills.summary, 'x')) } "
        "end");
    kills_print_all(records);
    EXPECT_EQ(eval("results[1]"), "");
    // entries[1] is the orc, which has the higher experience, so its single kill gives the
    // singular; with the two goblins the sum is 3.
    EXPECT_EQ(eval("results[2]"), "1 creature vanquished.");
    EXPECT_EQ(eval("results[3]"), "3 creatures vanquished.");
    EXPECT_NE(eval("results[4]").find("Unexpected argument type"), std::string::npos);
    EXPECT_NE(eval("results[5]").find("Unexpected argument type, wanted table"), std::string::npos);
}

TEST_F(kills_library, writing_outside_a_listing_only_complains) {
    // No listing is being built, so there is no text to add to. The script itself must still
    // succeed, as run checks, and the complaint goes to stderr.
    EXPECT_EQ(stderr_of([&] { run("kills.rawwrite('hello')"); }), "Can't find kill string?\n");
}
