// Reading a large level-design file: cutting it into tokens alone, and parsing it with each
// map's Lua run and validated; both per map.
#include <benchmark/benchmark.h>

#include <string>

#include "rates.h"
#include "leveldesign/des_lexer.h"
#include "leveldesign/des_parser.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_registry.h"

namespace {

// Maps of every common directive with a 12 by 8 glyph block each.
std::string many_maps(int count) {
    // The header sets shared once for the whole text, and each map's own Lua line adds one to it,
    // so the maps rely on the header coming first.
    std::string text = "default-depth: D:2-9\n: shared = 0\n";
    for (int i = 0; i < count; ++i) {
        // The number makes each name unique, from bench_map_0 to bench_map_199 for 200 maps.
        const std::string n = std::to_string(i);
        text += "NAME: bench_map_" + n + "\nTAGS: bench many_maps\nORIENT: float\nCHANCE: 5\n";
        text += "SUBST: X = x., Y : y\nITEM: dagger, any weapon\nMONS: goblin, giant ant\n";
        text += "KFEAT: F = floor / rock_wall w:5\n: shared = shared + 1\n";
        // The glyph block contains X, Y and F, so the SUBST and KFEAT lines above have cells to
        // act on.
        text += "MAP\nxxxxxxxxxxxx\nx..X....Y..x\nx.d..F...1.x\nx....e....2x\nx..X....Y..x\n";
        text += "x..........x\nx....FF....x\nxxxxxxxxxxxx\nENDMAP\n\n";
    }
    return text;
}

constexpr int bench_maps = 200;

void des_lexing_per_map(benchmark::State& state) {
    const std::string text = many_maps(bench_maps);
    des_lexer lexer;
    des_token_value value;
    for (auto _ : state) {
        // Setting the input again starts the lexer at the beginning of the same text; the previous
        // pass left it at TOKEN_END.
        lexer.set_input(text);
        int tokens = 0;
        while (lexer.next(value) != TOKEN_END)
            ++tokens;
        benchmark::DoNotOptimize(tokens);
    }
    show_rate(state, "maps", static_cast<double>(state.iterations()) * bench_maps);
}
BENCHMARK(des_lexing_per_map)->Unit(benchmark::kMillisecond);

void des_parsing_per_map(benchmark::State& state) {
    // The library may call this function several times with growing iteration counts. The static
    // local runs init_dungeon_lua only on the first call, and the comma expression supplies the
    // true that it stores.
    static const bool ready = (init_dungeon_lua(), true);
    (void)ready;
    const std::string text = many_maps(bench_maps);
    for (auto _ : state) {
        // Each pass parses the same 200 names, so the maps of the pass before are dropped first.
        // This reset is part of the measured time.
        reset_map_registry();
        const std::string error = parse_des_text_checked("bench.des", text);
        if (!error.empty())
            state.SkipWithError(error.c_str());
    }
    reset_map_registry();
    // One iteration handles 200 maps, so 10 iterations count as 2000.
    show_rate(state, "maps", static_cast<double>(state.iterations()) * bench_maps);
}
BENCHMARK(des_parsing_per_map)->Unit(benchmark::kMillisecond);

}  // namespace
