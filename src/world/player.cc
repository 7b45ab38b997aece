// The player character record and its one global object.
#include "world/player.h"

#include <cstring>

#include "core/global_resets.h"
#include "items/artefact.h"

player you;

// The whole record: player::reset leaves the redraw flags alone.
static const global_reset_registration you_reset_registration(170, [] { you = player{}; }, {"you"});

// Field initialisers from the class run first, so fields that reset() does not touch, such as the
// glyph, time_taken and the redraw flags, get their starting values there.
player::player() { reset(); }

player::~player() = default;

// Declaring the copy operations leaves the class without move operations, so the assignment of
// player{} in the registration above is a full copy. It also replaces the fields that reset()
// leaves alone.
player::player(const player& other) = default;
player& player::operator=(const player& other) = default;

void player::reset() {
    held_still = false;
    banished = false;
    banished_by.clear();
    activity_queue.clear();
    autoprayed = false;
    previous_target = 201;
    std::memset(player_name, 0, sizeof(player_name));
    species = 100;
    char_class = 100;
    travel_x = travel_y = 0;
    auto_move.clear();
    special_wield = 0;
    elapsed_time = 0;
    synch_time = 0;
    disease = 0;
    max_level = 1;
    grid_pos = coord_def(0, 0);
    nutrition = 6000;
    equipment.init(-1);
    hp = hp_max = 0;
    base_hp = base_hp2 = 5000;
    magic_points = max_magic_points = 0;
    base_magic_points = base_magic_points2 = 5000;
    strength = intel = dex = max_strength = max_intel = max_dex = 0;
    hunger_state = 5;
    wield_change = false;
    weapon_warning_given = false;
    magic_points_regeneration = 0;
    experience = 0;
    experience_level = 1;
    gold = 0;
    // The assignments follow item.reset() so that their values are the ones that stand. An empty
    // slot lies at -1, -1, which is no map cell, and links to its own index: slot 3 has link 3.
    for (int i = 0; i < ENDOFPACK; ++i) {
        item_record& item = inventory[i];
        item.reset();
        item.item_class = static_cast<item_class_type>(0);
        item.flags = IFLAG_FULLY_KNOWN;
        item.x = item.y = -1;
        item.link = static_cast<short>(i);
    }
    // Slot 0 is a real pack slot, so -1 has to mean none.
    quiver = -1;
    burden = burden_state = 0;
    spells.init(SPELL_NONE);
    spell_no = 0;
    orb_status = 1;
    pet_target = 201;
    depth = 0;
    duration.init(0);
    rotting = 0;
    berserk_penalty = 0;
    attribute.init(0);
    sacrifice_value.init(0);
    skills.init(0);
    practise_skill.init(true);
    skill_points.init(0);
    skill_order.init(100);
    skill_cost_level = 1;
    total_skill_points = 0;
    exp_available = 25;
    unique_item_status.init(0);
    clear_unrandart_created();
    level_type = 0;
    level_type_name.clear();
    branch = 0;
    religion = 0;
    piety = gift_timeout = 0;
    penance.init(0);
    worshipped.init(0);
    num_gifts.init(0);
    mutation.init(0);
    demon_pow.init(0);
    magic_contamination = 0;
    had_book.init(false);
    normal_vision = current_vision = 8;
    wizard = false;
    // Read from the clock at each reset, so two fresh records can differ here.
    birth_time = std::time(nullptr);
    real_time = 0;
    num_turns = 0;
    last_view_update = 0;
    entry_feature = 0;
    entering_level = false;
    level_load_mode = 0;
    spell_letter_table.init(-1);
    ability_letter_table.init(-1);
    kills->clear();
    global_info = place_stats();
    // Has to follow the assignment, which would overwrite the mark.
    global_info.set_whole_game();
    // Each record carries its own identity: level type 0 and its branch row here, then a special
    // level type with branch -1 below. Index 1 of non_branch_info thus gets type 2, the Abyss.
    for (int b = 0; b < NUM_BRANCH_STATS; ++b)
        branch_info[b] = place_stats(0, b);
    for (int t = 0; t < NUM_SPECIAL_LEVEL_STATS; ++t)
        non_branch_info[t] = place_stats(t + 1, -1);
    // The memos describe worn items, and the equipment has just been emptied.
    artefact_memos = {};
}

// The level type is tested as well because the branch number alone does not show an ordinary
// level: in the Abyss (type 2) the answer is false whatever you.branch holds.
bool player_in_branch(int branch) { return you.level_type == 0 && you.branch == branch; }
