#include "describe/text/text_database.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/game_state.h"
#include "core/global_resets.h"
#include "core/random.h"
#include "core/string_util.h"
#include "options/line_input.h"
#include "save/data_file_path.h"
#include "ui/message.h"

std::array<speech_database_entry, 2> speech_databases = {{{"shout", {}}, {"speak", {}}}};

namespace {

constexpr int max_expansion_depth = 10;
constexpr int max_replacements = 100;
constexpr int default_weight = 10;
// Keeps the sum of many weights far from overflow.
constexpr long max_weight = 1000000;

std::string right_trimmed(std::string s) {
    const auto end = s.find_last_not_of(" \t\r\n");
    s.erase(end == std::string::npos ? 0 : end + 1);
    return s;
}

void store_entry(text_entry_store& store, const std::string& key, std::string text) {
    if (key.empty())
        return;
    text.erase(0, text.find_first_not_of('\n') == std::string::npos ? text.size() : text.find_first_not_of('\n'));
    store.entries.emplace(key, std::move(text));
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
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
    if (end == start)
        return false;
    weight = value < 0 ? 0 : (value > max_weight ? max_weight : value);
    return true;
}

}  // namespace

void read_text_entries(InitLineInput& input, text_entry_store& store) {
    bool in_entry = false;
    std::string key;
    std::string text;
    while (!input.eof()) {
        const std::string line = input.get_line();
        if (!line.empty() && line[0] == '#')
            continue;
        if (line.compare(0, 4, "%%%%") == 0) {
            if (in_entry)
                store_entry(store, key, text);
            in_entry = true;
            key.clear();
            text.clear();
            continue;
        }
        if (!in_entry)
            continue;
        if (key.empty()) {
            key = lowercase_copy(trimmed_string(line));
            continue;
        }
        text += right_trimmed(line) + "\n";
    }
    if (in_entry)
        store_entry(store, key, text);
}

std::string fetch_text(const text_entry_store& store, const std::string& key) {
    const auto found = store.entries.find(key);
    return found == store.entries.end() ? std::string() : found->second;
}

std::string choose_weighted_variant(const std::string& stored) {
    const std::vector<std::string> lines = split_lines(stored);
    std::vector<std::string> variants;
    std::vector<long long> totals;
    long long total = 0;
    std::size_t i = 0;
    while (true) {
        while (i < lines.size() && lines[i].empty())
            ++i;
        if (i >= lines.size())
            break;
        long weight = default_weight;
        if (weight_line(lines[i], weight) && ++i == lines.size())
            return "BUG, WEIGHT AT END OF ENTRY";
        total += weight;
        std::string variant;
        for (; i < lines.size() && !lines[i].empty(); ++i)
            variant += lines[i] + "\n";
        variants.push_back(trimmed_string(variant));
        totals.push_back(total);
        ++i;
    }
    if (variants.empty())
        return "BUG, EMPTY ENTRY";
    const long long roll = random2(static_cast<int>(total > INT_MAX ? INT_MAX : total));
    for (std::size_t v = 0; v < variants.size(); ++v)
        if (totals[v] > roll)
            return variants[v];
    return "BUG, NO STRING CHOSEN";
}

std::string expand_text_entry(const text_entry_store& store, const std::string& key, const std::string& suffix,
                              int& counter, int depth) {
    if (++depth > max_expansion_depth) {
        mpr("Too many nested replacements, bailing.", MSGCH_DIAGNOSTICS);
        return "TOO MUCH RECURSION";
    }
    std::string stored = fetch_text(store, lowercase_copy(key + suffix));
    if (stored.empty())
        stored = fetch_text(store, lowercase_copy(key));
    if (stored.empty())
        return "";
    std::string text = choose_weighted_variant(stored);
    auto pos = text.find('@');
    while (pos != std::string::npos) {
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
            pos = text.find('@', end + 1);
            continue;
        }
        text.replace(pos, end - pos + 1, replacement);
        pos = text.find('@', pos);
    }
    return text;
}

void open_speech_database(int index) {
    game_state.close_databases_hook = close_databases;
    speech_database_entry& entry = speech_databases[static_cast<std::size_t>(index)];
    if (entry.store.open)
        return;
    // TODO: compile into the SQLite store name.db under the save directory, rebuilt when the
    // text is newer, with the description database, once the SQLite store exists.
    const std::string path = datafile_path(std::string("descript/") + entry.name + ".txt", true);
    std::FILE* file = std::fopen(path.c_str(), "r");
    FileLineInput input(file, path);
    read_text_entries(input, entry.store);
    if (file)
        std::fclose(file);
    entry.store.open = true;
}

std::string lookup_shout_text(const std::string& key, const std::string& suffix) {
    open_speech_database(SPEECH_SHOUT);
    int counter = 0;
    return expand_text_entry(speech_databases[SPEECH_SHOUT].store, key, suffix, counter, 0);
}

void close_databases() {
    for (speech_database_entry& entry : speech_databases)
        entry.store = text_entry_store{};
    // TODO: close the description database once it is opened.
}

static const global_reset_registration close_databases_registration(
    410, close_databases, {"speech_databases"});
