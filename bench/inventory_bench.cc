// The pack a player waits on: the inventory menu of a full pack built, sorted and drawn, and
// a save plus a restore of a character carrying 52 items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "../tests/support/rich_character.h"
#include "core/global_resets.h"
#include "items/inventory_lists.h"
#include "items/item_selectors.h"
#include "options/option_values.h"
#include "options/option_value_syntax.h"
#include "platform/headless_host.h"
#include "save/file_writer.h"
#include "save/game/character_file.h"
#include "travel/stash_file.h"
#include "rich_side_files.h"
#include "travel/travel_cache_file.h"
#include "ui/console/console.h"
#include "ui/inv_menu.h"

namespace {

constexpr item_class_type pack_classes[] = {ICLASS_WEAPON, ICLASS_MISSILE, ICLASS_ARMOUR, ICLASS_WAND,
                                            ICLASS_FOOD,   ICLASS_SCROLL,  ICLASS_JEWELLERY, ICLASS_POTION,
                                            ICLASS_BOOK,   ICLASS_STAFF,   ICLASS_MISC};

// Fifty-two items of every class, in stacks of different sizes, with inscriptions.
void fill_pack() {
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_class_type item_class = pack_classes[slot % std::size(pack_classes)];
        you.inventory[slot] = rich_pack_item(item_class, slot % 7, 1 + slot % 5, slot % 3 ? "" : "=g");
        you.inventory[slot].flags = IFLAG_KIND_KNOWN;
        you.inventory[slot].special = 0;
        you.inventory[slot].x = you.inventory[slot].y = -1;
        you.inventory[slot].link = static_cast<short>(slot);
        you.inventory[slot].pack_letter = static_cast<short>(slot < 26 ? 'a' + slot : 'A' + slot - 26);
    }
}

// A console of its own, the sort_menus rule for every menu, and the full pack.
struct menu_setting {
    menu_setting() : previous(install_console_host(&host)) {
        console_init();
        reset_options(current_options);
        current_options.sort_menus.clear();
        add_menu_sort_condition(current_options, "inv: true : equipped, basename, qualname, curse, qty");
        fill_pack();
    }
    ~menu_setting() {
        console_shutdown();
        install_console_host(previous);
        reset_options(current_options);
        you = player{};
    }
    headless_host host{80, 24};
    console_host* previous;
};

void full_pack_inventory_menu(benchmark::State& state) {
    menu_setting setting;
    for (auto _ : state) {
        InvMenu menu(MENU_SINGLE_SELECT);
        menu.set_type(MENU_INVENTORY);
        show_inventory_of_type(menu, SELECTOR_ANY);
        menu.draw_menu();
        benchmark::DoNotOptimize(menu.item_count());
    }
}
BENCHMARK(full_pack_inventory_menu)->Unit(benchmark::kMicrosecond);

void read_side_file(const std::string& path, void (*read)(std::FILE*)) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    read(file);
    std::fclose(file);
}

// The character file with the stash and travel cache side files, written together through
// the save set and read back; it should stay well within 10 ms.
void save_and_restore_full_pack(benchmark::State& state) {
    make_rich_character();
    fill_pack();
    fill_stashes_and_travel_cache();
    std::string dir = "/tmp/quarn_pack_bench_XXXXXX";
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = dir + "/bench.sav";
    for (auto _ : state) {
        file_set_writer files(dir + "/bench.commit");
        files.add(path, write_character_tags);
        files.add(dir + "/bench.st", stash_tracker_save);
        files.add(dir + "/bench.tc", travel_cache_save);
        benchmark::DoNotOptimize(files.commit());
        std::FILE* file = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(read_character_stream(file, "bench.sav"));
        std::fclose(file);
        read_side_file(dir + "/bench.st", stash_tracker_load);
        read_side_file(dir + "/bench.tc", travel_cache_load);
    }
    benchmark::DoNotOptimize(stash_tracker.all_levels().size());
    std::filesystem::remove_all(dir);
    reset_all_globals();
}
BENCHMARK(save_and_restore_full_pack)->Unit(benchmark::kMillisecond);

}  // namespace
