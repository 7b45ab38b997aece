/*
 * Takes a dying monster from the fatal blow to an emptied slot. kill_monster lets a surrender call
 * the death off, then frees the net, notes the death, has die_by_type print the fitting words and
 * stir the gods, counts the kill, leaves a corpse and drops the inventory. The reset comes last
 * because the earlier steps still read the monster's type, flags, cell and enchantments. The
 * killer code says how it died and killer_index which monster did it; together they decide whether
 * the player's side gets the credit.
 */
#include "monsters/monster_death.h"
#include "monsters/monster_kill_experience.h"

#include "core/game_state.h"
#include "core/place.h"
#include "core/random.h"
#include "describe/tutorial.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/level_item_slots.h"
#include "items/level_items.h"
#include "items/pack_curses.h"
#include "magic/miscast.h"
#include "magic/spell_schools.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_type_weight.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_name.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_slot.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_surrender.h"
#include "monsters/monster_transit.h"
#include "names/mutation_type.h"
#include "names/god_names.h"
#include "monsters/monster_wounds.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "player/net_search.h"
#include "player/player_conditions.h"
#include "player/player_resistances.h"
#include "player/player_monster_visibility.h"
#include "records/notes.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"
#include "world/terrain_features.h"

namespace {

constexpr int feat_lava = 61;
constexpr int feat_deep_water = 62;
constexpr unsigned mf_no_item_drop = 0x400;
constexpr int corpse_special = 210;
constexpr int mons_player_ghost = 400;
constexpr int mons_pandemonium_demon = 401;
constexpr int mons_fire_vortex = 21;
constexpr int mons_spatial_vortex = 244;
constexpr int tutorial_first_kill = 22;
constexpr int poisonous_corpse = 3;

int slot_of(const monsters& monster) { return static_cast<int>(&monster - &current_level.mons[0]); }

bool by_player(int killer) { return killer == kill_you || killer == kill_you_missile || killer == kill_you_confused; }
bool by_monster(int killer) { return killer == kill_mon || killer == kill_mon_missile; }
// A monster that vanished or was dismissed was not slain: it gets no note, no place in the kill
// counts and no corpse.
bool leaves_the_record(int killer) { return killer != kill_vanish && killer != kill_dismissed; }

// Whether a monster of this type would leave a corpse of its species (no weight, none).
bool species_leaves_corpse(int type) { return monster_type_weight(monster_type_species(type)) != 0; }

// Two draws in a fixed order: the kind of smoke, then how long it hangs.
void leave_smoke(const monsters& monster) {
    const int type = random_smoke_type();
    const int lifetime = 1 + random2(3);
    place_cloud(type, monster.x, monster.y, lifetime, monster.kill_category());
}

// Penance owed to the god suspends its favour, even for a follower.
bool god_favours(int god) { return you.religion == god && you.penance[god] == 0; }

// The god hands back magic for a kill, often more as piety rises.
void power_returns(int hit_dice) {
    // Piety of 30 or less never passes, as the draw must exceed 29; at piety 100, 70 draws in 100
    // do. Nothing is drawn while penance is owed.
    if (you.penance[you.religion] != 0 || random2(you.piety) <= 29 || you.magic_points >= you.max_magic_points)
        return;
    mpr("You feel your power returning.");
    // The halving is in integers: 9 hit dice give random2(4) + 1, that is 1 to 4 points.
    gain_magic_points(random2(hit_dice / 2) + 1);
}

// A berserk player's melee kill may feed the rage: Trog's gift first, else the amulet's.
void berserk_rage_grows() {
    int growth = 0;
    // The chance is piety in a thousand, so piety 150 feeds the rage on 15 kills in 100. The
    // amulet is asked only when this fails.
    const bool trog = god_favours(GOD_TROG) && random2(1000) < you.piety;
    if (trog)
        growth = random2avg(10, 2) + 3;
    else if (amulet_effect_active(AMU_RAGE, true) && one_chance_in(30))
        growth = random2(4) + 2;
    else
        return;
    // Rage, might and speed are all lengthened by the same amount, so that one does not run out
    // early because of the growth.
    you.duration[DURATION_BERSERK] += growth;
    you.duration[DURATION_MIGHT] += growth;
    speed_up_player(growth);
    if (trog)
        mpr("You feel the power of Trog in you as your rage grows.", MSGCH_GOD, GOD_TROG);
    else
        mpr("Your amulet glows a violent red.");
}

// What the player's kill gives back: health, magic and, while death is channelled, a spectral
// servant raised from a natural victim.
void player_kill_rewards(const monsters& monster, bool seen) {
    // A victim that was created friendly earns nothing from the gods, but the mutation below heals
    // for it all the same.
    const bool rewarded = !(monster.flags & MF_CREATED_FRIENDLY);
    const int hit_dice = monster.hit_dice;
    const bool heals = you.mutation[MUT_DEATH_STRENGTH] != 0 ||
                       (rewarded && god_favours(GOD_MAKHLEB) && random2(you.piety) > 29);
    if (heals && you.hp < you.hp_max) {
        mpr("You feel a little better.");
        // Heals from the victim's hit dice up to one less than twice that: 6 hit dice give 6 to
        // 11.
        heal_player(random2(hit_dice) + hit_dice);
    }
    // power_returns makes its own tests of penance and piety, so following the god is enough here.
    if (rewarded && (you.religion == GOD_MAKHLEB || you.religion == GOD_VEHUMET))
        power_returns(hit_dice);
    // A spectral servant needs a natural victim whose species has a body, the same rule of weight
    // that governs corpses.
    if (you.duration[DURATION_DEATH_CHANNEL] <= 0 || monster.holiness() != MH_NATURAL ||
        !species_leaves_corpse(monster.type))
        return;
    // The victim's species is passed along with the spectral type, and the servant takes the
    // player's current pet target as its foe. A negative slot means that none was placed, and then
    // no mist is announced.
    const int slot = summon_monster_near(MONS_SPECTRAL_THING, 0, beh_friendly, monster.x, monster.y, you.pet_target,
                                         monster_type_species(monster.type), false, false, false);
    if (slot >= 0 && seen)
        mpr("A glowing mist starts to gather...");
}

const char* death_words(const monsters& monster) {
    return monster_type_is_undead_like(monster.type) ? " is destroyed!" : " dies!";
}

// The net is searched for on the monster's cell, so this must run before the record is reset. The
// net itself stays on the floor and only loses its stationary mark.
void release_net(const monsters& monster) {
    if (!monster_is_caught(monster))
        return;
    const int net = find_net_at(monster.x, monster.y, true);
    if (net != NO_ITEM)
        clear_net_stationary(current_level.items[net]);
}

void note_the_death(const monsters& monster) {
    // Ghosts and pandemonium demons are noted even without the flag that marks a monster as
    // interesting.
    if (!(monster.flags & MF_INTERESTING) && monster.type != mons_player_ghost && monster.type != mons_pandemonium_demon)
        return;
    const std::string name = monster_name(monster, 3, true);
    record_note(note_record(nk_monster_defeated, monster.type, monster_is_friendly(monster) ? 1 : 0, name.c_str()));
}

// One death can be reported several times: a natural priest that casts spells of its own counts as
// a living being, as a wizard and as a priest.
void god_reacts_to_player_kill(const monsters& monster) {
    if (monster.flags & MF_CREATED_FRIENDLY)
        return;
    const int level = monster.hit_dice;
    switch (monster.holiness()) {
    case MH_NATURAL: god_conduct(conduct_kill_living, level, &monster); break;
    case MH_UNDEAD: god_conduct(conduct_kill_undead, level, &monster); break;
    case MH_DEMONIC: god_conduct(conduct_kill_demon, level, &monster); break;
    case MH_HOLY: god_conduct(conduct_kill_holy, level, &monster); break;
    default: break;
    }
    if (monster_type_flag(monster.type, mf_actual_spells) && monster.spells[0] != 250)
        god_conduct(conduct_kill_wizard, level, &monster);
    if (monster_type_flag(monster.type, mf_priest))
        god_conduct(conduct_kill_priest, level, &monster);
}

void announce_player_kill(const monsters& monster, bool seen) {
    // Sight governs only the messages. The tutorial, the gods and the rewards below follow an
    // unseen kill too.
    if (seen) {
        const char* verb = monster_type_is_undead_like(monster.type) ? "destroy" : "kill";
        mpr("You " + std::string(verb) + " " + monster.name(1) + "!", MSGCH_MONSTER_DAMAGE, 6);
        if (monster.flags & MF_CREATED_FRIENDLY)
            mpr("That felt strangely unrewarding.");
    }
    tutorial_event(tutorial_first_kill);
    god_reacts_to_player_kill(monster);
    player_kill_rewards(monster, seen);
}

// A kill by a monster: the loss of a friend, or a kill by the player's side.
void god_reacts_to_monster_kill(const monsters& monster, int killer, int killer_index) {
    const int level = monster.hit_dice;
    // The loss of a friend is reported whoever killed it, and the function goes on, since the
    // killer may itself be on the player's side. A victim of 7 hit dice counts as 7 / 2 + 1 = 4.
    if (monster_is_friendly(monster) && !(monster.flags & MF_GOD_GIFT))
        god_conduct(conduct_friend_died, level / 2 + 1, &monster);
    // Past this point the kill belongs to the player's side and the victim was not created
    // friendly.
    if ((monster.flags & MF_CREATED_FRIENDLY) || !killed_by_player_side(killer, killer_index))
        return;
    const monsters* by = killer_index >= 0 && killer_index < MAX_MONSTERS ? &current_level.mons[killer_index] : nullptr;
    // The anonymous friend counts as natural and as no gift.
    const int killer_holiness = by ? by->holiness() : MH_NATURAL;
    const bool gift = by && (by->flags & MF_GOD_GIFT);
    const int victim_holiness = monster.holiness();
    // Gathered with |=, which does not short-circuit, so a later conduct is still reported after
    // an earlier one has drawn a reaction.
    bool reacted = false;
    // An undead killer is judged as a slave whatever the player's god, and in this branch only for
    // natural victims. Other killers matter only under Vehumet or Makhleb, or when they are a
    // god's gift.
    if (killer_holiness == MH_UNDEAD) {
        if (victim_holiness == MH_NATURAL)
            reacted |= god_conduct(conduct_undead_slave_kill, level, &monster);
    } else if (you.religion == GOD_VEHUMET || you.religion == GOD_MAKHLEB || gift) {
        if (victim_holiness == MH_NATURAL) {
            reacted |= god_conduct(conduct_ally_kill_living, level, &monster);
            if (monster_type_flag(monster.type, mf_evil))
                reacted |= god_conduct(conduct_ally_kill_marked, level, &monster);
        } else if (victim_holiness == MH_DEMONIC) {
            reacted |= god_conduct(conduct_ally_kill_demon, level, &monster);
        } else if (victim_holiness == MH_UNDEAD) {
            reacted |= god_conduct(conduct_ally_kill_undead, level, &monster);
        }
    }
    // This stands outside the chain above, so a holy victim is reported for an undead killer and
    // under any god.
    if (victim_holiness == MH_HOLY)
        reacted |= god_conduct(conduct_ally_kill_holy, level, &monster);
    // Magic returns for an ally's kill only under Vehumet, and only if one of the conducts above
    // drew a reaction.
    if (reacted && you.religion == GOD_VEHUMET)
        power_returns(level);
}

// The cloud a dissolving monster leaves on its cell belongs to the monster's own side.
void leave_death_cloud(const monsters& monster, int cloud_type) {
    const int lifetime = 2 + random2(4);
    place_cloud(cloud_type, monster.x, monster.y, lifetime, monster.kill_category());
}

// A mummy killed by the player's own hand or missile curses something in the pack; the greater
// kinds curse the player with necromancy.
void mummy_death_curse(int type) {
    if (type == MONS_MUMMY) {
        if (curse_an_item(true))
            mpr("You feel nervous for a moment...", MSGCH_MONSTER_SPELL);
        return;
    }
    if (type != MONS_GUARDIAN_MUMMY && type != MONS_GREATER_MUMMY && type != MONS_MUMMY_PRIEST)
        return;
    mpr("You feel extremely nervous for a moment...", MSGCH_MONSTER_SPELL);
    // The type test above leaves only the guardian mummy for the last value, 3.
    const int level = type == MONS_GREATER_MUMMY ? 11 : type == MONS_MUMMY_PRIEST ? 8 : 3;
    const int margin = random2avg(88, 3);
    miscast_effect(SCHOOL_NECROMANCY, level, margin, 100, "a mummy death curse");
}

// Zadir promises to return, and may: his unique mark is cleared.
void zadir_parting_words(monsters& zadir) {
    // The number of lines must match the random2(6) that indexes them below.
    static constexpr const char* parting_words[] = {
        " says, \"You haven't seen the last of me!\"",
        " says, \"I'll get you next time!\"",
        " says, \"This isn't over yet!\"",
        " says, \"I'll be back!\"",
        " says, \"This isn't the end, it's only just beginning!\"",
        " says, \"Kill me?  I think not!\"",
    };
    if (one_chance_in(5))
        say_monster_line(zadir);
    else
        monster_text_message(zadir, parting_words[random2(6)], MSGCH_TALK);
    you.unique_creatures[MONS_ZADIR] = false;
}

// The death by type and killer; false when the monster does not die here.
bool die_by_type(monsters& monster, int killer, int killer_index, bool quiet, bool seen) {
    // A spore or ball lightning brought to between -14 and 0 hit points does not die here, and
    // kill_monster then stops with the monster still in its slot. One with 3 hit points hit for 10
    // ends at -7 and stays; hit for 20 it ends at -17 and dies like other monsters.
    if ((monster.type == MONS_GIANT_SPORE || monster.type == MONS_BALL_LIGHTNING) && monster.hit_points >= -14 &&
        monster.hit_points <= 0)
        return false;
    // Vortices, simulacra and dancing weapons return before the killer is looked at, so the gods
    // do not react and the player gets no health or magic. The kill is still counted afterwards by
    // kill_monster.
    if (monster.type == mons_fire_vortex || monster.type == mons_spatial_vortex) {
        if (!quiet)
            monster_text_message(monster, " dissipates!", MSGCH_MONSTER_DAMAGE, 6);
        if (monster.type == mons_fire_vortex)
            leave_death_cloud(monster, CLOUD_FLAME);
        return true;
    }
    if (monster.type == MONS_SMALL_SIMULACRUM || monster.type == MONS_LARGE_SIMULACRUM) {
        if (!quiet)
            monster_text_message(monster, " vapourises!", MSGCH_MONSTER_DAMAGE, 6);
        leave_death_cloud(monster, CLOUD_FREEZING_VAPOUR);
        return true;
    }
    if (monster.type == MONS_DANCING_WEAPON) {
        // The flag decides both the words and the outcome: with it the weapon goes up in smoke and
        // kill_monster drops nothing, without it the weapon falls and the inventory is laid on the
        // cell.
        if (!quiet && (monster.flags & mf_no_item_drop))
            monster_text_message(monster, " disappears in a puff of smoke!");
        else if (!quiet)
            monster_text_message(monster, " falls from the air.", MSGCH_MONSTER_DAMAGE, 6);
        if (monster.flags & mf_no_item_drop)
            leave_smoke(monster);
        return true;
    }
    if (by_player(killer)) {
        announce_player_kill(monster, seen);
    } else if (by_monster(killer) || killer == kill_misc) {
        if (!quiet)
            monster_text_message(monster, death_words(monster), MSGCH_MONSTER_DAMAGE, 6);
        // A death by kill_misc gets the same words but has no killer for the gods to judge.
        if (by_monster(killer))
            god_reacts_to_monster_kill(monster, killer, killer_index);
    } else {
        if (killer == kill_vanish && !quiet)
            monster_text_message(monster, " disappears in a puff of smoke!");
        if (killer == kill_vanish) {
            leave_smoke(monster);
            if (monster_kept_on_banishment(monster)) {
                // The mark goes on before the monster is sent away, and kill_monster reads it
                // later to leave out Zadir's parting words.
                monster.flags |= MF_BANISHED;
                monster_send_to_level(monster, level_id(LEVEL_ABYSS));
            }
        }
        // This comes after the monster has been sent off, and it leaves monster_drop_items nothing
        // to lay on the cell.
        monster_destroy_inventory(monster);
    }
    return true;
}

// A summoned body goes back where it came from instead of lying down.
void summoned_corpse_vanishes(const monsters& monster, bool quiet) {
    if (monster.type == MONS_SMALL_SIMULACRUM || monster.type == MONS_LARGE_SIMULACRUM) {
        if (!quiet)
            monster_text_message(monster, " vaporises!");
        place_cloud(CLOUD_FREEZING_VAPOUR, monster.x, monster.y, 1 + random2(3), monster.kill_category());
        return;
    }
    if (!quiet)
        monster_text_message(monster, "'s corpse disappears in a puff of smoke!");
    leave_smoke(monster);
}

// The result is an index into the kill counts: 0 for the player's own hand or missile, 1 for the
// player's side, 2 for the rest.
int kill_category_of(int killer, bool by_ally) {
    if (killer == kill_you || killer == kill_you_missile)
        return 0;
    return by_ally ? 1 : 2;
}

void count_the_kill(monsters& monster, int killer, bool by_ally, int killer_index) {
    you.kills->record_kill(monster, killer, by_ally);
    // One fresh record collects the kill and its experience and is then added to both totals, so
    // the game's and the place's figures grow by the same amounts.
    place_stats stats;
    ++stats.kills[kill_category_of(killer, by_ally)];
    monster_kill_experience(monster, killer, by_ally, killer_index, stats.experience, stats.skill_experience);
    you.global_info += stats;
    you.current_place_stats() += stats;
}

int feature_under(const monsters& monster) { return current_level.feature_grid[monster.x][monster.y]; }

}  // namespace

// Speaks only of kills by monsters. The player's own kills give false, and callers test for those
// separately.
bool killed_by_player_side(int killer, int killer_index) {
    if (!by_monster(killer))
        return false;
    // The unnamed ally is accepted before the range check, so it needs no slot in the monster
    // array.
    if (killer_index == ench_killer_unnamed_ally)
        return true;
    if (killer_index < 0 || killer_index >= MAX_MONSTERS)
        return false;
    const monsters& killer_monster = current_level.mons[killer_index];
    if (monster_is_friendly(killer_monster))
        return true;
    // A hostile killer still counts for the player's side while it is confused, provided that the
    // player or an ally caused the confusion.
    if (!monster_has_enchantment(killer_monster, ench_confusion))
        return false;
    const int source = monster_get_enchantment(killer_monster, ench_confusion, ench_confusion).source;
    return source == ench_source_player || source == ench_source_ally;
}

// Returns true only when a corpse was laid down. A shapeshifter leaves the body of its own kind,
// not of the form it wore when it died.
bool place_monster_corpse(const monsters& monster) {
    int corpse_type = monster_type_species(monster.type);
    if (monster_has_enchantment(monster, ench_shapeshifter))
        corpse_type = MONS_SHAPESHIFTER;
    else if (monster_has_enchantment(monster, ench_glowing_shapeshifter))
        corpse_type = MONS_GLOWING_SHAPESHIFTER;
    const monster_type_record* record = monster_record(corpse_type);
    if (!record || record->weight == 0)
        return false;
    const int feature = feature_under(monster);
    // The coin is tossed last, so half the bodies on solid ground are left and no draw is made
    // over lava or deep water or for a species without weight.
    if (feature == feat_lava || feature == feat_deep_water || coinflip())
        return false;
    int index = get_free_item_slot(50);
    if (index == NO_ITEM)
        return false;
    item_record& corpse = current_level.items[index];
    // The slot is wiped first so that nothing of an earlier item shows through in fields not set
    // below.
    corpse = item_record();
    corpse.item_class = ICLASS_CORPSE;
    corpse.kind = 0;
    corpse.plus = static_cast<short>(corpse_type);
    corpse.special = corpse_special;
    // A species without a colour of its own lends its corpse the colour of this one monster.
    corpse.colour = static_cast<unsigned char>(record->colour != 0 ? record->colour : monster.colour);
    corpse.quantity = 1;
    move_item_to_grid(index, monster.x, monster.y);
    // The reminder is given only for a cell in view, and is told whether the corpse is free of
    // poison or the player resists it.
    if (see_grid(monster.x, monster.y))
        tutorial_corpse_reminder(record->corpse_effect != poisonous_corpse || player_poison_resistance(false) > 0);
    return true;
}

// Empties the whole inventory onto the monster's cell, or destroys it over lava and deep water.
// With mark set, the items remember the monster's type as their origin.
void monster_drop_items(monsters& monster, bool mark) {
    const int feature = feature_under(monster);
    const bool swallowed = feature == feat_lava || feature == feat_deep_water;
    bool any_destroyed = false;
    for (int slot = NUM_MONSTER_SLOTS - 1; slot >= 0; --slot) {
        int index = monster.inventory[slot];
        // The slot is emptied before the item is touched, so the monster never holds something
        // that is also on the floor.
        monster.inventory[slot] = NO_ITEM;
        if (index == NO_ITEM || !item_record_in_use(current_level.items[index])) {
            continue;
        }
        if (swallowed) {
            reset_level_item(index);
            any_destroyed = true;
            continue;
        }
        // An origin already recorded is kept, so an item that the monster had picked up does not
        // change its history.
        if (mark && !item_origin_recorded(current_level.items[index]))
            origin_set_monster(current_level.items[index], monster.type);
        // A record the cell could not take (no slot left for a split) is freed, never left
        // in use with no cell or holder.
        if (!move_item_to_grid(index, monster.x, monster.y) && item_record_in_use(current_level.items[index]))
            reset_level_item(index);
    }
    // One splash is heard however many items were lost.
    if (any_destroyed)
        mpr(splash_sound(feature), MSGCH_SOUND);
}

void kill_monster(monsters& monster, int killer, int killer_index, bool quiet) {
    // Type -1 means that the record holds no monster, so there is nothing to kill.
    if (monster.type == -1)
        return;
    // A quiet death cannot be bargained away. When the surrender is accepted, the function returns
    // before it has changed anything itself.
    if (!quiet && monster_surrender(monster, killer))
        return;
    release_net(monster);
    // Visibility is settled once, while the monster still stands on its cell, and is handed on to
    // the messages for the player's kill and the spectral servant.
    const bool seen = !quiet && monster_near_foe(monster, FOE_PLAYER) && player_monster_visible(monster);
    // A monster that kills itself in a confusion caused by the player becomes the player's kill:
    // slot 12 with killer_index 12, for instance. The code is changed before the steps below read
    // it.
    if (by_monster(killer) && killer_index == slot_of(monster) && monster_has_enchantment(monster, ench_confusion) &&
        monster_get_enchantment(monster, ench_confusion, ench_confusion).source == ench_source_player)
        killer = kill_you_confused;
    if (leaves_the_record(killer))
        note_the_death(monster);
    // Only a direct kill feeds the rage; missiles carry another killer code.
    if (killer == kill_you && you.duration[DURATION_BERSERK] > 0)
        berserk_rage_grows();
    // The slot can be filled again later, and the old target must not carry over to a newcomer.
    if (you.previous_target == slot_of(monster))
        you.previous_target = NO_MONSTER;
    const bool by_ally = killed_by_player_side(killer, killer_index);
    // False means that the monster lives on, so the counting, the corpse, the drops and the reset
    // are all skipped.
    if (!die_by_type(monster, killer, killer_index, quiet, seen))
        return;
    if (killer == kill_you || killer == kill_you_missile)
        mummy_death_curse(monster.type);
    if (monster.type == MONS_ZADIR && !(monster.flags & MF_BANISHED))
        zadir_parting_words(monster);
    if (leaves_the_record(killer)) {
        count_the_kill(monster, killer, by_ally, killer_index);
        // The abjuration enchantment marks a summoned monster, which leaves no body. Its vanishing
        // is told only if its species would have left one.
        if (!monster_has_enchantment(monster, ench_abjuration))
            place_monster_corpse(monster);
        else if (species_leaves_corpse(monster.type))
            summoned_corpse_vanishes(monster, quiet);
    }
    // Items are marked with their origin only when the player or the player's side made the kill.
    if (!(monster.flags & mf_no_item_drop))
        monster_drop_items(monster, by_player(killer) || by_ally);
    // The cell is copied because the cleanup resets the record. The redraw follows the cleanup so
    // that the cell is shown without the monster.
    const coord_def cell = monster.pos();
    monster_cleanup(monster);
    if (see_grid(cell) && game_state.redraw_view_cell_hook)
        game_state.redraw_view_cell_hook(cell);
}

// Resets the record and removes what still points at its slot. Otherwise a new monster in the same
// slot would inherit the old one's enemies and be hunted by the player's pets.
void monster_cleanup(monsters& monster) {
    const int index = static_cast<int>(&monster - &current_level.mons[0]);
    monster_reset(monster);
    // A record outside the level's array is only reset, since no foe or pet target can refer to it
    // by slot.
    if (index < 0 || index >= MAX_MONSTERS)
        return;
    for (monsters& other : current_level.mons)
        if (other.foe == index)
            other.foe = NO_MONSTER;
    if (you.pet_target == index)
        you.pet_target = NO_MONSTER;
}
