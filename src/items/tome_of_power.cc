// Reading the Tome of Power aloud.
#include "items/tome_of_power.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "core/redraw_requests.h"
#include "items/enchanting.h"
#include "items/identification.h"
#include "items/pack_items.h"
#include "magic/cloud_spreading.h"
#include "magic/spell_casting.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/odd_words.h"
#include "player/skills.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/cloud.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

constexpr int player_owner = 0;
constexpr int cloud_power = 20;
constexpr int abomination_summon_degree = 6;
constexpr int fiery_damage_sides = 15;
// The table's size and the clamp in tome_spell_for_level both come from this limit, so they cannot
// drift apart.
constexpr int max_tome_level = 25;

// Spell numbers by the level drawn, 0 to 25.
constexpr std::array<int, max_tome_level + 1> spell_by_level = {
    5,   // Magic Dart
    27,  // Throw Frost
    26,  // Throw Flame
    30,  // Mephitic Cloud
    20,  // Polymorph Other
    114, // Cigotuvi's Degeneration
    1,   // Teleport Self
    79,  // Sticky Flame
    55,  // Bolt of Inaccuracy
    53,  // Bolt of Draining
    35,  // Venom Bolt
    54,  // Lehudib's Crystal Spear
    17, 17,          // Lightning Bolt
    16, 16, 16,      // Bolt of Cold
    15, 15, 15,      // Bolt of Fire
    6, 6, 6, 6, 6, 6 // Fireball
};

bool blurred_page() {
    const int blur = you.mutation[MUT_BLURRY_VISION];
    // Blur 1 spoils one reading in four and blur 3 three in four; from 4 on the page is never
    // readable. Without the mutation no roll is drawn.
    if (blur <= 0 || random2(4) >= blur)
        return false;
    mpr("The page is too blurry for you to read.");
    return true;
}

// The cloud starts on the player's own cell, so the reader stands in it.
void pour_clouds(const char* text, int cloud_type, int cells, int interest) {
    mpr(text);
    spread_cloud(cloud_type, player_owner, you.grid_pos.x, you.grid_pos.y, cloud_power, cells);
    xom_react_to_interest(interest);
}

void explode_tome(int pack_slot) {
    // The book is lost one time in five, but the explosion below strikes either way. The pack slot
    // may be empty afterwards, so it must not be used again after this call.
    if (one_chance_in(5)) {
        mpr("The book disappears in a mighty explosion!");
        decrease_pack_item_quantity(pack_slot, 1);
    }
    fiery_explosion_on_player("an exploding Tome of Power", fiery_damage_sides);
    xom_react_to_interest(255);
}

void summon_horror() {
    const int slot = summon_near_player(MONS_SMALL_ABOMINATION, abomination_summon_degree, beh_hostile, FOE_PLAYER);
    // The messages need a placed monster, while the god's interest that follows does not.
    if (slot >= 0) {
        mpr("A horrible Thing appears!");
        mpr("It doesn't look too friendly.");
    }
    xom_react_to_interest(255);
}

void recite_spell(int power) {
    request_view_redraw();
    // The first draw reaches 22 and the skill adds to it: at skill 27 the second draw is up to 8,
    // so the sum can reach 30, which the table lookup treats as 25. Higher skill therefore leans
    // towards the fire spells at the end of the table.
    const int level = random2(23) + random2(you.skills[SKILL_EVOCATIONS] / 3);
    dispatch_spell(tome_spell_for_level(level), power, false);
}

}  // namespace

// Levels below 0 are taken as 0. Repeated entries weight the table: 12 and 13 are both Lightning
// Bolt, and everything from 20 up is Fireball.
int tome_spell_for_level(int level) { return spell_by_level[std::clamp(level, 0, max_tome_level)]; }

void read_tome_of_power(int pack_slot) {
    const int evocations = you.skills[SKILL_EVOCATIONS];
    // The power is rolled before the question is asked, so the dice are drawn even when the player
    // declines.
    const int power = evocations + 5 + dice_roll_sum(5, evocations);
    mpr("The book opens to a page covered in " + odd_writing_word() + ".");
    // Set before the question, so answering no still costs the turn.
    you.turn_is_over = true;
    if (!ask_yes_no("Read it?", true, 'n'))
        return;
    // Identification comes before the blur check, so a page too blurry to read still makes the
    // tome known.
    set_ident_bits(you.inventory[pack_slot], IFLAG_FULLY_KNOWN);
    if (blurred_page())
        return;
    mpr("You find yourself reciting the magical words!");
    // Training happens before the outcome is drawn, so a backfire teaches as well. The power was
    // fixed from the earlier skill, while recite_spell reads the skill again afterwards.
    exercise_skill(SKILL_EVOCATIONS, 1);
    // Fifteen of the fifty results backfire: seven smoke, two poison, two freezing, three
    // explosions and one horror. The other 35 recite a spell, which is 70 percent.
    switch (random2(50)) {
    case 0: case 3: case 4: case 6: case 7: case 8: case 9: {
        // The smoke type is drawn once, ahead of the size of 10 to 17 cells, so the whole cloud is
        // of one kind.
        const int smoke = random_smoke_type();
        pour_clouds("A cloud of weird smoke pours from the book's pages!", smoke, 10 + random2(8), 16);
        return;
    }
    case 1: case 14:
        pour_clouds("A cloud of choking fumes pours from the book's pages!", CLOUD_POISON_GASES, 7 + random2(5), 64);
        return;
    case 2: case 13:
        pour_clouds("A cloud of freezing gas pours from the book's pages!", CLOUD_FREEZING_VAPOUR, 8 + random2(5),
                    64);
        return;
    case 5: case 11: case 12:
        explode_tome(pack_slot);
        return;
    case 10:
        summon_horror();
        return;
    default:
        recite_spell(power);
    }
}
