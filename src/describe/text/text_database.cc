/*
 * Turns description source text into key and text pairs, and turns stored entries back into
 * finished sentences. Reading feeds a sink, which for a store puts the pairs straight into it.
 * Expansion is a recursion between two functions: expand_text_entry fetches an entry and passes it
 * to expand_stored_text, which picks a variant and calls back for the markers in it. The
 * replacement counter is shared by reference across the whole recursion, while depth is passed by
 * value and so measures only the current chain.
 */
#include "describe/text/text_database.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/random.h"
#include "core/string_util.h"
#include "describe/text/sqlite_store.h"
#include "options/line_input.h"
#include "ui/message.h"

namespace {

constexpr int max_expansion_depth = 10;
constexpr int max_replacements = 100;
constexpr int default_weight = 10;
// Keeps the sum of many weights far from overflow.
constexpr long max_weight = 1000000;

std::string right_trimmed(std::string s) {
    const auto end = s.find_last_not_of(" \t\r\n");
    // A line of nothing but blanks has no last character to keep, so it is erased from 0 and
    // becomes empty.
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

void finish_entry(const text_entry_sink& store_entry, const std::string& key, std::string text) {
    if (key.empty())
        return;
    text.erase(0, std::min(text.find_first_not_of('\n'), text.size()));
    store_entry(key, text);
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        // Text that ends in a newline yields a final empty line: "a\n" gives "a" and "".
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// The weight of a line "w:N"; false when the line is no weight line.
bool weight_line(const std::string& line, long& weight) {
    if (line.compare(0, 2, "w:") != 0)
        return false;
    const char* start = line.c_str() + 2;
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    // No digits after "w:" means ordinary text. Something after the number is ignored, so "w:5 x"
    // weighs 5.
    if (end == start)
        return false;
    // strtol returns the nearest limit of long when a number overflows, so huge values also end up
    // at max_weight.
    weight = value < 0 ? 0 : (value > max_weight ? max_weight : value);
    return true;
}

}  // namespace

void read_text_entries(InitLineInput& input, const text_entry_sink& store_entry) {
    bool in_entry = false;
    std::string key;
    std::string text;
    while (!input.eof()) {
        const std::string line = input.get_line();
        if (!line.empty() && line[0] == '#')
            continue;
        if (line.compare(0, 4, "%%%%") == 0) {
            if (in_entry)
                finish_entry(store_entry, key, text);
            in_entry = true;
            key.clear();
            text.clear();
            continue;
        }
        if (!in_entry)
            continue;
        // A blank line leaves the key empty, so the next line is tried as the key.
        if (key.empty()) {
            key = lowercase_copy(trimmed_string(line));
            continue;
        }
        // Trimming turns lines of only spaces into empty ones, which later separate variants.
        text += right_trimmed(line) + "\n";
    }
    // The last entry has no marker after it to finish it.
    if (in_entry)
        finish_entry(store_entry, key, text);
}

void read_text_entries(InitLineInput& input, sqlite_store* store) {
    read_text_entries(input, [store](const std::string& key, const std::string& text) {
        store_put(store, borrowed_datum(key), borrowed_datum(text), store_replace);
    });
}

std::string fetch_text(sqlite_store* store, const std::string& key) {
    return store_fetch(store, borrowed_datum(key)).to_string();
}

bool split_weighted_variants(const std::string& stored, std::vector<text_variant>& variants) {
    const std::vector<std::string> lines = split_lines(stored);
    std::size_t i = 0;
    while (true) {
        while (i < lines.size() && lines[i].empty())
            ++i;
        if (i >= lines.size())
            return true;
        long weight = default_weight;
        if (weight_line(lines[i], weight) && ++i == lines.size())
            return false;
        std::string variant;
        for (; i < lines.size() && !lines[i].empty(); ++i)
            variant += lines[i] + "\n";
        variants.push_back({weight, trimmed_string(variant)});
        // Steps over the separating line. At the end of the text this leaves i one past the size,
        // hence the >= test above.
        ++i;
    }
}

std::string choose_weighted_variant(const std::string& stored) {
    std::vector<text_variant> variants;
    if (!split_weighted_variants(stored, variants))
        return "BUG, WEIGHT AT END OF ENTRY";
    if (variants.empty())
        return "BUG, EMPTY ENTRY";
    long long total = 0;
    for (const text_variant& variant : variants)
        total += variant.weight;
    // With weights 10 and 30 the total is 40: a roll of 9 picks the first variant (10 > 9), a roll
    // of 10 the second (10 > 10 fails, 40 > 10 holds). A weight of 0 does not raise the running
    // sum, so that variant is passed over.
    const long long roll = random2(static_cast<int>(total > INT_MAX ? INT_MAX : total));
    long long reached = 0;
    for (const text_variant& variant : variants) {
        reached += variant.weight;
        if (reached > roll)
            return variant.text;
    }
    return "BUG, NO STRING CHOSEN";
}

std::string expand_text_entry(sqlite_store* store, const std::string& key, const std::string& suffix,
                              int& counter, int depth) {
    // Stops entries that name themselves or each other. The text returned is not empty, so the
    // caller puts it in place of the marker.
    if (++depth > max_expansion_depth) {
        mpr("Too many nested replacements, bailing.", MSGCH_DIAGNOSTICS);
        return "TOO MUCH RECURSION";
    }
    std::string stored = fetch_text(store, lowercase_copy(key + suffix));
    // Without a suffix the bare key is the one just asked.
    if (stored.empty() && !suffix.empty())
        stored = fetch_text(store, lowercase_copy(key));
    if (stored.empty())
        return "";
    return expand_stored_text(store, stored, suffix, counter, depth);
}

std::string expand_stored_text(sqlite_store* store, const std::string& stored, const std::string& suffix,
                               int& counter, int depth) {
    std::string text = choose_weighted_variant(stored);
    auto pos = text.find('@');
    while (pos != std::string::npos) {
        // Markers without an entry count too, since the counter rises before the lookup.
        if (++counter > max_replacements) {
            mpr("Too many string replacements, bailing.", MSGCH_DIAGNOSTICS);
            return "TOO MANY REPLACEMENTS";
        }
        const auto end = text.find('@', pos + 1);
        if (end == std::string::npos) {
            mpr("Unbalanced @, bailing.", MSGCH_DIAGNOSTICS);
            break;
        }
        const std::string replacement =
            expand_text_entry(store, text.substr(pos + 1, end - pos - 1), suffix, counter, depth);
        if (replacement.empty()) {
            // Continues behind the closing "@", which would otherwise be taken as the start of
            // another marker.
            pos = text.find('@', end + 1);
            continue;
        }
        text.replace(pos, end - pos + 1, replacement);
        // Continues at the start of the inserted text, so a marker still left in the replacement
        // is looked up again.
        pos = text.find('@', pos);
    }
    return text;
}
