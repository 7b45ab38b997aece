// The monsters' speech file as the game ships it: read with the game's own reader and checked
// entry by entry, then as a database for every monster the search of keys can reach; each
// check is shown to catch a copy of the file broken in its way.
#include <algorithm>
#include <cctype>
#include <functional>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/string_util.h"

#include "../support/ranged_view_level.h"
#include "../support/speech_fixture.h"
#include "../support/speech_entry_variants.h"
#include "../support/build_paths.h"
#include "describe/text/text_database.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_name.h"
#include "monsters/monster_type_name.h"
#include "monsters/monster_shape.h"
#include "monsters/monster_speech.h"
#include "monsters/monster_speech_keys.h"
#include "monsters/monster_speech_lines.h"
#include "monsters/monster_speech_tokens.h"
#include "names/species.h"
#include "options/line_input.h"
#include "ui/message_state.h"
#include "ui/message_stream.h"
#include "world/monster.h"
#include "world/monster_enchantment.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// This bound and the next repeat the reader's own limits as plain numbers, so they have to be
// changed here whenever the reader's change.
constexpr int max_nesting = 10;        // the reader bails out past this depth
constexpr int max_replacements = 100;  // and past this many markers in one lookup
// Measured after the tokens are filled in, so a text may be shorter in the file and still break
// the bound.
constexpr std::size_t max_line_text = 500;
// Classes 0 to 28 are checked by number, and shapes 0 to 21 below; one added beyond these counts
// is not looked at until the count is raised.
constexpr int class_count = 29;
constexpr int shape_count = 22;

// What the speech code fills in; every other "@name@" must name an entry.
const std::set<std::string> monster_tokens = {
    "surface",     "feature",     "player_name",   "something",   "a_something", "the_something",
    "Something",   "A_something", "The_something", "monster",     "a_monster",   "the_monster",
    "Monster",     "A_monster",   "The_monster",   "Pronoun",     "pronoun",     "Possessive",
    "possessive",  "imp_taunt",   "demon_taunt",   "says"};
// A line must equal one of these in full, once its prefix is cut off; "__YOU_RESISTS" also opens
// with "__" but is reported.
const std::set<std::string> special_lines = {"__YOU_RESIST", "__NOTHING_HAPPENS", "__MORE"};

// The talking weapons' entries belong to the evoking code, with words of their own.
bool weapon_key(const std::string& key) {
    // Looks for the words anywhere in the key, so longer keys of the weapons match too. Such
    // entries skip the check of their lines, but their nesting is still measured and markers may
    // still name them.
    return key.find("singing sword") != std::string::npos || key.find("noisy weapon") != std::string::npos;
}

std::string source_text() { return shipped_speech_text(); }

struct speech_entry {
    std::string key;
    std::vector<std::string> variants;
};

// The file as the game reads it, its variants split as the draw splits them.
struct speech_file {
    std::vector<speech_entry> entries;
    // Holds positions and not pointers, because the vector moves its entries as it grows.
    std::map<std::string, std::size_t> index;
    // Faults met while reading, such as a key used twice; file_faults() starts its own list with
    // them.
    std::vector<std::string> faults;

    // Keys are stored in lower case, so the wanted one is lowered first and "Terence" finds
    // "terence". The pointer is good until another entry is added.
    const speech_entry* find(const std::string& key) const {
        const auto it = index.find(lowercase_copy(key));
        return it == index.end() ? nullptr : &entries[it->second];
    }
};

// Split by the game's own reader, which bounds a weight and takes "w:" without a number for
// text.
void split_variants(speech_entry& entry, const std::string& stored, std::vector<std::string>& faults) {
    std::vector<text_variant> variants;
    // A false answer is recorded, but the variants that were split off are still examined below,
    // so one run can report several faults of an entry.
    if (!split_weighted_variants(stored, variants))
        faults.push_back("weight without a variant in " + entry.key);
    for (const text_variant& variant : variants) {
        // "w:x" has no number, so the reader keeps it as text; the only trace of the mistake is a
        // variant that still opens with "w:".
        if (variant.weight <= 0 || variant.text.rfind("w:", 0) == 0)
            faults.push_back("weight not a positive number in " + entry.key);
        // An empty text is reported and not stored, so the counts, the markers and the expansions
        // that follow see real variants only.
        if (variant.text.empty())
            faults.push_back("weight without a variant in " + entry.key);
        else
            entry.variants.push_back(variant.text);
    }
    if (variants.empty())
        faults.push_back("empty entry " + entry.key);
}

// Reading does not stop at a fault: the faults gather beside the entries, and the caller decides
// what to make of them.
speech_file read_speech_file(const std::string& text) {
    speech_file file;
    StringLineInput input(text, "speak.txt");
    read_text_entries(input, [&file](const std::string& key, const std::string& stored) {
        // The first entry under a key stands; a second one is reported and dropped, so the index
        // keeps pointing at the right place.
        if (file.index.count(key)) {
            file.faults.push_back("key twice: " + key);
            return;
        }
        // Taken before the entry is added, when the size is still the position the new entry will
        // get.
        file.index[key] = file.entries.size();
        file.entries.push_back({key, {}});
        split_variants(file.entries.back(), stored, file.faults);
    });
    return file;
}

// The names between pairs of "@"; false when one "@" is left over.
bool markers_in(const std::string& text, std::vector<std::string>& names) {
    // Pairs are made from left to right. "@The_monster@ waits @ the door." yields The_monster and
    // then false, and the names found up to then stay in the list.
    std::size_t pos = text.find('@');
    while (pos != std::string::npos) {
        const std::size_t end = text.find('@', pos + 1);
        if (end == std::string::npos)
            return false;
        names.push_back(text.substr(pos + 1, end - pos - 1));
        // The search goes on behind the closing "@"; otherwise it would be taken for the opening
        // of the next pair.
        pos = text.find('@', end + 1);
    }
    return true;
}

// Looks at one entry on two levels: markers over a whole variant, then prefixes and special lines
// for each line of it.
void check_lines(const speech_file& file, const speech_entry& entry, std::vector<std::string>& faults) {
    for (const std::string& variant : entry.variants) {
        std::vector<std::string> names;
        if (!markers_in(variant, names))
            faults.push_back("stray @ in " + entry.key);
        for (const std::string& name : names)
            if (!monster_tokens.count(name) && !file.find(name))
                faults.push_back("unknown token @" + name + "@ in " + entry.key);
        // The two marker values count only when they are the whole variant, so one of them beside
        // other text is a fault.
        const bool marker_value = variant == speech_none || variant == speech_next;
        if (!marker_value &&
            (variant.find(speech_none) != std::string::npos || variant.find(speech_next) != std::string::npos))
            faults.push_back("__NONE or __NEXT beside other text in " + entry.key);
        std::stringstream in(variant);
        for (std::string line; std::getline(in, line);) {
            const std::size_t colon = line.find(':');
            std::string rest = line;
            if (colon != std::string::npos) {
                const std::string prefix = line.substr(0, colon);
                // Only capitals and blanks before the first colon look like a prefix, so a colon
                // in an ordinary sentence is left alone. "LOUD:@The_monster@ waits." gives LOUD,
                // for which no channel is found, and is reported.
                const bool looks_like_prefix =
                    !prefix.empty() && prefix.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ ") == std::string::npos;
                if (looks_like_prefix && speech_prefix_channel(prefix, false) < 0)
                    faults.push_back("unknown prefix " + prefix + ": in " + entry.key);
                // The prefix is cut off even if it is unknown, so a special line behind it is
                // checked as well.
                if (looks_like_prefix)
                    rest = line.substr(colon + 1);
            }
            if (rest.rfind("__", 0) == 0 && !special_lines.count(rest) && !marker_value)
                faults.push_back("unknown special line " + rest + " in " + entry.key);
        }
    }
}

// Worst cases over the variants: entries nested, "@" pairs the reader counts, and the tokens
// left after expansion (the reader scans an expansion's leftovers once more).
struct nesting {
    // An entry without markers has depth 1, and one that names it has depth 2.
    int depth = 0;
    int counted = 0;
    int left = 0;
};

// Walks down the markers, with done holding finished results and open the keys on the current
// path. The key must be in lower case and name an entry of the file, since the result of find() is
// used without a test.
nesting nesting_of(const speech_file& file, const std::string& key, std::map<std::string, nesting>& done,
                   std::set<std::string>& open, std::vector<std::string>& faults) {
    if (const auto it = done.find(key); it != done.end())
        return it->second;
    // Meeting a key that is still open means a loop. The result lies past both bounds, so the
    // entries on the path are reported as too deep as well, and the walk ends instead of recursing
    // for ever.
    if (open.count(key)) {
        faults.push_back("markers loop through " + key);
        return {max_nesting + 1, max_replacements + 1, 0};
    }
    open.insert(key);
    nesting worst;
    for (const std::string& variant : file.find(key)->variants) {
        std::vector<std::string> names;
        markers_in(variant, names);
        nesting here;
        for (const std::string& name : names) {
            ++here.counted;
            if (file.find(name)) {
                const nesting inner = nesting_of(file, lowercase_copy(name), done, open, faults);
                here.depth = std::max(here.depth, inner.depth);
                // Leftover tokens are added again because the reader scans them twice. If an entry
                // holds two tokens, its own count is 2 with 2 left; a variant that names it once
                // then counts 1 + 2 + 2 = 5, with 2 left.
                here.counted += inner.counted + inner.left;
                here.left += inner.left;
            } else {
                ++here.left;
            }
        }
        // The three maxima may come from different variants, so together they bound any draw
        // without describing a single one.
        worst.depth = std::max(worst.depth, here.depth);
        worst.counted = std::max(worst.counted, here.counted);
        worst.left = std::max(worst.left, here.left);
    }
    ++worst.depth;
    // Closed again on the way out, so that two markers side by side may name the same entry
    // without being taken for a loop.
    open.erase(key);
    return done[key] = worst;
}

// The fault gives the key in lower case, as the file's keys are stored, so a missing "Terence" is
// reported as "no entry terence".
void require(const speech_file& file, const std::string& key, std::size_t variants,
             std::vector<std::string>& faults) {
    const speech_entry* entry = file.find(key);
    if (!entry)
        faults.push_back("no entry " + lowercase_copy(key));
    else if (entry->variants.size() < variants)
        faults.push_back("fewer than " + std::to_string(variants) + " variants in " + lowercase_copy(key));
}

// Everything that can be told from the text alone.
std::vector<std::string> file_faults(const std::string& text) {
    const speech_file file = read_speech_file(text);
    std::vector<std::string> faults = file.faults;
    for (const speech_entry& entry : file.entries) {
        if (!weapon_key(entry.key))
            check_lines(file, entry, faults);
        // Keys are in lower case, so the token is lowered before comparing; an entry "the_monster"
        // would be reported for both @the_monster@ and @The_monster@.
        for (const std::string& token : monster_tokens)
            if (entry.key == lowercase_copy(token))
                faults.push_back("entry " + entry.key + " hides a token");
    }
    for (int type = 0; type < NUM_MONSTERS; ++type) {
        const monster_type_record* record = monster_record(type);
        // The order matters: the record is used only after invalid types have been ruled out. The
        // player's ghost is left out because its entries go by class and are required further
        // down.
        if (invalid_monster_type(type) || type == MONS_PLAYER_GHOST || !(record->class_flags & mf_unique))
            continue;
        require(file, record->name, 3, faults);
        // Only uniques that speak need a friendly and a silenced form; the three plain variants
        // are asked of each unique.
        if (record->class_flags & mf_speaks) {
            require(file, std::string("friendly ") + record->name, 1, faults);
            require(file, std::string("silenced ") + record->name, 1, faults);
        }
    }
    for (int shape = 0; shape < shape_count; ++shape)
        for (const std::string& key : {std::string(monster_shape_name(shape)),
                                      "default " + std::string(monster_shape_name(shape))}) {
            require(file, key, 1, faults);
            // Looked up once more because the key may be missing; that is reported by the line
            // above and leaves no variants to examine.
            if (const speech_entry* entry = file.find(key))
                for (const std::string& variant : entry->variants)
                    if (variant == speech_next)
                        faults.push_back("__NEXT under the shape key " + key);
        }
    for (int cls = 0; cls < class_count; ++cls)
        require(file, std::string(class_name(cls)) + " player ghost", 2, faults);
    require(file, "player ghost", 2, faults);
    require(file, "pandemonium lord", 3, faults);
    // The finished results are shared by all entries, so an entry named in many places is measured
    // once. The set of open keys is new for each start.
    std::map<std::string, nesting> done;
    for (const speech_entry& entry : file.entries) {
        std::set<std::string> open;
        const nesting n = nesting_of(file, entry.key, done, open, faults);
        if (n.depth > max_nesting)
            faults.push_back("markers nested deeper than the reader's bound in " + entry.key);
        if (n.counted > max_replacements)
            faults.push_back("more markers than the reader replaces in " + entry.key);
    }
    return faults;
}

// No faults give "", so a test that compares with "" prints the full list when it fails.
std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// Every text a variant can become once its markers are expanded, each marker by each of its
// variants (bounded, the file's pieces combine in few ways).
void expansions(const speech_file& file, const std::string& text, std::vector<std::string>& out, int depth = 0) {
    if (out.size() > 2000)
        return;
    // Tokens are passed over and stay in the text. At the first marker that names an entry, each
    // of its variants is put in and the new text is searched from its start. A text with two such
    // markers of 2 and 3 variants therefore ends as 6 texts.
    std::size_t pos = text.find('@');
    while (pos != std::string::npos) {
        const std::size_t end = text.find('@', pos + 1);
        if (end == std::string::npos)
            break;
        const speech_entry* entry = file.find(text.substr(pos + 1, end - pos - 1));
        // The depth bound also ends a loop of markers: once it is reached, they stay in the text
        // as they are.
        if (entry && depth < max_nesting) {
            for (const std::string& variant : entry->variants)
                expansions(file, text.substr(0, pos) + variant + text.substr(end + 1), out, depth + 1);
            // The calls above have dealt with the rest of the text, so this form of it, with its
            // marker still in place, is not added.
            return;
        }
        pos = text.find('@', end + 1);
    }
    out.push_back(text);
}

// The cast is needed because isupper is undefined for a negative char. An empty string does not
// pass, so a line with nothing behind its prefix is a fault.
bool starts_upper(const std::string& s) { return !s.empty() && std::isupper(static_cast<unsigned char>(s[0])); }

// A level with a monster of each shape and the file as the "speak" database.
class speech_file_database : public ranged_view_level {
protected:
    void SetUp() override {
        ranged_view_level::SetUp();
        create_message_streams();
        // The name opens with a capital, so a line that begins with @player_name@ passes the check
        // of its first letter.
        std::strcpy(you.player_name, "Tester");
    }
    void TearDown() override {
        // Undoes the setup from the end: the database goes first, then the streams, then the level
        // of the base class.
        database.reset();
        delete_message_streams();
        ranged_view_level::TearDown();
    }
    void use(const std::string& text) {
        // The old database is closed before the next one is opened, so there are never two at
        // once.
        database.reset();
        database.emplace(speech_file_text{text});
    }

    // The slot is emptied and its square freed before placing, since the monster of the previous
    // call still stands there. A reference from an earlier call therefore shows the new monster.
    static monsters& fixture(int type) {
        current_level.mons[0] = monsters();
        current_level.monster_grid(east(2)) = NO_MONSTER;
        monsters& m = make(0, type, east(2), BEH_SEEK);
        m.foe = FOE_PLAYER;
        return m;
    }
    // The state is four bits: 1 friendly, 2 fleeing, 4 silenced, 8 confused, so 5 is a friendly
    // monster in silence. The first three are set or cleared each time, but confusion is only
    // added and must be removed by the caller.
    static void set_state(monsters& m, int state) {
        m.attitude = (state & 1) ? ATT_FRIENDLY : ATT_HOSTILE;
        m.behaviour = (state & 2) ? BEH_FLEE : BEH_SEEK;
        you.duration[DURATION_SILENCE] = (state & 4) ? 100 : 0;
        if (state & 8)
            monster_add_enchantment(m, monster_enchantment(ench_confusion, 1, ench_source_other, 100));
    }
    // The words stand in the order of the bits: state 5 gives " friendly silenced" and state 0
    // gives " plain".
    static std::string state_name(int state) {
        std::string words;
        for (const char* word : {"friendly", "fleeing", "silenced", "confused"}) {
            if (state & 1)
                words += std::string(" ") + word;
            state >>= 1;
        }
        return words.empty() ? " plain" : words;
    }

    // Every kind of monster in every mix of states finds a line or an explicit "__NONE"; a
    // unique finds its own name's entry; a ghost is tried with each class.
    std::vector<std::string> coverage_faults() {
        std::vector<std::string> faults;
        auto check = [&faults](monsters& m, const std::string& what) {
            // Four independent bits make 16 mixes.
            for (int state = 0; state < 16; ++state) {
                set_state(m, state);
                // Emptied so that the log quoted in a fault holds the messages of this one state.
                messages.history.clear();
                // An empty answer means that the search found nothing under the keys it tried.
                if (chosen_monster_speech(m).empty())
                    faults.push_back("no line for " + what + state_name(state) + " " + message_log());
                // Takes back what set_state() added; otherwise the next plain state would still be
                // confused.
                monster_remove_enchantment(m, ench_confusion, true);
            }
            // The last state leaves silence on, and it belongs to the player, not the monster, so
            // it would outlast this monster.
            you.duration[DURATION_SILENCE] = 0;
        };
        for (int type = 0; type < NUM_MONSTERS; ++type) {
            if (invalid_monster_type(type))
                continue;
            monsters& m = fixture(type);
            if (type == MONS_PLAYER_GHOST) {
                for (int cls = 0; cls < class_count; ++cls) {
                    ghost_record record;
                    record.name = "Boris";
                    // The ghost's class is read from this value, so each round uses a new record
                    // that differs in the class alone.
                    record.values[13] = static_cast<short>(cls);
                    m.ghost.set(record);
                    check(m, std::string(class_name(cls)) + " ghost");
                }
                continue;
            }
            const std::string name = monster_name(m, MONS_NAME_PLAIN, true);
            // This uses the name the game displays, while the check of the text uses the name in
            // the monster's record; a unique needs its entry under both.
            if (monster_type_is_unique(type) && lookup_speech_text(name).empty())
                faults.push_back("no entry under the name " + name);
            check(m, name);
        }
        return faults;
    }

    // Each text a monster of each shape can be given, its tokens filled in: at most 500
    // characters, every line opening with a capital letter, after its prefix if it has one.
    // The first shapes only when fewer are asked for.
    std::vector<std::string> line_faults(const std::string& text, int shapes = shape_count) {
        const speech_file file = read_speech_file(text);
        // Entries that others name as markers are fragments. They may begin in lower case, so they
        // are not judged alone but only inside the texts that use them.
        std::set<std::string> pieces;
        for (const speech_entry& entry : file.entries)
            for (const std::string& variant : entry.variants) {
                std::vector<std::string> names;
                markers_in(variant, names);
                for (const std::string& name : names)
                    if (file.find(name))
                        pieces.insert(lowercase_copy(name));
            }
        std::vector<std::string> texts;
        for (const speech_entry& entry : file.entries)
            if (!pieces.count(entry.key) && !weapon_key(entry.key))
                for (const std::string& variant : entry.variants)
                    if (variant != speech_none && variant != speech_next)
                        expansions(file, variant, texts);
        // All texts are expanded once, before the loop over shapes; only the filling in of tokens
        // depends on the monster.
        std::vector<std::string> faults;
        for (int shape = 0; shape < shapes; ++shape) {
            int type = 0;
            // Takes the first valid kind with this shape as its example. Validity is tested before
            // the shape is asked for.
            while (type < NUM_MONSTERS && (invalid_monster_type(type) || monster_type_shape(type) != shape))
                ++type;
            if (type == NUM_MONSTERS) {
                faults.push_back(std::string("no monster of the shape ") + monster_shape_name(shape));
                continue;
            }
            monsters& m = fixture(type);
            for (const std::string& raw : texts) {
                // The length is measured on the filled-in text, since a short token may stand for
                // a long name or taunt.
                const std::string said = monster_speech_tokens(raw, m);
                if (said.size() > max_line_text)
                    faults.push_back("longer than 500 characters: " + said);
                std::stringstream in(said);
                for (std::string line; std::getline(in, line);) {
                    const std::size_t colon = line.find(':');
                    std::string rest = line;
                    // Only a prefix with a known channel is cut off here; with any other colon,
                    // the line is judged from its own first letter.
                    if (colon != std::string::npos && speech_prefix_channel(line.substr(0, colon), false) >= 0)
                        rest = line.substr(colon + 1);
                    if (!starts_upper(rest))
                        faults.push_back("not opening with a capital: " + line);
                }
            }
        }
        return faults;
    }

    // Left empty by SetUp, because each test chooses its text; use() must be called before
    // anything is looked up in it.
    std::optional<speech_fixture_database> database;
};

TEST(speech_file, the_shipped_file_passes_every_check_of_its_text) {
    const std::string text = source_text();
    // A file that could not be read ends the test here, before its absence shows as a long list of
    // missing entries.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(joined(file_faults(text)), "");
    // The header that explains the format stays at the top.
    EXPECT_EQ(text.rfind("# Monster speech and the words of talking weapons.", 0), 0u);
    // A floor, not an exact count: entries may be added freely, but a file read only in part is
    // noticed.
    EXPECT_GE(read_speech_file(text).entries.size(), 350u);
}

// One entry inserted before the rest of the file (or a line of it replaced) per check.
std::string with_entry(const std::string& entry) {
    // The new entry goes before the first "%%%%", so the header stays on top. It has to end with a
    // line break, or the separator behind it would not start a line.
    const std::string text = source_text();
    const std::size_t first = text.find("%%%%");
    return text.substr(0, first) + entry + text.substr(first);
}
// Changes the first place only. The check makes a case fail if the wording has left the file,
// which would otherwise test an unbroken text. Passing a text in allows two changes to be stacked.
std::string replaced(const std::string& from, const std::string& to, std::string text = source_text()) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// With 3 entries, link0 names @link1@, link1 names @link2@ and link2 is "end". One entry more than
// the bound gives link0 a depth of 11 against 10.
std::string deep_chain(int entries) {
    std::string text;
    for (int i = 0; i < entries; ++i)
        text += "%%%%\nlink" + std::to_string(i) + "\n\n" + (i + 1 < entries ? "@link" + std::to_string(i + 1) + "@" : "end") + "\n";
    return text;
}

// One break can cause several faults, so each case asks only that its own is among them. The case
// of Urug renames the real entry and adds one with two variants, because a second entry under the
// same key would be dropped.
TEST(speech_file, each_way_of_breaking_the_text_is_caught) {
    const struct {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"a key twice", with_entry("%%%%\nTerence\n\nAgain.\n"), "key twice: terence"},
        {"a weight of zero", with_entry("%%%%\nspare\n\nw:0\nNothing.\n"), "weight not a positive number in spare"},
        {"a negative weight", with_entry("%%%%\nspare\n\nw:-4\nNothing.\n"), "weight not a positive number in spare"},
        {"a weight of no number", with_entry("%%%%\nspare\n\nw:x\nNothing.\n"), "weight not a positive number"},
        {"a weight closing the entry", with_entry("%%%%\nspare\n\nSome.\n\nw:5\n"), "weight without a variant in spare"},
        {"a weight before a gap", with_entry("%%%%\nspare\n\nw:5\n\nSome.\n"), "weight without a variant in spare"},
        {"an unknown token", with_entry("%%%%\nspare\n\n@The_beast@ waits.\n"), "unknown token @The_beast@ in spare"},
        {"a token in the wrong case", with_entry("%%%%\nspare\n\n@the_Monster@ waits.\n"), "unknown token @the_Monster@"},
        {"a stray at sign", with_entry("%%%%\nspare\n\n@The_monster@ waits @ the door.\n"), "stray @ in spare"},
        {"an unknown prefix", with_entry("%%%%\nspare\n\nLOUD:@The_monster@ waits.\n"), "unknown prefix LOUD: in spare"},
        {"an unknown special line", with_entry("%%%%\nspare\n\n__YOU_RESISTS\n"), "unknown special line __YOU_RESISTS"},
        {"__NONE beside a line", with_entry("%%%%\nspare\n\n@The_monster@ waits.\n__NONE\n"), "__NONE or __NEXT beside"},
        {"an entry hiding a token", with_entry("%%%%\nsays\n\nshouts\n"), "entry says hides a token"},
        {"a unique without entry", replaced("%%%%\nTerence\n", "%%%%\nTerence the second\n"), "no entry terence"},
        {"a unique with too few lines",
         replaced("%%%%\nUrug\n", "%%%%\nUrug the old\n") + "%%%%\nUrug\n\nUrug.\n\nUrug!\n",
         "fewer than 3 variants in urug"},
        {"a unique without friendly form", replaced("%%%%\nfriendly Norbert\n", "%%%%\nfriendly Norbert too\n"),
         "no entry friendly norbert"},
        {"a unique without silenced form", replaced("%%%%\nsilenced Maud\n", "%%%%\nsilenced Maud too\n"),
         "no entry silenced maud"},
        {"a shape without entry", replaced("%%%%\ncentipede\n", "%%%%\ncentipedes\n"), "no entry centipede"},
        {"a ghost class without entry", replaced("%%%%\nMonk player ghost\n", "%%%%\nMonks player ghost\n"),
         "no entry monk player ghost"},
        {"no pandemonium lord", replaced("%%%%\npandemonium lord\n", "%%%%\npandemonium lords\n"),
         "no entry pandemonium lord"},
        {"__NEXT under humanoid", replaced("%%%%\nhumanoid\n\n", "%%%%\nhumanoid\n\n__NEXT\n\n"),
         "__NEXT under the shape key humanoid"},
        {"__NEXT under a shape", replaced("%%%%\nfish\n\n", "%%%%\nfish\n\n__NEXT\n\n"),
         "__NEXT under the shape key fish"},
        {"markers too deep", with_entry(deep_chain(max_nesting + 1)), "nested deeper than the reader's bound in link0"},
        {"markers in a loop", with_entry("%%%%\nping\n\n@pong@\n%%%%\npong\n\n@ping@\n"), "markers loop through"},
        {"too many markers",
         with_entry("%%%%\nmany\n\n" + std::string(60, 'x') + [] {
             std::string s;
             // Sixty markers are fewer than the bound of 100; it is passed because @bravado@
             // brings markers of its own. Even one more for each would make 120.
             for (int i = 0; i < 60; ++i)
                 s += "@bravado@";
             return s;
         }() + "\n"),
         "more markers than the reader replaces in many"},
    };
    for (const auto& c : cases)
        EXPECT_NE(joined(file_faults(c.text)).find(c.fault), std::string::npos) << c.what;
}

TEST(speech_file, the_talking_weapons_entries_are_known_keys) {
    // The evoking code's entries (shipped in the file) use words of their own and may be
    // referred to as markers.
    const std::string text = with_entry("%%%%\nspare\n\n@The_monster@ hums @noisy weapon@.\n");
    // Two things have to hold for this to be empty: the words inside the weapons' entries are not
    // reported as unknown tokens, and a marker naming such an entry is accepted.
    EXPECT_EQ(joined(file_faults(text)), "");
}

TEST_F(speech_file_database, every_monster_in_every_state_finds_a_line_or_keeps_quiet) {
    use(source_text());
    EXPECT_EQ(joined(coverage_faults()), "");
}

TEST_F(speech_file_database, a_gap_in_the_fall_backs_is_caught) {
    // Without the humanoid defaults, a fleeing humanoid of a kind with no lines of its own
    // has nothing to say.
    use(replaced("%%%%\ndefault fleeing humanoid\n", "%%%%\ndefault fleeing gone\n",
                 replaced("%%%%\ndefault humanoid\n", "%%%%\ndefault humanoid gone\n")));
    EXPECT_NE(joined(coverage_faults()).find("fleeing"), std::string::npos);
}

TEST_F(speech_file_database, every_line_is_short_and_opens_with_a_capital_for_each_shape) {
    EXPECT_EQ(joined(line_faults(source_text())), "");
}

TEST_F(speech_file_database, long_or_lower_case_lines_are_caught) {
    // The second case is the reason for measuring late: 441 letters and three times 14 characters
    // for a blank and its marker make 483, within the bound until the taunts are filled in. In the
    // first, 490 letters, a blank and a stop make 492, and the name brings the rest.
    const struct {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"a line too long", with_entry("%%%%\nspare\n\n@The_monster@ " + std::string(490, 'a') + ".\n"),
         "longer than 500 characters"},
        {"long only once filled in", with_entry("%%%%\nspare\n\nA" + std::string(440, 'a') + " @demon_taunt@ @demon_taunt@ @demon_taunt@\n"),
         "longer than 500 characters"},
        {"a lower-case opening", with_entry("%%%%\nspare\n\n@the_monster@ waits.\n"),
         "not opening with a capital: the "},
        {"lower case after a prefix", with_entry("%%%%\nspare\n\nVISUAL:@the_monster@ waits.\n"),
         "not opening with a capital: VISUAL:the "},
        {"a piece opening a line in lower case", with_entry("%%%%\nspare\n\n@bravado@\n"),
         "not opening with a capital: \""},
    };
    // One shape is enough here, because the broken line is the same for each and the faults are
    // only searched for the expected one.
    for (const auto& c : cases)
        EXPECT_NE(joined(line_faults(c.text, 1)).find(c.fault), std::string::npos) << c.what;
}

}  // namespace
