// What eating one item does: ordinary food by its table, chunks of flesh by their effect, the
// Ghoul's and the Vampire's own meals, and the messages of each.
#include "player/food_eating.h"

#include <string>

#include "core/random.h"
#include "items/item_kinds.h"
#include "names/activity_kinds.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "options/command_line.h"
#include "player/burden_update.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "player/mutations.h"
#include "player/player_poison.h"
#include "player/player_resistances.h"
#include "player/player_rot.h"
#include "player/stat_restore.h"
#include "player/transformation_type.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/player.h"
#include "world/player_activity.h"

namespace {

// States count downwards as hunger grows, so a test of <= 4 covers states 4, 3, 2 and 1.
constexpr int hungry_state = 4;  // hungry or worse
constexpr int mons_human = 114;
constexpr int mons_elf = 147;

// Pairs the modifiers that food_kind_value hands out with the eating turns, which stay private to
// this file.
struct food_row {
    food_value value;
    int turns;
};

// Kinds 0-20: nutrition, per carnivore level, per herbivore level, eating turns.
constexpr food_row food_rows[] = {
    {{5000, 500, -1500}, 3}, {{4400, -1000, 500}, 3}, {{700, -200, 200}, 1},  {{700, -200, 200}, 1},
    {{600, -200, 200}, 1},   {{2000, 0, 0}, 1},       {{5000, 0, 0}, 1},      {{1500, -200, 200}, 1},
    {{1500, 0, 0}, 1},       {{700, -200, 200}, 1},   {{1000, -300, 300}, 1}, {{1000, -300, 300}, 1},
    {{200, -50, 50}, 1},     {{600, -200, 200}, 1},   {{1000, -300, 300}, 1}, {{100, -20, 20}, 1},
    {{70, -20, 20}, 1},      {{600, -200, 200}, 1},   {{1500, 200, -200}, 1}, {{1200, 0, 0}, 1},
    {{1200, 200, -200}, 1},
};
// Taken from the table itself, so the bounds checks on kind follow when rows are added. Rows are
// found by position: one inserted in the middle would renumber the kinds after it.
constexpr int food_row_count = static_cast<int>(sizeof food_rows / sizeof food_rows[0]);

int carnivore_level() { return you.mutation[MUT_CARNIVOROUS]; }
int herbivore_level() { return you.mutation[MUT_HERBIVOROUS]; }
bool in_lich_form() { return you.attribute[ATTR_TRANSFORMATION] == TRAN_LICH; }
// Says whether the amulet works, not how far its effect has built up; that is gourmand_counter.
// The chunk effect and chunk nutrition need both, while the taste text reads the counter alone.
bool gourmand_working() { return amulet_effect_active(AMU_THE_GOURMAND, true); }
int gourmand_counter() { return you.duration[DURATION_GOURMAND]; }

void queue_eating(int turns, int nutrition) { request_activity(ACT_EAT, turns, nutrition, 0); }

// The texts of a meal for a player without the herbivorous mutation.
void meat_message(int kind) {
    switch (kind) {
        case FOOD_MEAT_RATION: mpr("That meat ration really hit the spot!"); break;
        case 18: mpr(std::string("That beef jerky was ") + (one_chance_in(4) ? "jerk-a-riffic" : "delicious") + "!"); break;
        case 20: mpr("That sausage was delicious!"); break;
        default: break;
    }
}

// The texts of a meal for a player without the carnivorous mutation.
void greens_message(int kind) {
    switch (kind) {
        case 1: mpr("That bread ration really hit the spot!"); break;
        case 2: mpr("Mmmm... Yummy pear."); break;
        case 3: mpr("Mmmm... Yummy apple."); break;
        case 9: mpr("Mmmm... Yummy apricot."); break;
        case 4: mpr("That choko was very bland."); break;
        case 7: mpr("That snozzcumber tasted truly putrid!"); break;
        case 10: mpr(std::string("That orange was delicious!") + (one_chance_in(8) ? " Even the peel tasted good!" : "")); break;
        case 11: mpr(std::string("That banana was delicious!") + (one_chance_in(8) ? " Even the peel tasted good!" : "")); break;
        case 12: mpr("That strawberry was delicious!"); break;
        case 13: mpr("That rambutan was delicious!"); break;
        case 14: mpr("That lemon was rather sour... But delicious nonetheless!"); break;
        case 15: mpr("That grape was delicious!"); break;
        case 16: mpr("That sultana was delicious! (but very small)"); break;
        case 17: mpr("That lychee was delicious!"); break;
        default: break;
    }
}

// A set favourite is used two times in three; otherwise, or when none is set, a topping is drawn
// from the list.
void pizza_message() {
    // The player's own favourite comes from outside: it is joined as text, never a format.
    const std::string& favourite = startup_environment.pizza;
    if (!favourite.empty() && !one_chance_in(3)) {
        mpr("Mmm... " + favourite + ".");
        return;
    }
    // The carnivorous mutation is tested first and draws 5 to 8, the herbivorous one 2 to 7, and a
    // player with neither 0 to 8.
    int topping;
    if (carnivore_level() > 0)
        topping = 5 + random2(4);
    else if (herbivore_level() > 0)
        topping = 2 + random2(6);
    else
        topping = random2(9);
    static constexpr const char* toppings[] = {"Ham and pineapple.", "Chicken.", "Vegetable.", "Pepperoni.",
                                               "Yeuchh - Anchovies!", "Cheesy.", "Supreme.", "Super Supreme!"};
    // The table ends at index 7, so a draw of 8 must be caught here and becomes a second
    // "Chicken.".
    mpr(std::string("Mmm... ") + (topping < 8 ? toppings[topping] : "Chicken."));
}

void cheese_message() {
    static constexpr const char* cheeses[] = {"Cheddar",      "Edam",       "Wensleydale",
                                              "Camembert",    "Goat cheese", "Fruit cheese",
                                              "Mozzarella",   "Sheep cheese", "Yak cheese"};
    // The bound of the draw has to match the nine entries of the table.
    mpr(std::string("Mmm...") + cheeses[random2(9)] + ".");
}

// Contaminated or rotten meat sickens; the chaos god enjoys it when it took.
void sickening_meat() {
    // Asks for 50 to 149 of sickness. The second draw is made only when sicken reports success.
    if (you.sicken(random2(100) + 50))
        xom_react_to_interest(random2(100));
}

}  // namespace

bool player_likes_chunks() {
    return you.species == SPECIES_OGRE || you.species == SPECIES_TROLL || carnivore_level() > 0;
}

food_value food_kind_value(int kind) {
    // A kind outside the table gets zeros, which makes the total in eat_food_kind 0 and ends the
    // meal without turns or nutrition.
    if (kind < 0 || kind >= food_row_count)
        return {0, 0, 0};
    return food_rows[kind].value;
}

// Messages and the stat restoration come first, then the total decides whether turns and nutrition
// follow. Nothing here removes the item eaten.
void eat_food_kind(int item_class, int kind) {
    if (item_class != ICLASS_FOOD)
        return;
    const food_value value = food_kind_value(kind);
    const int carnivore = carnivore_level();
    const int herbivore = herbivore_level();
    // The complaint does not stop the meal; the modifiers lower its worth further down. With both
    // mutations present, the carnivore's complaint is tested first.
    if (carnivore > 0 && value.per_carnivore_level < 0)
        mpr("Blech - you need meat!");
    else if (herbivore > 0 && value.per_herbivore_level < 0)
        mpr("Blech - you need greens!");
    // These two tests are independent: a player with neither mutation passes through both message
    // lists, and one with both mutations through neither.
    if (herbivore == 0)
        meat_message(kind);
    if (carnivore == 0)
        greens_message(kind);
    // Kinds 5, 6, 8 and 19 have no modifiers in the table, so their messages do not depend on the
    // mutations.
    if (kind == 5)
        mpr("That honeycomb was delicious.");
    if (kind == 6) {
        mpr("That royal jelly was delicious!");
        restore_stat(RESTORE_ALL_STATS, false);
    }
    if (kind == 8)
        pizza_message();
    if (kind == 19)
        cheese_message();
    // Kind 1 at carnivore level 2 gives 4400 - 2 * 1000 = 2400. Kind 4 at carnivore level 3 gives
    // 600 - 3 * 200 = 0, so the player has read the complaint but spends no eating turns and gains
    // nothing.
    const int total = value.nutrition + carnivore * value.per_carnivore_level + herbivore * value.per_herbivore_level;
    if (total <= 0)
        return;
    queue_eating(kind >= 0 && kind < food_row_count ? food_rows[kind].turns : 1, 0);
    // Quiet drops the "You feel ..." line about the amount; a change of hunger state is still
    // announced.
    add_nutrition(total, true);
}

// Works in four stages whose order matters: the species or lich form softens the raw effect, age
// turns it rotten, hardy species may shrug off the rot, and the gourmand has the last word. Each
// stage sees the result of the one before. The outcome is partly random, so two calls for the same
// chunk can differ.
corpse_effect determine_chunk_effect(corpse_effect effect, bool rotten) {
    const int species = you.species;
    const bool ghoul = species == SPECIES_GHOUL;
    const bool lich = in_lich_form();
    // Contamination stays 1 time in 15 for a Hill Orc or Ogre, 1 in 45 for a Kobold or Troll, and
    // 1 in 3 for others. A lich loses it and a Ghoul keeps it without a draw; for the Ghoul
    // contaminated flesh is the better meal.
    if (effect == CORPSE_EFFECT_CONTAMINATED) {
        bool stays;
        if (lich)
            stays = false;
        else if (species == SPECIES_HILL_ORC || species == SPECIES_OGRE)
            stays = one_chance_in(15);
        else if (species == SPECIES_KOBOLD || species == SPECIES_TROLL)
            stays = one_chance_in(45);
        else
            stays = ghoul || one_chance_in(3);
        if (!stays)
            effect = CORPSE_EFFECT_CLEAN;
    } else if (effect == CORPSE_EFFECT_POISONOUS) {
        // Poison resistance does not help a Vampire here, so poisonous flesh stays poisonous for
        // one that is not in lich form.
        if (ghoul || lich || (player_poison_resistance(true) > 0 && species != SPECIES_VAMPIRE))
            effect = CORPSE_EFFECT_CLEAN;
    } else if (effect == CORPSE_EFFECT_ROTTING || effect == CORPSE_EFFECT_MUTAGENIC) {
        if (ghoul || lich)
            effect = CORPSE_EFFECT_CLEAN;
    }
    // Clean and contaminated both become rotten, so for old meat the contamination draw above
    // makes no difference. Poisonous and rotting effects that survived the first stage pass
    // through unchanged.
    if (rotten) {
        if (effect == CORPSE_EFFECT_CLEAN || effect == CORPSE_EFFECT_CONTAMINATED)
            effect = CORPSE_EFFECT_ROTTEN;
        else if (effect == CORPSE_EFFECT_MUTAGENIC)
            effect = CORPSE_EFFECT_BAD_MUTAGENIC;
    }
    // A lich reaches this with any old chunk, since the first stage made it clean and age then
    // made it rotten. Hill Orcs and Ogres escape the rot 4 times in 5, Kobolds and Trolls 14 in
    // 15. A Ghoul keeps it, which ghoul_eat_chunk rewards.
    if (effect == CORPSE_EFFECT_ROTTEN) {
        if (lich)
            effect = CORPSE_EFFECT_CLEAN;
        else if ((species == SPECIES_HILL_ORC || species == SPECIES_OGRE) && !one_chance_in(5))
            effect = CORPSE_EFFECT_CLEAN;
        else if ((species == SPECIES_KOBOLD || species == SPECIES_TROLL) && !one_chance_in(15))
            effect = CORPSE_EFFECT_CLEAN;
    }
    // The chance grows with the counter: 100 succeeds half the time, 200 or more every time. It
    // swaps clean and contaminated in the eater's favour, which for a Ghoul means towards
    // contaminated. Rotten meat is not rescued, because age was applied before this step.
    if (gourmand_working() && random2(200) < gourmand_counter()) {
        if (ghoul && effect == CORPSE_EFFECT_CLEAN)
            effect = CORPSE_EFFECT_CONTAMINATED;
        else if (!ghoul && effect == CORPSE_EFFECT_CONTAMINATED)
            effect = CORPSE_EFFECT_CLEAN;
    }
    return effect;
}

// Takes the effect as final and makes no allowance for species other than the Ghoul, so the
// adjustments of determine_chunk_effect must be made before the call. Apart from the Ghoul's meal,
// only a clean chunk feeds the player or requests eating turns.
void eat_chunk(corpse_effect effect) {
    // A Ghoul gets a flat 1000 whatever the effect, and the return keeps it away from the harmful
    // cases below.
    if (you.species == SPECIES_GHOUL) {
        ghoul_eat_chunk(effect);
        queue_eating(2, 0);
        add_nutrition(1000, true);
        return;
    }
    switch (effect) {
        case CORPSE_EFFECT_CLEAN: {
            const bool likes = player_likes_chunks();
            print_chunk_taste(likes);
            // Worked out before add_nutrition runs, because the amount depends on the current
            // hunger state, which the meal may change.
            const int nutrition = chunk_nutrition(likes);
            queue_eating(2, nutrition);
            add_nutrition(nutrition, true);
            break;
        }
        case CORPSE_EFFECT_CONTAMINATED:
        case CORPSE_EFFECT_ROTTEN:
            mpr("There is something wrong with this meat.");
            sickening_meat();
            break;
        case CORPSE_EFFECT_POISONOUS:
            mpr("Yeeuch - this meat is poisonous!");
            // Adds 3 to 6 poison; the god reacts only when the poisoning took hold.
            if (add_player_poison(random2(4) + 3, false))
                xom_react_to_interest(random2(128));
            break;
        case CORPSE_EFFECT_ROTTING:
            // Rots the flesh by 10 to 19 and then sickens as well, so this case has two separate
            // penalties.
            rot_player_flesh(random2(10) + 10);
            sickening_meat();
            break;
        case CORPSE_EFFECT_MUTAGENIC:
            mpr("This meat tastes really weird.");
            gain_mutation(RANDOM_MUTATION, true, false);
            xom_react_to_interest(100);
            break;
        case CORPSE_EFFECT_BAD_MUTAGENIC:
            mpr("This meat tastes *really* weird.");
            add_bad_mutation(false, true);
            xom_react_to_interest(random2(200));
            break;
        case CORPSE_EFFECT_NONE: break;
    }
}

// Rounding down happens at every level, so the result can be lower than one combined factor would
// give: 47 becomes 37, 29 and then 23 at level 3, while 1000 becomes 800, 640 and 512.
int herbivore_nutrition_scale(int amount) {
    for (int level = 0; level < herbivore_level(); ++level)
        amount = amount * 80 / 100;
    return amount;
}

int chunk_nutrition(bool likes_chunks) {
    if (likes_chunks)
        return 1000;
    // A hungry player gets full value without any gourmand effect, reduced only by the herbivorous
    // mutation.
    if (you.hunger_state <= hungry_state)
        return herbivore_nutrition_scale(1000);
    // A player who is not hungry depends on the counter, which counts as 0 unless the amulet is
    // working. The formula gives 47 at 0, 523 at 100 and the full 1000 at 200, before the
    // herbivore scaling.
    const int gourmand = gourmand_working() ? gourmand_counter() : 0;
    return herbivore_nutrition_scale((gourmand + 10) * 1000 / 210);
}

const char* chunk_taste_text(bool likes_chunks) {
    if (likes_chunks)
        return "tastes great.";
    const int gourmand = gourmand_counter();
    // The tests run from the highest bound down, so each one needs just its lower limit: 151 to
    // 199 is "very good", 101 to 150 "good", 51 to 100 "not very appetising".
    if (gourmand > 199)
        return one_chance_in(1000) ? "tastes like chicken!" : "tastes great.";
    if (gourmand > 150)
        return "tastes very good.";
    if (gourmand > 100)
        return "tastes good.";
    if (gourmand > 50)
        return "is not very appetising.";
    return "tastes terrible.";
}

void print_chunk_taste(bool likes_chunks) { mpr(std::string("This raw flesh ") + chunk_taste_text(likes_chunks)); }

void ghoul_eat_chunk(corpse_effect effect) {
    // Heals 1 to 5 plus 0 up to the experience level, so 1 to 15 at level 10. It is drawn before
    // the effect is looked at, so both kinds of meal use the same range.
    const int heal = random2(5) + 1 + random2(you.experience_level + 1);
    if (effect == CORPSE_EFFECT_ROTTEN || effect == CORPSE_EFFECT_CONTAMINATED) {
        mpr(effect == CORPSE_EFFECT_ROTTEN ? "This rotting flesh tastes delicious!" : "This flesh tastes delicious!");
        // C++ does not fix the order in which arguments are evaluated; drawing this first keeps it
        // ahead of the strength draw in the call. Rot is restored 3 times in 4, strength 1 in 5.
        const bool restore_rot = !one_chance_in(4);
        gain_from_flesh(heal, 0, restore_rot, one_chance_in(5));
        return;
    }
    mpr("This raw flesh tastes good.");
    // Fresh flesh is the poorer meal: no healing 1 time in 5, rot restored 2 times in 3, and no
    // strength.
    const int hp = one_chance_in(5) ? 0 : heal;
    gain_from_flesh(hp, 0, !one_chance_in(3), false);
}

bool vampire_drink_corpse(int monster_type, int mass, corpse_effect effect, bool rotten) {
    // Refused before anything is drawn or changed, so no turns pass and no conduct is reported.
    if (effect == CORPSE_EFFECT_ROTTING) {
        mpr("There is no blood in this body!");
        return false;
    }
    const int level = you.experience_level;
    int food = 0;
    // Fresh blood heals at least this one point; the rotten branch sets it back to 0.
    int hp = 1;
    int mp = 0;
    if (!rotten) {
        // The two special monster types are tested before the effect, so the corpse's effect has
        // no influence on them. Human blood heals 2 to level + 2 in total, elf blood gives 1 to 3
        // magic points.
        if (monster_type == mons_human) {
            food = random2avg(level * 10, 2) + mass;
            mpr("This warm blood tastes really delicious!");
            hp += random2(level + 1) + 1;
        } else if (monster_type == mons_elf) {
            food = random2avg(level * 10, 2) + mass;
            mpr("This warm blood tastes magically delicious!");
            mp = random2(3) + 1;
        } else if (effect == CORPSE_EFFECT_CLEAN) {
            food = mass;
            mpr("This warm blood tastes delicious!");
        } else if (effect == CORPSE_EFFECT_CONTAMINATED) {
            // Gives the whole mass, a half or a third, with equal chance.
            food = mass / (random2(3) + 1);
            mpr("Somehow that blood was not very filling!");
        } else if (effect == CORPSE_EFFECT_POISONOUS) {
            // Can cost nutrition: a mass of 500 gives -250 to 249. The steps below accept a
            // negative amount.
            food = random2(mass) - mass / 2;
            mpr("Blech - that blood tastes nasty!");
        } else if (effect == CORPSE_EFFECT_MUTAGENIC) {
            food = random2(mass);
            mpr("That blood tastes really weird!");
            gain_mutation(RANDOM_MUTATION, true, false);
            xom_react_to_interest(100);
        }
        god_conduct(conduct_drink_blood, 8);
    } else if (gourmand_working()) {
        // Old blood gives a third of the mass plus a little by level, and neither heals nor
        // restores rot.
        food = mass / 3 + random2(level * 5);
        mpr("Slurps.");
        god_conduct(conduct_drink_blood, 8);
        hp = 0;
    } else {
        mpr("It's not fresh enough.");
        return false;
    }
    const bool restore_rot = !rotten && one_chance_in(4);
    gain_from_flesh(hp, mp, restore_rot, one_chance_in(3));
    // The gain is added quietly and then reported by hand, so the line about the amount appears
    // even when the hunger state changed. Reporting second also makes its wording follow the new
    // state.
    add_nutrition(food, true);
    report_nutrition_change(food);
    // Larger bodies take longer: a mass below 300 takes one turn, 500 takes two.
    queue_eating(mass / 300 + 1, 0);
    return true;
}

// Each gain is skipped when its amount or flag is unset, so callers pass 0 or false for what a
// meal does not give. Healing comes before the rot repair and is capped by the maximum as it stood
// before the meal.
void gain_from_flesh(int hp, int mp, bool restore_rot, bool restore_str) {
    if (hp > 0)
        heal_player(hp);
    if (mp > 0)
        gain_magic_points(mp);
    // Repairs a single point, and the message appears only if there was rot to repair.
    if (restore_rot && rotted_hit_points() > 0) {
        mpr("You feel more resilient.");
        restore_rotted_hit_points(1);
    }
    // Stops at max_strength. The burden is updated after the increase so that it is judged with
    // the new strength.
    if (restore_str && you.strength < you.max_strength) {
        mpr("You feel your strength returning.");
        ++you.strength;
        you.redraw_strength = true;
        update_burden();
    }
    recalc_max_hit_points(false);
    recalc_max_magic_points(false);
}
