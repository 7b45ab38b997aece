/*
 * Works out what happens when a monster stands on a trap. The entry point finds the trap and fills
 * a trap_event with what the player could see and knew beforehand; one handler per kind then acts
 * and may set damage and triggered. Back in the entry point, a trap that went off in view is
 * marked as discovered, and only then is the damage dealt. Handlers therefore record damage
 * instead of applying it, though poison, nets and teleports take effect inside them.
 */
#include "monsters/monster_traps.h"

#include <string>

#include "combat/bolt.h"
#include "combat/monster_enchantment_bolts.h"
#include "core/branch.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "magic/miscast.h"
#include "monsters/monster_death.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "monsters/monster_state.h"
#include "monsters/monster_teleport.h"
#include "player/nets.h"
#include "player/player_monster_visibility.h"
#include "player/player_surroundings.h"
#include "player/trap_effects.h"
#include "player/trap_lookup.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/item_record.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int first_trap_feature = 75;
constexpr int last_trap_feature = 78;
// Features below this one, 75 to 77, are traps the player already knows.
constexpr int undiscovered_trap = 78;
constexpr int vav_miscast_school = 0x4000;

// What a shooting trap fires at a monster; the ammunition it leaves is the player's traps'.
struct trap_missile {
    int type;
    const char* name;  // the text after "A" in the messages
    dice_spec damage;
};

// The second number is the size of the damage die. The needle's is 0: its harm is the poison added
// in missile_trap.
constexpr trap_missile trap_missiles[] = {
    {TRAP_DART, " dart", {1, 4}},  {TRAP_ARROW, "n arrow", {1, 7}}, {TRAP_SPEAR, " spear", {1, 10}},
    {TRAP_AXE, "n axe", {1, 15}},  {TRAP_BOLT, " bolt", {1, 13}},   {TRAP_NEEDLE, " needle", {1, 0}},
};

// Null means the type does not shoot, which sends act on to its switch.
const trap_missile* missile_of(int type) {
    for (const trap_missile& row : trap_missiles)
        if (row.type == type)
            return &row;
    return nullptr;
}

// What one trap does to one monster; the common end reads damage and triggered.
struct trap_event {
    monsters& monster;
    int slot;
    bool near;
    // Whether the trap was already discovered before this monster came.
    bool known;
    // -1 marks a missile that missed and 0 a hit without effect; the messages tell them apart, and
    // neither hurts.
    int damage = 0;
    // Set by missiles, and by blades and nets that go off, even when dodged. Teleport, amnesia and
    // Vav traps leave it false, so they are not revealed by this route.
    bool triggered = false;
};

bool perceived(const monsters& monster) { return player_monster_visible(monster); }

// The trap stays quiet on a 1-in-chance roll, or for a smart ally that knows it on a coin flip.
bool fails_to_trigger(trap_event& event, int chance, const char* trap_name) {
    // For a blade trap (chance 5) an ordinary monster is spared 1 time in 5, a smart ally that
    // knows the trap 1/5 + 4/5 x 1/2 = 3/5 of the time. The message appears only for a known trap,
    // so a hidden one is not given away.
    if (!one_chance_in(chance) && !(event.known && smart_ally(event.monster) && coinflip()))
        return false;
    if (event.known)
        monster_text_message(event.monster, std::string(" fails to trigger a ") + trap_name + " trap.");
    return true;
}

bool dodges(const trap_event& event) {
    const int evasion = event.monster.evasion;
    // Evasion below 10 can never dodge. At 18 a roll succeeds half the time, and the second try of
    // a smart ally that knows the trap raises this to 3/4.
    return random2(evasion) >= 9 || (event.known && smart_ally(event.monster) && random2(evasion) >= 9);
}

void announce_dodge(const trap_event& event, const char* dodge_text, const char* unseen_text) {
    // The monster's own message is tried first; the plain text about the trap is used when that
    // one was not shown.
    if (event.near && !monster_text_message(event.monster, dodge_text))
        mpr(unseen_text);
}

void blade_trap(trap_event& event) {
    if (fails_to_trigger(event, 5, "blade"))
        return;
    event.triggered = true;
    if (dodges(event)) {
        announce_dodge(event, " avoids a huge, swinging blade.", "A huge blade swings out!");
        return;
    }
    if (event.near) {
        std::string text = "A huge blade swings out";
        if (perceived(event.monster))
            text += " and slices into " + event.monster.name(1);
        mpr(text + "!");
    }
    // Armour takes off a random part from 0 up to its full value: a blow of 24 against armour 10
    // does 14 to 24. The result stops at 0, since a negative value would read as a miss.
    const int blow = random2avg(29, 2) + 10;
    event.damage = std::max(0, blow - random2(event.monster.armour_class + 1));
}

// A net trap works once: dodged or not, the net lies on the cell and the trap is gone.
void net_trap(trap_event& event) {
    if (fails_to_trigger(event, 3, "net"))
        return;
    event.triggered = true;
    if (dodges(event)) {
        announce_dodge(event, " nimbly jumps out of the way of a falling net.", "A large net falls down!");
    } else if (event.near) {
        std::string text = "A large net falls down";
        if (perceived(event.monster))
            text += " onto " + event.monster.name(1);
        mpr(text + "!");
        bolt net;
        net.name = "net";
        monster_caught_in_net(event.monster, net);
    }
    const trap_record trap = current_level.traps[event.slot];
    // The net becomes an item on the cell before net_holds_at is called for that same cell.
    place_trap_item(true, MI_THROWING_NET, trap.x, trap.y);
    if (monster_is_caught(event.monster))
        net_holds_at(trap.x, trap.y);
    // Comes last, as the slot stops standing for this trap here.
    remove_trap(event.slot);
}

// The effect number a Vav trap hands on: its bolt keeps the default flavour, so no
// enchantment takes hold whichever number it carries.
int vav_effect_number(const monsters& monster) {
    // Out of 16 rolls, 3 give the first pair, 4 the second and 9 the last.
    const int roll = random2(16);
    const bool friendly = monster_is_friendly(monster);
    if (roll < 3)
        return friendly ? 3 : 1;
    if (roll < 7)
        return friendly ? 4 : 5;
    return friendly ? 0 : 2;
}

void vav_trap(trap_event& event) {
    // One time in five a trap near the player strikes the player instead, and the monster goes
    // unaffected. This comes before the silence test, so silence does not prevent it.
    if (event.near && one_chance_in(5)) {
        mpr("The power of Vav is invoked against you!");
        // Named draws: the order of a call's arguments is not fixed.
        const int level = random2(30) + 10;
        const int failure = random2(100) + 75;
        miscast_effect(vav_miscast_school, level, failure, 0, "the power of Vav");
        return;
    }
    // Silence at either the monster or the player stops the sound and the effect together.
    if (in_silence_radius(event.monster.x, event.monster.y) || in_silence_radius(you.grid_pos.x, you.grid_pos.y))
        return;
    mpr(event.near ? "You hear a loud \"Vav\"!" : "You hear a distant \"Vav\"!", MSGCH_SOUND);
    bolt beam;
    // The colour field serves as carrier of the effect number.
    beam.colour = vav_effect_number(event.monster);
    beam.thrower = kill_mon;
    beam.aux_source.clear();
    enchant_monster_by_bolt(event.monster, beam);
}

void missile_trap(trap_event& event, const trap_missile& missile) {
    event.triggered = true;
    monsters& monster = event.monster;
    bool poisoned = false;
    // The aim grows with depth. At depth 5 the factor is 30, so a draw of 40 gives 30 x 40 / 100 =
    // 12: evasion 13 escapes, evasion 12 is hit.
    if ((2 * current_depth_in_branch() + 20) * random2(200) / 100 < monster.evasion) {
        event.damage = -1;
    } else {
        const int roll = missile.damage.roll();
        event.damage = std::max(0, roll - random2(monster.armour_class + 1));
        // Only a needle that hit can poison, even when it does no damage. Armour 10 leaves a
        // chance of 50 - 15 = 35 in 100; from armour 34 on there is none.
        poisoned = missile.type == TRAP_NEEDLE && random2(100) < 50 - (3 * monster.armour_class) / 2;
    }
    if (event.near)
        mpr_fmt("A%s %s %s%s!", missile.name, event.damage < 0 ? "misses" : "hits", monster.name(1).c_str(),
                event.damage == 0 ? ", but does no damage" : "");
    if (poisoned)
        poison_monster(monster, kill_mon, 1, false, true);
    // Hit or miss, the trap leaves its ammunition 7 times in 10, with the monster's cell given as
    // the target.
    if (random2(10) < 7) {
        bolt shot;
        shot.target_x = monster.x;
        shot.target_y = monster.y;
        drop_trap_ammunition(shot, event.slot);
    }
}

void act(trap_event& event, int type) {
    if (const trap_missile* missile = missile_of(type)) {
        missile_trap(event, *missile);
        return;
    }
    switch (type) {
    case TRAP_TELEPORT: teleport_monster(event.monster, true, false); break;
    case TRAP_AMNESIA:
        // Amnesia has no effect on monsters beyond this message, shown for those of intelligence 3
        // or more.
        if (monster_type_intelligence(event.monster.type) >= 3)
            monster_text_message(event.monster, " seems momentarily disoriented.");
        break;
    case TRAP_BLADE: blade_trap(event); break;
    case TRAP_NET: net_trap(event); break;
    case TRAP_VAV: vav_trap(event); break;
    default: break;
    }
}

void hurt_by_trap(monsters& monster, int damage) {
    // Covers the -1 of a miss as well as 0.
    if (damage < 1)
        return;
    hurt_monster(monster, damage);
    if (monster.hit_points < 1) {
        kill_monster(monster, kill_misc, NO_MONSTER);
        // Written after the kill, so that nothing done by kill_monster can replace it.
        monster.energy = 1;
    }
}

}  // namespace

void monster_trigger_trap(monsters& monster) {
    const int x = monster.x;
    const int y = monster.y;
    const int feature = static_cast<int>(current_level.feature_grid[x][y]);
    if (feature < first_trap_feature || feature > last_trap_feature)
        return;
    const int slot = find_trap_at(x, y);
    if (slot < 0)
        return;
    const int type = current_level.traps[slot].type;
    // Nearness and knowledge are fixed now, because the trap's action may move the monster or
    // remove the trap.
    trap_event event{monster, slot, monster_near_foe(monster, FOE_PLAYER), feature != undiscovered_trap};
    // Flying helps only against traps of category 75; the other kinds act on flyers too. The
    // message is kept back for an unknown trap, which stays hidden.
    if (monster_flight_mode(monster) != 0 && trap_category(type) == first_trap_feature) {
        if (event.known)
            monster_text_message(monster, " flies safely over a trap.");
        return;
    }
    act(event, type);
    // A net trap is gone by now and its cell is floor.
    if (event.near && !event.known && event.triggered && current_level.traps[slot].type == type)
        current_level.feature_grid[x][y] = static_cast<dungeon_feature_type>(trap_category(type));
    // Comes last, so the trap's messages and its discovery are settled before the monster can die
    // of the recorded damage.
    hurt_by_trap(monster, event.damage);
}
