// The short run of seeded games played with random keys from every kind of start, and the
// fuzzer's own parts: its key set, the text forms of a key list and of a start, and a planted
// fault that must come back with the keys that show it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "world/level_state.h"
#include "game/command_ids.h"
#include "world/monster.h"
#include "world/terrain_features.h"
#include "fuzz_seed_pool.h"
#include "key_fuzzer.h"

namespace {

constexpr std::size_t keys_per_seed = 5000;
// The short run: enough seeds that the starts meet every species and class and more than ten
// branches, played side by side.
constexpr unsigned short_run_seeds = 36;
constexpr std::size_t short_run_keys = 3000;

// The short run's workers. Each plays its games in a child of its own, so the run holds
// 2 * workers + 1 processes; ctest runs it alone, and they fit in the jobs make test was
// given (QUARN_TEST_JOBS), else in the processors. One worker at the least.
unsigned short_run_workers() {
    long jobs = std::thread::hardware_concurrency();
    if (const char* given = std::getenv("QUARN_TEST_JOBS")) {
        char* end = nullptr;
        const long n = std::strtol(given, &end, 10);
        if (end != given && *end == '\0' && n > 0)
            jobs = n;
    }
    return static_cast<unsigned>(std::max(1L, (jobs - 1) / 2));
}

TEST(key_fuzz, the_short_run_plays_every_species_class_place_and_kind_of_command) {
    const std::vector<fuzz_seed_result> results = run_fuzz_seeds(1, short_run_seeds, short_run_keys, short_run_workers());
    ASSERT_EQ(results.size(), short_run_seeds);
    for (const fuzz_seed_result& r : results) {
        ASSERT_FALSE(r.outcome.fault) << fault_report(*r.outcome.fault);
        EXPECT_EQ(r.outcome.keys.size(), short_run_keys) << "seed " << r.seed;
    }
    const fuzz_run_summary sum = summarise_fuzz_run(results);
    std::cout << fuzz_run_report(sum);
    std::set<char> all_species, all_classes;
    for (const auto& [race, cls] : fuzz_start_detail::pairs_in_cover_order()) {
        all_species.insert(race);
        all_classes.insert(cls);
    }
    EXPECT_EQ(sum.species, all_species);
    EXPECT_EQ(sum.classes, all_classes);
    const std::set<std::string> special_levels = {"Abyss", "Pandemonium", "Labyrinth", "Portal", "bazaar"};
    std::size_t branches = 0;
    for (const std::string& place : sum.places)
        branches += special_levels.count(place) ? 0 : 1;
    EXPECT_GE(branches, 10u) << fuzz_run_report(sum);
    for (int k = 0; k < num_fuzz_effects; ++k)
        EXPECT_GT(sum.effects[k], 0) << "no command took effect as " << fuzz_effect_names[k];
}

TEST(key_fuzz_keys, todays_commands_are_all_in_the_key_set) {
    std::set<command_id> reached;
    for (const fuzz_key& key : command_fuzz_keys())
        reached.insert(command_of(key));
    for (const command_id command :
         {cmd_move_west, cmd_move_east, cmd_move_northwest, cmd_move_southwest, cmd_move_northeast,
          cmd_move_southeast, cmd_run_west, cmd_run_southeast, cmd_open_door_west, cmd_open_door_southeast,
          cmd_open_door, cmd_close_door, cmd_go_upstairs, cmd_go_downstairs, cmd_rest, cmd_search_one_turn,
          cmd_search_one_turn_s, cmd_look_around, cmd_level_map, cmd_clear_level_map, cmd_experience,
          cmd_character_overview, cmd_version, cmd_list_weapons, cmd_list_armour, cmd_list_jewellery,
          cmd_known_items, cmd_old_messages, cmd_help, cmd_save_quit_ask, cmd_save_quit, cmd_quit,
          cmd_mouse_move, cmd_mouse_click})
        EXPECT_TRUE(reached.count(command)) << "command " << command << " has no key in the fuzzer";
}

TEST(key_fuzz_keys, one_seed_presses_every_command_key) {
    const std::vector<fuzz_key> pressed = random_fuzz_keys(1, keys_per_seed);
    for (const fuzz_key& key : command_fuzz_keys())
        EXPECT_NE(std::find(pressed.begin(), pressed.end(), key), pressed.end())
            << "never pressed: " << keys_to_text({key});
}

TEST(key_fuzz_keys, a_seed_gives_the_same_keys_each_time) {
    EXPECT_EQ(random_fuzz_keys(7, 300), random_fuzz_keys(7, 300));
    EXPECT_NE(random_fuzz_keys(7, 300), random_fuzz_keys(8, 300));
}

TEST(key_text, every_kind_of_key_reads_back_as_written) {
    const std::vector<fuzz_key> keys = {
        fuzz_key::typed('a'),  fuzz_key::typed('\\'), fuzz_key::typed('"'),  fuzz_key::typed(27),
        fuzz_key::typed(13),   fuzz_key::typed(24),   fuzz_key::typed(200),  fuzz_key::typed(127),
        fuzz_key::typed('{'),  fuzz_key::nav(vk_up),  fuzz_key::nav(vk_home, key_mod_shift),
        fuzz_key::nav(vk_next, key_mod_ctrl),         fuzz_key::pointer(3, 4, mouse_button_left, false),
        fuzz_key::pointer(79, 23, 0, true)};
    const std::string text = keys_to_text(keys);
    EXPECT_EQ(text, "a\\\\\\x22\\e\\r\\^X\\xc8\\x7f{\\{up}\\{s-home}\\{c-pgdn}\\m{3,4,1,0}\\m{79,23,0,1}");
    EXPECT_EQ(text.find('"'), std::string::npos);  // fits a raw string literal
    EXPECT_EQ(keys_from_text(text), keys);
    EXPECT_EQ(keys_from_text("ab\ncd"), keys_from_text("abcd"));  // a wrapped list
}

TEST(key_text, text_no_list_could_have_written_is_refused) {
    for (const char* bad : {"\\", "\\q", "\\^1", "\\x4", "\\{up", "\\{sideways}", "\\m{1,2}", "\\m"})
        EXPECT_THROW(keys_from_text(bad), std::invalid_argument) << bad;
}

TEST(fuzz_start_text, a_start_reads_back_as_written) {
    for (const unsigned seed : {1u, 3u, 6u, 13u}) {
        SCOPED_TRACE(seed);
        const fuzz_start start = choose_fuzz_start(seed);
        EXPECT_EQ(start.place.empty(), seed % 3 != 0);
        EXPECT_EQ(fuzz_start_from_text(fuzz_start_to_text(start)), start);
    }
    EXPECT_TRUE(fuzz_start_from_text("").is_fixture());
}

TEST(fuzz_start_text, text_no_start_could_have_written_is_refused) {
    for (const char* bad : {"race=a", "race=ab class=a", "race=a class=a colour=3", "race=a class=a place=Lair:99",
                            "race=a class=a place=Nowhere:2", "race=a class=a kit=8", "race=a class=a xl=many"})
        EXPECT_THROW(fuzz_start_from_text(bad), std::invalid_argument) << bad;
}

TEST(saved_state_digest, the_first_differing_line_is_named) {
    using key_fuzzer_detail::first_difference;
    EXPECT_EQ(first_difference("a\nb\n", "a\nb\n"), "");
    EXPECT_EQ(first_difference("a\nb\nc\n", "a\nx\nc\n"), "saved \"b\", restored \"x\"");
    EXPECT_EQ(first_difference("a\nb\n", "a\n"), "saved \"b\", restored \"nothing\"");
}

TEST(saved_state_digest, a_monster_moved_off_the_players_cell_by_the_restore_is_no_difference) {
    using key_fuzzer_detail::first_difference;
    using key_fuzzer_detail::without_monster_under_player;
    const std::string saved = "player at 23,42 depth 15\nmonster 3: type 9 at 20,40 hp 7\nmonster 26: type 430 at 23,42 hp 25\n";
    const auto [a, b] = without_monster_under_player(
        saved, "player at 23,42 depth 15\nmonster 3: type 9 at 20,40 hp 7\nmonster 26: type 430 at 13,33 hp 25\n");
    EXPECT_EQ(first_difference(a, b), "");
    // Only that monster's place: its hit points, and every other monster, still count.
    const auto [c, d] = without_monster_under_player(
        saved, "player at 23,42 depth 15\nmonster 3: type 9 at 21,40 hp 7\nmonster 26: type 430 at 13,33 hp 20\n");
    EXPECT_EQ(first_difference(c, d), "saved \"monster 3: type 9 at 20,40 hp 7\", restored \"monster 3: type 9 at 21,40 hp 7\"");
    const auto [e, f] = without_monster_under_player(saved, saved);
    EXPECT_EQ(e, f);
}

// The first solid cell inside the grid that holds no monster.
coord_def some_wall() {
    for (int x = 2; x < hex_array_size - 2; ++x)
        for (int y = 2; y < hex_array_size - 2; ++y)
            if (feature_is_solid(current_level.feature_grid[x][y]) && current_level.monster_grid[x][y] == NO_MONSTER)
                return coord_def(x, y);
    return coord_def();
}

// A monster put into a wall, or a floor item dropped from its cell's chain, once the game has
// read the given number of keys.
fuzz_hook monster_into_wall_after(std::size_t keys) {
    return [keys](std::size_t read) {
        if (read < keys)
            return;
        const coord_def wall = some_wall();
        monsters& m = current_level.mons[MAX_MONSTERS - 1];
        m.type = 0;
        m.x = static_cast<unsigned char>(wall.x);
        m.y = static_cast<unsigned char>(wall.y);
        current_level.monster_grid(wall) = MAX_MONSTERS - 1;
    };
}

fuzz_hook chain_cut_after(std::size_t keys) {
    return [keys](std::size_t read) {
        if (read < keys)
            return;
        for (int x = 0; x < hex_array_size; ++x)
            for (int y = 0; y < hex_array_size; ++y)
                if (in_bounds(x, y) && current_level.item_grid[x][y] != NO_ITEM) {
                    current_level.item_grid[x][y] = NO_ITEM;
                    return;
                }
    };
}

struct planted_case {
    const char* name;
    fuzz_hook (*hook)(std::size_t);
    const char* reported;
};

class planted_fault : public testing::TestWithParam<planted_case> {};

TEST_P(planted_fault, is_caught_with_the_keys_up_to_it_and_replays) {
    constexpr std::size_t plant_at = 150;
    // A game whose command at the plant ends within a few keys; which games those are follows
    // the levels a seed builds, and so the pool of maps.
    constexpr unsigned seed = 4;
    const fuzz_hook hook = GetParam().hook(plant_at);
    const fuzz_outcome found = fuzz_random_keys(seed, 600, {}, hook);
    ASSERT_TRUE(found.fault);
    EXPECT_NE(found.fault->what.find(GetParam().reported), std::string::npos) << found.fault->what;
    // Caught after the first command that read key 150 or later, and cut to the keys up to it.
    EXPECT_GE(found.fault->keys.size(), plant_at);
    EXPECT_LT(found.fault->keys.size(), plant_at + 40);
    const std::string report = fault_report(*found.fault);
    EXPECT_NE(report.find("seed " + std::to_string(seed) + ", after key " + std::to_string(found.fault->keys.size())), std::string::npos);

    // The printed case, read back, shows the same fault; without the plant it plays through.
    const std::string text = keys_to_text(found.fault->keys);
    const std::size_t from = report.find("R\"(") + 3;
    ASSERT_EQ(report.substr(from, text.size()), text);
    const fuzz_outcome again = replay_fuzz_keys(seed, found.fault->start, keys_from_text(text), {}, hook);
    ASSERT_TRUE(again.fault);
    EXPECT_EQ(again.fault->what, found.fault->what);
    EXPECT_EQ(again.fault->keys, found.fault->keys);
    EXPECT_FALSE(replay_fuzz_keys(seed, found.fault->start, found.fault->keys).fault);
}

INSTANTIATE_TEST_SUITE_P(
    plants, planted_fault,
    testing::Values(planted_case{"monster_in_a_wall", monster_into_wall_after, "stands on a solid cell"},
                    planted_case{"item_chain_cut", chain_cut_after, "in no chain, shop or monster slot"}),
    [](const testing::TestParamInfo<planted_case>& info) { return std::string(info.param.name); });

}  // namespace
