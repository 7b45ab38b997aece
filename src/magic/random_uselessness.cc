/*
 * Turns a result number into one small happening. Seven of the nine just print a line; result 1
 * also adds to a pack stack and result 7 also casts a summoning. The caller chooses the number,
 * and the random2 draws here pick the words inside a happening.
 */
#include "magic/random_uselessness.h"

#include <string>

#include "core/random.h"
#include "items/item_name.h"
#include "items/pack_items.h"
#include "magic/companion_summons.h"
#include "player/canned_messages.h"
#include "player/odd_words.h"
#include "player/player_species.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

// The draws in random_uselessness and smell_something use the table lengths as plain numbers (8,
// 8, 3 and 9), so an entry added or removed needs its draw changed too.
constexpr const char* roaring_creatures[] = {
    "frog", "pill bug", "millipede", "eggplant", "albino dragon", "dragon", "human", "slug",
};
// Each entry carries its own closing punctuation, so the format string adds none. The entries of
// distant_sounds have none and get their full stop from the format.
constexpr const char* smells[] = {
    "coffee.", "salt.", "burning hair!", "baking bread.", "something weird.", "wet wool.", "sulphur.",
    "fire and brimstone!",
};
constexpr const char* body_oddities[] = {"ears itch.", "brain hurts!", "nose twitches suddenly!"};
constexpr const char* distant_sounds[] = {
    "snatches of song",
    "a voice call someone else's name",
    "a very strange noise",
    "roaring flame",
    "a very strange noise indeed",
    "the chiming of a distant gong",
    "the bellowing of a yak",
    "a crunching sound",
    "the tinkle of an enormous bell",
};

void glowing_dust() { mpr("The dust glows a " + odd_glow_word() + " colour!"); }

// The slot goes straight to the pack, so result 1 needs a real scroll slot; the other results
// ignore it.
void scroll_reassembles(int slot) {
    mpr("The scroll reassembles itself in your hand!");
    increase_pack_item_quantity(slot, 1);
}

void wielded_item_glows() {
    const int slot = you.equipment[EQ_WEAPON];
    // A negative slot means nothing is wielded, and it must not reach the inventory index below.
    if (slot < 0) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return;
    }
    const std::string name = item_display_name(you.inventory[slot], DESC_CAP_YOUR);
    mpr(name + " glows " + odd_glow_word() + " for a moment.");
}

void smell_something() {
    // Without a sense of smell nothing is printed and no random number is drawn.
    if (has_sense_of_smell())
        mpr_fmt("You smell %s", smells[random2(8)]);
}

void tinkling_bell() {
    mpr("You hear the tinkle of a tiny bell.");
    cast_summon_butterflies(100);
}

}  // namespace

void random_uselessness(int result, int scroll_slot) {
    switch (result) {
    case 0: glowing_dust(); break;
    case 1: scroll_reassembles(scroll_slot); break;
    case 2: wielded_item_glows(); break;
    case 3: mpr_fmt("You hear the distant roaring of an enraged %s!", roaring_creatures[random2(8)]); break;
    case 4: smell_something(); break;
    case 5: mpr("You experience a momentary feeling of inescapable doom!"); break;
    case 6: mpr_fmt("Your %s", body_oddities[random2(3)]); break;
    case 7: tinkling_bell(); break;
    case 8: mpr_fmt("You hear %s.", distant_sounds[random2(9)]); break;
    default: break;
    }
}
