// Reading a manual.
#include "items/manuals.h"

#include "core/random.h"
#include "items/identification.h"
#include "items/pack_items.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "religion/god_reactions.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/player.h"

namespace {

constexpr int manual_study_times = 500;
constexpr int manual_interest = 14;

}  // namespace

// The slot is not checked here, so the caller must pass one that holds a manual.
void read_manual(int pack_slot) {
    item_record& manual = you.inventory[pack_slot];
    set_ident_bits(manual, IFLAG_FULLY_KNOWN);
    const int skill = manual.plus;
    mpr_fmt("This is a manual of %s!", skill_name(skill));
    // Set before the question: declining still costs the turn and leaves the manual identified.
    you.turn_is_over = true;
    if (!ask_yes_no("Read it?", true, 'n'))
        return;
    mpr_fmt("You read about %s.", skill_name(skill));
    exercise_skill(skill, manual_study_times);
    if (one_chance_in(10)) {
        mpr("The book crumbles into dust.");
        // This may use up the record behind manual, which is why the skill was copied out earlier
        // and manual is not read again.
        decrease_pack_item_quantity(pack_slot, 1);
    } else {
        mpr("The book looks somewhat more worn.");
    }
    xom_react_to_interest(manual_interest);
}
