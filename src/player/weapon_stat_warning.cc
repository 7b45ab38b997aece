// The warning that the wielded weapon wants more strength or more dexterity than the player has.
#include "player/weapon_stat_warning.h"

#include "combat/stat_weighting.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "player/player_equipment.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// Above 10 the attribute is good enough that only the other one can be to blame.
constexpr int capable_stat = 11;
constexpr int poor_stat = 7;

}  // namespace

std::string weapon_stat_warning_text(int penalty, int strength, int dexterity, const std::string& weapon) {
    if (penalty >= -3)
        return "";
    if (strength < dexterity) {
        if (strength >= capable_stat)
            return "You'd be more effective with " + weapon + " if you were stronger.";
        return std::string("You have ") + (strength < poor_stat ? "" : "a little ") + "trouble swinging " + weapon + ".";
    }
    if (dexterity >= capable_stat)
        return "You'd be more effective with " + weapon + " if you were nimbler.";
    return "Wielding " + weapon + " is " + (dexterity < poor_stat ? "fairly" : "a little") + " awkward.";
}

void warn_weapon_stat_penalty(bool is_new) {
    const item_record* weapon = player_equipped_item(EQ_WEAPON);
    if (!weapon || weapon->item_class != ICLASS_WEAPON || item_is_launcher(*weapon))
        return;
    const std::string name = (is_new ? "this " : "your ") + item_base_name(*weapon);
    const std::string text = weapon_stat_warning_text(effective_stat_bonus(), you.strength, you.dex, name);
    if (!text.empty())
        mpr(text, MSGCH_WARN);
}
