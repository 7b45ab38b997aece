// The long description of one identified item of every kind of every class, as the item popup
// builds it; and the short form the dump and the stash list build for every known artefact.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/support/every_item_kind.h"
#include "core/global_resets.h"
#include "describe/item_description_text.h"
#include "items/artefact.h"
#include "items/item_kinds.h"
#include "rates.h"
#include "world/item_record.h"

namespace {

item_record known_item(int item_class, int kind) { return make_item(item_class, kind, {IFLAG_FULLY_KNOWN}); }

// The fixed artefacts, and the unrandom artefacts of the table, with their properties known.
std::vector<item_record> known_artefacts() {
    std::vector<item_record> items;
    for (int special = SPWPN_SINGING_SWORD; special <= SPWPN_STAFF_OF_WUCAD_MU; ++special) {
        items.push_back(known_item(ICLASS_WEAPON, WPN_LONG_SWORD));
        items.back().special = special;
    }
    for (int row = 1; row < NUM_UNRANDOM_ARTEFACTS; ++row) {
        const unrandom_artefact_row& artefact = unrandom_artefact_table[row];
        item_record item = known_item(artefact.item_class, artefact.kind);
        item.plus = static_cast<short>(artefact.plus);
        item.plus2 = static_cast<short>(artefact.plus2);
        item.colour = static_cast<unsigned char>(artefact.colour);
        item.flags |= IFLAG_UNRANDART;
        items.push_back(item);
    }
    return items;
}

void describe_all(benchmark::State& state, const std::vector<item_record>& items, bool verbose, bool omit_name) {
    std::size_t length = 0;
    for (auto _ : state)
        for (const item_record& item : items) {
            const std::string text = item_description_text(item, verbose, omit_name);
            length += text.size();
            benchmark::DoNotOptimize(text.data());
        }
    benchmark::DoNotOptimize(length);
    show_rate(state, "items", static_cast<double>(state.iterations() * items.size()));
    state.counters["items_per_iteration"] = static_cast<double>(items.size());
}

void item_popup_text_of_every_kind(benchmark::State& state) {
    reset_all_globals();
    describe_all(state, one_item_of_every_kind(IFLAG_FULLY_KNOWN), true, false);
}
BENCHMARK(item_popup_text_of_every_kind);

void short_text_of_every_known_artefact(benchmark::State& state) {
    reset_all_globals();
    describe_all(state, known_artefacts(), false, true);
}
BENCHMARK(short_text_of_every_known_artefact);

}  // namespace
