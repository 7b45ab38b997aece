// The player's auxiliary unarmed blows after the main one: kick, headbutt, tail-slap, punch
// and bite, each tried by species, mutations and form with its own to-hit and damage.
#include <algorithm>

#include "combat/melee_attack.h"
#include "combat/monster_enchantment_bolts.h"
#include "combat/stat_weighting.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_death.h"
#include "monsters/monster_name.h"
#include "monsters/monster_reactions.h"
#include "monsters/monster_state.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/natural_claws.h"
#include "player/player_equipment.h"
#include "player/player_monster_visibility.h"
#include "player/player_resistances.h"
#include "player/player_slaying.h"
#include "player/species_genus.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/actor.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

// The order is the order of trial: player_aux_unarmed counts from aux_kick to aux_bite, so the
// values must stay consecutive. aux_none matches no blow and leaves only those that species or
// mutations bring on by themselves.
enum aux_kind : int { aux_none = 0, aux_kick = 1, aux_headbutt = 2, aux_tail = 3, aux_punch = 4, aux_bite = 5 };

constexpr int venom_brand = 6;
constexpr int vampiric_brand = 13;

int form() { return you.attribute[ATTR_TRANSFORMATION]; }
int mut(int which) { return you.mutation[which]; }
bool form_is(std::initializer_list<int> forms) { return std::find(forms.begin(), forms.end(), form()) != forms.end(); }
bool tail_bearer() {
    return species_in_genus(GENPC_DRACONIAN, SPECIES_UNKNOWN) ||
           (you.species == SPECIES_MERFOLK && you.is_swimming()) || mut(MUT_STINGER) > 0;
}

// Picks the one kind the player leans towards; later tests override earlier ones. With no special
// traits that is a punch half the time and a kick or headbutt a quarter each. A vampire's last
// roll turns two in three of all picks into a bite. The pick is no promise: each blow's own
// builder can still refuse it.
int preferred_aux_kind(bool can_do_unarmed) {
    if (!can_do_unarmed)
        return aux_none;
    int kind = you.species == SPECIES_NAGA ? aux_headbutt : coinflip() ? aux_headbutt : aux_kick;
    if (mut(MUT_SHARP_TEETH) > 0 || form() == TRAN_DRAGON)
        kind = aux_bite;
    if ((form() == TRAN_DRAGON || tail_bearer()) && one_chance_in(3))
        kind = aux_tail;
    if (coinflip())
        kind = aux_punch;
    if (you.species == SPECIES_VAMPIRE && !one_chance_in(3))
        kind = aux_bite;
    return kind;
}

// The to-hit of one auxiliary blow, before its roll.
int player_unarmed_to_hit(int kind, bool vampiric) {
    int t = you.dex / 2 + you.skills[SKILL_UNARMED_COMBAT] / 2 + you.skills[SKILL_FIGHTING] / 5 + 13;
    if (amulet_effect_active(AMU_INACCURACY, false))
        t -= 5;
    if (you.species == SPECIES_VAMPIRE && kind == aux_bite)
        t += !vampiric ? 1 : you.hunger_state <= 1 ? 3 : you.hunger_state <= 4 ? 2 : 1;
    else if (you.species != SPECIES_VAMPIRE && you.hunger_state <= 1)
        t -= 3;
    return t + slaying_bonus(true);
}

int scale_aux_damage_by_stat(int damage) {
    // A base from 7 to 14 leaves the damage alone, as the roll divides down to 0. At 17, c is 10
    // or 11, so 20 becomes 20 or 22; at 5 it is 10 or 9, giving 20 or 18.
    const int b = stat_to_damage_base();
    int c = 10;
    if (b >= 12)
        c = 10 + random2(b - 11) / 3;
    else if (b <= 8)
        c = 10 - random2(9 - b) / 2;
    return damage * c / 10;
}

// One auxiliary kind as it turned out: tried or not, its name and damage.
struct aux_blow {
    bool tried = false;
    std::string name;
    // Kept apart from name because a kenku's kick lands as a "claw" but misses as a "kick".
    std::string miss_name;
    bool clawing = false;
    int damage = 0;
    int brand = 0;
};

aux_blow kick_blow(int preferred) {
    aux_blow blow;
    const bool hooves = mut(MUT_HOOVES) > 0;
    // A preferred kick is tried outright; a kenku or hooved player who prefers something else
    // still tries it half the time. The form test after it overrules both.
    blow.tried = preferred == aux_kick || ((you.species == SPECIES_KENKU || hooves) && !coinflip());
    if (form_is({TRAN_SERPENT_OF_HELL, TRAN_ICE_BEAST, TRAN_DRAGON, TRAN_SPIDER, TRAN_BAT}))
        blow.tried = false;
    blow.name = you.species == SPECIES_KENKU && !hooves ? "claw" : "kick";
    blow.miss_name = "kick";
    blow.damage = hooves ? 10 : you.species == SPECIES_KENKU ? 8 : 5;
    return blow;
}

int helmet_bonus() {
    const item_record* helmet = player_equipped_item(EQ_HELMET);
    // The pointer is tested first, so an empty slot gives 0. Only past these tests is the
    // decoration asked for: 5 for spikes or horns, 2 for any other.
    if (!helmet || helmet->kind != ARM_HELMET || helmet_style(*helmet) > THELM_HELM)
        return 0;
    const int decoration = helmet_decoration(*helmet);
    return decoration == THELM_DESC_SPIKED || decoration == THELM_DESC_HORNED ? 5 : 2;
}

aux_blow headbutt_blow(int preferred) {
    aux_blow blow;
    blow.tried = preferred == aux_headbutt || ((mut(MUT_HORNS) > 0 || you.species == SPECIES_KENKU) && one_chance_in(3));
    if (form_is({TRAN_SERPENT_OF_HELL, TRAN_SPIDER, TRAN_ICE_BEAST, TRAN_DRAGON, TRAN_BAT}))
        blow.tried = false;
    blow.name = blow.miss_name = you.species == SPECIES_KENKU ? "peck" : "headbutt";
    blow.damage = 3 * mut(MUT_HORNS) + 5 + helmet_bonus();
    return blow;
}

aux_blow tail_blow(int preferred) {
    aux_blow blow;
    blow.tried = preferred == aux_tail || (tail_bearer() && one_chance_in(4));
    // Dragon and serpent of hell aren't barred here as they are for kicks and headbutts, so both
    // forms can still tail-slap.
    if (form_is({TRAN_SPIDER, TRAN_ICE_BEAST, TRAN_BAT}))
        blow.tried = false;
    blow.name = blow.miss_name = "tail-slap";
    blow.damage = 6;
    if (mut(MUT_STINGER) > 0) {
        blow.damage += 2 * mut(MUT_STINGER) - 1;
        blow.brand = venom_brand;
    }
    // Sets the damage instead of adding to it, so a stinger's bonus is replaced, though its venom
    // stays.
    if (you.species == SPECIES_GREY_DRACONIAN && you.experience_level > 6)
        blow.damage = 12;
    return blow;
}

bool two_handed_bar_to_punch(const melee_attack& attack) {
    const item_record* w = attack.weapon;
    if (attack.hands != 2 || !w)
        return false;
    return !(w->item_class == ICLASS_STAFF || (w->item_class == ICLASS_WEAPON && w->kind == WPN_QUARTERSTAFF));
}

aux_blow punch_blow(int preferred, const melee_attack& attack) {
    aux_blow blow;
    // Unlike the three before it, a punch is tried only when preferred, and then half the time,
    // with no shield and no barring two-handed weapon.
    blow.tried = preferred == aux_punch && !attack.attacker_shield && !coinflip() && !two_handed_bar_to_punch(attack);
    if (form_is({TRAN_SERPENT_OF_HELL, TRAN_SPIDER, TRAN_ICE_BEAST, TRAN_DRAGON, TRAN_BAT}))
        blow.tried = false;
    if (!blow.tried)
        return blow;
    blow.name = blow.miss_name = "punch";
    blow.damage = you.skills[SKILL_UNARMED_COMBAT] / 3 + 5;
    // Blade hands win over claws. At unarmed combat 12 the base is 4 + 5 = 9: 15 as a slash, 10 to
    // 12 as a claw.
    if (form() == TRAN_BLADE_HANDS) {
        blow.name = blow.miss_name = "slash";
        blow.damage += 6;
        blow.clawing = true;
    } else if (claws_usable()) {
        blow.name = blow.miss_name = "claw";
        blow.damage += dice_roll_sum(1, 3);
        blow.clawing = true;
    }
    return blow;
}

aux_blow bite_blow(int preferred) {
    aux_blow blow;
    blow.tried = preferred == aux_bite && mut(MUT_SHARP_TEETH) > 0 && !one_chance_in(5);
    if (!blow.tried)
        return blow;
    blow.name = blow.miss_name = "bite";
    blow.damage = 2 * mut(MUT_SHARP_TEETH);
    if (you.species == SPECIES_VAMPIRE) {
        // From hunger state 5 up both flips can spare the victim, so the vampiric brand comes one
        // time in four; from 2 to 4 it comes half the time, and below 2 it always does.
        const bool spared = (you.hunger_state >= 5 && coinflip()) || (you.hunger_state >= 2 && coinflip());
        if (!spared)
            blow.brand = vampiric_brand;
    }
    return blow;
}

aux_blow next_aux_blow(int kind, int preferred, const melee_attack& attack) {
    switch (kind) {
    case aux_kick: return kick_blow(preferred);
    case aux_headbutt: return headbutt_blow(preferred);
    case aux_tail: return tail_blow(preferred);
    case aux_punch: return punch_blow(preferred, attack);
    default: return bite_blow(preferred);
    }
}

}  // namespace

bool melee_attack::aux_unarmed_hit() {
    did_hit = true;
    // The order shapes the result: stat scaling and slaying set the ceiling of the roll, while
    // skills, might and hunger work on the number rolled, and armour comes last.
    aux_damage = scale_aux_damage_by_stat(aux_damage) + slaying_bonus(false);
    aux_damage = random2(aux_damage);
    weapon_skill = SKILL_UNARMED_COMBAT;
    aux_damage = apply_might_and_hunger(apply_fighting_skill(apply_weapon_skill(aux_damage), true));
    stab_bonus = 0;
    aux_damage = apply_defender_ac(aux_damage);
    monsters& monster = *defender_monster;
    // From here on the harm hurt_monster reports counts, not the figure passed in: it decides the
    // message, practice, poison and blood-drinking.
    damage_done = hurt_monster(monster, aux_damage);
    if (damage_done <= 0) {
        // Told of a monster the player cannot see too, only without the ending.
        mpr("You " + aux_attack_name + " " + defender->name(1) +
            (player_monster_visible(monster) ? ", but do no damage" : "") + ".");
    } else {
        practise_after_blow();
        mpr("You " + aux_attack_name + " " + defender->name(1) + attack_punctuation());
        if (damage_brand == venom_brand && coinflip())
            poison_monster(monster, ench_source_player, 1, false, true);
        if (defender->holiness() == MH_HOLY)
            god_conduct(3, 1);
        if (damage_brand == vampiric_brand && defender->holiness() == MH_NATURAL)
            drink_blood(45, 22, true);
    }
    // Checked outside both branches, so a blow that did no damage also ends here. The death is
    // handled after the blow's message is out.
    if (monster.hit_points >= 1)
        return false;
    kill_monster(monster, kill_you, NO_MONSTER);
    defender_dead = true;
    return true;
}

bool melee_attack::player_aux_unarmed() {
    const int preferred = preferred_aux_kind(can_do_unarmed);
    damage_brand = 0;
    for (int kind = aux_kick; kind <= aux_bite; ++kind) {
        aux_attack_name.clear();
        damage_brand = aux_damage = 0;
        const aux_blow blow = next_aux_blow(kind, preferred, *this);
        if (!blow.tried)
            continue;
        aux_attack_name = blow.name;
        aux_damage = blow.damage;
        damage_brand = blow.brand;
        to_hit = random2(player_unarmed_to_hit(preferred, damage_brand == vampiric_brand));
        // Paid once for each blow tried, whether it hits or misses.
        use_nutrition(2, true);
        alert_nearby_monsters(40);
        did_hit = false;
        // A tie hits, and one roll in 30 lands the blow whatever the evasion. aux_hit isn't
        // cleared here, so it records a hit by any of the blows. A kill returns at once, so no
        // later blow is tried on the dead monster.
        if (to_hit >= defender_monster->evasion || one_chance_in(30)) {
            aux_hit = true;
            if (aux_unarmed_hit())
                return true;
        } else if (blow.clawing) {
            mpr("You miss " + defender->name(1) + ".");
        } else {
            mpr("Your " + blow.miss_name + " misses " + defender->name(1) + ".");
        }
    }
    return false;
}
