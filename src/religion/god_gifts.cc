/*
 * Decides whether the player's god hands something over, and what it is. try_god_gift picks the
 * branch by religion; a branch rolls against you.piety, tries to create the item or monster, then
 * announces it and lengthens you.gift_timeout. While that timeout runs the branches are closed,
 * except Zin's feeding, which only gets dearer. The Okawaru missile test at the end combines
 * piety, skill and what the pack holds.
 */
#include "religion/god_gifts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "magic/acquirement.h"
#include "magic/conjurations_book.h"
#include "monsters/monster_placement.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/hunger.h"
#include "player/skills.h"
#include "records/notes.h"
#include "religion/god_queries.h"
#include "religion/god_speech.h"
#include "religion/piety.h"
#include "religion/prayer.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int hungry_state_at_most = 1;
constexpr int fed_nutrition = 6000;
constexpr int behaviour_friendly = 9;

bool standing_on_lava_or_deep_water() {
    return feature_is_lava_or_deep_water(current_level.feature_grid(you.grid_pos));
}

// Neither Zin's feeding nor Nemelex's decks pass through here, so those leave num_gifts and the
// notes alone.
void count_gift(int god) {
    ++you.num_gifts[god];
    record_note(note_record(nk_god_gift, god, 0));
}

// The text must start with a space, because god_speaks joins it straight onto the god's name.
void announce_gift(const char* text) {
    god_speaks(text);
    more_prompt();
}

// List order is giving order: with the first two kinds already had, the third is returned, and -1
// once all are had.
int first_unseen_book(std::initializer_list<int> kinds) {
    for (int kind : kinds)
        if (!you.had_book[kind])
            return kind;
    return -1;
}

// A book of that kind at the player's feet as the god's gift; false when no slot was free.
bool give_book(int god, int kind) {
    int index = make_random_item(1, ICLASS_BOOK, kind, true, 1, 0);
    if (index == NO_ITEM)
        return false;
    set_item_special_origin(current_level.items[index], god);
    move_item_to_grid(index, you.grid_pos.x, you.grid_pos.y);
    return true;
}

// Mostly by what the player has sacrificed; with little piety a deck of war, changes or defense.
int nemelex_deck_kind() {
    // The lower the piety, the likelier a mixed deck: at piety 50 the rolls 51 to 199 lead here,
    // 149 of 200.
    if (random2(200) > you.piety) {
        static constexpr std::array<int, 3> mixed{MISC_DECK_OF_WAR, MISC_DECK_OF_CHANGES, MISC_DECK_OF_DEFENSE};
        return mixed[random2(3)];
    }
    const auto& tally = you.sacrifice_value;
    // The + 1 on the first two weights keeps the sum above zero even when nothing was sacrificed,
    // so escape and destruction can come up then. The order must match kinds below.
    const long weights[5] = {tally[ICLASS_SCROLL] + tally[ICLASS_ARMOUR] + 1,
                             tally[ICLASS_WEAPON] + tally[ICLASS_STAFF] + tally[ICLASS_MISSILE] + 1,
                             tally[ICLASS_MISC], tally[ICLASS_CORPSE] * 100, tally[ICLASS_POTION]};
    static constexpr std::array<int, 5> kinds{MISC_DECK_OF_ESCAPE, MISC_DECK_OF_DESTRUCTION, MISC_DECK_OF_DUNGEONS,
                                     MISC_DECK_OF_SUMMONING, MISC_DECK_OF_WONDERS};
    long sum = 0;
    int kind = kinds[0];
    for (int i = 0; i < 5; ++i) {
        sum += weights[i];
        // A weighted choice in one pass: each kind replaces the earlier pick with chance weight /
        // sum so far. Weights 1, 1, 2 give 1 of 1, then 1 of 2, then 2 of 4, which leaves final
        // chances of 1/4, 1/4 and 2/4. The cap keeps a large sum within int for the roll.
        if (sum > 0 && random2(static_cast<int>(std::min<long>(sum, 1L << 30))) < weights[i])
            kind = kinds[i];
    }
    return kind;
}

void zin_feeds() {
    if (you.hunger_state > hungry_state_at_most || you.piety < 30)
        return;
    god_message(GOD_ZIN, "Your stomach feels content.");
    set_nutrition(fed_nutrition, true);
    // A timeout still running does not stop the feeding but adds 5 to its price in piety.
    lose_piety(random2avg(10, 2) + 5 + (you.gift_timeout > 0 ? 5 : 0));
    inc_gift_timeout(random2avg(10, 2) + 30);
}

void nemelex_deck_gift() {
    // At piety 100 the first roll lets 101 of 200 through, then one in three of those. The card
    // counter, set to 10 after a gift, must be back at 0 as well as the gift timeout.
    if (random2(200) > you.piety || !one_chance_in(3) || you.attribute[ATTR_CARD_GIFT_COUNTER] != 0 ||
        standing_on_lava_or_deep_water())
        return;
    int index = make_random_item(1, ICLASS_MISC, nemelex_deck_kind(), true, 1, 0);
    if (index == NO_ITEM)
        return;
    set_item_special_origin(current_level.items[index], GOD_NEMELEX_XOBEH);
    move_item_to_grid(index, you.grid_pos.x, you.grid_pos.y);
    announce_gift(" grants you a gift!");
    print_canned_message(MSG_SOMETHING_APPEARS);
    you.attribute[ATTR_CARD_GIFT_COUNTER] = 10;
    inc_gift_timeout(random2avg(9, 2) + 5);
}

void okawaru_or_trog_gift() {
    // At piety 150 the rolls 121 to 149 pass, 29 of 150, and then one in four of those.
    if (you.piety > 130 && random2(you.piety) > 120 && !standing_on_lava_or_deep_water() && one_chance_in(4)) {
        bool given = false;
        if (you.religion == GOD_TROG || coinflip()) {
            given = acquirement(ICLASS_WEAPON, you.religion);
        } else {
            given = acquirement(ICLASS_ARMOUR, you.religion);
            // Armour carries a wait of its own on top of the one that follows any successful gift
            // here.
            inc_gift_timeout(random2avg(15, 2) + 20);
        }
        if (given) {
            announce_gift(" has granted you a gift!");
            inc_gift_timeout(random2avg(19, 2) + 30);
            count_gift(you.religion);
        }
        // Once the rolls above have passed, missiles are not tried in the same call, even if the
        // acquirement gave nothing.
        return;
    }
    if (you.religion == GOD_OKAWARU && okawaru_missile_gift_due()) {
        if (acquirement(ICLASS_MISSILE, GOD_OKAWARU)) {
            announce_gift(" has granted you a gift!");
            inc_gift_timeout(dice_roll_sum(2, 4) + 4);
            count_gift(GOD_OKAWARU);
        }
    }
}

void yredelemnul_gift() {
    // Below piety 82 this can't pass, as the roll stays under the piety; at 160 it passes 79 times
    // in 160, then one in five.
    if (random2(you.piety) <= 80 || !one_chance_in(5))
        return;
    const int type = random_undead_servant_type();
    const coord_def spot = summon_spot_near(type, you.grid_pos.x, you.grid_pos.y);
    if (spot.x < 0)
        return;
    // A negative result means no servant was placed; leaving here keeps the timeout at 0, so a
    // later call can try again.
    if (place_monster_at(type, behaviour_friendly, you.pet_target, true, spot.x, spot.y, you.level_type, PROX_ANYWHERE,
                         0, 0, false) < 0)
        return;
    announce_gift(" grants you an undead servant!");
    inc_gift_timeout(random2avg(7, 2) + 4);
    count_gift(GOD_YREDELEMNUL);
}

void book_gift() {
    // At piety 200 the rolls 101 to 199 pass, 99 of 200.
    if (you.piety <= 160 || random2(you.piety) <= 100)
        return;
    if (you.religion == GOD_SIF_MUNA) {
        if (!standing_on_lava_or_deep_water() && acquirement(ICLASS_BOOK, GOD_SIF_MUNA)) {
            announce_gift(" has granted you a gift!");
            inc_gift_timeout(random2avg(19, 2) + 40);
            count_gift(GOD_SIF_MUNA);
        }
        return;
    }
    const int kind = god_gift_book_kind(you.religion);
    // give_book stands last because it creates the item; the cheaper refusals must come first or a
    // book would appear without an announcement.
    if (kind < 0 || standing_on_lava_or_deep_water() || !give_book(you.religion, kind))
        return;
    announce_gift(" has granted you a gift!");
    inc_gift_timeout(random2avg(19, 2) + 40);
    if (you.religion == GOD_VEHUMET)
        inc_gift_timeout(random2(10) + 10);
    count_gift(you.religion);
}

}  // namespace

void inc_gift_timeout(int amount) {
    // The sum is clamped as an int before it is narrowed, so 190 + 30 becomes 200 and can't wrap;
    // a negative amount stops at 0.
    you.gift_timeout = static_cast<unsigned char>(std::clamp(you.gift_timeout + amount, 0, max_gift_timeout));
}

int god_gift_book_kind(int god) {
    if (god == GOD_KIKUBAAQUDGHA)
        return first_unseen_book({BOOK_NECROMANCY, BOOK_DEATH, BOOK_UNLIFE, BOOK_NECRONOMICON});
    if (god != GOD_VEHUMET)
        return -1;
    // The elemental choice comes up until the first conjurations book has been had, and only then
    // the fixed list.
    int kind = !you.had_book[BOOK_CONJURATIONS_I] ? choose_elemental_book_kind()
                                                  : first_unseen_book({BOOK_POWER, BOOK_ANNIHILATIONS});
    // A higher Summonings skill, or no conjuration book left, switches to the summoning list;
    // equal skills stay with conjurations.
    if (you.skills[SKILL_CONJURATIONS] < you.skills[SKILL_SUMMONINGS] || kind < 0)
        kind = first_unseen_book({BOOK_CALLINGS, BOOK_SUMMONINGS, BOOK_DEMONOLOGY});
    return kind;
}

void try_god_gift(bool prayed) {
    // Zin acts only on a prayer and the other gods only without one, so one comparison turns away
    // both mismatches. Penance closes gifts from the god concerned.
    if (prayed != (you.religion == GOD_ZIN) || you.penance[you.religion] > 0)
        return;
    if (you.religion == GOD_ZIN) {
        zin_feeds();
        return;
    }
    // This comes after Zin's branch on purpose: his feeding handles a running timeout itself.
    if (you.gift_timeout > 0)
        return;
    switch (you.religion) {
    case GOD_NEMELEX_XOBEH: nemelex_deck_gift(); break;
    case GOD_OKAWARU: case GOD_TROG: okawaru_or_trog_gift(); break;
    case GOD_YREDELEMNUL: yredelemnul_gift(); break;
    case GOD_KIKUBAAQUDGHA: case GOD_VEHUMET: case GOD_SIF_MUNA: book_gift(); break;
    default: break;
    }
}

// The result points into you.inventory itself, so it is good only while that slot keeps its item.
const item_record* find_launcher_for_skill(int skill) {
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item) && item_is_launcher(item) && ranged_skill_for_item(item) == skill)
            return &item;
    return nullptr;
}

int count_missiles_for_launcher(const item_record* launcher) {
    const int ammo = launcher != nullptr ? launcher_ammo_kind(*launcher) : static_cast<int>(MI_DART);
    int count = 0;
    for (const item_record& item : you.inventory)
        if (item_record_in_use(item) && item.item_class == ICLASS_MISSILE && item.kind == ammo)
            count += item.quantity;
    return count;
}

bool okawaru_missile_gift_due() {
    const int skill = best_skill(SKILL_SLINGS, SKILL_THROWING);
    const item_record* launcher = find_launcher_for_skill(skill);
    // At piety 100 the roll passes 29 times in 100, then one in eight. The last limit varies from
    // 20 to 54: fewer than 20 missiles always meet it, 54 or more never do. Without a launcher
    // only the darts skill qualifies.
    return you.piety > 80 && random2(you.piety) > 70 && !standing_on_lava_or_deep_water() && one_chance_in(8) &&
           you.skills[skill] >= 8 && (launcher != nullptr || skill == SKILL_DARTS) &&
           count_missiles_for_launcher(launcher) < random2(35) + 20;
}
