// The character dump of a rich character: every default section built and its files written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <stdlib.h>

#include "../tests/support/rich_character.h"
#include "core/global_resets.h"
#include "options/option_values.h"
#include "platform/headless_host.h"
#include "records/character_dump.h"
#include "records/notes.h"
#include "ui/console/console.h"
#include "ui/message.h"

namespace {

// A console of its own, the default options, a rich character with notes and messages, and
// a dump directory of its own.
struct dump_setting {
    dump_setting() : previous(install_console_host(&host)) {
        reset_all_globals();
        console_init();
        make_rich_character();
        set_notes_active(true);
        for (int i = 0; i < 200; ++i) {
            record_note(note_record(nk_user_note, 0, 0, "A note of the journey, long enough to wrap in the dump."));
            mpr("Something happened on the way down.");
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn_dump_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            dir = pattern + "/";
        current_options.morgue_dir = dir;
    }
    ~dump_setting() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        console_shutdown();
        install_console_host(previous);
        reset_all_globals();
    }
    headless_host host{80, 24};
    console_host* previous;
    std::string dir;
};

void whole_character_dump(benchmark::State& state) {
    dump_setting setting;
    for (auto _ : state) {
        if (!write_character_dump("Rich", false, false, nullptr)) {
            state.SkipWithError("the dump was not written");
            break;
        }
    }
}
BENCHMARK(whole_character_dump)->Unit(benchmark::kMicrosecond);

}  // namespace
