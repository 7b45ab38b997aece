// One line of monster speech with the longest key search over a speak.db of a few thousand
// generated entries: a friendly, fleeing, confused gargoyle in the character's silence, which
// finds its text only under "default humanoid", after every name, glyph and shape key and their
// "default " and silence-free runs came back empty.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

#include "describe/text/sqlite_store.h"
#include "describe/text/text_database.h"
#include "describe/text/text_database_files.h"
#include "headless_view_session.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_stats.h"
#include "options/line_input.h"
#include "options/option_values.h"
#include "orc_on_open_floor.h"
#include "ui/message_state.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int generated_entries = 3000;

const char* const state_keys[] = {"", "friendly ", "fleeing ", "default fleeing ", "default friendly ",
                                   "stupid ", "default smart "};

// Entries under keys like the game's: names with state words, each with two weighted variants
// and a marker; none of them names the gargoyle's keys.
std::string generated_speech_text() {
    std::string text;
    for (int i = 0; i < generated_entries; ++i) {
        text += "%%%%\n";
        text += state_keys[i % 7] + std::string("creature ") + std::to_string(i) + "\n\n";
        text += "w:5\n@The_monster@ @says@, \"Line " + std::to_string(i) + ", @taunt@\"\n\n";
        text += "VISUAL:@The_monster@ looks around.\n";
    }
    text += "%%%%\ntaunt\n\n@demon_taunt@\n";
    text += "%%%%\ndefault humanoid\n\nVISUAL:@The_monster@ gestures at @player_name@.\n";
    return text;
}

struct generated_speak_database {
    generated_speak_database() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn_bench_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            path = pattern + "/";
        store = store_open(path + "speak", store_read_write_create, 0660);
        // The input reads the text in place.
        const std::string text = generated_speech_text();
        StringLineInput input(text);
        read_text_entries(input, store);
        speech_databases[SPEECH_SPEAK].handle = store;
    }
    ~generated_speak_database() {
        speech_databases[SPEECH_SPEAK].handle = nullptr;
        store_close(store);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
    sqlite_store* store = nullptr;
};

monsters& silenced_gargoyle() {
    monsters& m = orc_at(coord_def(57, 55));
    m.type = MONS_GARGOYLE;
    init_monster_stats(m);
    m.attitude = ATT_FRIENDLY;
    m.behaviour = BEH_FLEE;
    monster_add_enchantment(m, monster_enchantment(ench_confusion, 1, ench_source_other, 30000));
    you.duration[DURATION_SILENCE] = 30000;
    return m;
}

void say_monster_line_full_key_search(benchmark::State& state) {
    const headless_view_session session;
    const generated_speak_database speak;
    current_options.show_more_prompts = false;
    open_level();
    current_level.view_objects.init(1);
    monsters& gargoyle = silenced_gargoyle();
    if (!say_monster_line(gargoyle)) {
        state.SkipWithError("the gargoyle found nothing to say");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(say_monster_line(gargoyle));
        messages.history.clear();
    }
    current_level.mons[0] = monsters();
}
BENCHMARK(say_monster_line_full_key_search)->Unit(benchmark::kMicrosecond);

}  // namespace
