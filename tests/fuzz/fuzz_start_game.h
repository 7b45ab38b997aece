// Builds a key fuzzer's start (fuzz_start.h) in the game: the new character through the game's
// own new-game set-up, and for a deeper start the game's own experience, skills, piety,
// mutations, items, descent to its place and form. The same start and seed build the same game.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/place.h"
#include "core/random.h"
#include "game/new_game_setup.h"
#include "game/stairs_commands.h"
#include "items/artefact.h"
#include "items/level_item_removal.h"
#include "items/pack_pickup.h"
#include "items/random_item.h"
#include "magic/spell_letters.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "platform/headless_host.h"
#include "player/experience.h"
#include "player/mutations.h"
#include "player/player_helpers.h"
#include "player/player_species.h"
#include "player/skills.h"
#include "player/transformations.h"
#include "religion/ability_use.h"
#include "religion/penance.h"
#include "religion/piety.h"
#include "world/map_markers.h"
#include "world/player.h"
#include "fuzz_start.h"
#include "../support/chosen_character.h"
#include "../support/game_session.h"

namespace fuzz_start_detail {

// The level the start stands on now is labelled the place above the target; the game's own
// descent then writes it away and builds or reads the next.
inline void descend_to(const std::string& place) {
    const descent way = descent_to(place);
    you.branch = way.branch;
    you.depth = way.depth;
    you.level_type = LEVEL_DUNGEON;
    if (way.bazaar) {
        std::string error;
        std::unique_ptr<map_marker> marker =
            map_marker::parse_marker("lua:prop_marker.new{ dst = \"bazaar\" }", error);
        if (!marker)
            throw std::runtime_error("the bazaar's portal marker: " + error);
        marker->pos = you.grid_pos;
        current_level.markers.add(marker.release());
    }
    go_downstairs(static_cast<signed char>(you.depth), way.stair);
    if (you.level_type != way.expected_level_type ||
        (way.expected_level_type == LEVEL_DUNGEON && you.branch != way.expected_branch))
        throw std::runtime_error("the descent to " + place + " did not arrive there");
}

constexpr int named_skills[] = {
    SKILL_FIGHTING,     SKILL_SHORT_BLADES,   SKILL_LONG_BLADES, SKILL_AXES,          SKILL_MACES_FLAILS,
    SKILL_POLEARMS,     SKILL_STAVES,         SKILL_SLINGS,      SKILL_BOWS,          SKILL_CROSSBOWS,
    SKILL_DARTS,        SKILL_THROWING,       SKILL_ARMOUR,      SKILL_DODGING,       SKILL_STEALTH,
    SKILL_STABBING,     SKILL_SHIELDS,        SKILL_TRAPS_DOORS, SKILL_UNARMED_COMBAT, SKILL_SPELLCASTING,
    SKILL_CONJURATIONS, SKILL_ENCHANTMENTS,   SKILL_SUMMONINGS,  SKILL_NECROMANCY,    SKILL_TRANSLOCATIONS,
    SKILL_TRANSMIGRATION, SKILL_DIVINATIONS,  SKILL_FIRE_MAGIC,  SKILL_ICE_MAGIC,     SKILL_AIR_MAGIC,
    SKILL_EARTH_MAGIC,  SKILL_POISON_MAGIC,   SKILL_INVOCATIONS, SKILL_EVOCATIONS};

// Experience for the level, spent on skills the game's generator picks, a third of it on
// spellcasting and a third on transmigration, the school of every form the start may learn.
inline void raise_experience_and_skills(int level) {
    gain_experience(experience_for_level(level) + 1);
    for (int round = 0; round < 4000 && you.exp_available > 50; ++round) {
        const int pick = random2(3);
        exercise_skill(pick == 0   ? SKILL_SPELLCASTING
                       : pick == 1 ? SKILL_TRANSMIGRATION
                                   : named_skills[random2(static_cast<int>(std::size(named_skills)))],
                       4);
    }
}

inline void take_god(const fuzz_start& start) {
    if (start.god != GOD_NONE && you.religion == GOD_NONE) {
        you.religion = start.god;
        you.piety = start.god == GOD_XOM ? 100 : 15;
        you.worshipped[start.god] = 1;
    }
    if (you.religion != GOD_NONE && you.religion != GOD_XOM)
        for (int tries = 0; tries < 3000 && you.piety < start.piety; ++tries)
            gain_piety(1 + random2(5));
    refresh_god_ability_slots();
    if (start.penance_god != GOD_NONE && start.penance_god != you.religion)
        add_penance(start.penance_god, start.penance);
}

// Each item made as level items are and taken into the pack; what the pack cannot take goes.
inline void give_kit(const std::vector<fuzz_kit_item>& kit, int item_level) {
    for (const fuzz_kit_item& wanted : kit) {
        const int index = make_random_item(1, wanted.item_class, wanted.kind < 0 ? ITEM_ANY : wanted.kind, true,
                                           item_level, MAKE_RANDOM);
        if (index == NO_ITEM)
            continue;
        if (wanted.artefact)
            make_item_random_artefact(current_level.items[index]);
        move_item_to_pack(index, 0, true);
        if (item_record_in_use(current_level.items[index]))
            destroy_level_item(index, false);
    }
    you.turn_is_over = false;
}

inline void deepen(const fuzz_start& start) {
    raise_experience_and_skills(start.experience_level);
    take_god(start);
    for (int n = 0; n < start.mutations; ++n)
        gain_mutation(RANDOM_MUTATION, false);
    give_kit(start.kit, std::min(50, start.experience_level * 2));
    for (const int spell : start.spells)
        if (!player_knows_spell(spell) && you.spell_no < MAX_KNOWN_SPELLS)
            add_known_spell(spell);
    descend_to(start.place);
    if (start.form != 0)
        start_transformation(30 + random2(70), start.form);
    you.turn_is_over = false;
}

}  // namespace fuzz_start_detail

// A new game of the start on the first level the seed builds, with its files in game_dir; a
// deeper start then goes down to its place. The character is named "Tester", as the fixture.
// The questions the set-up of a deeper start asks (the statistic a new level raises) get
// strength, intelligence and dexterity in turn from the host.
inline void start_fuzz_game(const fuzz_start& start, unsigned seed, const std::string& game_dir, headless_host& host) {
    if (start.is_fixture()) {
        start_fixture_game(seed, game_dir);
        return;
    }
    prepare_created_game(seed, game_dir);
    option_values& o = current_options;
    o.race = start.race;
    o.cls = start.cls;
    o.weapon = start.weapon;
    o.book = start.book;
    o.priest = start.priest;
    o.death_knight = start.death_knight;
    o.chaos_knight = start.chaos_knight;
    // A book option of 4 still shows the book screen; its answer is the random choice.
    if (start.book == 4)
        host.push_char('*');
    create_chosen_character(host);
    finish_game_session(true);
    current_options.macro_dir = game_dir;
    current_options.show_more_prompts = false;
    greet_player(true);
    if (start.place.empty())
        return;
    int answers = 0;
    host.refill = [&host, &answers] {
        if (++answers > 500)
            throw std::runtime_error("the set-up of the deeper start keeps asking");
        host.push_char(static_cast<unsigned char>("sid"[answers % 3]));
    };
    fuzz_start_detail::deepen(start);
    host.refill = nullptr;
    host.discard_input();
}

// "a Hill Orc Priest of Beogh on Lair:3", for the reports; the game's own names.
inline std::string fuzz_start_description() {
    std::string text = species_name(you.species, you.experience_level) + " " + you.class_name_text;
    if (you.religion != GOD_NONE)
        text += " of " + god_name(you.religion);
    return text + " on " + place_name(current_packed_place(), true, true) + ", level " +
           std::to_string(you.experience_level);
}
