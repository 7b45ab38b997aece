/*
 * Carries one zap from the key press to the end of the turn. The command picks a slot and checks
 * its class, then the wand is aimed, fired, perhaps identified, and its charges perhaps told. The
 * wand is edited in place: plus holds the charges left, and plus2 counts zaps until a wand found
 * empty sets it to -1. A refused command or an abandoned aim leaves both numbers and the turn
 * alone.
 */
#include "items/zap_command.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/game_state.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_use_prompt.h"
#include "monsters/current_target_report.h"
#include "monsters/monster_reactions.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/player_danger.h"
#include "player/skills.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/target_result.h"
#include "world/player.h"

namespace {

constexpr int bounds_margin = 2;
// The targeting loop's mode and monster restrictions.
constexpr int targeting_mode_any = 0;
constexpr int restrict_to_anyone = 0;
constexpr int restrict_to_enemies = 1;
constexpr int restrict_to_friends = 2;

struct wand_knowledge {
    bool known;
    bool tried;
    bool danger;
};

// Known wands that help aim at friends first; teleportation at anyone.
int target_restriction(const item_record& wand, bool known) {
    // An unknown wand gets the same restriction whatever its kind, so the aiming step does not
    // betray what it is.
    if (!known)
        return restrict_to_enemies;
    switch (wand.kind) {
    case WAND_TELEPORTATION: return restrict_to_anyone;
    case WAND_HASTING: case WAND_HEALING: case WAND_INVISIBILITY: return restrict_to_friends;
    default: return restrict_to_enemies;
    }
}

bool aim_wand(target_result& aim, const item_record& wand, bool known) {
    show_current_target();
    // With no hook installed both stay false, and the zap is dropped without a message.
    aim.valid = false;
    aim.cancelled = false;
    if (game_state.choose_target_hook != nullptr)
        game_state.choose_target_hook(aim, targeting_mode_any, target_restriction(wand, known), false, true,
                                      nullptr);
    if (aim.valid)
        return true;
    if (aim.cancelled)
        print_canned_message(MSG_OK);
    return false;
}

void reveal_charges(item_record& wand) {
    const bool charges_known = (wand.flags & IFLAG_PLUSES_KNOWN) != 0;
    if (!item_kind_known(wand))
        return;
    // The skill must beat a roll of 5 to 19: skill 5 fails, 20 passes, and 12 passes on 7 draws of
    // 15.
    if (!charges_known && you.skills[SKILL_EVOCATIONS] <= random2(15) + 5)
        return;
    if (!charges_known)
        mpr("Your skill with magical items lets you calculate the power of this device...");
    mpr_fmt("This wand has %d charge%s left.", wand.plus, wand.plus == 1 ? "" : "s");
    set_ident_bits(wand, IFLAG_PLUSES_KNOWN);
}

void learn_from_zap(item_record& wand, const bolt& beam, int zap, bool known) {
    if ((beam.obvious_effect || zap == zap_fireball) && !known) {
        set_ident_bits(wand, IFLAG_KIND_KNOWN);
        set_kind_id_state(ICLASS_WAND, wand.kind, ID_KNOWN);
        mpr_fmt("%s", item_display_name(wand, DESC_INVENTORY_EQUIP).c_str());
    } else {
        set_kind_id_state(ICLASS_WAND, wand.kind, ID_TRIED);
    }
}

void fire_wand(item_record& wand, target_result& aim, const wand_knowledge& before) {
    if (you.duration[DURATION_CONFUSED] > 0) {
        // Confusion overrides the chosen cell; chose_ray is cleared because a ray picked for the
        // old cell does not fit the new one.
        const coord_def cell = confused_aim(you.grid_pos);
        aim.target_x = cell.x;
        aim.target_y = cell.y;
        aim.chose_ray = false;
    }
    // For random effects each call draws anew, so the type is taken once and shared by the shot
    // and learn_from_zap.
    const int zap = wand_zap_type(wand.kind);
    if (wand.kind == WAND_RANDOM_EFFECTS && before.danger)
        xom_react_to_interest(255);
    bolt beam;
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    set_bolt_target(beam, aim);
    zap_bolt(zap, dice_roll_sum(2, you.skills[SKILL_EVOCATIONS]) + 30, beam);
    --wand.plus;
    if (wand.plus2 >= 0)
        ++wand.plus2;
    // Comes before reveal_charges, which says nothing while the kind is unknown; a wand identified
    // by this very zap can then show its charges.
    learn_from_zap(wand, beam, zap, before.known);
    reveal_charges(wand);
}

void zap_wand(int slot) {
    item_record& wand = you.inventory[slot];
    if (you.equipment[EQ_WEAPON] == slot)
        you.wield_change = true;
    if (wand.plus < 1) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        wand.plus2 = -1;
        you.turn_is_over = true;
        return;
    }
    // Captured before firing, because learn_from_zap changes the state of the kind and the shot
    // can change the danger.
    const wand_knowledge before{item_kind_known(wand), item_kind_tried(wand), player_in_danger()};
    target_result aim;
    if (!aim_wand(aim, wand, before.known))
        return;
    fire_wand(wand, aim, before);
    // Trained after firing, so the power and the charge roll use the skill as it was.
    exercise_skill(SKILL_EVOCATIONS, 1);
    alert_nearby_monsters(50);
    if (!before.known && !before.tried && before.danger)
        xom_react_to_interest(255);
    you.turn_is_over = true;
}

}  // namespace

int wand_zap_type(int wand_kind) {
    switch (wand_kind) {
    case WAND_ENSLAVEMENT: return zap_charm;
    case WAND_DISINTEGRATION: return zap_disintegration;
    case WAND_RANDOM_EFFECTS: {
        int zap = random2(16);
        if (one_chance_in(20))
            zap = zap_bolt_of_negative_energy;
        // Tested last, so charm wins when both rare draws come up.
        if (one_chance_in(17))
            zap = zap_charm;
        return zap;
    }
    default: return wand_kind;
    }
}

coord_def confused_aim(const coord_def& player) {
    // With the player at x = 4 and an offset of -6, the sum -2 becomes 2, the lowest cell allowed.
    const auto clip = [](int v) { return std::clamp(v, bounds_margin, hex_array_size - 1 - bounds_margin); };
    const int x = player.x + random2(13) - 6;
    const int y = player.y + random2(13) - 6;
    return coord_def(clip(x), clip(y));
}

void zap_command() {
    if (item_command_refused())
        return;
    const int slot = prompt_for_item_to_use("Zap which item?", ICLASS_WAND, 'z');
    if (slot < 0)
        return;
    // zap_wand reads plus as charges, so other classes must stop here; unlike an empty wand, they
    // cost no turn.
    if (you.inventory[slot].item_class != ICLASS_WAND) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    zap_wand(slot);
}
