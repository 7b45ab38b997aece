/*
 * Checks what a spell cast by the player costs, prints and trains, from the letter prompt down to
 * the effect. The fixture sets up a caster with known magic, food and experience, and cast()
 * queues the keys and runs the whole command. Other tests call the dispatcher or its helpers
 * directly, which skips the prompt. Results are read from the global player record and the message
 * history, so the loops that cast clear the history first, to judge that cast alone.
 */
#include "magic/spell_casting.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/printed_messages.h"
#include "../support/view_level.h"
#include "../support/item_builder.h"
#include "core/place.h"
#include "core/random.h"
#include "items/item_kinds.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_letters.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/hunger.h"
#include "world/player.h"

namespace {

constexpr int create_noise = 3, delayed_fireball = 11, lesser_healing = 38, detect_traps = 58;

class casting : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // A "--more--" wait would take a key that was queued for the spell prompt.
        current_options.show_more_prompts = false;
        init_spell_index();
        you.intel = 10;
        you.hp = you.hp_max = 20;
        you.magic_points = you.max_magic_points = 10;
        // Nutrition and hunger state are set separately because a cast looks at both: the starving
        // row below is refused with nutrition still at 6000.
        you.nutrition = 6000;
        you.hunger_state = HS_SATISFIED;
        you.exp_available = 5000;
    }
    // A caster who never fails a first-level spell.
    static void make_expert() {
        // Spell hunger falls by intelligence times Spellcasting, here 30 x 27 = 810, so a
        // first-level spell costs this caster no food. Tests that measure food set Spellcasting
        // back to 0 after this call.
        you.intel = 30;
        you.skills[SKILL_SPELLCASTING] = 27;
        you.skills[SKILL_ENCHANTMENTS] = 27;
        you.skills[SKILL_DIVINATIONS] = 27;
    }
    // Queues the answers beforehand, since the prompt reads them while the command runs. Returns
    // true when a cast was made, a miscast included, and false when it was refused or cancelled.
    // The turn flag is cleared first so that it tells about this cast only.
    bool cast(const std::string& keys) {
        host().push_text(keys);
        you.turn_is_over = false;
        return cast_spell_command();
    }
};

TEST_F(casting, refusals_take_no_time_and_cost_nothing) {
    // Each row spoils one condition just before the cast. The rows for magic and nutrition are
    // picked out below by their indexes, 5 and 7, so a row inserted before them must move those
    // numbers.
    struct row {
        const char* name;
        void (*prepare)();
        const char* keys;
        const char* message;
    } rows[] = {
        {"no spells", [] { you.spells[0] = SPELL_NONE; you.spell_no = 0; you.spell_letter_table[0] = -1; }, "",
         "You don't know any spells."},
        {"berserk", [] { you.duration[DURATION_BERSERK] = 5; }, "", "You are too berserk!"},
        {"silenced", [] { you.duration[DURATION_SILENCE] = 5; }, "", "You cannot cast spells when silenced!"},
        {"not a letter", [] {}, "5", "You don't know that spell."},
        {"an unknown letter", [] {}, "q", "You don't know that spell."},
        {"too little magic", [] { you.magic_points = 0; }, "a", "You don't have enough magic to cast that spell."},
        {"starving", [] { you.hunger_state = HS_STARVING; }, "a", "You don't have the energy to cast that spell."},
        {"nutrition only equal to the hunger", [] { you.nutrition = spell_hunger(create_noise); }, "a",
         "You don't have the energy to cast that spell."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        messages.history.clear();
        you.duration[DURATION_BERSERK] = you.duration[DURATION_SILENCE] = 0;
        you.magic_points = 10;
        you.nutrition = 6000;
        you.hunger_state = HS_SATISFIED;
        // The first row takes the only spell away, so the rows after it need it back.
        if (you.spell_no == 0)
            add_known_spell(create_noise);
        r.prepare();
        EXPECT_FALSE(cast(r.keys));
        EXPECT_FALSE(you.turn_is_over);
        EXPECT_TRUE(was_printed(r.message));
        // A refusal leaves the amounts as prepare set them: 0 magic in row 5, and in row 7
        // nutrition equal to the hunger, which is refused because the caster must have more than
        // the spell takes.
        EXPECT_EQ(you.magic_points, r.prepare == rows[5].prepare ? 0 : 10);
        EXPECT_EQ(you.nutrition, r.prepare == rows[7].prepare ? spell_hunger(create_noise) : 6000);
    }
}

TEST_F(casting, escape_at_the_prompt_says_nothing) {
    add_known_spell(create_noise);
    messages.history.clear();
    EXPECT_FALSE(cast("\x1b"));
    EXPECT_TRUE(printed_in_order({"Cast which spell ([?*] list)? "}));
    EXPECT_EQ(printed_messages().size(), 1U);
}

TEST_F(casting, a_cast_pays_magic_and_food_trains_and_takes_the_turn) {
    add_known_spell(create_noise);
    make_expert();
    // Lower intelligence and Spellcasting bring the hunger back above 0. Enchantments must then
    // keep the failure chance at 0, which the assertion below confirms.
    you.intel = 10;
    you.skills[SKILL_SPELLCASTING] = 0;
    you.skills[SKILL_ENCHANTMENTS] = 20;  // below the top, so practice still counts
    you.magic_points = spell_mana_cost(create_noise);  // exactly enough
    const unsigned points_before = you.skill_points[SKILL_ENCHANTMENTS];
    seed_rng(5);
    ASSERT_EQ(spell_failure_chance(create_noise), 0);
    EXPECT_TRUE(cast("a"));
    EXPECT_TRUE(you.turn_is_over);
    EXPECT_TRUE(was_printed("You hear a voice call your name!"));
    EXPECT_EQ(you.magic_points, 0);
    EXPECT_EQ(you.nutrition, 6000 - spell_hunger(create_noise));
    EXPECT_GT(you.skill_points[SKILL_ENCHANTMENTS], points_before);
}

TEST_F(casting, a_staff_of_energy_saves_the_food_and_the_undead_never_pay_it) {
    add_known_spell(create_noise);
    make_expert();
    // With Spellcasting 27 the hunger would be 0, and unchanged nutrition would prove nothing
    // about the staff.
    you.skills[SKILL_SPELLCASTING] = 0;
    you.inventory[0] = make_item(ICLASS_STAFF, STAFF_ENERGY, {.flags = IFLAG_FULLY_KNOWN});
    you.equipment[EQ_WEAPON] = 0;
    const int hunger = spell_hunger(create_noise);
    ASSERT_GT(hunger, 0);
    EXPECT_TRUE(cast("a"));
    EXPECT_EQ(you.nutrition, 6000);
    // The staff spares food only: the magic point is still paid, 10 - 1 = 9.
    EXPECT_EQ(you.magic_points, 9);
    you.equipment[EQ_WEAPON] = -1;
    you.exp_available = 0;  // no new skill level to change the magic
    you.magic_points = 9;
    you.undead_state = 2;
    you.nutrition = 10;  // below the hunger: no check for the fully undead
    EXPECT_TRUE(cast("a"));
    EXPECT_EQ(you.nutrition, 10);
    EXPECT_EQ(you.magic_points, 8);
}

TEST_F(casting, a_failed_cast_miscasts_and_is_paid_for) {
    add_known_spell(create_noise);
    bool miscast = false;
    // The caster is untrained, so the loop tries seeds until one fails. Magic is refilled for each
    // try; food is not, but 39 casts at no more than 50 each take at most 1950 of the 6000.
    for (unsigned seed = 1; seed < 40 && !miscast; ++seed) {
        messages.history.clear();
        you.magic_points = 10;
        seed_rng(seed);
        ASSERT_TRUE(cast("a"));
        miscast = was_printed("You miscast the spell.");
        if (miscast) {
            EXPECT_FALSE(was_printed("You hear a voice call your name!"));
            // Paid for; the miscast itself may drain more.
            EXPECT_LE(you.magic_points, 9);
            EXPECT_TRUE(you.turn_is_over);
        }
    }
    EXPECT_TRUE(miscast);
}

TEST_F(casting, mapping_spells_always_fail_in_a_labyrinth) {
    make_expert();
    you.level_type = LEVEL_LABYRINTH;
    // An ordinary failure is ruled out here, so the miscast below can come only from the
    // labyrinth.
    ASSERT_EQ(spell_failure_chance(detect_traps), 0);
    // A miscast gives SPELL_ATTEMPTED, distinct from SPELL_ABORTED, where no cast was made. The
    // calls that expect a miscast pass true last, the ones that test an effect pass false.
    EXPECT_EQ(dispatch_spell(detect_traps, 0, true), SPELL_ATTEMPTED);
    EXPECT_TRUE(printed_in_order({"The warped magic of this place twists your spell in on itself!",
                                  "You miscast the spell."}));
    EXPECT_EQ(printed_channel("The warped magic of this place twists your spell in on itself!"), MSGCH_WARN);
}

TEST_F(casting, sif_muna_shields_a_devout_caster_from_the_miscast) {
    make_expert();
    you.level_type = LEVEL_LABYRINTH;
    you.religion = GOD_SIF_MUNA;
    you.piety = 150;
    // Starts at 0 so that contamination left by the miscast would show.
    you.magic_contamination = 0;
    EXPECT_EQ(dispatch_spell(detect_traps, 0, true), SPELL_ATTEMPTED);
    EXPECT_TRUE(printed_in_order({"You miscast the spell.", "Nothing appears to happen."}));
    EXPECT_EQ(you.magic_contamination, 0);
}

// Sif Muna's spite speaks in her colour, without her name before the words.
TEST_F(casting, sif_muna_spites_a_caster_who_owes_her_penance) {
    // The expert's own failure chance is 0, so the miscast comes from the god. The hunger is 0
    // too, so up to 199 casts use no food.
    make_expert();
    add_known_spell(create_noise);
    you.penance[GOD_SIF_MUNA] = 30;
    bool spited = false;
    for (unsigned seed = 1; seed < 200 && !spited; ++seed) {
        messages.history.clear();
        you.magic_points = 10;
        seed_rng(seed);
        ASSERT_TRUE(cast("a"));
        spited = was_printed("You feel a surge of divine spite.");
    }
    ASSERT_TRUE(spited);
    EXPECT_EQ(printed_channel("You feel a surge of divine spite."), MSGCH_GOD);
    EXPECT_TRUE(was_printed("You miscast the spell."));
}

TEST_F(casting, spells_without_an_effect_abort_with_nothing_paid) {
    // The dispatcher has no effect for these numbers; a spell that is given one must leave this
    // list.
    for (int spell : {19, 87, 90, 100, 177, 192, 206, 222, 223, 250}) {
        SCOPED_TRACE(spell);
        messages.history.clear();
        EXPECT_EQ(dispatch_spell(spell, 10, false), SPELL_ABORTED);
        EXPECT_TRUE(was_printed("Invalid spell!"));
    }
}

TEST_F(casting, portaled_projectile_aims_the_next_missile_or_has_none) {
    constexpr int portaled_projectile = 205;
    EXPECT_EQ(dispatch_spell(portaled_projectile, 10, false), SPELL_ABORTED);
    EXPECT_TRUE(was_printed("No suitable missiles."));

    messages.history.clear();
    // Past the first two letters, which the default "fire_items_start" leaves out.
    put_in_pack(2, make_item(ICLASS_MISSILE, MI_DART)).quantity = 5;
    // Escape answers the aiming question. It is queued first because the dispatcher asks while it
    // runs, and the result is SPELL_ABORTED again, this time for a cancel.
    host().push_char(27);
    EXPECT_EQ(dispatch_spell(portaled_projectile, 10, false), SPELL_ABORTED);
    EXPECT_FALSE(was_printed("No suitable missiles."));
    bool asked = false;
    for (const std::string& line : printed_messages())
        asked = asked || (line.rfind("Where do you want to aim your ", 0) == 0 && line.find("dart") != std::string::npos);
    EXPECT_TRUE(asked);
}

TEST_F(casting, holy_magic_is_refused_to_the_undead) {
    you.undead_state = 1;
    EXPECT_EQ(dispatch_spell(lesser_healing, 10, false), SPELL_ABORTED);
    EXPECT_TRUE(was_printed("You can't use this type of magic!"));
}

TEST_F(casting, the_undead_forms_and_torment_resistance_refuse_their_spells) {
    constexpr int spider_form = 149, necromutation = 156, symbol_of_torment = 158;
    you.undead_state = 2;
    EXPECT_TRUE(spell_blocked_now(spider_form));
    EXPECT_TRUE(was_printed("You cannot cast that spell in your current form!"));
    messages.history.clear();
    EXPECT_FALSE(spell_blocked_now(necromutation));  // refused to learn, not to cast
    // Living again, so that the mutation alone decides the next two answers.
    you.undead_state = 0;
    EXPECT_FALSE(spell_blocked_now(symbol_of_torment));
    you.mutation[MUT_TORMENT_IMMUNITY] = 1;
    EXPECT_TRUE(spell_blocked_now(symbol_of_torment));
    EXPECT_TRUE(was_printed("To torment others, one must first know what torment means. "));
}

TEST_F(casting, a_delayed_fireball_is_stored_once) {
    EXPECT_EQ(dispatch_spell(delayed_fireball, 10, false), SPELL_CARRIED_OUT);
    // The second call finds the charge already stored: it prints that nothing happens, yet still
    // counts as carried out and not as aborted.
    EXPECT_EQ(dispatch_spell(delayed_fireball, 10, false), SPELL_CARRIED_OUT);
    EXPECT_TRUE(printed_in_order({"You feel magically charged.", "Nothing appears to happen."}));
}

TEST_F(casting, enhancement_messages_by_the_enhancers) {
    // The adverb is joined straight onto the "a" of the message, so it brings its own space, and
    // "n extremely" turns "a" into "an". One enhancer either way adds no word.
    const struct {
        int enhancers;
        const char* adverb;
    } rows[] = {{-3, "n extraordinarily"}, {-2, "n extremely"}, {-1, ""}, {1, ""}, {2, " strong"}, {3, " huge"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.enhancers);
        EXPECT_STREQ(enhancement_adverb(r.enhancers), r.adverb);
    }
    you.inventory[0] = make_item(ICLASS_JEWELLERY, RING_FIRE, {.flags = IFLAG_FULLY_KNOWN});
    // This ring is not yet identified. Two fire rings make 2 enhancers, hence " strong", and the
    // message makes the ring known.
    you.inventory[1] = make_item(ICLASS_JEWELLERY, RING_FIRE);
    you.equipment[EQ_LEFT_RING] = 0;
    you.equipment[EQ_RIGHT_RING] = 1;
    spell_enhancement_message(26);  // Throw Flame
    EXPECT_TRUE(was_printed("You feel a strong surge of power!"));
    EXPECT_TRUE(you.inventory[1].flags & IFLAG_PROPS_KNOWN);
}

TEST_F(casting, holy_spells_train_only_spellcasting) {
    const unsigned before = you.skill_points[SKILL_SPELLCASTING];
    seed_rng(3);
    for (int i = 0; i < 10; ++i)
        train_spell_skills(lesser_healing, true, true);
    EXPECT_GT(you.skill_points[SKILL_SPELLCASTING], before);
    // The school skills are walked as one run of the enum, so they must stay next to each other
    // there.
    for (int skill = SKILL_CONJURATIONS; skill <= SKILL_POISON_MAGIC; ++skill)
        EXPECT_EQ(you.skill_points[skill], 0U) << skill;
    EXPECT_TRUE(spell_is_utility(create_noise));
    EXPECT_FALSE(spell_is_utility(lesser_healing));
    EXPECT_TRUE(spell_is_demonic(62));
}

}  // namespace
