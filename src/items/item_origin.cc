// The origin sentence of an item.
#include "items/item_origin.h"

#include "core/global_resets.h"
#include "core/place.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/item_stacking.h"
#include "items/identification.h"
#include "items/item_chains.h"
#include "records/notes.h"
#include "monsters/monster_type_name.h"
#include "names/god_names.h"

// Keeps an item's origin as two numbers, a place and a source, and turns them into one sentence. A
// setter stamps the pair when an item is found, bought, taken or given, and describe_item_origin
// decodes it later, so the setters and origin_beginning must agree on the same offsets. Place 0
// means not yet stamped, which lets the guarded setters be called again while the first stamp
// wins. The two pending flags are plain globals, each registered to be cleared by a global reset.
bool autoinscribe_pending = false;

void reset_autoinscribe_pending() { autoinscribe_pending = false; }

static const global_reset_registration reset_autoinscribe_pending_registration(
    130, reset_autoinscribe_pending, {"autoinscribe_pending"});

namespace {

// These are compared with the stored source, which origin_set_monster writes as the monster type
// plus one, so 145 stands for type 144.
constexpr int source_dancing_weapon = 145;
constexpr int source_player_ghost = 401;
constexpr int source_demon = 402;
constexpr int special_source_acquirement = 0;
constexpr int special_source_genie = 100;
constexpr int special_source_wizard = 200;

std::string origin_beginning(const item_record& item) {
    const int source = item.origin_source;
    if (source == 0)
        return "You found it ";
    if (source < 0) {
        // Undoes the arithmetic of set_item_special_origin: a gift of god 5 is stored as -7 and
        // comes back as 5, while the -1 of a bought item comes back as -1.
        const int s = -source - 2;
        if (s == -1)
            return "You bought it in a shop ";
        if (s == special_source_acquirement)
            return "You acquired it ";
        if (s == special_source_genie)
            return "You drew the Genie ";
        if (s == special_source_wizard)
            return "Your wizardly powers created it ";
        if (s >= GOD_ZIN && s <= GOD_BEOGH)
            return god_name(s) + " gifted it to you ";
        return "You stumbled upon it ";
    }
    if (source == source_dancing_weapon)
        return "You subdued it ";
    std::string monster;
    if (source == source_player_ghost)
        monster = "a player ghost";
    else if (source == source_demon)
        monster = "a demon";
    else
        monster = monster_type_name(source - 1, MONS_NAME_A);
    return "You took it off " + monster + " ";
}

}  // namespace

bool autopickup_pending = false;

static const global_reset_registration autopickup_pending_reset_registration(
    131, [] { autopickup_pending = false; }, {"autopickup_pending"});

bool item_origin_recorded(const item_record& item) {
    return item.origin_place != 0;
}

bool item_is_original_equipment(const item_record& item) {
    return item.origin_place == -1 && item.origin_source == -1;
}

bool item_origin_describable(const item_record& item) {
    if (!item_origin_recorded(item))
        return false;
    // Place -1 with source 0 is the mark of origin_set_unknown and has nothing to tell; with
    // source -1 it is starting equipment, which may pass.
    if (item.origin_place == -1 && item.origin_source != -1)
        return false;
    if (item_is_stackable(item) && !item_is_rune(item))
        return false;
    if (item.quantity != 1)
        return false;
    if (item.item_class == ICLASS_CORPSE)
        return false;
    return !(item.item_class == ICLASS_FOOD && item.kind == FOOD_CHUNK);
}

std::string describe_item_origin(const item_record& item) {
    if (!item_origin_describable(item))
        return std::string();
    if (item_is_original_equipment(item))
        return "Original Equipment";
    return origin_beginning(item)
           + prep_place_name(static_cast<packed_place>(item.origin_place));
}

void origin_set_unknown(item_record& item) {
    if (!item_origin_recorded(item)) {
        item.origin_place = -1;
        item.origin_source = 0;
    }
}

void origin_set_startequip(item_record& item) {
    if (!item_origin_recorded(item)) {
        item.origin_place = -1;
        item.origin_source = -1;
    }
}

void origin_set_at(int x, int y) {
    for_each_cell_item(x, y, [](int i) {
        item_record& item = current_level.items[i];
        if (!item_origin_recorded(item))
            item.origin_place = static_cast<short>(current_packed_place());
    });
}

void set_item_special_origin(item_record& item, int special_source) {
    item.origin_place = static_cast<short>(current_packed_place());
    item.origin_source = static_cast<short>(-special_source - 2);
}

// Shares source -1 with starting equipment; the place, which is the current one here and -1 there,
// tells the two apart.
void origin_set_bought(item_record& item) {
    item.origin_place = static_cast<short>(current_packed_place());
    item.origin_source = -1;
}

void origin_set_monster(item_record& item, int monster_type) {
    if (item_origin_recorded(item))
        return;
    // A source that was set earlier without a place is kept, so only an item still at source 0 is
    // credited to this monster.
    if (item.origin_source == 0)
        item.origin_source = static_cast<short>(monster_type + 1);
    item.origin_place = static_cast<short>(current_packed_place());
}

void origin_set_and_note(item_record& item) {
    if (item_origin_recorded(item))
        return;
    // The place has to be set before the note is made, since describe_item_origin answers an
    // unrecorded origin with an empty string.
    item.origin_place = static_cast<short>(current_packed_place());
    note_item_acquisition(item);
}

void note_item_acquisition(item_record& item) {
    if ((item.flags & IFLAG_NOTED_GOT) || !item_is_noteworthy(item))
        return;
    const std::string name = item_display_name(item, DESC_NOCAP_A);
    const std::string origin = describe_item_origin(item);
    record_note(note_record(nk_item_acquired, 0, 0, name.c_str(), origin.c_str()));
    // From here on the check at the top turns further calls away. A fully identified item is
    // marked as noted for its identification too, as the name just recorded was already the full
    // one.
    item.flags |= IFLAG_NOTED_GOT;
    if (item_fully_identified(item))
        item.flags |= IFLAG_NOTED_IDENT;
}
