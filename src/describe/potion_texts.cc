/*
 * Holds the potion texts in one table indexed by potion kind, each a complete line with its own
 * break mark, so that a caller need not add one.
 */
#include "describe/item_text_tables.h"

namespace {
// Named once because three kinds share it, which keeps their descriptions identical.
constexpr const char* beneficial_mutation = "A potion of beneficial mutation.$";
}

// The row number is the potion kind, starting at 0, so the order must not change on its own. The
// shared mutation text fills rows 4 to 6, and the levitation text after it is row 7. Removing one
// of the repeats as a duplicate would move every later potion to the wrong text and leave the last
// row null.
const std::array<const char*, NUM_POTION_TEXTS> potion_kind_texts = {
    "A blessed fluid which heals some wounds, clears the mind, and cures diseases. If one uses it when "
    "they are at or near full health, it can also slightly repair permanent injuries.$",
    "A magical healing elixir which closes many wounds at once. Drunk at full health, it can also repair "
    "some permanent injuries.$",
    "A potion which makes its drinker move and act much faster for a while.$",
    "A potion which greatly increases the strength of its drinker for a while.$",
    beneficial_mutation,
    beneficial_mutation,
    beneficial_mutation,
    "A potion which lets its drinker float gently above the ground for a while.$",
    "A nasty poisonous liquid.$",
    "A potion which slows its drinker down for a while.$",
    "A potion which leaves its drinker unable to move for a short time.$",
    "A potion which muddles the mind of its drinker for a short time.$",
    "A potion which makes its drinker invisible for a while.$",
    "A filling dish of rolled oats, bottled for the adventurer on the move.$",
    "A noxious concoction which drains one of its drinker's abilities.$",
    "A vile brew which makes its drinker's flesh rot.$",
    "A unique substance, vital for the existence of most life.$",
    "A truly wonderful and very rare drink.$",
    "A potion which restores some of its drinker's magical energy.$",
    "A potion which refreshes its drinker and restores their drained abilities.$",
    "An extremely nasty poisonous liquid.$",
    "A potion which drives its drinker into a berserk rage.$",
    "A potion which may remove some of its drinker's mutations.$",
    "A potion which twists the body of its drinker with several random mutations.$",
    "A potion of thick red blood. Vampires find it nourishing and healing; most others find it "
    "sickening.$",
    "A potion which protects its drinker from fire, cold, poison and electricity for a while.$",
};
