// The player's hit points: their maximum from the modifiers, and every change but damage.
#include "player/hit_points.h"

#include <algorithm>

#include "names/mutation_type.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/transformation_type.h"
#include "records/notes.h"
#include "ui/message.h"

namespace {

void note_max_hit_points() { record_note(note_record(nk_max_hit_points, you.hp_max, 0)); }

void cut_hit_points_to_maximum() {
    if (you.hp > you.hp_max)
        you.hp = you.hp_max;
}

}  // namespace

// Each step truncates, so their order matters. Modifiers 4997 and 5020 with level 10 and fighting
// 7 give -3 + 20 + 14 = 31; berserk makes it 46, dragon form 73, and one level of robust 80. The
// mutations count even when temporary effects are skipped.
int max_hit_points_for(const hit_point_inputs& in, bool skip_temporary) {
    int h = (in.rot_modifier - 5000) + (in.second_modifier - 5000) +
            in.experience_level * in.fighting / 5;
    if (!skip_temporary) {
        if (in.berserk)
            h = h * 15 / 10;
        switch (in.transformation) {
        case TRAN_STATUE: h = h * 15 / 10; break;
        case TRAN_ICE_BEAST: h = h * 12 / 10; break;
        case TRAN_DRAGON: h = h * 16 / 10; break;
        default: break;
        }
    }
    return h * (10 + in.robust - in.frail) / 10;
}

hit_point_inputs current_hit_point_inputs() {
    hit_point_inputs in;
    in.rot_modifier = you.base_hp;
    in.second_modifier = you.base_hp2;
    in.experience_level = you.experience_level;
    in.fighting = you.skills[SKILL_FIGHTING];
    in.berserk = you.duration[DURATION_BERSERK] > 0;
    in.transformation = you.attribute[ATTR_TRANSFORMATION];
    in.robust = you.mutation[MUT_ROBUST];
    in.frail = you.mutation[MUT_FRAIL];
    return in;
}

int recalc_max_hit_points(bool skip_temporary) {
    you.hp_max = max_hit_points_for(current_hit_point_inputs(), skip_temporary);
    // Lowers the current hit points when needed but does not raise them, so a larger maximum
    // leaves room to heal.
    if (you.hp > you.hp_max) {
        you.hp = you.hp_max;
        you.redraw_hit_points = true;
    }
    return you.hp_max;
}

void set_hit_points(int value, bool set_max) {
    you.hp = value;
    if (set_max && you.hp_max != value) {
        // The maximum is not stored directly, because the next recalculation would overwrite it;
        // the change has to go into a modifier.
        you.base_hp2 = value + 5000;
        recalc_max_hit_points();
    }
    cut_hit_points_to_maximum();
    if (set_max)
        note_max_hit_points();
    you.redraw_hit_points = true;
}

// The amount enters before the multipliers, so the visible change can be larger while berserk or
// transformed.
void raise_max_hit_points(int amount) {
    you.base_hp2 += amount;
    recalc_max_hit_points();
    note_max_hit_points();
    you.redraw_hit_points = true;
}

void reduce_max_hit_points(int amount) { raise_max_hit_points(-amount); }

void heal_player(int amount, bool raise_max) {
    if (amount < 1)
        return;
    you.hp += amount;
    // The maximum must rise before the cut below, or healing above the old maximum would be lost.
    if (raise_max)
        raise_max_hit_points(amount);
    cut_hit_points_to_maximum();
    you.redraw_hit_points = true;
}

void restore_rotted_hit_points(int amount) {
    // Capped at neutral, so surplus restoration is dropped and does not become extra maximum hit
    // points.
    you.base_hp = std::min(you.base_hp + amount, 5000);
    recalc_max_hit_points();
    you.redraw_hit_points = true;
}

void rot_max_hit_points(int amount) {
    you.base_hp -= amount;
    recalc_max_hit_points();
    you.redraw_hit_points = true;
}

int rotted_hit_points() { return you.base_hp < 5000 ? 5000 - you.base_hp : 0; }

