// The chaos god's words, set by set.
#include "religion/xom_act_texts.h"

#include <array>
#include <iterator>

#include "core/random.h"
#include "names/god_names.h"
#include "religion/god_speech.h"

namespace {

// The width of every row, set by the longest one, the gift words with 7 texts. A longer set needs
// this raised first.
constexpr std::size_t most_texts = 7;

// Rows shorter than the array leave null pointers in the unused places, so count, not the array's
// size, marks where the texts end.
struct text_set {
    std::size_t count;
    std::array<const char*, most_texts> texts;
};

// One row per set, in the order of xom_text_set.
constexpr text_set text_sets[] = {
    // good-1
    {4,
     {"\"Go forth and destroy!\"", "\"Go forth and cause havoc, mortal!\"", "Xom grants you a minor favour.",
      "Xom smiles on you."}},
    // good-3
    {3, {"\"Serve the mortal, my children!\"", "Xom grants you some temporary aid.", "Xom momentarily opens a gate."}},
    // good-5
    {3, {"\"Serve the mortal, my child!\"", "\"Serve the toy, my child!\"", "Xom opens a gate."}},
    // polymorph
    {4,
     {"\"This might be better!\"", "\"Hum-dee-hum-dee-hum...\"", "Xom's power touches on a nearby monster.",
      "You hear Xom's avuncular chuckle."}},
    // good-8
    {4,
     {"\"You need some minor adjustments, mortal!\"", "\"Let me alter your pitiful body.\"",
      "Xom's power touches on you for a moment.", "You hear Xom's maniacal chuckling."}},
    // good-9
    {3, {"Xom grants you a demonic assistant.", "Xom grants you a demonic servitor.", "Xom opens a gate."}},
    // bad-1
    {4,
     {"Xom almost notices you.", "Xom's attention almost turns to you for a moment.",
      "Xom's power almost touches on you for a moment.", "You almost hear Xom's maniacal laughter."}},
    // bad-2
    {4,
     {"Xom notices you.", "Xom's attention turns to you for a moment.", "Xom's power touches on you for a moment.",
      "You hear Xom's maniacal laughter."}},
    // bad-3
    {4,
     {"\"Suffer!\"", "Xom's malign attention turns to you for a moment.", "Xom's power touches on you for a moment.",
      "You hear Xom's maniacal laughter."}},
    // bad-5
    {4,
     {"\"You need some minor improvements, mortal!\"", "\"Let me alter your body.\"",
      "Xom's power brushes against you for a moment.", "You hear Xom's avuncular chuckle."}},
    // bad-7
    {4,
     {"\"You have displeased me, mortal.\"", "\"You have grown too confident for your meagre worth.\"",
      "Xom's power touches on you for a moment.", "You hear Xom's maniacal laughter."}},
    // bad-8
    {4,
     {"\"Time to have some fun!\"", "\"Fight to survive, mortal.\"", "\"Let's see if it's strong enough to survive yet.\"",
      "You hear Xom's maniacal laughter."}},
    // bad-9
    {4, {"\"Try this!\"", "Xom's attention turns to you.", "Xom's power touches on you.", "Xom giggles."}},
    // bad-10
    {3,
     {"\"You have grown too comfortable in your little world, mortal!\"", "Xom casts you into the Abyss!",
      "The world seems to spin as Xom's maniacal laughter rings in your ears."}},
    // replace
    {3, {"\"Perhaps you should try this instead.\"", "\"Maybe this would work better.\"", "\"Catch!\""}},
    // rings
    {3, {"\"Try this.\"", "\"Catch!\"", "\"Take this!\""}},
    // other-class
    {3, {"\"Perhaps you should try this instead.\"", "\"Have you considered using one of these?\"", "\"How about this?\""}},
    // cloak
    {3, {"\"Perhaps you should try this instead.\"", "\"Have you considered wearing one of these?\"", "\"Here you go.\""}},
    // gift
    {7,
     {"Xom grants you a gift!", "\"Here.\"", "Xom's generous nature manifests itself.",
      "Xom grants you an implement of some kind.", "\"Take this instrument of something!\"",
      "\"Take this token of my esteem.\"", "Xom smiles on you."}},
    // failure
    {1, {"\"No, never mind.\""}},
};
// Rows are found by enum value, so a set added to the enum without a row, or the reverse, stops
// the build. Two rows swapped would still pass, which is why the order has to be kept by hand.
static_assert(std::size(text_sets) == xom_text_set_count);

// Runs at compile time over the whole table. A row that says 4 but lists three texts has a null at
// index 3 and fails. Texts beyond the count are not looked at: a row that says 3 but lists four
// passes, and its last text is never drawn.
constexpr bool sets_are_whole() {
    for (const text_set& set : text_sets) {
        // Tested before the inner loop so that the index there cannot run past the array.
        if (set.count == 0 || set.count > most_texts)
            return false;
        for (std::size_t i = 0; i < set.count; ++i)
            if (set.texts[i] == nullptr)
                return false;
    }
    return true;
}
// Lets xom_text return its pointer without a null test, since every text within a count is known
// to exist.
static_assert(sets_are_whole());

// The enum is backed by an int, so a converted number can lie outside the table.
// xom_text_set_count is itself an enumerator and is rejected too.
bool valid_set(xom_text_set set) { return set >= 0 && set < xom_text_set_count; }

}  // namespace

// An invalid set counts as holding no texts, and the table is not read for it.
std::size_t xom_text_count(xom_text_set set) { return valid_set(set) ? text_sets[set].count : 0; }

const char* xom_text(xom_text_set set, std::size_t roll) {
    // The set is checked first because the second test already indexes the table with it. The roll
    // is held to the row's own count: roll 3 in a set of three gives the empty text, not the null
    // stored there.
    if (!valid_set(set) || roll >= text_sets[set].count)
        return "";
    return text_sets[set].texts[roll];
}

void xom_say(xom_text_set set) {
    // A set of three draws 0, 1 or 2, each text equally likely. The count is converted to int for
    // the draw and the roll back to an unsigned index for the lookup.
    const int roll = random2(static_cast<int>(xom_text_count(set)));
    god_message(GOD_XOM, xom_text(set, static_cast<std::size_t>(roll)));
}
