// The stash search over a well-filled tracker: 20 levels of 30 stashes each and five shops,
// searched with a plain text (a glob) and with a Lua expression.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/global_resets.h"
#include "items/item_kinds.h"
#include "rates.h"
#include "travel/stash_search.h"
#include "travel/stash_store.h"
#include "world/player.h"

namespace {

constexpr int level_count = 20;
constexpr int stashes_per_level = 30;
constexpr int shop_count = 5;
constexpr int items_per_pile = 3;
constexpr int items_per_shop = 10;

item_record bench_item(int item_class, int kind, int quantity) {
    item_record item;
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = static_cast<unsigned char>(kind);
    item.quantity = static_cast<short>(quantity);
    item.flags = IFLAG_FULLY_KNOWN;
    return item;
}

// Piles of potions, scrolls and missiles on every level; the shops stand on the first five.
void fill_tracker() {
    // Starting from cleared globals keeps the tracker to the levels added below, which the item
    // count used for the rate relies on.
    reset_all_globals();
    you.depth = 0;
    for (int depth = 1; depth <= level_count; ++depth) {
        level_stashes level;
        level.place = level_id(BRANCH_DUNGEON, depth, LEVEL_DUNGEON);
        for (int i = 0; i < stashes_per_level; ++i) {
            stash_record record;
            record.x = static_cast<unsigned char>(10 + i);
            record.y = static_cast<unsigned char>(10 + depth);
            // The row number times the array's width plus the column. The row is fixed by the
            // depth and x runs from 10 to 39, so the 30 piles of a level get 30 different keys.
            record.abs_pos = record.y * hex_array_size + record.x;
            record.items = {bench_item(ICLASS_POTION, i % 20, 1), bench_item(ICLASS_SCROLL, i % 15, 2),
                            bench_item(ICLASS_MISSILE, i % 6, 1 + i)};
            // The list above already has three items, so at the present setting this changes
            // nothing. With items_per_pile at 4 it would add one food item, and with 2 it would
            // drop the missiles, so the piles keep to the count that item_records assumes.
            record.items.resize(items_per_pile, bench_item(ICLASS_FOOD, 0, 1));
            level.stashes.emplace(record.abs_pos, record);
        }
        if (depth <= shop_count) {
            shop_info shop;
            shop.x = 50;
            shop.y = 50;
            shop.name = "Bench Emporium " + std::to_string(depth);
            shop.shop_type = 0;
            shop.visited = true;
            for (int i = 0; i < items_per_shop; ++i)
                shop.add_item(bench_item(ICLASS_WEAPON, i, 1), 20 + i);
            level.shops.push_back(shop);
        }
        // The level can be moved from because the next depth builds a new one.
        stash_tracker.store(std::move(level));
    }
}

// Items looked through in one search: 20 * 30 * 3 = 1800 in piles and 5 * 10 = 50 in shops, 1850
// together.
constexpr double item_records =
    level_count * stashes_per_level * items_per_pile + static_cast<double>(shop_count) * items_per_shop;

// Fills the tracker and compiles the pattern once, before the loop, so the time covers the
// matching alone.
void search_the_tracker(benchmark::State& state, const std::string& text) {
    fill_tracker();
    const stash_search_pattern pattern(text);
    if (!pattern.is_valid()) {
        state.SkipWithError("the pattern does not compile");
        return;
    }
    std::vector<stash_search_result> results;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later passes seldom pay for its growth.
        results.clear();
        stash_tracker.get_matching(pattern, results);
        benchmark::DoNotOptimize(results.data());
    }
    // The matches of the last pass alone, not a sum over the passes.
    state.counters["results"] = static_cast<double>(results.size());
    show_rate(state, "items", static_cast<double>(state.iterations()) * item_records);
    reset_all_globals();
}

void stash_search_with_a_plain_text(benchmark::State& state) { search_the_tracker(state, "potion of heal"); }
BENCHMARK(stash_search_with_a_plain_text)->Unit(benchmark::kMillisecond);

// The left half is the text of the plain search, so the two benchmarks can be compared over the
// same tracker.
void stash_search_with_a_lua_expression(benchmark::State& state) {
    search_the_tracker(state, "potion of heal || << dagger && !!mace >>");
}
BENCHMARK(stash_search_with_a_lua_expression)->Unit(benchmark::kMillisecond);

}  // namespace
