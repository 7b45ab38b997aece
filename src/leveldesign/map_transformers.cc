/*
 * Parses the text of a map's transformations into records and lets the records act on the grid.
 * The add methods split a declaration, check it and, once nothing has failed, append a new record
 * to the transforms of map_lines; the remove methods parse their text the same way to find an
 * equal record and delete it. On application a record passes itself to the grid's routine for its
 * kind, and value() makes the weighted draw for a substitution or colouring. Errors travel as
 * text, an empty string meaning success.
 */
#include "leveldesign/map_transformers.h"

#include <memory>

#include "core/random.h"
#include "core/string_util.h"
#include "leveldesign/map_lines.h"
#include "world/map_markers.h"
#include "options/colour_names.h"

namespace {

constexpr int default_weight = 10;

// Picks an entry in one pass without knowing the total weight beforehand. With weights 10 and 30
// the first entry is taken for certain (random2(10) < 10), then the second replaces it when
// random2(40) < 30, so the odds end at 1 to 3. One random number is drawn per entry, so adding an
// entry shifts later draws. An empty list gives 0.
template <typename Entries>
int weighted_draw(const Entries& entries) {
    int result = 0, total = 0;
    for (const auto& [value, weight] : entries) {
        total += weight;
        if (random2(total) < weight)
            result = value;
    }
    return result;
}

// A weight tag "weight:N" or "w:N" anywhere in the piece, taken out of it; -1 when none.
int take_weight_tag(std::string& piece) {
    for (const char* tag : {"weight:", "w:"}) {
        const std::size_t at = piece.find(tag);
        if (at == std::string::npos)
            continue;
        const std::size_t value_at = at + std::string(tag).size();
        // When no blank follows, end is npos and the tag runs to the end of the piece; substr
        // shortens the oversized count by itself. "w:20 red" gives 20 and leaves " red", which is
        // then stripped to "red".
        const std::size_t end = piece.find(' ', value_at);
        const int weight = leading_int(piece.substr(value_at, end - value_at).c_str());
        piece.erase(at, end == std::string::npos ? std::string::npos : end - at);
        strip_whitespace(piece);
        return weight;
    }
    return -1;
}

}  // namespace

// ---- draws, comparisons and text forms

int subst_spec::value() {
    // Zero means that no draw is kept yet. Without fix the result is not stored, so each call
    // draws afresh.
    if (chosen)
        return chosen;
    const int result = weighted_draw(replacements);
    if (fix)
        chosen = result;
    return result;
}

int colour_spec::value() {
    // Zero is both the mark for no kept draw and the colour of "none", so drawing "none" leaves
    // the spec open for another draw.
    if (chosen)
        return chosen;
    const int result = weighted_draw(colours);
    if (fix)
        chosen = result;
    return result;
}

bool subst_spec::operator==(const subst_spec& other) const {
    // Replacements are compared in order, so "a b" and "b a" count as different specs when
    // remove_subst looks for a match.
    return key == other.key && fix == other.fix && replacements == other.replacements;
}

std::string subst_spec::describe() const {
    std::string text(1, static_cast<char>(key));
    text += fix ? " :" : " =";
    for (const auto& [glyph, weight] : replacements) {
        text += ' ';
        text += static_cast<char>(glyph);
        // The default weight can be left out because parse_glyph_weights puts it back.
        if (weight != default_weight)
            text += format_to_string(":%d", weight);
    }
    return text;
}

// ---- applications

std::string shuffle_spec::apply(map_lines& map) {
    // Like the substitutions and colourings below, this leaves the work to the grid and reports no
    // error; the marker's apply is the one that can fail.
    map.apply_shuffle(shuffle);
    return "";
}

std::string subst_spec::apply(map_lines& map) {
    map.apply_subst(*this);
    return "";
}

std::string nsubst_spec::apply(map_lines& map) {
    map.apply_nsubst(*this);
    return "";
}

std::string colour_spec::apply(map_lines& map) {
    map.apply_colour(*this);
    return "";
}

std::string map_marker_spec::apply(map_lines& map) {
    const std::vector<coord_def> cells = map.cells_of(key);
    // A key absent from the grid is an error, so the marker must be applied while its glyph is
    // still there.
    if (cells.empty())
        return format_to_string("cant find key '%c' for marker", static_cast<char>(key));
    for (const coord_def& cell : cells) {
        std::string error;
        // The text is parsed anew for each cell, because each needs a marker object with its own
        // position. If parsing fails, the markers already added for earlier cells stay.
        std::unique_ptr<map_marker> made = map_marker::parse_marker(marker, error);
        if (!made)
            return error.empty() ? format_to_string("Unable to parse marker from %s", marker.c_str()) : error;
        made->pos = cell;
        // release() gives up ownership, so from here on the grid is responsible for the marker.
        map.add_marker(made.release());
    }
    return "";
}

// ---- the declaration syntax

std::string split_declaration(const std::string& text, declaration& parts) {
    // Starting at the second character lets '=' or ':' be the key itself: ": = a" has the key ":".
    const std::size_t equals = text.find('=', 1);
    const std::size_t colon = text.find(':', 1);
    // The earlier separator wins, and npos, being the largest value, loses to a real position. In
    // "a = b:5" the split is at '=', and the argument "b:5" keeps its colon for the weight.
    const std::size_t at = std::min(equals, colon);
    if (at == std::string::npos)
        return "malformed declaration - must use = or :";
    const std::string key = trimmed_string(text.substr(0, at));
    const std::string argument = trimmed_string(text.substr(at + 1));
    if (key.size() != 1)
        return format_to_string("selector '%s' must be exactly one character in '%s'", key.c_str(), text.c_str());
    if (argument.empty())
        return format_to_string("no substitute defined in '%s'", text.c_str());
    // Filled in as the last step, so a failed split leaves the caller's parts untouched.
    parts = {key, text[at], argument};
    return "";
}

std::vector<glyph_weight> parse_glyph_weights(const std::string& text) {
    std::vector<glyph_weight> glyphs;
    for (const std::string& word : split_string(" ", replace_all(text, "\t", " "))) {
        // A weight needs the colon in second place and something after it. "c:30" is one entry,
        // while "ab:5" is four glyphs of weight 10, the colon and the digit included. A weight
        // below 1 falls back to 10.
        if (word.size() >= 3 && word[1] == ':') {
            const int weight = leading_int(word.c_str() + 2);
            // Going through unsigned char keeps glyphs above 127 from becoming negative numbers.
            glyphs.emplace_back(static_cast<unsigned char>(word[0]), weight < 1 ? default_weight : weight);
        } else
            for (const char glyph : word)
                glyphs.emplace_back(static_cast<unsigned char>(glyph), default_weight);
    }
    return glyphs;
}

std::string parse_colour_weights(const std::string& text, std::vector<colour_weight>& colours) {
    colours.clear();
    for (std::string piece : split_string("/", text)) {
        lowercase_in_place(piece);
        // The tag must go before the search for a colon, or "none w:20" would be cut at the tag's
        // own colon and leave "none w" as the name.
        int weight = take_weight_tag(piece);
        if (weight == -1) {
            weight = default_weight;
            const std::size_t colon = piece.find(':');
            if (colon != std::string::npos) {
                weight = leading_int(piece.c_str() + colon + 1);
                if (weight < 1)
                    weight = default_weight;
                piece = trimmed_string(piece.substr(0, colon));
            }
        }
        // "none" is handled apart from the colour names and becomes 0; -1 is left as the mark of
        // an unknown name.
        const int colour = piece == "none" ? 0 : str_to_colour(piece, -1);
        if (colour == -1)
            return format_to_string("bad colour spec: '%s' in '%s'", piece.c_str(), text.c_str());
        colours.emplace_back(colour, weight);
    }
    return "";
}

std::string check_block_shuffle(const std::string& text) {
    const std::vector<std::string> segments = split_string("/", text);
    // Segments swap as blocks, so "ab/cd" passes and "ab/c" does not.
    for (const std::string& segment : segments)
        if (segment.size() != segments[0].size())
            return "block shuffle segment length mismatch";
    return "";
}

// ---- the grid's parsers

std::string map_lines::add_subst(const std::string& text) {
    // Blank text is accepted as nothing to do, not reported as malformed.
    if (trimmed_string(text).empty())
        return "";
    declaration parts;
    if (std::string error = split_declaration(text, parts); !error.empty())
        return error;
    add_transform(new subst_spec(static_cast<unsigned char>(parts.key[0]), parts.separator == ':',
                                 parse_glyph_weights(parts.argument)));
    return "";
}

std::string map_lines::parse_nsubst_piece(const std::string& piece, std::vector<subst_spec>& specs) const {
    declaration parts;
    if (std::string error = split_declaration(piece, parts); !error.empty())
        return error;
    // "*" becomes -1, for all the remaining cells. Since split_declaration allows a key of one
    // character, a count is a single digit: "3=a" gives 3, "12=a" is refused.
    const int count = parts.key == "*" ? -1 : leading_int(parts.key.c_str());
    if (count == 0)
        return format_to_string("Illegal spec: %s", piece.c_str());
    specs.emplace_back(count, parts.separator == ':', parse_glyph_weights(parts.argument));
    return "";
}

std::string map_lines::add_nsubst(const std::string& text) {
    declaration parts;
    if (std::string error = split_declaration(text, parts); !error.empty())
        return error;
    const std::vector<std::string> pieces = split_string("/", parts.argument);
    std::vector<subst_spec> specs;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string piece = pieces[i];
        // A piece without a count gets one: the last takes the rest, those before it one cell
        // each. "x = a/b" is read as "1=a" and "*=b", and a lone piece counts as the last.
        if (piece.find_first_of("=:") == std::string::npos)
            piece.insert(0, i + 1 == pieces.size() ? "*=" : "1=");
        if (std::string error = parse_nsubst_piece(piece, specs); !error.empty())
            return format_to_string("Bad NSUBST spec: %s (%s)", text.c_str(), error.c_str());
    }
    // Reached once all pieces have parsed, so a bad piece adds nothing.
    add_transform(new nsubst_spec(static_cast<unsigned char>(parts.key[0]), specs));
    return "";
}

std::string map_lines::add_colour(const std::string& text) {
    if (trimmed_string(text).empty())
        return "";
    declaration parts;
    if (std::string error = split_declaration(text, parts); !error.empty())
        return error;
    std::vector<colour_weight> colours;
    if (std::string error = parse_colour_weights(parts.argument, colours); !error.empty())
        return error;
    add_transform(new colour_spec(static_cast<unsigned char>(parts.key[0]), parts.separator == ':', colours));
    return "";
}

std::string map_lines::check_shuffle(std::string& text) {
    if (text.find(',') != std::string::npos)
        return "use / for block shuffle, or multiple SHUFFLE: lines";
    // Changes the caller's text on purpose: adding and removing both store or compare this cleaned
    // form, so "a b c" finds a shuffle given as "abc".
    text = replace_any_of(text, " \t", "");
    return text.find('/') != std::string::npos ? check_block_shuffle(text) : "";
}

std::string map_lines::add_shuffle(const std::string& text) {
    std::string cleaned = text;
    if (std::string error = check_shuffle(cleaned); !error.empty())
        return error;
    add_transform(new shuffle_spec(cleaned));
    return "";
}

std::string map_lines::add_marker_spec(const std::string& text) {
    declaration parts;
    if (std::string error = split_declaration(text, parts); !error.empty())
        return error;
    // Either separator will do, and the marker text is not parsed until apply, so a mistake in it
    // shows up there.
    add_transform(new map_marker_spec(static_cast<unsigned char>(parts.key[0]), parts.argument));
    return "";
}

void map_lines::remove_subst(const std::string& text) {
    declaration parts;
    if (trimmed_string(text).empty() || !split_declaration(text, parts).empty())
        return;
    const subst_spec wanted(static_cast<unsigned char>(parts.key[0]), parts.separator == ':',
                            parse_glyph_weights(parts.argument));
    // Takes out the first equal spec and leaves later duplicates. The type is tested before the
    // cast, and the loop returns at once because erase invalidates the iterator.
    for (auto it = transforms.begin(); it != transforms.end(); ++it)
        if ((*it)->type() == TT_SUBST && *static_cast<subst_spec*>(*it) == wanted) {
            delete *it;
            transforms.erase(it);
            return;
        }
}

void map_lines::remove_shuffle(const std::string& text) {
    std::string cleaned = text;
    if (!check_shuffle(cleaned).empty())
        return;
    // The list holds raw pointers, so the record is deleted before its entry is erased.
    for (auto it = transforms.begin(); it != transforms.end(); ++it)
        if ((*it)->type() == TT_SHUFFLE && static_cast<shuffle_spec*>(*it)->shuffle == cleaned) {
            delete *it;
            transforms.erase(it);
            return;
        }
}
