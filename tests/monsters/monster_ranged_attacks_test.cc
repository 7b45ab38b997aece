// Whether a monster can attack from afar: by its spells, or by the missiles it carries.
#include <gtest/gtest.h>

#include "world/level_state.h"
#include "items/item_kinds.h"
#include "world/monster.h"
#include "monsters/monster_items.h"
#include "monsters/monster_spell_checks.h"
#include "monsters/monster_spell_sets.h"
#include "../support/global_reset.h"
#include "../support/item_builder.h"
#include "world/monster_type_ids.h"

namespace {

// Marks an empty hand in the tables below; it is compared before any item is made, so it never
// reaches make_item as a kind.
constexpr int none = -1;

class monster_ranged_attacks : public clean_globals {
protected:
    static monsters& orc_holding(int weapon_kind, int missile_kind) {
        monsters& monster = current_level.mons[0];
        // The same slot serves every row, so it is wiped first, or a weapon from the row before
        // would still be held. The returned reference is to that slot and changes with the next
        // call.
        monster = monsters();
        monster.type = MONS_ORC_WARRIOR;
        if (weapon_kind != none)
            hold(monster, MSLOT_WEAPON, 0, make_item(ICLASS_WEAPON, weapon_kind));
        if (missile_kind != none)
            hold(monster, MSLOT_MISSILE, 1, make_item(ICLASS_MISSILE, missile_kind));
        return monster;
    }

    static void hold(monsters& monster, int slot, int index, const item_record& item) {
        // A monster carries only the index of an item, the record itself lying in the level's
        // list. The weapon goes to index 0 and the missile to index 1.
        current_level.items[index] = item;
        monster.inventory[slot] = static_cast<short>(index);
    }
};

TEST_F(monster_ranged_attacks, missiles_count_when_fired_from_their_launcher_or_thrown_by_hand) {
    // Arrows need their own launcher, so they fail with a sling or with bare hands, while darts
    // are thrown whatever is wielded.
    const struct { const char* name; int weapon, missile; bool ranged; } rows[] = {
        {"sling and stones", WPN_SLING, MI_STONE, true},
        {"sling and arrows", WPN_SLING, MI_ARROW, false},
        {"bow and arrows", WPN_BOW, MI_ARROW, true},
        {"dagger and darts", WPN_DAGGER, MI_DART, true},
        {"bare arrows", none, MI_ARROW, false},
        {"a bow alone", WPN_BOW, none, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(monster_has_ranged_weapon(orc_holding(row.weapon, row.missile)), row.ranged);
    }
    monsters& monster = orc_holding(WPN_BOW, MI_ARROW);
    // The monster still points at this record, so the index alone does not prove that it has
    // something left to shoot.
    current_level.items[1].quantity = 0;  // the stack used up
    EXPECT_FALSE(monster_has_ranged_weapon(monster));
}

TEST_F(monster_ranged_attacks, spells_cast_at_a_foe_and_smiting_are_ranged) {
    // Spells on the caster itself, such as haste and blink, do not count, nor does summoning.
    const struct { int spell; bool ranged; } rows[] = {
        {SPELL_MAGIC_DART, true}, {SPELL_BOLT_OF_FIRE, true}, {SPELL_BLINK_OTHER, true},
        {SPELL_SMITING, true},    {SPELL_HASTE, false},       {SPELL_BLINK, false},
        {SPELL_SUMMON_DEMON, false}, {SPELL_NO_SPELL, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.spell);
        monsters monster;
        monster.type = MONS_ORC_WARRIOR;
        // One filled slot is enough, and it need not be the first.
        monster.spells[3] = row.spell;
        EXPECT_EQ(monster_has_ranged_spell(monster), row.ranged);
    }
}

}  // namespace
