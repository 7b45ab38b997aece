// Putting on and removing rings and amulets.
#include "items/jewellery_commands.h"


#include "core/string_util.h"
#include "core/text_helpers.h"
#include "describe/tutorial.h"
#include "items/artefact.h"
#include "items/artefact_equip.h"
#include "items/identification.h"
#include "items/inscription_checks.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/unequip_effects.h"
#include "names/activity_kinds.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "player/magic_points.h"
#include "player/player_equipment.h"
#include "player/stat_modify.h"
#include "religion/god_reactions.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr unsigned all_ident_bits = 0xF;
constexpr unsigned curse_known_bit = 0x1;
constexpr int cursed_jewellery_interest = 128;
constexpr int tutorial_cursed_item = 33;
constexpr int key_escape = 27;

// The range is tested before the pack is read, so the -1 of an empty equipment place simply gives
// false.
bool used_slot(int slot) { return slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot]); }

bool is_artefact_piece(const item_record& item) { return item_is_random_artefact(item) || item_is_unrandom_artefact(item); }

const item_record* worn(int eq) { return player_equipped_item(eq); }

bool cursed_gloves_worn() {
    const item_record* gloves = worn(EQ_GLOVES);
    return gloves != nullptr && item_is_cursed(*gloves);
}

// Marks both the kind and this one piece; jewellery_on_effects later reads that to tell a known
// kind from a merely tried one.
void identify_piece(item_record& item) {
    set_kind_id_state(item.item_class, item.kind, ID_KNOWN);
    set_ident_bits(item, all_ident_bits);
}

// Rings of protection and evasion: the plus tells or identifies.
void plus_ring_on(item_record& item, const char* better, const char* worse) {
    // A plus of 0 shows nothing and teaches nothing. An ordinary ring is identified without a
    // message, while an artefact gives the hint but is not identified by it.
    if (item.plus == 0)
        return;
    if (is_artefact_piece(item) && !item_fully_identified(item))
        mpr(format_to_string("You feel %s.", item.plus > 0 ? better : worse));
    else if (!is_artefact_piece(item))
        identify_piece(item);
}

// jewellery_removal_effects passes the negated plus, so the plus must not change while the ring is
// worn, or the two changes would not cancel.
void stat_ring_on(item_record& item, int stat) {
    modify_stat(stat, item.plus, !is_artefact_piece(item));
    if (item.plus != 0 && !is_artefact_piece(item))
        identify_piece(item);
}

// Levitation, teleportation and rage tell only when nothing else worn gives the property.
void hinted_ring_on(item_record& item, int property, const char* text) {
    // With another source the new piece makes no difference the wearer could notice, so it gives
    // no text and is not identified here.
    if (sum_artefact_property(property, true) != 0)
        return;
    mpr(text);
    if (!is_artefact_piece(item))
        identify_piece(item);
}

void kind_effects_on(item_record& item) {
    switch (item.kind) {
    case RING_PROTECTION: you.redraw_armour_class = true; plus_ring_on(item, "well-protected", "more vulnerable"); break;
    case RING_EVASION: you.redraw_evasion = true; plus_ring_on(item, "nimbler", "more awkward"); break;
    case RING_STRENGTH: stat_ring_on(item, STAT_STRENGTH); break;
    case RING_DEXTERITY: stat_ring_on(item, STAT_DEXTERITY); break;
    case RING_INTELLIGENCE: stat_ring_on(item, STAT_INTELLIGENCE); break;
    case RING_INVISIBILITY:
        if (you.duration[DURATION_INVISIBLE] == 0) {
            mpr("You become transparent for a moment.");
            if (!is_artefact_piece(item))
                identify_piece(item);
        }
        break;
    case RING_TELEPORTATION: hinted_ring_on(item, ARTP_CAN_TELEPORT, "You feel slightly jumpy."); break;
    case RING_LEVITATION: hinted_ring_on(item, ARTP_LEVITATE, "You feel buoyant."); break;
    case AMU_RAGE: hinted_ring_on(item, ARTP_BERSERK, "You feel a brief urge to hack something to bits."); break;
    case RING_MAGICAL_POWER:
        recalc_max_magic_points();
        if (!is_artefact_piece(item))
            identify_piece(item);
        break;
    case AMU_THE_GOURMAND: you.duration[DURATION_GOURMAND] = 0; break;
    default: break;
    }
}

// Leaves 1 rather than 0, so the effect is not ended on the spot, and does not start a duration
// that was 0.
void cut_to_one_turn(int duration) {
    if (you.duration[duration] > 0)
        you.duration[duration] = 1;
}

// The place a new piece goes to.
int jewellery_place(const item_record& item) {
    if (jewellery_is_amulet(item))
        return EQ_AMULET;
    // With both hands free, or only the left, a ring goes left. Both hands full also gives left,
    // which is why put_on_jewellery turns to replace_ring before calling this.
    return you.equipment[EQ_LEFT_RING] != -1 && you.equipment[EQ_RIGHT_RING] == -1 ? EQ_RIGHT_RING : EQ_LEFT_RING;
}

int worn_piece_count() {
    int worn_pieces = 0;
    for (int eq = EQ_LEFT_RING; eq <= EQ_AMULET; ++eq)
        worn_pieces += you.equipment[eq] != -1 ? 1 : 0;
    return worn_pieces;
}

int only_worn_piece() {
    for (int eq = EQ_LEFT_RING; eq <= EQ_AMULET; ++eq)
        if (you.equipment[eq] != -1)
            return you.equipment[eq];
    return -1;
}

// Callers must not pass -1: it would match the first empty place and look like a worn piece.
int equipment_slot_of(int pack_slot) {
    for (int eq = EQ_LEFT_RING; eq <= EQ_AMULET; ++eq)
        if (you.equipment[eq] == pack_slot)
            return eq;
    return -1;
}

// The piece to remove, or -1 after a refusal or a cancel (said).
int choose_piece_to_remove(int pack_slot) {
    // A single worn piece is taken without asking which, whatever pack_slot holds; only its
    // inscription can still stop it here.
    if (worn_piece_count() == 1) {
        const int only = only_worn_piece();
        if (!confirm_by_inscription(you.inventory[only], 'R')) {
            print_canned_message(MSG_OK);
            return -1;
        }
        return only;
    }
    int slot = pack_slot;
    if (slot == -1) {
        slot = prompt_for_inventory_item("Remove which piece of jewellery?", MENU_INVENTORY, ICLASS_JEWELLERY, true,
                                         true, true, 0, nullptr, 'R');
        if (slot < 0) {
            print_canned_message(MSG_OK);
            return -1;
        }
    }
    if (!used_slot(slot) || you.inventory[slot].item_class != ICLASS_JEWELLERY) {
        mpr("That isn't a piece of jewellery.");
        return -1;
    }
    if (equipment_slot_of(slot) == -1) {
        mpr("You aren't wearing that.");
        return -1;
    }
    return slot;
}

}  // namespace

bool put_on_jewellery_command(int pack_slot) {
    if (item_command_refused())
        return false;
    if (pack_slot == -1) {
        pack_slot = prompt_for_inventory_item("Put on which piece of jewellery?", MENU_INVENTORY, ICLASS_JEWELLERY,
                                              true, true, true, 0, nullptr, 'P');
        if (pack_slot < 0) {
            print_canned_message(MSG_OK);
            return false;
        }
    }
    return put_on_jewellery(pack_slot);
}

// The refusals come first and change no equipment. A piece with a free place goes on at once; when
// its places are taken, the old piece comes off now and the new one follows as a requested
// activity.
bool put_on_jewellery(int pack_slot) {
    // Slots from scripts are outside input.
    if (!used_slot(pack_slot)) {
        mpr("You don't have any such object.");
        return false;
    }
    if (equipment_slot_of(pack_slot) != -1) {
        mpr("You've already put that on!");
        return true;
    }
    if (pack_slot == you.equipment[EQ_WEAPON]) {
        mpr("You are wielding that object.");
        return false;
    }
    item_record& item = you.inventory[pack_slot];
    if (item.item_class != ICLASS_JEWELLERY) {
        mpr("You can only put on jewellery.");
        return false;
    }
    const bool amulet = jewellery_is_amulet(item);
    if (!amulet && cursed_gloves_worn()) {
        mpr("You can't take your gloves off to put on a ring!");
        return false;
    }
    if (!amulet && you.equipment[EQ_LEFT_RING] != -1 && you.equipment[EQ_RIGHT_RING] != -1)
        return replace_ring(pack_slot);
    if (amulet && you.equipment[EQ_AMULET] != -1) {
        // The new amulet is not on yet when this returns: removal uses this turn, and the
        // requested activity is what puts pack_slot on. If the old one is cursed, remove_jewellery
        // refuses and nothing is requested.
        const int old = you.equipment[EQ_AMULET];
        if (!confirm_by_inscription(you.inventory[old], 'R') || !remove_jewellery(old, true))
            return false;
        request_activity(ACT_JEWELLERY_ON, 1, pack_slot, 0);
        return true;
    }
    you.equipment[jewellery_place(item)] = static_cast<signed char>(pack_slot);
    jewellery_on_effects(item);
    you.time_taken = you.time_taken * 5 / 10;
    you.turn_is_over = true;
    return true;
}

bool replace_ring(int new_ring_slot) {
    // At least two pieces are worn once a ring is chosen, so remove_jewellery acts on that slot
    // instead of taking the single-piece branch, and does not repeat the inscription check made in
    // choose_ring_to_remove.
    const int chosen = choose_ring_to_remove(new_ring_slot);
    if (chosen == -1) {
        print_canned_message(MSG_OK);
        return false;
    }
    if (remove_jewellery(chosen, false))
        request_activity(ACT_JEWELLERY_ON, 1, new_ring_slot, 0);
    return true;
}

// Returns -1 for a missing ring, two cursed rings, a cancel and a declined inscription alike; the
// caller answers them all the same way.
int choose_ring_to_remove(int new_ring_slot) {
    const int left = you.equipment[EQ_LEFT_RING];
    const int right = you.equipment[EQ_RIGHT_RING];
    if (!used_slot(left) || !used_slot(right) || !used_slot(new_ring_slot))
        return -1;
    if (item_is_cursed(you.inventory[left]) && item_is_cursed(you.inventory[right])) {
        mpr("You're already wearing two cursed rings!");
        return -1;
    }
    mesclr(false);
    mpr("Wearing " + item_display_name(you.inventory[new_ring_slot], DESC_NOCAP_A) + ".");
    const char left_letter = index_to_letter(left);
    const char right_letter = index_to_letter(right);
    mpr(format_to_string("You're wearing two rings. Remove which one? (%c/%c/Esc)", left_letter, right_letter),
        MSGCH_PROMPT);
    mpr(" " + item_display_name(you.inventory[left], DESC_INVENTORY));
    mpr(" " + item_display_name(you.inventory[right], DESC_INVENTORY));
    // The letters come from the pack slots of the rings, so the key pressed names a slot directly;
    // keys other than the two letters, escape and space are ignored.
    int key = 0;
    do
        key = getch();
    while (key != left_letter && key != right_letter && key != key_escape && key != ' ');
    mesclr(false);
    if (key == key_escape || key == ' ')
        return -1;
    const int chosen = key == left_letter ? left : right;
    return confirm_by_inscription(you.inventory[chosen], 'R') ? chosen : -1;
}

// A pack_slot of -1 lets choose_piece_to_remove pick or ask. The refusals leave the equipment as
// it is and use no turn; only past the curse check does the piece come off.
bool remove_jewellery(int pack_slot, bool name_in_message) {
    // Slots from scripts are outside input: one outside the pack refuses.
    if (pack_slot < -1 || pack_slot >= ENDOFPACK) {
        mpr("You aren't wearing that.");
        return false;
    }
    if (worn_piece_count() == 0) {
        mpr("You aren't wearing any rings or amulets.");
        return false;
    }
    if (you.duration[DURATION_BERSERK] > 0) {
        print_canned_message(MSG_TOO_BERSERK);
        return false;
    }
    // Without an amulet every worn piece is a ring, so the refusal can come before the question.
    // With one, the same test has to wait until the piece is chosen.
    if (cursed_gloves_worn() && you.equipment[EQ_AMULET] == -1) {
        mpr("You can't take your gloves off to remove any rings!");
        return false;
    }
    const int slot = choose_piece_to_remove(pack_slot);
    if (slot == -1)
        return false;
    const int eq = equipment_slot_of(slot);
    item_record& item = you.inventory[slot];
    if (eq != EQ_AMULET && cursed_gloves_worn()) {
        mpr("You can't take your gloves off to remove any rings!");
        return false;
    }
    // Trying to remove a cursed piece reveals the curse, so the bit is set although nothing comes
    // off.
    if (item_is_cursed(item)) {
        mpr(name_in_message ? item_display_name(item, DESC_CAP_YOUR) + " is stuck to you!" : "It's stuck to you!");
        set_ident_bits(item, curse_known_bit);
        return false;
    }
    // Emptied before the off effects, so that code they call no longer finds the piece among the
    // worn ones. The item itself stays in the pack, so the reference can still be used.
    you.equipment[eq] = -1;
    jewellery_off_effects(item);
    you.time_taken /= 2;
    you.turn_is_over = true;
    return true;
}

void jewellery_on_effects(item_record& item) {
    // Must come first: it may make the kind known, and the test below would otherwise mark that
    // kind as only tried.
    kind_effects_on(item);
    if (is_artefact_piece(item)) {
        artefact_equip_effects(item);
    } else {
        const bool known = item_fully_identified(item) || item_kind_known(item);
        set_kind_id_state(item.item_class, item.kind, known ? ID_KNOWN : ID_TRIED);
        if (known)
            set_ident_bits(item, all_ident_bits);
    }
    if (item_is_cursed(item)) {
        mpr(format_to_string("Oops, that %s feels deathly cold.", jewellery_is_amulet(item) ? "amulet" : "ring"));
        tutorial_event(tutorial_cursed_item);
        xom_react_to_interest(cursed_jewellery_interest);
    }
    // Set for uncursed pieces too, and before the name is built, so item_display_name gets the
    // updated item.
    set_ident_bits(item, curse_known_bit);
    mpr(item_display_name(item, DESC_INVENTORY_EQUIP));
}

void jewellery_off_effects(const item_record& item) {
    {
        // The option is global, so it is switched off for this one name and put back at once; a
        // return in between would leave it off.
        const bool shown = current_options.show_uncursed;
        current_options.show_uncursed = false;
        const std::string name = item_display_name(item, DESC_NOCAP_YOUR);
        current_options.show_uncursed = shown;
        mpr("You remove " + name + ".");
    }
    jewellery_removal_effects(item);
}

// Undoes what kind_effects_on leaves in force: a +3 strength ring passes -3 to modify_stat, for an
// artefact as well.
void jewellery_removal_effects(const item_record& item) {
    switch (item.kind) {
    case RING_PROTECTION: you.redraw_armour_class = true; break;
    case RING_EVASION: you.redraw_evasion = true; break;
    case RING_STRENGTH: modify_stat(STAT_STRENGTH, -item.plus, true); break;
    case RING_DEXTERITY: modify_stat(STAT_DEXTERITY, -item.plus, true); break;
    case RING_INTELLIGENCE: modify_stat(STAT_INTELLIGENCE, -item.plus, true); break;
    case RING_INVISIBILITY: cut_to_one_turn(DURATION_INVISIBLE); break;
    case RING_LEVITATION: cut_to_one_turn(DURATION_LEVITATION); break;
    case AMU_THE_GOURMAND: you.duration[DURATION_GOURMAND] = 0; break;
    default: break;
    }
    if (is_artefact_piece(item))
        remove_artefact_properties(item);
    // Runs for every kind, and last, so the artefact's properties have already been removed when
    // the maximum is worked out.
    recalc_max_magic_points();
}
