/*
 * Checks that a monster type drawn as '@' gets its humanoid shape from the flying flag and the
 * attacks in its record. The fixture swaps the glyph overrides and rebuilds the glyphs, then the
 * test works out each shape from the record and compares. The overrides outlive a test, so they
 * are put back and the glyphs rebuilt once more.
 */
#include "monsters/monster_shape.h"

#include <gtest/gtest.h>

#include <vector>

#include "options/option_values.h"
#include "world/monster_species.h"

namespace {

// Every type shown as '@', whose shape its wings and tail decide; the glyphs are put back after.
class every_type_as_a_humanoid : public ::testing::Test {
protected:
    void SetUp() override {
        kept = current_options.mon_glyph_overrides;
        current_options.mon_glyph_overrides.clear();
        for (int type = 0; type < NUM_MONSTERS; ++type)
            current_options.mon_glyph_overrides.emplace_back(type, '@', 0);
        // Changing the overrides alone does not alter the glyphs in use; they have to be built
        // again.
        init_monster_glyphs();
    }
    void TearDown() override {
        current_options.mon_glyph_overrides = kept;
        init_monster_glyphs();
    }

private:
    std::vector<mon_glyph_override> kept;
};

bool record_has_tail(const monster_type_record& record) {
    // All attack slots are searched, since the deciding attack may not be the first: type 329 has
    // its type 8 attack in the second slot.
    for (const monster_attack_record& attack : record.attacks)
        if (attack.type == 3 || attack.type == 8)
            return true;
    return false;
}

}  // namespace

TEST_F(every_type_as_a_humanoid, wings_and_tail_come_from_each_types_record) {
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        SCOPED_TRACE(type);
        if (monster_type_glyph(type) != '@')
            continue;  // the program bug's record takes no override
        const monster_type_record& record = monster_record_or_fallback(type);
        const bool wings = (record.class_flags & mf_flies) != 0;
        const bool tail = record_has_tail(record);
        const int expected = wings ? (tail ? MON_SHAPE_HUMANOID_WINGED_TAILED : MON_SHAPE_HUMANOID_WINGED)
                                   : (tail ? MON_SHAPE_HUMANOID_TAILED : MON_SHAPE_HUMANOID);
        ASSERT_EQ(monster_type_shape(type), expected);
    }
}
