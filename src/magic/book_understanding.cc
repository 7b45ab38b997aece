// Who may learn from a book: the undead's refused spells, the three dangerous books and
// whether a book still teaches the player something.
#include "magic/spell_books.h"

#include <algorithm>
#include <array>

#include "items/item_kinds.h"
#include "magic/spell_list.h"
#include "magic/spell_table.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "player/player_helpers.h"
#include "world/player.h"

namespace {

// Refused to the partly undead, and so to the fully undead too.
constexpr auto refused_partly_undead = std::to_array<int>({
    42, 74, 84, 138, 142, 144, 149, 152, 153, 154, 155, 156, 158, 174, 194,
});
// Refused to the fully undead besides those above.
constexpr auto refused_fully_undead = std::to_array<int>({62, 111, 169, 189, 190});

template <std::size_t N>
bool listed(const std::array<int, N>& spells, int spell) {
    return std::find(spells.begin(), spells.end(), spell) != spells.end();
}

// The reader has the god, or the school at 10 and Spellcasting at 6.
bool understands(int god, int school_skill) {
    return you.religion == god
        || (you.skills[school_skill] >= 10 && you.skills[SKILL_SPELLCASTING] >= 6);
}

}  // namespace

bool player_has_spell_skill() {
    for (int skill = SKILL_SPELLCASTING; skill <= SKILL_POISON_MAGIC; ++skill)
        if (you.skills[skill] > 0)
            return true;
    return false;
}

bool spell_unusable_by_undead(int spell, int undead_state) {
    if (undead_state != 1 && undead_state != 2)
        return false;
    if (listed(refused_partly_undead, spell))
        return true;
    return undead_state == 2 && listed(refused_fully_undead, spell);
}

bool book_within_understanding(const item_record& item) {
    if (item.item_class != ICLASS_BOOK)
        return true;
    switch (item.kind) {
    case BOOK_ANNIHILATIONS: return understands(GOD_VEHUMET, SKILL_CONJURATIONS);
    case BOOK_DEMONOLOGY: return understands(GOD_VEHUMET, SKILL_SUMMONINGS);
    case BOOK_NECRONOMICON: return understands(GOD_KIKUBAAQUDGHA, SKILL_NECROMANCY);
    default: return true;
    }
}

bool book_has_learnable_spell(const item_record& item) {
    if (item.item_class != ICLASS_BOOK || item.kind == BOOK_MANUAL)
        return false;
    const int levels_left = player_spell_levels_left();
    if (levels_left <= 0)
        return false;
    const int row = item_spellbook_index(item);
    for (int slot = 0; slot < SPELLBOOK_SLOTS; ++slot) {
        const int spell = spell_in_book(row, slot);
        if (spell == SPELL_NONE)
            continue;
        // The first spell too hard ends the scan, whatever follows it.
        if (spell_level(spell) > you.experience_level || spell_levels_needed(spell) > levels_left)
            return false;
        if (!player_knows_spell(spell))
            return true;
    }
    return false;
}
