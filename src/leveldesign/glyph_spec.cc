/*
 * Turns the text that a map gives for one glyph into weighted terrain choices, item slots and
 * monsters. Terrain text is split at "/" and each piece becomes a glyph, a trap, a shop or a named
 * feature, tried in that order. The parsing helpers report failure through the shared error
 * member, which the setters empty before they start.
 */
#include "leveldesign/glyph_spec.h"

#include <iterator>

#include "core/random.h"
#include "core/string_util.h"
#include "core/tag_words.h"
#include "describe/trap_names.h"
#include "names/feature_names.h"

namespace {

constexpr int floor_feature = 67;

// The position in this list is the shop number stored in a choice, 0 for "weapon" to 11 for
// "general", so reordering it changes what specifications mean.
constexpr const char* shop_names[] = {"weapon", "armour", "antique weapon", "antique armour",
                                      "antiques", "jewellery", "wand", "book", "food",
                                      "distillery", "scroll", "general"};

// The index of name in the list; -1 when it is not there.
template <std::size_t N>
int index_of(const char* const (&names)[N], const std::string& name) {
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return -1;
}

}  // namespace

feature_choice feature_slot::pick(int default_glyph) {
    feature_choice result(floor_feature, 10);
    if (default_glyph != -1) {
        result.feature = -1;
        result.glyph = default_glyph;
    }
    // Weighted choice in one pass: each alternative replaces the result with chance weight / total
    // so far. With weights 10 and 30 the first is taken by random2(10) < 10, then the second
    // replaces it when random2(40) < 30, three times in four.
    int total = 0;
    for (const feature_choice& choice : choices) {
        total += choice.weight;
        if (random2(total) < choice.weight)
            result = choice;
    }
    // Leaves the result as the sole alternative, so later picks return it again. An empty slot
    // stores its default this way.
    if (fix)
        choices = {result};
    return result;
}

std::string glyph_spec::set_feat(const std::string& text, bool fix) {
    error.clear();
    parse_features(text);
    feature.fix = fix;
    return error;
}

// Commas separate slots and slashes separate alternatives within one, so "a/b, c" makes two slots.
std::string glyph_spec::set_item(const std::string& text, bool fix) {
    error.clear();
    items.clear();
    for (const std::string& piece : split_string(",", text)) {
        error = items.add_item(piece, fix);
        if (!error.empty())
            break;
    }
    return error;
}

std::string glyph_spec::set_mons(const std::string& text, bool fix) {
    error.clear();
    mons.clear();
    return mons.add_mons(text, fix);
}

void glyph_spec::parse_features(const std::string& text) {
    feature.choices.clear();
    for (const std::string& piece : split_string("/", text)) {
        std::vector<feature_choice> parsed = parse_feature(piece);
        if (!error.empty())
            return;
        feature.choices.insert(feature.choices.end(), parsed.begin(), parsed.end());
    }
}

std::vector<feature_choice> glyph_spec::parse_feature(const std::string& text) {
    std::string s = text;
    // The weight has to come out first, or "x w:5" would not be seen as the single glyph "x"
    // below. A missing, zero or negative weight counts as 10.
    int weight = spec_weight(s, TAG_UNFOUND);
    if (weight == TAG_UNFOUND || weight <= 0)
        weight = 10;
    strip_whitespace(s);
    if (s.size() == 1) {
        feature_choice choice(-1, weight);
        // The cast keeps bytes above 127 positive, clear of the -1 that means no glyph.
        choice.glyph = static_cast<unsigned char>(s[0]);
        return {choice};
    }
    if (s.find("trap") != std::string::npos)
        return {parse_trap(s, weight)};
    if (s.find("shop") != std::string::npos || s.find("store") != std::string::npos)
        return {parse_shop(s, weight)};
    // Zero means no match, so "unseen", which is feature 0, is refused as well.
    const int number = feature_number_of(s);
    if (number == 0) {
        error = format_to_string("no features matching \"%s\"", text.c_str());
        return {};
    }
    return {feature_choice(number, weight)};
}

feature_choice glyph_spec::parse_trap(std::string text, int weight) {
    strip_tag(text, "trap");
    strip_whitespace(text);
    lowercase_in_place(text);
    feature_choice choice(-1, weight);
    choice.trap = trap_type_from_name(text);
    if (choice.trap == -1)
        error = format_to_string("bad trap name: '%s'", text.c_str());
    return choice;
}

// Works on its own copy of the text: "antique armour shop" loses its tag and matches entry 3. The
// "store" tag is tried only when "shop" was not there.
feature_choice glyph_spec::parse_shop(std::string text, int weight) {
    if (!strip_tag(text, "shop"))
        strip_tag(text, "store");
    strip_whitespace(text);
    lowercase_in_place(text);
    feature_choice choice(-1, weight);
    if (text == "random" || text == "any")
        choice.shop = random_shop_type;
    else
        choice.shop = index_of(shop_names, text);
    if (choice.shop == -1)
        error = format_to_string("bad shop type: '%s'", text.c_str());
    return choice;
}
