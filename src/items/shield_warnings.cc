// The warnings about a worn shield that hampers what the player wields.
#include "items/shield_warnings.h"

#include "core/string_util.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/launcher_delay.h"
#include "magic/rod_spells.h"
#include "player/action_delay.h"
#include "player/player_equipment.h"
#include "ui/message.h"
#include "world/player.h"

// An empty word and no word differ: "" still gives a warning, without an adverb, while nullopt
// means no warning. The trailing space lets the word sit directly before the verb.
std::optional<std::string> penalty_degree_word(int percent) {
    if (percent > 160)
        return "severely ";
    if (percent > 130)
        return "significantly ";
    if (percent >= 111)
        return "";
    return std::nullopt;
}

std::string shield_word(const item_record& shield) { return shield.kind == ARM_BUCKLER ? "buckler" : "shield"; }

std::string shield_fire_penalty_text(const item_record& shield, int delay_with, int delay_without) {
    // No warning when the shield does not slow the shot; the second test also keeps the division
    // below from a zero divisor.
    if (delay_without >= delay_with || delay_without <= 0)
        return "";
    // Delays of 13 with and 10 without give 130, a plain "slows"; 14 and 10 give 140,
    // "significantly slows".
    const auto word = penalty_degree_word(delay_with * 100 / delay_without);
    if (!word)
        return "";
    return format_to_string("Your %s %sslows your rate of fire.", shield_word(shield).c_str(), word->c_str());
}

std::string shield_rod_penalty_text(const item_record& shield, int divisor_percent) {
    const auto word = penalty_degree_word(divisor_percent);
    // The divisor is already a percentage, so it goes to the word table unchanged.
    if (!word)
        return "";
    return format_to_string("Your %s %sreduces the effectiveness of your rod.", shield_word(shield).c_str(),
                            word->c_str());
}

void warn_shield_fire_penalty(const item_record& launcher) {
    const item_record* shield = player_shield();
    if (shield == nullptr)
        return;
    // The same launcher is timed twice, the second time with a null shield, so the shield alone
    // accounts for the difference.
    const int with = launcher_fire_delay(launcher, shield) * player_action_delay() / 100;
    const int without = launcher_fire_delay(launcher, nullptr) * player_action_delay() / 100;
    const std::string text = shield_fire_penalty_text(*shield, with, without);
    if (!text.empty())
        mpr(text, MSGCH_WARN);
}

void warn_shield_rod_penalty() {
    const item_record* shield = player_shield();
    if (shield == nullptr)
        return;
    const std::string text = shield_rod_penalty_text(*shield, rod_casting_divisor());
    if (!text.empty())
        mpr(text, MSGCH_WARN);
}

void warn_shield_after_wield() {
    const item_record* shield = player_shield();
    const item_record* wielded = player_equipped_item(EQ_WEAPON);
    if (shield == nullptr || wielded == nullptr)
        return;
    // staff_is_rod is asked only about staves. Wielding anything that is neither rod nor launcher
    // gives no warning, however heavy the shield.
    if (wielded->item_class == ICLASS_STAFF && staff_is_rod(*wielded))
        warn_shield_rod_penalty();
    else if (item_is_launcher(*wielded))
        warn_shield_fire_penalty(*wielded);
}
