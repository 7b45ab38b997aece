// The world turn and the monsters' pass under load: a world turn with 200 monsters packed round the
// player, the view redrawn and the spawning check made, plain, for a worshipper with the slow
// update every turn, for one of the chaos god and for one whose god is angry, and the
// worshipper's turn without the view's drawing; a wanderer arriving by the stairs on its own;
// the same turn with a quarter of the monsters casters tracing their spells at the player, and
// its monsters' pass without drawing; 200 awake monsters acting out of sight, most of them in
// melee with each other, plain and with flavoured blows; 200 monsters seeking the player round
// pillars; 200 monsters among 400 floor items; one monster's sight check; and the plain turn with
// its messages shown while the Singing Sword or the Sword of Zonguldrok is wielded, beside the
// sword at rest.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string>

#include <stdlib.h>

#include "core/hex_region.h"
#include "game/periodic_world_effects.h"
#include "game/world_turn.h"
#include "travel/stash_updates.h"
#include "items/floor_item_copy.h"
#include "items/artefact.h"
#include "items/special_wield.h"
#include "core/game_state.h"
#include "describe/text/text_database_files.h"
#include "save/data_file_path.h"
#include "headless_view_session.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"
#include "monsters/monster_stats.h"
#include "monsters/monster_spell_sets.h"
#include "monsters/monster_turn.h"
#include "names/god_names.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "monsters/monster_spawning.h"
#include "rates.h"
#include "options/option_values.h"
#include "player/hit_points.h"
#include "player/player_species.h"
#include "ui/message_state.h"
#include "view/view_drawing.h"

namespace {

constexpr int feat_floor = 67;
constexpr int monster_count = 200;

// Floor everywhere, and no monsters, items or clouds.
void clear_floor_level() {
    current_level.feature_grid.init(static_cast<dungeon_feature_type>(feat_floor));
    current_level.monster_grid.init(NO_MONSTER);
    current_level.item_grid.init(NO_ITEM);
    current_level.cloud_grid.init(NO_CLOUD);
}

void build_level() {
    clear_floor_level();
    for (int i = 0; i < monster_count; ++i) {
        monsters& m = current_level.mons[i];
        m.type = 14;
        init_monster_stats(m);
        m.x = static_cast<unsigned char>(20 + (i % 20) * 3);
        m.y = static_cast<unsigned char>(25 + (i / 20) * 6);
        m.behaviour = BEH_SEEK;
        current_level.monster_grid[m.x][m.y] = static_cast<unsigned char>(i);
    }
}

// Piles about the player, which the stash tracker refreshes every turn.
void scatter_piles_in_view() {
    item_record potion;
    potion.item_class = ICLASS_POTION;
    potion.quantity = 1;
    for (const hex_vec& v : hex_disc(7)) {
        const coord_def c = (hex_pos(you.grid_pos) + v).cell;
        if ((c.x + c.y) % 3 == 0 && current_level.monster_grid(c) == NO_MONSTER)
            copy_item_to_grid(potion, c.x, c.y, 1, false);
    }
}

// Neither the monsters' blows nor hunger kill, and regeneration works every turn.
void recover_after_turn() {
    you.hp = 10000;
    you.nutrition = 6000;
    you.magic_points = 0;
    messages.history.clear();
}

// Plain turns, untimed, until the monsters stand packed round the player, where they stay; a
// benchmark that started among the scattered monsters would time their gathering for as many
// turns as it ran, so its figure would hang on how fast the machine is.
__attribute__((noinline)) void gather_round_the_player() {
    constexpr int gathering_turns = 2000;
    for (int turn = 0; turn < gathering_turns; ++turn) {
        run_world_turn();
        recover_after_turn();
    }
}

void prepare_turn_with_200_monsters() {
    build_level();
    you.grid_pos = coord_def(55, 55);
    scatter_piles_in_view();
    current_options.stash_tracking = 3;
    you.hp = 10000;
    you.hp_max = 20000;
    you.max_magic_points = 20;
    current_options.show_more_prompts = false;
    gather_round_the_player();
}

void world_turn_with_200_monsters(benchmark::State& state) {
    const headless_view_session session;
    prepare_turn_with_200_monsters();
    for (auto _ : state) {
        run_world_turn();
        recover_after_turn();
    }
}
BENCHMARK(world_turn_with_200_monsters)->Unit(benchmark::kMicrosecond);

// The same turn for a worshipper of a god whose piety drifts, with the slow update of the
// world (the god's included) due at every turn.
void world_turn_with_200_monsters_and_a_god(benchmark::State& state) {
    const headless_view_session session;
    prepare_turn_with_200_monsters();
    you.religion = GOD_TROG;
    for (auto _ : state) {
        you.piety = 100;
        you.synch_time = 0;
        run_world_turn();
        recover_after_turn();
    }
}
BENCHMARK(world_turn_with_200_monsters_and_a_god)->Unit(benchmark::kMicrosecond);

// The same turn for a worshipper of the chaos god, its mood stepping at every turn. The mood is
// put back to the middle each turn, so the acts it sometimes takes stay the smallest ones, and
// the player is at the top level, so a potion of experience asks nothing.
void world_turn_with_200_monsters_and_the_chaos_gods_mood(benchmark::State& state) {
    const headless_view_session session;
    prepare_turn_with_200_monsters();
    you.religion = GOD_XOM;
    you.experience_level = 27;
    // Experience to lose, so that a drain costs some rather than the game.
    you.experience = experience_for_level(28);
    // Kept as the base, so that the maximum a rage's end recounts stays out of the monsters' reach.
    set_hit_points(30000, true);
    for (auto _ : state) {
        you.piety = 100;
        you.gift_timeout = 30;
        you.synch_time = 0;
        run_world_turn();
        recover_after_turn();
        you.magic_contamination = 0;
    }
}
BENCHMARK(world_turn_with_200_monsters_and_the_chaos_gods_mood)->Unit(benchmark::kMicrosecond);

// The same turn for a worshipper of Trog who owes him penance, the slow update due at every
// turn, so that one turn in a hundred the angry god acts. The penance and what his acts take
// are put back each turn.
void world_turn_with_200_monsters_and_an_angry_god(benchmark::State& state) {
    const headless_view_session session;
    prepare_turn_with_200_monsters();
    you.religion = GOD_TROG;
    you.experience_level = 10;
    // Kept as the base, as for the chaos god: the end of a rage he sends recounts the maximum,
    // which must stay out of the reach of the monsters packed round the player.
    set_hit_points(30000, true);
    for (auto _ : state) {
        you.piety = 100;
        you.penance[GOD_TROG] = 50;
        you.strength = you.max_strength = 15;
        you.duration[DURATION_PARALYSED] = 0;
        you.duration[DURATION_SLOW] = 0;
        you.synch_time = 0;
        run_world_turn();
        recover_after_turn();
    }
}
BENCHMARK(world_turn_with_200_monsters_and_an_angry_god)->Unit(benchmark::kMicrosecond);

// The same turn without the view's drawing, in the world turn's order: the sight and the
// monsters' noticing of the redraw, the stash tracker, the monsters' pass and the slow update
// (the god's time passing included).
void world_turn_without_drawing_with_200_monsters_and_a_god(benchmark::State& state) {
    constexpr int slow_update_interval = 200;
    const headless_view_session session;
    prepare_turn_with_200_monsters();
    you.religion = GOD_TROG;
    you.time_taken = 10;
    for (auto _ : state) {
        you.piety = 100;
        draw_view_window(false, true);
        stash_update_visible(true);
        run_monster_turns();
        periodic_world_effects(you.time_taken + slow_update_interval);
        recover_after_turn();
    }
}
BENCHMARK(world_turn_without_drawing_with_200_monsters_and_a_god)->Unit(benchmark::kMicrosecond);

constexpr int floor_item_count = 400;

// Two items under each monster of build_level, a dagger and a potion; a quarter of the
// monsters wander, so they stop to pick up what they find.
void build_level_with_floor_items() {
    build_level();
    for (item_record& item : current_level.items)
        item.reset();
    item_record dagger;
    dagger.item_class = ICLASS_WEAPON;
    dagger.kind = 3;
    dagger.quantity = 1;
    item_record potion;
    potion.item_class = ICLASS_POTION;
    potion.quantity = 1;
    for (int i = 0; i < floor_item_count / 2; ++i) {
        monsters& m = current_level.mons[i % monster_count];
        copy_item_to_grid(dagger, m.x, m.y, 1, false);
        copy_item_to_grid(potion, m.x, m.y, 1, false);
        if (i % 4 == 0)
            m.behaviour = BEH_WANDER;
    }
}

// Runs the step once per iteration among the monsters and floor items: the monsters walk over
// the piles, the wanderers pick up. The level is laid anew every ten steps. Further per-turn
// checks of the world turn join this level by running in the step.
template <typename Step>
void run_among_floor_items(benchmark::State& state, Step step) {
    const headless_view_session session;
    you.grid_pos = coord_def(55, 55);
    you.hp = 10000;
    you.hp_max = 20000;
    you.time_taken = 10;
    current_options.show_more_prompts = false;
    build_level_with_floor_items();
    int steps = 0;
    for (auto _ : state) {
        step();
        you.hp = 10000;
        you.nutrition = 6000;
        messages.history.clear();
        if (++steps == 10) {
            state.PauseTiming();
            build_level_with_floor_items();
            steps = 0;
            state.ResumeTiming();
        }
    }
    show_rate(state, "monster_turns", static_cast<double>(state.iterations()) * monster_count);
}

void world_turn_with_200_monsters_and_400_floor_items(benchmark::State& state) {
    run_among_floor_items(state, [] { run_world_turn(); });
}
BENCHMARK(world_turn_with_200_monsters_and_400_floor_items)->Unit(benchmark::kMicrosecond);

// The same without the view's redraw: the monsters' pass and the spawning check.
void monster_pass_with_200_monsters_and_400_floor_items(benchmark::State& state) {
    run_among_floor_items(state, [] {
        run_monster_turns();
        spawn_wandering_monsters();
    });
}
BENCHMARK(monster_pass_with_200_monsters_and_400_floor_items)->Unit(benchmark::kMicrosecond);

// The costly end of the spawning check: a wanderer placed by the stairs (320 draws for a cell
// next to a staircase) on the level above with 100 monsters, then taken away again.
void wanderer_arriving_by_the_stairs(benchmark::State& state) {
    constexpr int stairs_down = 82;
    const headless_view_session session;
    build_level();
    for (int i = 100; i < monster_count; ++i) {
        monsters& m = current_level.mons[i];
        current_level.monster_grid[m.x][m.y] = NO_MONSTER;
        m = monsters();
    }
    for (int x = 10; x < 100; x += 9)
        current_level.feature_grid[x][15] = static_cast<dungeon_feature_type>(stairs_down);
    you.grid_pos = coord_def(55, 55);
    you.depth = 5;
    current_options.show_more_prompts = false;
    for (auto _ : state) {
        const int slot = place_monster_at(wandering_monster_request, beh_hostile, NO_MONSTER, false, 50, 50, 0,
                                          PROX_NEAR_STAIRS, 250, 0, false);
        benchmark::DoNotOptimize(slot);
        for (int i = 100; i < MAX_MONSTERS; ++i) {
            monsters& m = current_level.mons[i];
            if (m.type == -1)
                continue;
            current_level.monster_grid[m.x][m.y] = NO_MONSTER;
            m = monsters();
        }
        messages.history.clear();
    }
}
BENCHMARK(wanderer_arriving_by_the_stairs)->Unit(benchmark::kMicrosecond);

// The stash tracker's look of one turn of the level above: every seen cell, the piles refreshed.
void stash_look_of_one_turn(benchmark::State& state) {
    const headless_view_session session;
    build_level();
    you.grid_pos = coord_def(55, 55);
    scatter_piles_in_view();
    you.hp = you.hp_max = 10000;
    current_options.show_more_prompts = false;
    run_world_turn();
    for (auto _ : state)
        stash_update_visible(true);
}
BENCHMARK(stash_look_of_one_turn)->Unit(benchmark::kMicrosecond);

constexpr int fighting_pairs = 70;

monsters& awake_monster(int slot, const coord_def& cell, int attitude, int type = 14) {
    monsters& m = current_level.mons[slot];
    m = monsters();
    m.type = type;
    init_monster_stats(m);
    m.hit_points = m.max_hit_points = 30000;
    m.x = static_cast<unsigned char>(cell.x);
    m.y = static_cast<unsigned char>(cell.y);
    m.behaviour = BEH_SEEK;
    m.attitude = attitude;
    m.energy = 70;
    current_level.monster_grid(cell) = static_cast<unsigned char>(slot);
    return m;
}

void head_for(monsters& m, const monsters& other, int other_slot) {
    m.foe = other_slot;
    m.target_x = other.x;
    m.target_y = other.y;
}

constexpr int caster_count = monster_count / 4;
constexpr int caster_spells[] = {SPELL_MAGIC_DART, SPELL_BOLT_OF_FIRE, SPELL_SLOW, SPELL_CONFUSE, SPELL_THROW_FROST,
                                 SPELL_NO_SPELL};

// 50 wizards on the rings of radius 3 to 6 round the player, awake and aiming their bolts at
// it, and 150 orcs seeking it from out of sight in the west.
void build_casters_round_the_player() {
    clear_floor_level();
    for (monsters& m : current_level.mons)
        m = monsters();
    const hex_pos centre(you.grid_pos);
    int slot = 0;
    for (int radius = 3; radius <= 6 && slot < caster_count; ++radius)
        for (const hex_vec& v : hex_ring(radius, 0)) {
            if (slot == caster_count)
                break;
            monsters& m = awake_monster(slot++, (centre + v).cell, ATT_HOSTILE, MONS_WIZARD);
            for (int i = 0; i < 6; ++i)
                m.spells[i] = caster_spells[i];
        }
    for (int i = 0; slot < monster_count; ++i)
        awake_monster(slot++, coord_def(8 + (i % 15) * 2, 20 + (i / 15) * 6), ATT_HOSTILE);
    for (monsters& m : current_level.mons) {
        m.foe = FOE_PLAYER;
        m.target_x = static_cast<unsigned char>(you.grid_pos.x);
        m.target_y = static_cast<unsigned char>(you.grid_pos.y);
    }
}

// Runs the step once per iteration; the casters close in on the player, so the level is set
// anew every ten passes.
template <typename Step>
void run_among_casters(benchmark::State& state, Step step, bool drawn = true) {
    const headless_view_session session;
    if (!drawn) {
        // The session's end puts the front's hooks back.
        game_state.redraw_view_hook = nullptr;
        game_state.redraw_stale_view_hook = nullptr;
        game_state.redraw_view_cell_hook = nullptr;
        game_state.redraw_everything_hook = nullptr;
    }
    you.grid_pos = coord_def(55, 55);
    you.time_taken = 10;
    you.hp = you.hp_max = 30000;
    you.max_magic_points = 20;
    current_options.show_more_prompts = false;
    current_level.view_objects.init(1);
    build_casters_round_the_player();
    int passes = 0;
    for (auto _ : state) {
        step();
        you.hp = 30000;
        you.nutrition = 6000;
        messages.history.clear();
        if (++passes == 10) {
            state.PauseTiming();
            build_casters_round_the_player();
            passes = 0;
            state.ResumeTiming();
        }
    }
    show_rate(state, "monster_turns", static_cast<double>(state.iterations()) * monster_count);
}

void world_turn_with_50_casters_of_200_monsters(benchmark::State& state) {
    run_among_casters(state, [] { run_world_turn(); });
}
BENCHMARK(world_turn_with_50_casters_of_200_monsters)->Unit(benchmark::kMicrosecond);

// The same turn without drawing: the monsters' pass, where the casters choose and trace, with
// the view's redraws unhooked, so that the cells a monster leaves and enters are not drawn
// either (a bolt's glyph still is: its colour may draw a number).
void monster_pass_with_50_casters_of_200_monsters(benchmark::State& state) {
    run_among_casters(state, [] { run_monster_turns(); }, false);
}
BENCHMARK(monster_pass_with_50_casters_of_200_monsters)->Unit(benchmark::kMicrosecond);

// Pairs of foes side by side in the west of the level, far from the player in the east; the
// rest walk about the north west.
void build_battle() {
    clear_floor_level();
    for (int pair = 0; pair < fighting_pairs; ++pair) {
        const coord_def cell(8 + (pair % 10) * 3, 10 + (pair / 10) * 4);
        const coord_def beside = (hex_pos(cell) + hex_dir_east).cell;
        monsters& a = awake_monster(2 * pair, cell, ATT_HOSTILE);
        monsters& b = awake_monster(2 * pair + 1, beside, ATT_FRIENDLY);
        head_for(a, b, 2 * pair + 1);
        head_for(b, a, 2 * pair);
    }
    for (int slot = 2 * fighting_pairs; slot < monster_count; ++slot) {
        monsters& m = awake_monster(slot, coord_def(10 + (slot % 20) * 2, 45 + (slot / 20) * 3), ATT_HOSTILE);
        m.foe = NO_MONSTER;
        m.target_x = static_cast<unsigned char>(m.x + 8);
        m.target_y = m.y;
    }
}

void monster_pass_with_200_awake_monsters(benchmark::State& state) {
    const headless_view_session session;
    build_battle();
    you.grid_pos = coord_def(100, 55);
    you.time_taken = 10;
    current_options.show_more_prompts = false;
    for (auto _ : state) {
        run_monster_turns();
        for (monsters& m : current_level.mons)
            m.hit_points = m.max_hit_points;  // nobody dies: the same battle every pass
        messages.history.clear();
    }
    show_rate(state, "monster_turns", static_cast<double>(state.iterations()) * monster_count);
}
BENCHMARK(monster_pass_with_200_awake_monsters)->Unit(benchmark::kMicrosecond);

// Foes whose blows carry flavours: cold, poison, a paralysing sting, draining and plain bites.
constexpr int flavoured_types[] = {MONS_ICE_BEAST, MONS_KILLER_BEE, MONS_YELLOW_WASP, MONS_WRAITH, MONS_GIANT_ANT,
                                   MONS_QUEEN_BEE};

// 100 pairs of flavoured foes side by side, far from the player.
void build_flavoured_battle() {
    clear_floor_level();
    constexpr int kinds = static_cast<int>(std::size(flavoured_types));
    for (int pair = 0; pair < monster_count / 2; ++pair) {
        const coord_def cell(8 + (pair % 10) * 3, 10 + (pair / 10) * 4);
        const coord_def beside = (hex_pos(cell) + hex_dir_east).cell;
        monsters& a = awake_monster(2 * pair, cell, ATT_HOSTILE, flavoured_types[pair % kinds]);
        monsters& b = awake_monster(2 * pair + 1, beside, ATT_FRIENDLY, flavoured_types[(pair + 1) % kinds]);
        head_for(a, b, 2 * pair + 1);
        head_for(b, a, 2 * pair);
    }
}

void monster_pass_with_200_monsters_trading_flavoured_blows(benchmark::State& state) {
    const headless_view_session session;
    build_flavoured_battle();
    std::array<monsters, monster_count> fresh;
    for (int i = 0; i < monster_count; ++i)
        fresh[i] = current_level.mons[i];
    you.grid_pos = coord_def(100, 55);
    you.time_taken = 10;
    current_options.show_more_prompts = false;
    int passes = 0;
    for (auto _ : state) {
        run_monster_turns();
        messages.history.clear();
        // Drained, poisoned and paralysed foes drift from the start: the battle is set anew.
        if (++passes == 10) {
            state.PauseTiming();
            build_flavoured_battle();
            passes = 0;
            state.ResumeTiming();
        } else {
            for (int i = 0; i < monster_count; ++i) {
                monsters& m = current_level.mons[i];
                m.hit_points = m.max_hit_points = fresh[i].max_hit_points;
                m.hit_dice = fresh[i].hit_dice;
            }
        }
    }
    show_rate(state, "monster_turns", static_cast<double>(state.iterations()) * monster_count);
}
BENCHMARK(monster_pass_with_200_monsters_trading_flavoured_blows)->Unit(benchmark::kMicrosecond);

// Pillars on every fourth cell of every fourth row, and the 200 monsters in a ring of rows
// round the player, each seeking it.
void build_pillared_hunt(const coord_def& player) {
    clear_floor_level();
    for (monsters& m : current_level.mons)
        m = monsters();
    for (int x = 6; x < 106; x += 4)
        for (int y = 6; y < 106; y += 4)
            if (hex_distance(coord_def(x, y), player) > 2)
                current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(1);
    int slot = 0;
    for (int x = 10; x < 102 && slot < monster_count; x += 2)
        for (int y = 10; y < 102 && slot < monster_count; y += 7) {
            const coord_def cell(x, y);
            if (current_level.feature_grid(cell) != feat_floor || hex_distance(cell, player) < 20)
                continue;
            monsters& m = awake_monster(slot++, cell, ATT_HOSTILE);
            m.foe = FOE_PLAYER;
            m.target_x = static_cast<unsigned char>(player.x);
            m.target_y = static_cast<unsigned char>(player.y);
        }
}

void monster_pass_with_200_monsters_seeking_round_pillars(benchmark::State& state) {
    const headless_view_session session;
    const coord_def player(55, 55);
    you.grid_pos = player;
    you.time_taken = 10;
    you.hp = you.hp_max = 30000;
    current_options.show_more_prompts = false;
    build_pillared_hunt(player);
    int passes = 0;
    for (auto _ : state) {
        run_monster_turns();
        you.hp = 30000;
        messages.history.clear();
        // Start the hunt again before the monsters crowd round the player.
        if (++passes == 20) {
            state.PauseTiming();
            build_pillared_hunt(player);
            passes = 0;
            state.ResumeTiming();
        }
    }
    show_rate(state, "monster_turns", static_cast<double>(state.iterations()) * monster_count);
}
BENCHMARK(monster_pass_with_200_monsters_seeking_round_pillars)->Unit(benchmark::kMicrosecond);

void one_monster_near_foe_check(benchmark::State& state) {
    const headless_view_session session;
    clear_floor_level();
    current_level.view_objects.init(1);
    you.grid_pos = coord_def(55, 55);
    const monsters& m = awake_monster(0, coord_def(60, 57), ATT_HOSTILE);
    for (auto _ : state)
        benchmark::DoNotOptimize(monster_near_foe(m, FOE_PLAYER));
}
BENCHMARK(one_monster_near_foe_check);

// The game's text databases built from the shipped texts into a directory of their own, as
// the start of a game opens them; closed and removed at the end.
struct shipped_text_databases {
    shipped_text_databases() : saved_dir(current_options.save_dir) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarn_bench_XXXXXX").string();
        if (datafile_path("descript/speak.txt", false).empty() || !mkdtemp(pattern.data()))
            return;
        dir = pattern;
        current_options.save_dir = dir + "/";
        open_text_databases();
    }
    ~shipped_text_databases() {
        close_text_databases();
        current_options.save_dir = saved_dir;
        std::error_code ignored;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ignored);
    }
    shipped_text_databases(const shipped_text_databases&) = delete;
    shipped_text_databases& operator=(const shipped_text_databases&) = delete;

    std::string saved_dir;
    std::string dir;
};

// The plain turn with the messages shown in the window and a fixed artefact in hand whose turn
// effect runs every turn: the Singing Sword draws a line of the shipped speech file one turn in
// twenty, the Sword of Zonguldrok looks for the dead in view one turn in five. Beside them the
// Singing Sword at rest, its state cleared: an artefact in hand costs the monsters' blows a
// look at its properties, so this is the baseline of the turn effects alone.
void world_turn_with_200_monsters_and_a_wielded_artefact(benchmark::State& state, int artefact, bool at_rest) {
    const headless_view_session session;
    const shipped_text_databases databases;
    if (databases.dir.empty()) {
        state.SkipWithError("no speech file in the data directories");
        return;
    }
    prepare_turn_with_200_monsters();
    game_state.console_ready = true;
    item_record weapon;
    if (!make_fixed_artefact_weapon(weapon, false, artefact)) {
        state.SkipWithError("the artefact was not made");
        return;
    }
    weapon.quantity = 1;
    weapon.flags |= IFLAG_FULLY_KNOWN;
    weapon.x = weapon.y = -1;
    weapon.link = 0;
    you.inventory[0] = weapon;
    you.equipment[EQ_WEAPON] = 0;
    you.special_wield = static_cast<unsigned char>(at_rest ? 0 : special_wield_of_weapon(weapon));
    for (auto _ : state) {
        run_world_turn();
        recover_after_turn();
    }
}
BENCHMARK_CAPTURE(world_turn_with_200_monsters_and_a_wielded_artefact, singing_sword_at_rest, SPWPN_SINGING_SWORD,
                  true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(world_turn_with_200_monsters_and_a_wielded_artefact, singing_sword, SPWPN_SINGING_SWORD, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(world_turn_with_200_monsters_and_a_wielded_artefact, sword_of_zonguldrok,
                  SPWPN_SWORD_OF_ZONGULDROK, false)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
