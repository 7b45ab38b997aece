/*
 * Holds what each god grants at five ranks, as a table of ability numbers and a table of message
 * texts, both indexed by god number and then by rank from 0. The wording for losing a power is
 * looked up in a short list of exceptions first and otherwise taken from the table of gained
 * texts. A god's entries in the three places therefore have to be changed together.
 */
#include "names/god_powers.h"

#include "names/ability_type.h"

// A -1 marks a rank that brings no ability, though it may still have a text: Kikubaaqudgha's rank
// 1 is -1 here but has a message about protection. Rows 15 to 20, beyond the last god, hold 0
// instead of -1.
const std::array<std::array<int, god_power_ranks>, god_ability_table_gods> god_ability_table = {{
    {-1, -1, -1, -1, -1},
    {ABIL_ZIN_REPEL_UNDEAD, ABIL_ZIN_HEALING, ABIL_ZIN_PESTILENCE, ABIL_ZIN_HOLY_WORD, ABIL_ZIN_SUMMON_GUARDIAN},
    {ABIL_TSO_REPEL_UNDEAD, ABIL_TSO_SMITING, ABIL_TSO_ANNIHILATE_UNDEAD, ABIL_TSO_CLEANSING_FLAME,
     ABIL_TSO_SUMMON_DAEVA},
    {ABIL_KIKU_RECALL_UNDEAD_SLAVES, -1, ABIL_KIKU_ENSLAVE_UNDEAD, -1, ABIL_KIKU_INVOKE_DEATH},
    {ABIL_YRED_ANIMATE_CORPSE, ABIL_YRED_RECALL_UNDEAD, ABIL_YRED_ANIMATE_DEAD, ABIL_YRED_DRAIN_LIFE,
     ABIL_YRED_CONTROL_UNDEAD},
    {-1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1},
    {ABIL_OKAWARU_MIGHT, -1, -1, -1, ABIL_OKAWARU_HASTE},
    {-1, ABIL_MAKHLEB_MINOR_DESTRUCTION, ABIL_MAKHLEB_LESSER_SERVANT, ABIL_MAKHLEB_MAJOR_DESTRUCTION,
     ABIL_MAKHLEB_GREATER_SERVANT},
    {ABIL_SIF_MUNA_CHANNEL_ENERGY, ABIL_SIF_MUNA_FORGET_SPELL, -1, -1, -1},
    {ABIL_TROG_BERSERK, ABIL_TROG_REGENERATION, -1, ABIL_TROG_BROTHERS_IN_ARMS, -1},
    {ABIL_NEMELEX_PEEK, ABIL_NEMELEX_DRAW_CARD, ABIL_NEMELEX_TRIPLE_DRAW, -1, ABIL_NEMELEX_STACK_DECK},
    {ABIL_ELYVILON_LESSER_HEALING, ABIL_ELYVILON_PURIFICATION, ABIL_ELYVILON_HEALING, ABIL_ELYVILON_RESTORATION,
     ABIL_ELYVILON_GREATER_HEALING},
    {ABIL_LUGONU_ABYSS_EXIT, ABIL_LUGONU_BEND_SPACE, ABIL_LUGONU_BANISH, ABIL_LUGONU_CORRUPT,
     ABIL_LUGONU_ABYSS_ENTER},
    {-1, ABIL_BEOGH_SMITING, -1, ABIL_BEOGH_RECALL_ORCISH_FOLLOWERS, -1},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

// Texts come in two forms: lower-case phrases such as "smite your foes", which need a sentence
// around them, and complete sentences with a capital and a full stop. An empty string means no
// message. Each row needs all five entries, because a shorter one would compile and leave null
// pointers at its end.
const std::array<std::array<const char*, god_power_ranks>, NUM_GODS> god_power_gained_texts = {{
    {"", "", "", "", ""},
    {"repel the undead", "call upon Zin for minor healing", "call down a plague", "utter a Holy Word",
     "summon a guardian angel"},
    {"repel the undead", "smite your foes", "dispel the undead", "hurl blasts of cleansing flame",
     "summon a divine warrior"},
    {"recall your undead slaves",
     "Kikubaaqudgha is protecting you from some side-effects of death magic.",
     "permanently enslave the undead", "", "summon an emissary of Death"},
    {"animate corpses", "recall your undead slaves", "animate legions of the dead",
     "drain ambient lifeforce", "control the undead"},
    {"", "", "", "", ""},
    {"gain power from killing in Vehumet's name",
     "You can call upon Vehumet to aid your destructive magics with prayer.",
     "During prayer you have some protection from summoned creatures.", "", ""},
    {"give your body great, but temporary strength", "", "", "", "haste yourself"},
    {"gain power from killing in Makhleb's name", "harness Makhleb's destructive might",
     "summon a lesser servant of Makhleb", "hurl Makhleb's greater destruction",
     "summon a greater servant of Makhleb"},
    {"tap ambient magical fields", "freely open your mind to new spells", "",
     "Sif Muna is protecting you from some side-effects of spellcasting.", ""},
    {"go berserk at will", "call upon Trog for regeneration", "", "call in reinforcement", ""},
    {"peek at the first card of a deck", "draw cards from decks in your inventory",
     "choose one out of three cards", "", "order the the top five cards of a deck, forfeiting the rest"},
    {"call upon Elyvilon for minor healing", "call upon Elyvilon for purification",
     "call upon Elyvilon for moderate healing", "call upon Elyvilon to restore your abilities",
     "call upon Elyvilon for incredible healing"},
    {"depart the Abyss - at a permanent cost", "bend space around yourself", "banish your foes",
     "corrupt the fabric of space", "gate yourself to the Abyss"},
    {"Beogh supports the use of orcish gear.", "smite your foes", "gain orcish followers",
     "recall your orcish followers", "walk on water"},
}};

namespace {

// An exception for one god and rank, needed where the gained text would not fit the loss.
struct lost_wording {
    int god;
    int rank;
    const char* text;
};

// Each pair of god and rank occurs once, so the order of the rows does not matter. Full sentences
// here stand against full sentences in the gained table, and phrases against phrases, so the form
// stays the same for both events.
constexpr lost_wording lost_wordings[] = {
    {GOD_KIKUBAAQUDGHA, 1, "Kikubaaqudgha is no longer shielding you from miscast death magic."},
    {GOD_VEHUMET, 1, "Vehumet will no longer aid your destructive magics."},
    {GOD_VEHUMET, 2, "Vehumet will no longer shield you from summoned creatures."},
    {GOD_SIF_MUNA, 1, "forget spells at will"},
    {GOD_SIF_MUNA, 3, "Sif Muna is no longer protecting you from miscast magic."},
    {GOD_NEMELEX_XOBEH, 4, "order decks"},
    {GOD_LUGONU, 0, "depart the Abyss at will"},
    {GOD_BEOGH, 0, "Beogh no longer supports the use of orcish gear."},
};

}  // namespace

// Never returns nullptr; the text is a literal that the caller must not free.
const char* god_power_lost_text(int god, int rank) {
    // Guards the table index at the end, where a negative number would turn into a huge unsigned
    // one. GOD_RANDOM (100) also ends here.
    if (god < 0 || god >= NUM_GODS || rank < 0 || rank >= god_power_ranks)
        return "";
    // Nemelex Xobeh's rank 4 finds "order decks" here in place of the longer gained text.
    for (const lost_wording& row : lost_wordings)
        if (row.god == god && row.rank == rank)
            return row.text;
    // Trog's rank 0 has no exception, so gaining and losing it both use "go berserk at will". A
    // rank with an empty gained text gives an empty text here too.
    return god_power_gained_texts[static_cast<std::size_t>(god)][static_cast<std::size_t>(rank)];
}
