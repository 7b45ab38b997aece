/*
 * Composes the sentence for a food item from its kind and, for a chunk, also from its rot count
 * and the player's species. food_kind_text words rations and the two vegetables itself, then asks
 * fruit_of and lump_of in turn, and the first that knows the kind supplies the words for a fixed
 * sentence pattern. Fragments carry their own leading spaces and finished sentences end in one, so
 * the pieces join without separators.
 */
#include "describe/class_descriptions.h"

#include "items/item_kinds.h"
#include "names/species.h"
#include "world/player.h"

namespace {

// A chunk whose rot count is this or less is rotting.
constexpr int rotting_chunk = 99;

// Both parts are pasted straight against their neighbours, adjective after "A" and addition after
// " fruit", so a non-empty one brings its own space or punctuation: a sultana gives "A dried fruit
// of some sort, possibly a grape. ".
struct fruit_words {
    const char* adjective;
    const char* addition;
};

// Fruit have no row of their own outside these kinds.
bool fruit_of(int kind, fruit_words& words) {
    // words is written only on a match, so a caller may read it only after true.
    switch (kind) {
    case FOOD_PEAR: words = {" delicious juicy", ""}; return true;
    case FOOD_APPLE: words = {" delicious red or green", ""}; return true;
    case FOOD_APRICOT: words = {" delicious orange", ""}; return true;
    case FOOD_ORANGE: words = {" delicious juicy orange", ""}; return true;
    case FOOD_BANANA:
        words = {" delicious yellow",
                 ", probably grown and imported by some amoral multinational as the result of a corrupt trade deal"};
        return true;
    case FOOD_STRAWBERRY: words = {" small but delicious red", ""}; return true;
    case FOOD_RAMBUTAN: words = {" small but delicious tropical", ". How it got into this dungeon is anyone's guess"}; return true;
    case FOOD_LEMON: words = {" yellow", ""}; return true;
    case FOOD_GRAPE: words = {" small", ""}; return true;
    case FOOD_SULTANA: words = {" dried", " of some sort, possibly a grape"}; return true;
    case FOOD_LYCHEE: words = {" tropical", ""}; return true;
    default: return false;
    }
}

// shape follows the article directly and needs its leading space; substance comes after " of " and
// has none.
struct lump_words {
    const char* shape;
    const char* substance;
};

bool lump_of(int kind, lump_words& words) {
    switch (kind) {
    case FOOD_HONEYCOMB: words = {" lump", "the delicious honeycomb made by giant bees"}; return true;
    case FOOD_ROYAL_JELLY:
        words = {" lump", "the magical substance produced by giant bees to be fed to their queens"};
        return true;
    case FOOD_PIZZA: words = {" slice", "pizza"}; return true;
    case FOOD_BEEF_JERKY: words = {" strip", "preserved dead cow or bull"}; return true;
    case FOOD_CHEESE: words = {" lump", "cheese"}; return true;
    case FOOD_SAUSAGE:
        words = {" lump", "low-grade gristle, entrails and cereal products encased in an intestine"};
        return true;
    case FOOD_CHUNK: words = {" piece", "dungeon meat"}; return true;
    default: return false;
    }
}

std::string chunk_remark(const item_record& chunk) {
    std::string remark = you.species == SPECIES_GHOUL ? "" : "It looks rather unpleasant. ";
    // A ghoul gets no text for a fresh chunk, and a mummy gets this first sentence alone, whatever
    // the rot count. The limit below is inclusive: 99 is rotting, 100 is not.
    if (chunk.special <= rotting_chunk) {
        if (you.species == SPECIES_GHOUL)
            remark += "It looks nice and ripe. ";
        else if (you.species != SPECIES_MUMMY)
            remark += "In fact, it is rotting away before your eyes. Eating it would probably be unwise. ";
    }
    return remark;
}

std::string lump_remark(const item_record& item) {
    switch (item.kind) {
    case FOOD_SAUSAGE: return "Yum! ";
    case FOOD_PIZZA: return "Don't tell me you don't know what that is! ";
    case FOOD_CHUNK: return chunk_remark(item);
    default: return "";
    }
}

std::string food_kind_text(const item_record& item) {
    switch (item.kind) {
    case FOOD_MEAT_RATION:
    case FOOD_BREAD_RATION:
        return std::string("A filling ration of ") +
               (item.kind == FOOD_MEAT_RATION ? "dried and preserved meats" : "breads") + ". ";
    case FOOD_CHOKO:
    case FOOD_SNOZZCUMBER:
        // The choko's fragment starts with "n" to turn the article into "An".
        return std::string("A") + (item.kind == FOOD_CHOKO ? "n almost tasteless green" : " repulsive cucumber-shaped") +
               " vegetable" + (item.kind == FOOD_CHOKO ? ", which grows on a vine" : "") + ". ";
    default: break;
    }
    fruit_words fruit;
    if (fruit_of(item.kind, fruit))
        return std::string("A") + fruit.adjective + " fruit" + fruit.addition + ". ";
    lump_words lump;
    if (lump_of(item.kind, lump))
        return std::string("A") + (item.kind == FOOD_SAUSAGE ? "n elongated" : "") + lump.shape + " of " +
               lump.substance + ". " + lump_remark(item);
    return "";
}

}  // namespace

// A kind that no branch knows still yields "$", not an empty text.
std::string food_description(const item_record& item) { return food_kind_text(item) + "$"; }
