// A headless console with the view machinery ready (geometry, ASCII glyphs, rays, a seeded
// generator) for benchmarks that draw the view; the destructor puts every global it touched back.
#pragma once

#include <iostream>
#include <streambuf>

#include "world/level_state.h"
#include "options/option_values.h"
#include "ui/message_state.h"
#include "core/random.h"
#include "core/game_state.h"
#include "game/front_hooks.h"
#include "world/monster_species.h"
#include "platform/headless_host.h"
#include "world/player.h"
#include "ui/console/console.h"
#include "names/feature_display.h"
#include "view/ray_set.h"
#include "ui/view_geometry.h"

// Until the console is marked ready, as in a session, the game's warnings go to the error
// stream; among a benchmark's figures they are noise, so for the session's length they go
// nowhere. The library writes its own lines between benchmarks, with the stream put back.
class messages_nowhere {
public:
    messages_nowhere() : kept(std::cerr.rdbuf(&nowhere)) {}
    ~messages_nowhere() { std::cerr.rdbuf(kept); }
    messages_nowhere(const messages_nowhere&) = delete;
    messages_nowhere& operator=(const messages_nowhere&) = delete;

private:
    // Takes every character and keeps none.
    struct null_buffer final : std::streambuf {
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    };
    null_buffer nowhere;
    std::streambuf* kept;
};

class headless_view_session {
public:
    headless_view_session() : previous(install_console_host(&host)) {
        console_init();
        init_view_geometry(view_geometry);
        load_charset_symbols(CSET_ASCII);
        build_feature_display_table();
        init_monster_glyphs();
        precompute_rays();
        seed_rng(5);
        // Every run of a benchmark has the hooks the game installs at its start, the first too.
        install_front_hooks();
    }
    ~headless_view_session() {
        console_shutdown();
        install_console_host(previous);
        reset_current_level();
        reset_feature_display();
        view_geometry = screen_layout();
        game_state = game_state_record{};
        install_front_hooks();
        you = player{};
    }
    headless_view_session(const headless_view_session&) = delete;
    headless_view_session& operator=(const headless_view_session&) = delete;

    headless_host host{80, 24};

private:
    const messages_nowhere quiet;
    console_host* previous;
};

// Options and messages at their start, no "--more--" waits, and every cell of the level the
// feature, with no monsters, items or clouds.
inline void quiet_level_of(int feature) {
    reset_options(current_options);
    reset_message_state();
    current_options.show_more_prompts = false;
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feature));
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
}
