// The slow world update: what happens each time 200 units of game time have passed.
#include "game/periodic_world_effects.h"

#include <algorithm>

#include "core/random.h"
#include "game/contamination_update.h"
#include "game/hell_menace.h"
#include "game/pack_food_rot.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/level_item_rot.h"
#include "magic/stat_loss.h"
#include "names/mutation_type.h"
#include "world/player.h"
#include "player/player_armour_weight.h"
#include "player/player_equipment.h"
#include "player/player_resistances.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "religion/piety.h"
#include "ui/message.h"
#include "world/map_memory.h"

namespace {

// Runs the slow effects on the player and the level in a fixed order: stats, contamination, staff
// knowledge, god, memory, rot and skill practice. Most steps are independent chances taken from
// the shared random source, so reordering them changes what a given random sequence produces. Only
// the two rot steps use the elapsed time; the helpers here act once per call, however long it was.
constexpr int lantern_of_shadows_wield = 50;
constexpr unsigned fully_identified = 15;
constexpr int description_with_article = 3;

// Disease, else stat recovery.

void disease_takes_its_toll() {
    if (!one_chance_in(30))
        return;
    mpr("Your disease is taking its toll.", MSGCH_WARN);
    lose_stat(-1, 1, false);
}

// A stat at its maximum makes no draw. The three stats are rolled separately, so more than one can
// return in the same update.
void recover_stat(signed char& stat, signed char maximum, bool& redraw, const char* name) {
    if (stat >= maximum || !one_chance_in(100))
        return;
    ++stat;
    mpr_fmt_channel(MSGCH_RECOVERY, "You feel your %s returning.", name);
    redraw = true;
}

void disease_or_recovery() {
    // Disease blocks recovery entirely, even in updates where it does no harm.
    if (you.disease) {
        disease_takes_its_toll();
        return;
    }
    recover_stat(you.strength, you.max_strength, you.redraw_strength, "strength");
    recover_stat(you.dex, you.max_dex, you.redraw_dexterity, "dexterity");
    recover_stat(you.intel, you.max_intel, you.redraw_intelligence, "intelligence");
}

void deterioration() {
    const int level = you.mutation[MUT_DETERIORATION];
    // Level 1 loses a stat on rolls 0 to 3, 4 in 200; level 3 on 0 to 13, 14 in 200.
    if (level > 0 && random2(200) <= 5 * level - 2)
        lose_stat(-1, 1, false);
}

// A wielded staff of unknown kind may become known through the skills it goes with.

int staff_skill_bonus(int kind) {
    switch (kind) {
    case STAFF_WIZARDRY:
    case STAFF_ENERGY: return you.skills[SKILL_SPELLCASTING];
    case STAFF_FIRE:
    case STAFF_COLD: return std::max(you.skills[SKILL_FIRE_MAGIC], you.skills[SKILL_ICE_MAGIC]);
    case STAFF_POISON: return you.skills[SKILL_POISON_MAGIC];
    case STAFF_DEATH: return you.skills[SKILL_NECROMANCY];
    case STAFF_CONJURATION: return you.skills[SKILL_CONJURATIONS];
    case STAFF_ENCHANTMENT: return you.skills[SKILL_ENCHANTMENTS];
    case STAFF_SUMMONING: return you.skills[SKILL_SUMMONINGS];
    case STAFF_AIR:
    case STAFF_EARTH: return std::max(you.skills[SKILL_AIR_MAGIC], you.skills[SKILL_EARTH_MAGIC]);
    default: return 0;
    }
}

void identify_staff_by_use() {
    const int slot = you.equipment[EQ_WEAPON];
    if (slot == -1)
        return;
    item_record& staff = you.inventory[slot];
    if (!item_record_in_use(staff) || staff.item_class != ICLASS_STAFF || item_kind_known(staff) ||
        !one_chance_in(20))
        return;
    // For a staff of fire with Spellcasting 6, Fire 4 and Ice 2, the sum is 10, so rolls 0 to 9
    // succeed. After the 1 in 20 above, that is 1 in 200 per update. Wizardry and energy staves
    // count Spellcasting twice.
    if (random2(100) >= you.skills[SKILL_SPELLCASTING] + staff_skill_bonus(staff.kind))
        return;
    set_ident_bits(staff, fully_identified);
    mpr("You are wielding " + item_display_name(staff, description_with_article) + ".");
    more_prompt();
    you.wield_change = true;
}

void forgetfulness() {
    const int level = you.mutation[MUT_FORGETFUL];
    // Level 1 triggers on rolls 0 to 5 and fades by 5 to 14; level 3 triggers on 0 to 15 and fades
    // by 5 to 34.
    if (level > 0 && !amulet_effect_active(AMU_CLARITY, true) && random2(100) <= 5 * level)
        fade_map_memory(static_cast<unsigned char>(random2(10 * level) + 5));
}

// Light armour or none trains stealth, heavier armour trains armour.

bool stealth_practice_skipped() {
    const int stealth = you.skills[SKILL_STEALTH];
    // The chances stack with skill: practice is skipped 20% of the time from skill 4, 36% from 6
    // and about 49% from 8.
    return (stealth >= 4 && one_chance_in(5)) || (stealth >= 6 && one_chance_in(5)) ||
           (stealth >= 8 && one_chance_in(5));
}

void practise_stealth(const item_record* armour) {
    if (you.burden_state != 0 || you.duration[DURATION_BERSERK] || you.special_wield == lantern_of_shadows_wield)
        return;
    // No armour passes without asking for a mass. Armour of mass 100 or less also passes, and mass
    // 200 passes half the time.
    if ((!armour || random2(item_unit_mass(*armour)) < 100) && one_chance_in(18) && !stealth_practice_skipped())
        exercise_skill(SKILL_STEALTH, 1);
}

void practise_stealth_or_armour() {
    const item_record* armour = player_equipped_item(EQ_BODY_ARMOUR);
    // The heavier the armour, the rarer the practice: mass 400 passes on rolls 401 to 999, about
    // 60%, then 1 in 6. From mass 999 up it never passes.
    if (player_wears_light_armour(true))
        practise_stealth(armour);
    else if (armour && random2(1000) > item_unit_mass(*armour) && one_chance_in(6))
        exercise_skill(SKILL_ARMOUR, 1);
}

}  // namespace

void periodic_world_effects(double elapsed) {
    hell_menace();
    disease_or_recovery();
    deterioration();
    gain_contamination();
    release_contamination();
    identify_staff_by_use();
    god_time_passes();
    forgetfulness();
    rot_level_items(elapsed);
    // The smell comes only when an item has just crossed into rotting, not for food that was
    // rotting already.
    if (rot_pack_food(elapsed))
        rotting_food_smell();
    practise_stealth_or_armour();
}
