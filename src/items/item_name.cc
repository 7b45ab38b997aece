// Turning an item into text: the one entry every message, menu and dump names items through.
#include "items/item_name.h"

#include "core/english.h"
#include "core/text_helpers.h"
#include "items/artefact.h"
#include "items/artefact_name.h"
#include "items/deck_cards.h"
#include "items/identification.h"
#include "items/item_appearance.h"
#include "items/item_kind_names.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "items/item_tables.h"
#include "items/pack_equipment.h"
#include "monsters/monster_type_name.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_equipment.h"
#include "names/skill_names.h"

namespace {

// One past the last class; names nothing.
constexpr int NUM_ITEM_CLASSES = 16;

// Zero counts as non-negative, so 0 gives "+0"; a negative number already carries its own minus,
// so -2 gives "-2".
std::string signed_number(int n) { return (n >= 0 ? "+" : "") + std::to_string(n); }

// The facts build_item_name decides its words by.
struct name_knowledge {
    // Stays false for DESC_BASENAME and DESC_QUALNAME even when the item's curse status is known.
    bool curse = false;
    // Not masked by the description level, so an identified item keeps its brand or kind words
    // under DESC_QUALNAME.
    bool kind = false;
    bool plusses = false;
};

// The ident argument overrides the item's own flags, yet the two bare levels win over ident:
// DESC_QUALNAME with ident set still hides curse and plusses. The name builders test these results
// rather than the flags, which keeps that rule in one place.
name_knowledge knowledge_of(const item_record& item, int desc, bool ident) {
    const bool bare = desc == DESC_BASENAME || desc == DESC_QUALNAME;
    name_knowledge known;
    known.curse = !bare && (ident || (item.flags & IFLAG_CURSE_KNOWN) != 0);
    known.kind = ident || item_kind_known(item);
    known.plusses = !bare && (ident || (item.flags & IFLAG_PLUSES_KNOWN) != 0);
    return known;
}

// Terse names get nothing here because weapon_name and armour_name append " (curse)" at the end
// instead. "uncursed " also depends on the player's option and is dropped once plusses are known,
// as a known curse status without "cursed " then already says it.
std::string cursed_words(const item_record& item, const name_knowledge& known, bool terse) {
    if (!known.curse || terse)
        return "";
    if (item_is_cursed(item))
        return "cursed ";
    if (current_options.show_uncursed && !known.plusses)
        return "uncursed ";
    return "";
}

// Each word ends in its own space so callers can join it straight to the base name; an item with
// no race bits adds nothing, not even a space.
std::string item_race_word(const item_record& item, bool terse) {
    switch (item_race_bits(item)) {
    case ISFLAG_ORCISH: return terse ? "orc " : "orcish ";
    case ISFLAG_DWARVEN: return terse ? "dwarf " : "dwarven ";
    case ISFLAG_ELVEN: return terse ? "elf " : "elven ";
    default: return "";
    }
}

// Launchers are tested before damage type, so they read "of velocity" whatever weapon_damage_type
// would answer for them.
std::string vorpal_suffix(const item_record& item, bool terse) {
    if (item_is_launcher(item))
        return terse ? " (velocity)" : " of velocity";
    switch (weapon_damage_type(item)) {
    case DAM_CRUSHING: return terse ? " (crush)" : " of crushing";
    case DAM_SLICING: return terse ? " (slice)" : " of slicing";
    case DAM_PIERCING: return terse ? " (pierce)" : " of piercing";
    case DAM_CHOPPING: return terse ? " (chop)" : " of chopping";
    case DAM_SLASHING: return terse ? " (slash)" : " of slashing";
    case DAM_STABBING: return terse ? " (stab)" : " of stabbing";
    default: return "";
    }
}

std::string weapon_brand_suffix(const item_record& item, bool terse) {
    // The vorpal brand leaves before the table lookup because its words depend on the weapon, not
    // on the brand alone.
    const int brand = weapon_brand(item);
    if (brand == SPWPN_VORPAL)
        return vorpal_suffix(item, terse);
    struct brand_words {
        const char* full;
        const char* terse;
    };
    // The brand's number is the row index, so rows must stay in enum order and the empty rows must
    // stay as place holders. The array takes its length from its initialisers, so raising
    // NUM_BRANDS needs a matching row here or the lookup below reads past the end.
    static constexpr brand_words words[] = {
        {"", ""},
        {" of flaming", " (flame)"},
        {" of freezing", " (freeze)"},
        {" of holy wrath", " (holy)"},
        {" of electrocution", " (elec)"},
        {" of orc slaying", " (slay orc)"},
        {" of venom", " (venom)"},
        {" of protection", " (protect)"},
        {" of draining", " (drain)"},
        {" of speed", " (speed)"},
        {"", ""},
        {" of flame", " (flame)"},
        {" of frost", " (frost)"},
        {"", " (vamp)"},  // the prefix "vampiric " stands in for the full word
        {" of disruption", " (disrupt)"},
        {" of pain", " (pain)"},
        {" of distortion", " (distort)"},
        {" of reaching", " (reach)"},
        {" of returning", " (return)"},
    };
    // A brand outside the table adds no words, whereas armour_ego_words answers an unknown ego
    // with a visible "buggy" form.
    if (brand < 0 || brand >= NUM_BRANDS)
        return "";
    return terse ? words[brand].terse : words[brand].full;
}

// The two columns are joined differently: a full form is bare and armour_name puts " of " before
// it, while a terse form brings its own space and parentheses. Ego numbers index the rows, so
// order matters here as well.
std::string armour_ego_words(int ego, bool terse) {
    struct ego_words {
        const char* full;
        const char* terse;
    };
    static constexpr ego_words words[] = {
        {"", ""},
        {"running", " (run)"},
        {"fire resistance", " (R-fire)"},
        {"cold resistance", " (R-cold)"},
        {"poison resistance", " (R-poison)"},
        {"see invisible", " (see invis)"},
        {"darkness", " (darkness)"},
        {"strength", " (str)"},
        {"dexterity", " (dex)"},
        {"intelligence", " (int)"},
        {"ponderousness", " (ponderous)"},
        {"levitation", " (levitate)"},
        {"magic resistance", " (R-magic)"},
        {"protection", " (protect)"},
        {"stealth", " (stealth)"},
        {"resistance", " (resist)"},
        {"positive energy", " (R-neg)"},
        {"the Archmagi", " (Archmagi)"},
        {"preservation", " (preserve)"},
    };
    // Zero is rejected along with out-of-range values; armour_name filters out SPARM_NORMAL before
    // calling, so plain armour never asks for words.
    if (ego <= 0 || ego >= NUM_ARMOUR_EGOS)
        return terse ? " (buggy)" : "bugginess";
    return terse ? words[ego].terse : words[ego].full;
}

// Words are laid down left to right: curse, plusses, cosmetic, race, "vampiric", base name, brand.
// Each part brings its own separating space, so a skipped part leaves no gap.
std::string weapon_name(const item_record& item, int desc, bool terse, const name_knowledge& known) {
    std::string name = cursed_words(item, known, terse);
    if (known.plusses) {
        name += signed_number(item.plus);
        // Terse names fold an equal pair: 2 and 2 give "+2 " in terse form and "+2,+2 " in full,
        // while 1 and 3 give "+1,+3 " in both.
        if (!terse || item.plus != item.plus2)
            name += "," + signed_number(item.plus2);
        name += " ";
    }
    // An artefact's name replaces the race, base and brand words, so both artefact branches return
    // before those are added.
    if (item_is_random_artefact(item))
        return name + weapon_artefact_name(item);
    // The special field selects which fixed artefact this is; until the kind is known the same
    // number picks its appearance instead of its name.
    if (item_is_fixed_artefact(item))
        return name + (known.kind ? fixed_artefact_name(item.special) : fixed_artefact_appearance(item.special));

    // A cosmetic word hints at an unidentified weapon and gives way to the real numbers. Since
    // DESC_QUALNAME clears known.plusses, that level can show the word for an identified weapon
    // too.
    if (!known.plusses && !terse && desc != DESC_BASENAME) {
        const unsigned cosmetic = item_cosmetic_bits(item);
        if (cosmetic == ISFLAG_GLOWING)
            name += "glowing ";
        else if (cosmetic == ISFLAG_RUNED)
            name += "runed ";
    }
    if (desc != DESC_BASENAME) {
        name += item_race_word(item, terse);
        if (known.kind && !terse && weapon_brand(item) == SPWPN_VAMPIRICISM)
            name += "vampiric ";
    }
    name += item_base_name(item);
    // The bare level stops here, ahead of the brand suffix, which would otherwise appear because
    // known.kind is not masked for it.
    if (desc == DESC_BASENAME)
        return name;
    if (known.kind)
        name += weapon_brand_suffix(item, terse);
    if (known.curse && item_is_cursed(item) && terse)
        name += " (curse)";
    return name;
}

// Poisoned and curare-tipped missiles say so even while their kind is unknown; flame and ice wait
// for known.kind. The poison word goes before the plus, so a full name can begin "poisoned +2
// elven ".
std::string missile_name(const item_record& item, int desc, bool terse, const name_knowledge& known) {
    const int brand = missile_brand(item);
    std::string name;
    if (desc != DESC_BASENAME) {
        if (brand == SPMSL_POISONED)
            name += terse ? "poison " : "poisoned ";
        else if (brand == SPMSL_CURARE)
            name += terse ? "curare " : "curare-tipped ";
    }
    // Missiles show a single number; plus2 is not part of their name.
    if (known.plusses)
        name += signed_number(item.plus) + " ";
    if (desc != DESC_BASENAME)
        name += item_race_word(item, terse);
    name += item_base_name(item);
    if (known.kind && desc != DESC_BASENAME) {
        switch (brand) {
        // These brands need no suffix: the first is plain and the other two were written as
        // prefixes above. They are listed so they don't fall into the "buggy" default.
        case SPMSL_NORMAL: case SPMSL_POISONED: case SPMSL_CURARE: break;
        case SPMSL_FLAME: name += terse ? " (flame)" : " of flame"; break;
        case SPMSL_ICE: name += terse ? " (ice)" : " of ice"; break;
        default: name += " (buggy)"; break;
        }
    }
    return name;
}

// One stored bit covers two looks, and the kind chooses between them: cloth-like pieces and gloves
// or boots read "embroidered", most others "shiny", and leather armour and animal skins get no
// word.
std::string armour_cosmetic_word(const item_record& item) {
    switch (item_cosmetic_bits(item)) {
    case ISFLAG_RUNED:
        return "runed ";
    case ISFLAG_EMBROIDERED_SHINY:
        switch (item.kind) {
        case ARM_ROBE: case ARM_CLOAK: case ARM_GLOVES: case ARM_BOOTS:
            return "embroidered ";
        case ARM_LEATHER_ARMOUR: case ARM_ANIMAL_SKIN:
            return "";
        default:
            return "shiny ";
        }
    case ISFLAG_GLOWING:
        return "glowing ";
    default:
        return "";
    }
}

std::string armour_name(const item_record& item, int desc, bool terse, const name_knowledge& known) {
    std::string name = cursed_words(item, known, terse);
    if (known.plusses)
        name += signed_number(item.plus) + " ";
    // Added ahead of the artefact return, so a random artefact pair keeps it too. It follows the
    // plus, giving "+1 pair of " and then the rest.
    if (item.kind == ARM_GLOVES || item.kind == ARM_BOOTS)
        name += "pair of ";
    // At the bare level a random artefact carries on to the ordinary base name instead of its own
    // title.
    if (item_is_random_artefact(item) && desc != DESC_BASENAME)
        return name + armour_artefact_name(item);
    if (!known.plusses && !terse && desc != DESC_BASENAME)
        name += armour_cosmetic_word(item);
    if (desc != DESC_BASENAME)
        name += item_race_word(item, terse);
    name += item_base_name(item);
    if (desc != DESC_BASENAME && known.kind) {
        const int ego = armour_ego(item);
        // The leading " of " is supplied for full words alone, because the terse ones already
        // start with a space.
        if (ego != SPARM_NORMAL)
            name += (terse ? "" : " of ") + armour_ego_words(ego, terse);
    }
    // The terse counterpart of the "cursed " prefix that cursed_words leaves out.
    if (known.curse && item_is_cursed(item) && terse)
        name += " (curse)";
    return name;
}

std::string wand_name(const item_record& item, int desc, const name_knowledge& known) {
    std::string name;
    if (desc == DESC_BASENAME)
        name = "wand";
    else if (known.kind)
        name = std::string("wand of ") + wand_kind_name(item.kind);
    else
        name = wand_appearance(item.special) + " wand";
    // A known plus replaces the usage notes, so a wand shows one or the other. With plus at 5 it
    // ends " (5)"; with plusses unknown, plus2 at -1 gives " {empty}", 3 gives " {zapped: 3}" and
    // 0 adds nothing.
    if (known.plusses)
        name += " (" + std::to_string(item.plus) + ")";
    else if (item.plus2 == -1)
        name += " {empty}";
    else if (item.plus2 > 0)
        name += " {zapped: " + std::to_string(item.plus2) + "}";
    return name;
}

// For a chunk, plus holds the monster type and special its freshness: 99 reads "rotting chunk of",
// 100 just "chunk of". Other food is named by kind alone.
std::string food_name(const item_record& item) {
    if (item.kind != FOOD_CHUNK)
        return food_kind_name(item.kind);
    std::string name = item.special < 100 ? "rotting " : "";
    return name + "chunk of " + monster_type_name(item.plus, MONS_NAME_PLAIN) + " flesh";
}

std::string scroll_name(const item_record& item, int desc, const name_knowledge& known) {
    std::string name = "scroll";
    if (desc == DESC_BASENAME)
        return name;
    name += " ";
    if (known.kind)
        return name + "of " + scroll_kind_name(item.kind);
    return name + "labeled " + scroll_label(item);
}

// Unlike weapons and armour, jewellery writes "cursed " as a prefix in terse names as well, so it
// doesn't go through cursed_words.
std::string jewellery_name(const item_record& item, int desc, bool terse, const name_knowledge& known) {
    const bool amulet = jewellery_is_amulet(item);
    if (desc == DESC_BASENAME)
        return amulet ? "amulet" : "ring";
    std::string name;
    if (known.curse) {
        if (item_is_cursed(item))
            name += "cursed ";
        else if (current_options.show_uncursed && !terse
                 && !(known.plusses && ring_has_plusses(item) != 0) && pack_item_equip_slot(item) == -1)
            name += "uncursed ";
    }
    if (item_is_random_artefact(item))
        return name + jewellery_artefact_name(item);
    // An unknown kind returns before the plusses are looked at, so known plusses on an
    // unidentified ring don't appear in its name.
    if (!known.kind)
        return name + (amulet ? amulet_appearance(item.special) + " amulet" : ring_appearance(item.special) + " ring");
    // The result is a count of numbers to print, not a yes or no: with 2, values of 3 and -1 give
    // "+3,-1 "; with 1 only the first is written.
    const int plusses = ring_has_plusses(item);
    if (known.plusses && plusses != 0 && desc != DESC_QUALNAME) {
        name += signed_number(item.plus);
        if (plusses == 2)
            name += "," + signed_number(item.plus2);
        name += " ";
    }
    // Nothing here adds "ring of" or "amulet of", so the kind name has to supply the whole noun
    // phrase.
    return name + jewellery_kind_name(item.kind);
}

std::string potion_name(const item_record& item, int desc, const name_knowledge& known) {
    if (desc == DESC_BASENAME)
        return "potion";
    if (known.kind)
        return std::string("potion of ") + potion_kind_name(item.kind);
    return potion_appearance(item.special) + " potion";
}

std::string book_name(const item_record& item, const name_knowledge& known) {
    // No space is put before "book", unlike the other appearance names, so the appearance text
    // must bring its own separator if it needs one.
    if (!known.kind)
        return book_appearance(item.special) + "book";
    switch (item.kind) {
    case BOOK_MANUAL:
        // A manual keeps its skill number in plus.
        return std::string("manual of ") + skill_name(item.plus);
    // These titles stand by themselves and would read wrongly after "book of".
    case BOOK_NECRONOMICON:
    case BOOK_DESTRUCTION:
    case BOOK_YOUNG_POISONERS:
    case BOOK_MONSTER_MANUAL:
        return book_kind_name(item.kind);
    default:
        return std::string("book of ") + book_kind_name(item.kind);
    }
}

// An unknown staff shows its appearance, or just the noun at the bare level. A known one names its
// kind even at the bare level, which then drops only the rod's numbers.
std::string staff_name(const item_record& item, int desc, const name_knowledge& known) {
    const bool rod = staff_is_rod(item);
    const std::string noun = rod ? "rod" : "staff";
    if (!known.kind)
        return (desc == DESC_BASENAME ? "" : staff_appearance(item.special) + " ") + noun;
    std::string name = noun + " of " + staff_kind_name(item.kind);
    // Both rod values are stored in hundredths and integer division drops the remainder: plus 750
    // and plus2 900 read " (7/9)".
    if (rod && desc != DESC_BASENAME)
        name += " (" + std::to_string(item.plus / 100) + "/" + std::to_string(item.plus2 / 100) + ")";
    return name;
}

std::string misc_name(const item_record& item, int desc, const name_knowledge& known) {
    // Runes are told apart by plus and named in full whether or not the kind is known.
    if (item.kind == MISC_RUNE_OF_ZOT)
        return std::string(rune_kind_name(item.plus)) + " rune of Vav";
    std::string name;
    if (item_is_deck(item) && desc == DESC_BASENAME)
        name = "deck of cards";
    else {
        if (item_is_deck(item))
            name = std::string(deck_rarity_name(deck_grade(item))) + " ";
        name += known.kind ? misc_kind_name(item.kind) : misc_appearance(item.kind);
    }
    // plus2 holds the card number plus one, so that 0 can mean no card to show: a value of 5 names
    // card 4. Subtracting without the zero test would ask for card -1.
    if (item_is_deck(item) && item.plus2 != 0)
        name += std::string(" {") + card_name(item.plus2 - 1) + "}";
    return name;
}

std::string corpse_name(const item_record& item) {
    // Only a body can be rotting. A special of 40 gives "rotting " on a corpse and nothing on a
    // skeleton.
    std::string name = item.kind == CORPSE_BODY && item.special < 100 ? "rotting " : "";
    name += monster_type_name(item.plus, MONS_NAME_PLAIN) + " ";
    switch (item.kind) {
    case CORPSE_BODY: return name + "corpse";
    case CORPSE_SKELETON: return name + "skeleton";
    default: return name + "corpse bug";
    }
}

// The spell schools of the books and rods that share a name, so the player can tell them apart.
std::string school_hint(const item_record& item) {
    // Kind numbers have meaning only within their class, so the class is tested before the kind.
    // Each hint starts with a space because it is appended to a finished name.
    if (item.item_class == ICLASS_BOOK) {
        switch (item.kind) {
        case BOOK_MINOR_MAGIC_I: return " [flame]";
        case BOOK_MINOR_MAGIC_II: return " [frost]";
        case BOOK_MINOR_MAGIC_III: return " [summ]";
        case BOOK_CONJURATIONS_I: return " [fire]";
        case BOOK_CONJURATIONS_II: return " [ice]";
        default: return "";
        }
    }
    if (item.item_class == ICLASS_STAFF) {
        switch (item.kind) {
        case STAFF_DESTRUCTION_I: return " [fire]";
        case STAFF_DESTRUCTION_II: return " [ice]";
        case STAFF_DESTRUCTION_III: return " [iron,fireball,lightning]";
        case STAFF_DESTRUCTION_IV: return " [inacc,magma,cold]";
        default: return "";
        }
    }
    return "";
}

// Weapons, missiles and armour of a kind their table lacks (outside data) get no words at all,
// so they name as a bad item rather than as a bare "+1,+2 " or "orcish ".
bool kind_has_table_row(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return weapon_property(item.kind) != nullptr;
    case ICLASS_MISSILE: return missile_property(item.kind) != nullptr;
    case ICLASS_ARMOUR: return armour_property(item.kind) != nullptr;
    // Classes without a check here pass, and their own name functions deal with the kind.
    default: return true;
    }
}

// Prints the raw fields rather than words, since the words could not be found; build_item_name
// appends it to names that are too short.
std::string bad_item_text(const item_record& item) {
    return "bad item (cl:" + std::to_string(static_cast<int>(item.item_class)) + ",ty:" + std::to_string(item.kind)
         + ",pl:" + std::to_string(item.plus) + ",pl2:" + std::to_string(item.plus2)
         + ",sp:" + std::to_string(item.special) + ",qu:" + std::to_string(item.quantity) + ")";
}

// Decides whether the item takes "the" in place of "a" or "your". The orb qualifies before any
// identification test, while an artefact of unknown kind is still treated as an ordinary item.
bool is_proper_name(const item_record& item, bool ident) {
    if (item.item_class == ICLASS_ORB)
        return true;
    if (!ident && !item_kind_known(item))
        return false;
    return (item.item_class == ICLASS_MISC && item.kind == MISC_HORN_OF_GERYON) || item_is_fixed_artefact(item)
        || item_is_random_artefact(item);
}

// For a single ordinary item. Levels not listed, such as DESC_PLAIN and the two bare ones, give no
// article.
std::string article_for(int desc, bool an) {
    switch (desc) {
    case DESC_CAP_THE: return "The ";
    case DESC_NOCAP_THE: return "the ";
    case DESC_CAP_A: return an ? "An " : "A ";
    case DESC_NOCAP_A:
    case DESC_INVENTORY_EQUIP:
    case DESC_INVENTORY:
        return an ? "an " : "a ";
    case DESC_CAP_YOUR: return "Your ";
    case DESC_NOCAP_YOUR: return "your ";
    case DESC_NOCAP_ITS: return "its ";
    default: return "";
    }
}

// A unique thing can't be "a" or "your" something, so those levels become "the" here and keep just
// their capital.
std::string proper_article_for(int desc) {
    switch (desc) {
    case DESC_CAP_THE:
    case DESC_CAP_A:
    case DESC_CAP_YOUR:
        return "The ";
    case DESC_NOCAP_THE:
    case DESC_NOCAP_A:
    case DESC_NOCAP_YOUR:
    case DESC_NOCAP_ITS:
    case DESC_INVENTORY_EQUIP:
    case DESC_INVENTORY:
        return "the ";
    default:
        return "";
    }
}

// The indefinite levels yield nothing because the number takes the article's place: DESC_NOCAP_A
// on three items starts "3 ", and DESC_NOCAP_YOUR starts "your 3 ".
std::string stack_article_for(int desc) {
    switch (desc) {
    case DESC_CAP_THE: return "The ";
    case DESC_NOCAP_THE: return "the ";
    case DESC_CAP_YOUR: return "Your ";
    case DESC_NOCAP_YOUR: return "your ";
    case DESC_NOCAP_ITS: return "its ";
    default: return "";
    }
}

std::string equipment_suffix(const item_record& item) {
    switch (pack_item_equip_slot(item)) {
    case EQ_WEAPON: {
        // A wielded item that is neither a weapon nor a plain staff is merely held, hence " (in
        // hand)". The null test sends an empty slot to that wording too.
        const item_record* wielded = player_equipped_item(EQ_WEAPON);
        const bool weapon =
            wielded != nullptr && (wielded->item_class == ICLASS_WEAPON || item_is_plain_staff(*wielded));
        return weapon ? " (weapon)" : " (in hand)";
    }
    case EQ_CLOAK: case EQ_HELMET: case EQ_GLOVES: case EQ_BOOTS: case EQ_SHIELD: case EQ_BODY_ARMOUR:
        return " (worn)";
    case EQ_LEFT_RING: return " (left hand)";
    case EQ_RIGHT_RING: return " (right hand)";
    case EQ_AMULET: return " (around neck)";
    default: return "";
    }
}

// A link read from a damaged save may name no pack slot.
char pack_slot_letter(int slot) { return slot >= 0 && slot < ENDOFPACK ? index_to_letter(slot) : '?'; }

}  // namespace

// Looks at the letter and not the sound, so "an" is chosen purely by spelling; digits and signs
// count as consonants.
bool is_vowel(char c) {
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
    case 'A': case 'E': case 'I': case 'O': case 'U':
        return true;
    default:
        return false;
    }
}

// Settles what is known first, lets the class's own function write the words, then pluralises,
// adds the school hint and finally replaces silence with diagnostic text. Those last steps depend
// on their order.
std::string build_item_name(const item_record& item, int desc, bool terse, bool ident) {
    const name_knowledge known = knowledge_of(item, desc, ident);
    std::string name;
    // A kind no table knows is named as class 16, by nothing.
    switch (kind_has_table_row(item) ? static_cast<int>(item.item_class) : NUM_ITEM_CLASSES) {
    case ICLASS_WEAPON: name = weapon_name(item, desc, terse, known); break;
    case ICLASS_MISSILE: name = missile_name(item, desc, terse, known); break;
    case ICLASS_ARMOUR: name = armour_name(item, desc, terse, known); break;
    case ICLASS_WAND: name = wand_name(item, desc, known); break;
    case ICLASS_FOOD: name = food_name(item); break;
    case ICLASS_SCROLL: name = scroll_name(item, desc, known); break;
    case ICLASS_JEWELLERY: name = jewellery_name(item, desc, terse, known); break;
    case ICLASS_POTION: name = potion_name(item, desc, known); break;
    case ICLASS_BOOK: name = book_name(item, known); break;
    case ICLASS_STAFF: name = staff_name(item, desc, known); break;
    case ICLASS_ORB: name = "Orb of Vav"; break;
    case ICLASS_MISC: name = misc_name(item, desc, known); break;
    case ICLASS_CORPSE: name = corpse_name(item); break;
    case ICLASS_GOLD: name = "gold piece"; break;
    // Keeps the name empty for kinds without a table row; without this case they would take the
    // "!" of an unknown class.
    case NUM_ITEM_CLASSES: break;
    default: name = "!"; break;
    }

    // An empty name (a kind no table knows) has nothing to pluralise; it becomes a bad item below.
    if (item.quantity > 1 && desc != DESC_BASENAME && desc != DESC_QUALNAME && !name.empty())
        name = make_plural(name);
    // Comes after the plural so that make_plural works on the noun and not on a bracketed hint
    // such as " [flame]".
    if (!terse && desc != DESC_BASENAME && known.kind)
        name += school_hint(item);
    // Catches the empty name and the lone "!", which becomes "!bad item (cl:" and so on. Any real
    // name must therefore be at least three characters long.
    if (name.size() < 3)
        name += bad_item_text(item);
    return name;
}

// Assembles the text from left to right: pack letter, article, quantity, name, equipment suffix,
// braces. The desc parameter is rewritten on the way, so each step depends on which rewrites have
// already happened.
std::string item_display_name(const item_record& item, int desc, bool terse, bool ident, bool with_inscription,
                              bool quantity_in_words) {
    // Values outside the enum, such as -1 or 13, are named as DESC_PLAIN instead of being refused.
    if (desc < DESC_CAP_THE || desc > DESC_NONE)
        desc = DESC_PLAIN;
    if (desc == DESC_NONE)
        return "";

    // Built from the level the caller asked for, before desc is changed below. The article follows
    // the name's first character, so "uncursed " takes "an" while "+1,+2 " takes "a".
    const std::string name = build_item_name(item, desc, terse, ident);
    const bool an = !name.empty() && is_vowel(name[0]);

    std::string text;
    // An item outside the pack has no letter to show, so both inventory levels turn into
    // DESC_CAP_A, which also rules out the equipment suffix.
    if (desc == DESC_INVENTORY_EQUIP || desc == DESC_INVENTORY) {
        if (item_is_in_pack(item))
            text += std::string(1, pack_slot_letter(item.link)) + (terse ? ") " : " - ");
        else
            desc = DESC_CAP_A;
    }
    // Has to follow the pack letter, which terse lists keep. From here on terse text gets no
    // article and no equipment suffix, though a stack still shows its number, as in "a) 3 ".
    if (terse)
        desc = DESC_PLAIN;

    if (is_proper_name(item, ident))
        text += proper_article_for(desc);
    else if (item.quantity < 2)
        text += article_for(desc, an);
    else {
        text += stack_article_for(desc);
        // build_item_name leaves names at these two levels in the singular, so no number is put in
        // front of them.
        if (desc != DESC_BASENAME && desc != DESC_QUALNAME) {
            // The quantity is at least 2 in this branch, so the conversion can't wrap a negative
            // value.
            const unsigned quantity = static_cast<unsigned>(item.quantity);
            text += (quantity_in_words ? number_in_words(quantity) : std::to_string(quantity)) + " ";
        }
    }
    text += name;

    // Remembers whether the item was shown as equipped, since that suppresses the "tried" note
    // below.
    bool suffix_written = false;
    if (desc == DESC_INVENTORY_EQUIP && item_is_in_pack(item)) {
        const std::string suffix = equipment_suffix(item);
        text += suffix;
        suffix_written = !suffix.empty();
    }

    std::string tried;
    // Naming as identified also drops the note, as having tried the kind tells nothing more once
    // it is named.
    if (!ident && !suffix_written && item_kind_tried(item))
        tried = get_kind_id_state(item.item_class, item.kind) == ID_MONSTER_TRIED ? "tried by monster" : "tried";

    // The note and the inscription share one pair of braces: "tried" with the inscription "spare"
    // gives " {tried, spare}". Turning inscriptions off still leaves " {tried}".
    if (with_inscription && !item.inscription.empty())
        text += " {" + (tried.empty() ? "" : tried + ", ") + item.inscription + "}";
    else if (!tried.empty())
        text += " {" + tried + "}";
    return text;
}

std::string item_name_for_quantity(const item_record& item, int quantity, int desc, bool terse) {
    // Working on a copy leaves the real stack untouched. Asking for 1 out of a stack of 5 gives
    // the singular name with its article.
    item_record copy = item;
    // The field is a short, so quantity must fit that range to be shown as passed.
    copy.quantity = static_cast<short>(quantity);
    return item_display_name(copy, desc, terse, false, true, false);
}
