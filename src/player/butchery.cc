// The butcher command: cutting a corpse on the player's square into chunks, with a tool found
// in the pack under easy_butcher, and the chunks and hide the finished butchering leaves.
#include "player/butchery.h"

#include <algorithm>
#include <string>

#include "core/number_helpers.h"
#include "core/random.h"
#include "items/armour_commands.h"
#include "items/identification.h"
#include "items/inscription_checks.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/level_item_slots.h"
#include "items/level_items.h"
#include "items/wielding.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_weight.h"
#include "names/activity_kinds.h"
#include "names/mutation_type.h"
#include "options/option_values.h"
#include "player/natural_claws.h"
#include "player/player_flight.h"
#include "player/transformations.h"
#include "religion/corpse_offerings.h"
#include "religion/altars.h"
#include "religion/god_reactions.h"
#include "religion/god_speech.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "world/player_activity.h"

namespace {

// Runs the butcher command from the choice of a corpse to the requested work, and holds the step
// that turns a corpse into chunks. butchery walks the items on the player's square, settles what
// to cut with and hands the corpse to start_cutting, which either sacrifices it or requests the
// activity. A swapped weapon or removed gloves are requested back after that. The corpse record
// carries the progress in plus2 and the freshness in special, and butcher_corpse rewrites that
// same record as food.
constexpr int corpse_kind = 0;
constexpr int rotten_below = 100;
constexpr int brand_distortion = 16;
constexpr int levitating = 2;
constexpr int conduct_butchery = 8;
constexpr int trait_leaves_hide = 0;

bool wielding_cutting_weapon() {
    const int weapon = you.equipment[EQ_WEAPON];
    return weapon != -1 && weapon_can_cut(you.inventory[weapon]);
}

// The switch happens without a question, so a weapon of unknown curse state or kind, one with the
// distortion brand and one whose inscription warns against wielding are passed over.
bool suitable_tool(int slot) {
    const item_record& item = you.inventory[slot];
    return item_record_in_use(item) && item.item_class == ICLASS_WEAPON && weapon_can_cut(item) &&
           item_known_uncursed(item) && item_kind_known(item) && weapon_brand(item) != brand_distortion &&
           !inscription_warns_for_command(item, 'w') && can_wield_check(&item, false, false);
}

// The refusal when no cutting tool could be found for the corpse.
void say_no_tool() {
    if (you.equipment[EQ_WEAPON] != -1)
        mpr("Maybe you should try using a sharper implement.");
    else if (you.equipment[EQ_GLOVES] != -1)
        mpr("Your gloves aren't that sharp!");
    else
        mpr("What, with your bare hands?");
}

// offer_corpse gets the index while it still names the corpse, so the whole quantity is removed
// only afterwards.
void sacrifice_corpse(int index) {
    offer_corpse(index);
    decrease_level_item_quantity(index, current_level.items[index].quantity);
}

void start_cutting(int index, bool tool_changed) {
    item_record& corpse = current_level.items[index];
    const bool praying = you.duration[DURATION_PRAYER] > 0;
    const bool rotten = corpse.special < rotten_below;
    // A fresh corpse cut in prayer is offered at once: no activity is requested and no chunks are
    // left.
    if (praying && !rotten && god_accepts_corpse_offerings(you.religion)) {
        sacrifice_corpse(index);
        return;
    }
    // The god's refusal is speech only; the cutting goes on below.
    if (praying && rotten && god_accepts_corpse_offerings(you.religion))
        god_speaks(coinflip() ? " refuses to accept that mouldy sacrifice!" : " demands fresh blood!",
                   you.religion);
    if (!tool_changed)
        ++corpse.plus2;
    // With plus2 at 0 the count is 3 when the tool was ready, since the line above has added 1,
    // and 4 after a change of tool. Further starts on the same corpse lower it, but not below 0.
    request_activity(ACT_BUTCHER, std::max(0, 4 - corpse.plus2), index, corpse.special);
    if (praying && god_dislikes_butchery(you.religion))
        god_conduct(conduct_butchery, 10);
}

}  // namespace

// Types without a case share kind 30, so a type given the hide trait needs a case only if its hide
// differs.
int hide_kind_of(int monster_type) {
    switch (monster_type) {
        case 29: return 15;
        case 45: return 16;
        case 75: return 20;
        case 101: return 22;
        case 122: return 24;
        case 132: return 26;
        case 146: return 28;
        case 171: return 31;
        default: return 30;
    }
}

bool switch_to_butchering_tool(bool prompt_if_none) {
    // The first suitable slot in pack order wins; the weapons are not compared with each other.
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        if (!suitable_tool(slot))
            continue;
        mpr("Switching to a butchering implement.");
        wield_command(true, slot, true);
        return true;
    }
    if (!prompt_if_none)
        return false;
    // After the prompt only a different slot counts as a switch, so a choice that leaves the
    // weapon as it was reports false.
    const int before = you.equipment[EQ_WEAPON];
    mpr("What would you like to use?", MSGCH_PROMPT);
    wield_command(false, -1, true);
    return you.equipment[EQ_WEAPON] != before;
}

bool butchery() {
    const int old_weapon = you.equipment[EQ_WEAPON];
    const int old_gloves = you.equipment[EQ_GLOVES];
    const bool teeth = you.mutation[MUT_SHARP_TEETH] == 3;
    bool claws = (form_cuts_bare_handed(you.attribute[ATTR_TRANSFORMATION]) || has_natural_claws()) && old_gloves == -1;
    // Taking gloves off helps only over natural claws; a cutting form is not considered here, and
    // cursed gloves stay on.
    const bool gloves_removable =
        has_natural_claws() && old_gloves != -1 && !item_is_cursed(you.inventory[old_gloves]);
    const bool can_butcher = teeth || claws || wielding_cutting_weapon();
    const int head = current_level.item_grid(you.grid_pos);
    if (head == NO_ITEM) {
        mpr("There isn't anything here!");
        return false;
    }
    // Past this test a player who still cannot butcher has easy_butcher on, so a search for a tool
    // can follow.
    if (!current_options.easy_butcher && !can_butcher) {
        mpr("Maybe you should try using a sharper implement.");
        return false;
    }
    if (player_flight_mode() == levitating) {
        mpr("You can't reach the floor from up here.");
        return false;
    }
    if (!can_butcher && you.duration[DURATION_BERSERK] > 0) {
        mpr("You are too berserk to search for a butchering knife!");
        return false;
    }
    bool offered = false;
    for (int index = head; index != NO_ITEM;) {
        const item_record& item = current_level.items[index];
        const int next = item.link;
        if (item.item_class != ICLASS_CORPSE || item.kind != corpse_kind) {
            index = next;
            continue;
        }
        offered = true;
        // The corpse's name is joined as text: it may hold any character.
        const std::string question = "Butcher " + item_display_name(item, DESC_NOCAP_A) + "?";
        const int answer = ask_yes_no_quit(question.c_str(), true, 'n');
        // Quitting ends the whole command, while a plain no moves on to the next item on the
        // square.
        if (answer < 0) {
            mpr("Okay, then.");
            return false;
        }
        if (answer == 0) {
            index = next;
            continue;
        }
        bool switched = false;
        bool gloves_off = false;
        bool switched_cursed = false;
        if (current_options.easy_butcher && !can_butcher) {
            // With gloves that can come off, no prompt asks for a tool: the claws beneath are the
            // fallback.
            switched = switch_to_butchering_tool(!gloves_removable);
            if (gloves_removable && !switched) {
                take_off_armour(old_gloves);
                claws = true;
                gloves_off = true;
            }
            // No swap back is requested for a tool now known to be cursed.
            if (switched && you.equipment[EQ_WEAPON] != -1)
                switched_cursed = item_known_cursed(you.inventory[you.equipment[EQ_WEAPON]]);
        }
        // The prompt may have been answered with something that cannot cut, so the wielded weapon
        // is tested again.
        if (!claws && !teeth && !wielding_cutting_weapon()) {
            say_no_tool();
            if (switched && !switched_cursed)
                request_activity(ACT_WEAPON_SWAP, 1, old_weapon, 0);
            return false;
        }
        mpr(teeth || claws ? "You start tearing the corpse apart." : "You start hacking away.");
        start_cutting(index, switched || gloves_off);
        if (switched && !switched_cursed)
            request_activity(ACT_WEAPON_SWAP, 1, old_weapon, 0);
        if (gloves_off)
            request_activity(ACT_ARMOUR_ON, 1, old_gloves, 0);
        you.turn_is_over = true;
        return true;
    }
    mpr(std::string("There isn't anything ") + (offered ? "else " : "") + "to dissect here.");
    return false;
}

void butcher_corpse(item_record& corpse) {
    const int type = corpse.plus;
    // A weight of 1500 gives 1 to 10 chunks, before diminishing_value is applied to the stack.
    const int chunks = random2(monster_type_weight(type) / 150) + 1;
    corpse.item_class = ICLASS_FOOD;
    corpse.kind = FOOD_CHUNK;
    corpse.flags &= ~(IFLAG_DROPPED | IFLAG_THROWN);
    corpse.quantity = static_cast<short>(diminishing_value(chunks, 4, 4, 12, 12));
    // The one-in-three roll is made only for types with the hide trait, so other corpses use up no
    // random number here.
    if (!monster_type_trait(type, trait_leaves_hide) || !one_chance_in(3))
        return;
    int index = get_free_item_slot(random2(200) + 100);
    // With no free item slot the hide is silently left out; the chunks stay.
    if (index == NO_ITEM)
        return;
    item_record& hide = current_level.items[index];
    // The slot is reset before it is filled, so nothing of an earlier item shows through in the
    // fields not set here.
    hide = item_record();
    hide.quantity = 1;
    hide.item_class = ICLASS_ARMOUR;
    hide.kind = static_cast<unsigned char>(hide_kind_of(type));
    hide.colour = static_cast<unsigned char>(monster_type_colour(type));
    move_item_to_grid(index, corpse.x, corpse.y);
}
