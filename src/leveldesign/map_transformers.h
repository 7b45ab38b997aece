// The transformations a map's Lua code asks for (shuffles, substitutions, counted
// substitutions, colourings and markers): their records, draws, text forms and parsers.
#pragma once

#include <string>
#include <utility>
#include <vector>

class map_lines;

enum map_transformer_type : int {
    TT_SHUFFLE = 0,
    TT_SUBST = 1,
    TT_NSUBST = 2,
    TT_MARKER = 3,
    TT_COLOUR = 4,
};

class map_transformer {
public:
    virtual ~map_transformer() = default;
    // The empty text on success, else the error text.
    virtual std::string apply(map_lines& map) = 0;
    virtual int type() const = 0;
    virtual std::string describe() const = 0;
};

// A glyph or colour, and its weight.
using glyph_weight = std::pair<int, int>;
using colour_weight = std::pair<int, int>;

class shuffle_spec : public map_transformer {
public:
    explicit shuffle_spec(const std::string& text) : shuffle(text) {}
    std::string apply(map_lines& map) override;
    int type() const override { return TT_SHUFFLE; }
    std::string describe() const override { return shuffle; }
    bool operator==(const shuffle_spec& other) const { return shuffle == other.shuffle; }

    std::string shuffle;  // blanks and tabs removed
};

class subst_spec : public map_transformer {
public:
    subst_spec(int key_, bool fix_, const std::vector<glyph_weight>& replacements_)
        : key(key_), fix(fix_), replacements(replacements_) {}
    std::string apply(map_lines& map) override;
    int type() const override { return TT_SUBST; }
    // "x = a b:5": the key, ":" when fixed or "=", each glyph with ":weight" unless it is 10.
    std::string describe() const override;
    // The draw kept by a fixed spec; otherwise each entry replaces the choice when
    // random2(running total) < its weight. 0 when nothing is chosen.
    int value();
    // chosen is not compared.
    bool operator==(const subst_spec& other) const;

    int key;  // the glyph, or in a counted substitution the piece's count (-1 all the rest)
    bool fix;
    int chosen = 0;
    std::vector<glyph_weight> replacements;
};

class nsubst_spec : public map_transformer {
public:
    nsubst_spec(int key_, const std::vector<subst_spec>& pieces_) : key(key_), pieces(pieces_) {}
    std::string apply(map_lines& map) override;
    int type() const override { return TT_NSUBST; }
    std::string describe() const override { return ""; }

    int key;
    std::vector<subst_spec> pieces;
};

class map_marker_spec : public map_transformer {
public:
    map_marker_spec(int key_, const std::string& marker_) : key(key_), marker(marker_) {}
    std::string apply(map_lines& map) override;
    int type() const override { return TT_MARKER; }
    std::string describe() const override { return "unimplemented"; }

    int key;
    std::string marker;
};

class colour_spec : public map_transformer {
public:
    colour_spec(int key_, bool fix_, const std::vector<colour_weight>& colours_)
        : key(key_), fix(fix_), colours(colours_) {}
    std::string apply(map_lines& map) override;
    int type() const override { return TT_COLOUR; }
    std::string describe() const override { return ""; }
    // As subst_spec::value; a fixed spec does not keep a draw of no colour (0).
    int value();

    int key;
    bool fix;
    int chosen = 0;
    std::vector<colour_weight> colours;
};

// "key = argument" or "key : argument", the separator searched from the second character.
struct declaration {
    std::string key;
    char separator = 0;
    std::string argument;
};

// The error text, or empty with the parts filled.
std::string split_declaration(const std::string& text, declaration& parts);

// "ab c:30" gives a, b (weight 10) and c (30); never fails.
std::vector<glyph_weight> parse_glyph_weights(const std::string& text);
// "red / blue:5 / none w:20"; the error text, or empty.
std::string parse_colour_weights(const std::string& text, std::vector<colour_weight>& colours);
// Every "/" segment as long as the first, else the error text.
std::string check_block_shuffle(const std::string& text);
