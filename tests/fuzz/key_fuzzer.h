// Plays a seeded game of the seed's start (tests/fuzz/fuzz_start.h) with a given list of keys,
// one key each time the game waits for one, and checks the game state after every command. Each stretch of play runs
// in a child process, so that whatever ends the program (a save, a quit, a crash, a sanitizer
// report) ends only the child: after a save the next child restores the game and plays on, after
// an ended game it starts the same start again. A fault is reported with the seed, the start and
// the keys up to it; the run counts the commands that took effect, by kind.
#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <array>
#include <map>
#include <set>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "world/level_state.h"
#include "core/game_state.h"
#include "game/input_cycle.h"
#include "game/key_command_map.h"
#include "names/feature_names.h"
#include "platform/console_host.h"
#include "platform/headless_host.h"
#include "world/player.h"
#include "world/terrain_features.h"
#include "ui/console/console.h"
#include "fuzz_start.h"
#include "fuzz_start_game.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "player/hit_points.h"
#include "game/command_ids.h"
#include "../support/game_session.h"
#include "../support/game_state_check.h"
#include "../support/temp_directory.h"

// One key as the player presses it: a character, a navigation key (arrows, Home, End, Page
// Up and Down, Insert, keypad 5) with Shift or Ctrl, or a mouse move or click on a screen cell.
struct fuzz_key {
    enum kind_type { character, navigation, mouse };
    kind_type kind = character;
    int code = 0;            // the character, or the virtual-key code
    unsigned modifiers = 0;  // navigation: key_mod_shift or key_mod_ctrl
    int x = 0;               // mouse
    int y = 0;
    unsigned buttons = 0;
    bool moved = false;

    static fuzz_key typed(int c) { return {character, c}; }
    static fuzz_key nav(int vk, unsigned mods = 0) { return {navigation, vk, mods}; }
    static fuzz_key pointer(int x, int y, unsigned buttons, bool moved) {
        return {mouse, 0, 0, x, y, buttons, moved};
    }
    bool operator==(const fuzz_key&) const = default;

    void push_to(headless_host& host) const {
        switch (kind) {
        case character: host.push_char(static_cast<unsigned char>(code)); break;
        case navigation: host.push_key(code, 0, modifiers); break;
        case mouse: host.push_mouse(x, y, buttons, moved); break;
        }
    }
};

// ---- The text form of a key list: what a fault report prints and a replay reads ----
//
// A printable character stands for itself, except '\' (written "\\") and '"' ("\x22", so the
// text fits in a raw string literal); "\e" is Escape, "\r" Enter, "\^A" to "\^Z" the Ctrl
// letters, "\xHH" any other character; "\{up}", "\{s-home}", "\{c-pgdn}" are navigation keys
// (bare, with Shift, with Ctrl); "\m{x,y,buttons,moved}" is a mouse event.

namespace key_text_detail {

struct navigation_name {
    int vk;
    const char* name;
};
inline constexpr navigation_name navigation_names[] = {
    {vk_up, "up"},     {vk_down, "down"}, {vk_left, "left"},   {vk_right, "right"}, {vk_insert, "insert"},
    {vk_home, "home"}, {vk_end, "end"},   {vk_clear, "clear"}, {vk_prior, "pgup"},  {vk_next, "pgdn"}};

inline std::string one_key(const fuzz_key& key) {
    char buffer[64];
    switch (key.kind) {
    case fuzz_key::character:
        if (key.code == '\\')
            return "\\\\";
        if (key.code == 27)
            return "\\e";
        if (key.code == 13)
            return "\\r";
        if (key.code >= 1 && key.code <= 26)
            return std::string("\\^") + static_cast<char>('A' + key.code - 1);
        if (key.code >= 32 && key.code < 127 && key.code != '"')
            return std::string(1, static_cast<char>(key.code));
        std::snprintf(buffer, sizeof buffer, "\\x%02x", key.code & 0xff);
        return buffer;
    case fuzz_key::navigation:
        for (const navigation_name& n : navigation_names)
            if (n.vk == key.code)
                return std::string("\\{") + (key.modifiers & key_mod_ctrl ? "c-" : key.modifiers & key_mod_shift ? "s-" : "") +
                       n.name + "}";
        throw std::invalid_argument("no name for navigation key " + std::to_string(key.code));
    case fuzz_key::mouse:
        std::snprintf(buffer, sizeof buffer, "\\m{%d,%d,%u,%d}", key.x, key.y, key.buttons, key.moved ? 1 : 0);
        return buffer;
    }
    return "";
}

inline fuzz_key navigation_from(std::string name) {
    unsigned mods = 0;
    if (name.rfind("c-", 0) == 0)
        mods = key_mod_ctrl;
    else if (name.rfind("s-", 0) == 0)
        mods = key_mod_shift;
    if (mods)
        name = name.substr(2);
    for (const navigation_name& n : navigation_names)
        if (name == n.name)
            return fuzz_key::nav(n.vk, mods);
    throw std::invalid_argument("unknown navigation key \"" + name + "\"");
}

}  // namespace key_text_detail

inline std::string keys_to_text(const std::vector<fuzz_key>& keys) {
    std::string text;
    for (const fuzz_key& key : keys)
        text += key_text_detail::one_key(key);
    return text;
}

// Throws std::invalid_argument on text that keys_to_text cannot have written. Line ends are
// skipped, so a long list may be wrapped.
inline std::vector<fuzz_key> keys_from_text(const std::string& text) {
    std::vector<fuzz_key> keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            continue;
        if (c != '\\') {
            keys.push_back(fuzz_key::typed(static_cast<unsigned char>(c)));
            continue;
        }
        if (++i >= text.size())
            throw std::invalid_argument("a key text ends in '\\'");
        const char what = text[i];
        const auto braced = [&]() {
            if (i + 1 >= text.size() || text[i + 1] != '{')
                throw std::invalid_argument("'{' missing after \\" + std::string(1, what));
            const std::size_t end = text.find('}', i);
            if (end == std::string::npos)
                throw std::invalid_argument("'}' missing after \\" + std::string(1, what));
            const std::string inside = text.substr(i + 2, end - i - 2);
            i = end;
            return inside;
        };
        switch (what) {
        case '\\': keys.push_back(fuzz_key::typed('\\')); break;
        case 'e': keys.push_back(fuzz_key::typed(27)); break;
        case 'r': keys.push_back(fuzz_key::typed(13)); break;
        case '^':
            if (i + 1 >= text.size() || text[i + 1] < 'A' || text[i + 1] > 'Z')
                throw std::invalid_argument("a letter A to Z must follow \\^");
            keys.push_back(fuzz_key::typed(text[++i] - 'A' + 1));
            break;
        case 'x':
            if (i + 2 >= text.size())
                throw std::invalid_argument("two hex digits must follow \\x");
            keys.push_back(fuzz_key::typed(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
            break;
        case '{': {
            --i;  // braced() expects i on the letter before the brace
            keys.push_back(key_text_detail::navigation_from(braced()));
            break;
        }
        case 'm': {
            int x = 0, y = 0, moved = 0;
            unsigned buttons = 0;
            const std::string inside = braced();
            if (std::sscanf(inside.c_str(), "%d,%d,%u,%d", &x, &y, &buttons, &moved) != 4)
                throw std::invalid_argument("bad mouse event \\m{" + inside + "}");
            keys.push_back(fuzz_key::pointer(x, y, buttons, moved != 0));
            break;
        }
        default: throw std::invalid_argument("unknown escape \\" + std::string(1, what));
        }
    }
    return keys;
}

// ---- The keys a player can press ----

// Every command key of the game's key table that a keyboard or mouse can give: characters as
// typed, the mouse commands as mouse events. A new key in the table joins without a change here.
inline std::vector<fuzz_key> command_fuzz_keys() {
    std::vector<fuzz_key> keys;
    for (const auto& [key, command] : bound_command_keys()) {
        if (key == console_mouse_move_key)
            keys.push_back(fuzz_key::pointer(40, 12, 0, true));
        else if (key == console_mouse_click_key)
            keys.push_back(fuzz_key::pointer(40, 12, mouse_button_left, false));
        else if (key > 0 && key < 256)
            keys.push_back(fuzz_key::typed(key));
        // Other bound numbers are pseudo-keys the game makes for itself; nobody can type them.
    }
    return keys;
}

// The command each key of command_fuzz_keys asks for, as the key table has it.
inline command_id command_of(const fuzz_key& key) {
    if (key.kind == fuzz_key::mouse)
        return map_key_to_command(key.moved ? console_mouse_move_key : console_mouse_click_key);
    return key.kind == fuzz_key::character ? map_key_to_command(key.code) : cmd_no_command;
}

// The random keys of a run: command keys, and more often the commands that use an item, a spell
// or a power, each followed by a letter the pack, the spell list or the ability list has (or any
// letter) and now and then an answer to the aim or the question that follows; then navigation
// keys, answers to prompts (letters, digits, y and n, Escape, Enter, space), whole lines of text,
// "yes" with Enter (which a quit wants), and mouse moves and clicks anywhere on the screen. A
// player waiting on a staircase takes it one time in three, or a random walk would seldom change
// levels.
class fuzz_key_generator {
public:
    explicit fuzz_key_generator(unsigned seed) : rng(seed), commands(command_fuzz_keys()) {}

    fuzz_key next(command_id stair_command = cmd_no_command) {
        if (!queued.empty()) {
            const fuzz_key key = queued.front();
            queued.erase(queued.begin());
            return key;
        }
        if (stair_command != cmd_no_command && below(3) == 0)
            for (const fuzz_key& key : commands)
                if (command_of(key) == stair_command)
                    return key;
        const std::size_t roll = below(100);
        if (roll < 35)
            return commands[below(commands.size())];
        if (roll < 55)
            return use_command();
        if (roll < 65) {
            const auto& names = key_text_detail::navigation_names;
            const unsigned mods[] = {0, key_mod_shift, key_mod_ctrl};
            return fuzz_key::nav(names[below(std::size(names))].vk, mods[below(3)]);
        }
        if (roll < 88)
            return fuzz_key::typed(static_cast<unsigned char>(answers[below(answers.size())]));
        if (roll < 92) {
            for (std::size_t n = 1 + below(8); n > 0; --n)
                queued.push_back(fuzz_key::typed(static_cast<int>('a' + below(26))));
            queued.push_back(fuzz_key::typed('\r'));
            return next();
        }
        if (roll < 94) {
            for (const char c : std::string("yes\r"))
                queued.push_back(fuzz_key::typed(c));
            return next();
        }
        const bool moved = below(2) == 0;
        return fuzz_key::pointer(static_cast<int>(below(80)), static_cast<int>(below(24)),
                                 moved ? 0 : (below(2) ? mouse_button_left : mouse_button_right), moved);
    }

private:
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng() % n); }

    // A letter the table binds (an entry other than -1), else any letter.
    template <typename Table>
    int bound_letter(const Table& table) {
        std::vector<int> letters;
        for (int i = 0; i < ENDOFPACK; ++i)
            if (table[i] != -1)
                letters.push_back(index_to_letter(i));
        return letters.empty() ? 'a' + static_cast<int>(below(26)) : letters[below(letters.size())];
    }

    // The classes of item each use command takes.
    static std::vector<int> classes_used_by(char key) {
        switch (key) {
        case 'q': return {ICLASS_POTION};
        case 'r': case 'M': return {ICLASS_SCROLL, ICLASS_BOOK};
        case 'z': return {ICLASS_WAND};
        case 'E': return {ICLASS_MISC, ICLASS_STAFF};
        case 'P': case 'R': return {ICLASS_JEWELLERY};
        case 'w': return {ICLASS_WEAPON, ICLASS_STAFF};
        case 'W': case 'T': return {ICLASS_ARMOUR};
        case 't': case 'f': return {ICLASS_MISSILE};
        case 'e': return {ICLASS_FOOD};
        default: return {};
        }
    }

    // Three times in four an item the command takes, when the pack has one; else any item.
    int pack_letter(char key) {
        const std::vector<int> wanted = classes_used_by(key);
        const bool fitting = below(4) != 0;
        std::vector<int> letters, fits;
        for (int slot = 0; slot < ENDOFPACK; ++slot) {
            const item_record& item = you.inventory[slot];
            if (!item_record_in_use(item))
                continue;
            letters.push_back(index_to_letter(slot));
            if (std::find(wanted.begin(), wanted.end(), item.item_class) != wanted.end())
                fits.push_back(index_to_letter(slot));
        }
        if (fitting && !fits.empty())
            return fits[below(fits.size())];
        return letters.empty() ? 'a' + static_cast<int>(below(26)) : letters[below(letters.size())];
    }

    fuzz_key use_command() {
        const char key = use_keys[below(use_keys.size())];
        // Evoking takes the wielded item: half the time a device or rod is wielded first.
        if (key == 'E' && below(2) == 0) {
            queued.push_back(fuzz_key::typed(pack_letter('E')));
            queued.push_back(fuzz_key::typed('E'));
            if (below(2) == 0)
                queued.push_back(fuzz_key::typed(static_cast<unsigned char>(aim_answers[below(aim_answers.size())])));
            return fuzz_key::typed('w');
        }
        if (below(5) != 0) {
            const int letter = key == 'Z' ? bound_letter(you.spell_letter_table)
                               : key == 'a' ? bound_letter(you.ability_letter_table)
                               : key == 'p' ? 0
                                            : pack_letter(key);
            if (letter)
                queued.push_back(fuzz_key::typed(letter));
            if (below(2) == 0)
                queued.push_back(fuzz_key::typed(static_cast<unsigned char>(aim_answers[below(aim_answers.size())])));
        }
        return fuzz_key::typed(key);
    }

    std::mt19937 rng;
    std::vector<fuzz_key> commands;
    std::vector<fuzz_key> queued;
    const std::string answers =
        "yYnN  \r\r\x1b\x1b\x1b"
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?*.,-+<>!/=:;'";
    const std::string use_keys = "qrzEZapPRwWTtfMeD";
    // Fire at the target, at oneself, the next target, a direction, yes, or give up.
    const std::string aim_answers = "\r.!+-*hjklyubnY\x1b";
};

// The keys a generator gives for a player who never waits on a staircase.
inline std::vector<fuzz_key> random_fuzz_keys(unsigned seed, std::size_t count) {
    fuzz_key_generator generator(seed);
    std::vector<fuzz_key> keys;
    while (keys.size() < count)
        keys.push_back(generator.next());
    return keys;
}

// ---- Playing the keys ----

struct fuzz_limits {
    int keys_per_command = 2000;     // keys one command may read before it counts as stuck
    int cycles_without_key = 5000;   // main-loop passes in a row that read no key
    int seconds_without_key = 120;   // wall-clock time without a key read: a hang
};

// The kinds of command that took effect which a run counts.
enum fuzz_effect : int {
    effect_spell_cast,
    effect_scroll_read,
    effect_potion_quaffed,
    effect_wand_zapped,
    effect_evocation,
    effect_prayer_or_ability,
    effect_transformation_begun,
    effect_level_changed,
    num_fuzz_effects,
};

inline constexpr const char* fuzz_effect_names[num_fuzz_effects] = {
    "spells cast", "scrolls read",  "potions quaffed", "wands zapped", "evocations", "prayers and abilities",
    "transformations begun", "levels changed"};

struct fuzz_fault {
    unsigned seed = 0;
    fuzz_start start;
    std::vector<fuzz_key> keys;  // the keys read up to the fault: a replay of them shows it
    std::string what;
    std::string error_output;  // what the game wrote to its error stream (a sanitizer report)
};

struct fuzz_outcome {
    std::optional<fuzz_fault> fault;
    std::vector<fuzz_key> keys;  // every key the game read
    int games = 1;     // games started (a quit or a death starts the next)
    int restores = 0;  // saves that were taken up again
    std::string character;  // the start as the game names it, once it stood on its level
    std::array<long, num_fuzz_effects> effects{};
    std::set<std::string> places;  // the branches and special levels stood on
};

// Called in the player's process after every command with the number of keys read so far;
// a test plants faults with it.
using fuzz_hook = std::function<void(std::size_t keys_read)>;

namespace key_fuzzer_detail {

inline void send(int fd, const std::string& message) {
    const std::string line = message + "\n";
    (void)!write(fd, line.data(), line.size());
}

// What a save must keep, one line per record: the player, the pack, the level's monsters and
// items, and a count of its features. Compared across a save and the restore that follows it.
inline std::string saved_state_digest() {
    std::string text;
    const auto line = [&text](const std::string& s) { text += s + "\n"; };
    line("player at " + std::to_string(you.grid_pos.x) + "," + std::to_string(you.grid_pos.y) + " depth " +
         std::to_string(you.depth) + " branch " + std::to_string(you.branch) + " level type " +
         std::to_string(you.level_type) + " hp " + std::to_string(you.hp) + "/" + std::to_string(max_hit_points_for(current_hit_point_inputs(), false)) +
         " gold " + std::to_string(you.gold) + " turns " + std::to_string(you.num_turns));
    // The maximum is the one its inputs give: Depart the Abyss lowers the stored maximum alone,
    // and the next working out (the restore's among them) gives the loss back.
    line("hit point inputs: base " + std::to_string(you.base_hp) + "/" + std::to_string(you.base_hp2) + " level " +
         std::to_string(you.experience_level) + " fighting " + std::to_string(you.skills[SKILL_FIGHTING]) +
         " berserk " + std::to_string(you.duration[DURATION_BERSERK]) + " form " +
         std::to_string(you.attribute[ATTR_TRANSFORMATION]) + " robust " + std::to_string(you.mutation[MUT_ROBUST]) +
         " frail " + std::to_string(you.mutation[MUT_FRAIL]));
    const auto item_text = [](const item_record& item) {
        return std::to_string(item.item_class) + "/" + std::to_string(item.kind) + " x" + std::to_string(item.quantity) +
               " at " + std::to_string(item.x) + "," + std::to_string(item.y);
    };
    // A pack item's link is its slot. A floor item's link is left out: loading a level rebuilds
    // each cell's chain with the highest slot on top, whatever order the items were stacked in.
    const auto pack_item_text = [&item_text](const item_record& item) {
        return item_text(item) + " link " + std::to_string(item.link);
    };
    for (int slot = 0; slot < ENDOFPACK; ++slot)
        if (item_record_in_use(you.inventory[slot]))
            line("pack " + std::to_string(slot) + ": " + pack_item_text(you.inventory[slot]));
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        line("equipment " + std::to_string(slot) + ": " + std::to_string(you.equipment[slot]));
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        const monsters& m = current_level.mons[i];
        if (m.type != -1)
            line("monster " + std::to_string(i) + ": type " + std::to_string(m.type) + " at " + std::to_string(m.x) +
                 "," + std::to_string(m.y) + " hp " + std::to_string(m.hit_points));
    }
    for (int i = 0; i < MAX_ITEMS; ++i)
        if (item_record_in_use(current_level.items[i]))
            line("item " + std::to_string(i) + ": " + item_text(current_level.items[i]));
    long feature_sum = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            feature_sum += static_cast<long>(current_level.feature_grid[x][y]) * (x * hex_array_size + y + 1);
    line("features " + std::to_string(feature_sum));
    return text;
}

// Where the child leaves the digest of the game it had when the program ended.
inline std::string& exit_digest_file() {
    static std::string file;
    return file;
}

inline void write_exit_digest() {
    if (!exit_digest_file().empty())
        std::ofstream(exit_digest_file()) << saved_state_digest();
}

// The digests with the place of the monster that stood on the player's cell in the saved one
// left out of both: a submerged monster may lie under the player, and loading the level moves
// a monster off the player's cell at once.
inline std::pair<std::string, std::string> without_monster_under_player(std::string saved, std::string restored) {
    int x = 0, y = 0;
    if (std::sscanf(saved.c_str(), "player at %d,%d", &x, &y) != 2)
        return {saved, restored};
    const std::string at = " at " + std::to_string(x) + "," + std::to_string(y) + " hp ";
    const std::size_t found = saved.find(at);
    const std::size_t line = found == std::string::npos ? found : saved.rfind('\n', found);
    if (line == std::string::npos || saved.compare(line + 1, 8, "monster ") != 0)
        return {saved, restored};
    const std::string name = saved.substr(line + 1, saved.find(" at ", line) - line - 1);  // "monster N: type T"
    for (std::string* digest : {&saved, &restored}) {
        const std::size_t start = digest->find("\n" + name + " at ");
        if (start == std::string::npos)
            continue;
        const std::size_t from = start + 1 + name.size();
        digest->replace(from, digest->find(" hp ", from) - from, " off the player's cell");
    }
    return {saved, restored};
}

// The first line where the two digests differ, as "saved ... / restored ...".
inline std::string first_difference(const std::string& saved, const std::string& restored) {
    std::istringstream a(saved), b(restored);
    std::string la, lb;
    while (true) {
        const bool more_a = static_cast<bool>(std::getline(a, la));
        const bool more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b)
            return "";
        if (!more_a || !more_b || la != lb)
            return "saved \"" + (more_a ? la : std::string("nothing")) + "\", restored \"" +
                   (more_b ? lb : std::string("nothing")) + "\"";
    }
}

// The stairs command of the player's cell while the game waits for a command, else none.
inline command_id stairs_underfoot() {
    if (!game_state.waiting_for_command)
        return cmd_no_command;
    return static_cast<command_id>(feature_stair_direction(current_level.feature_grid(you.grid_pos)));
}

// The place's name for the coverage count: the branch, or the special level's kind.
inline std::string place_label() {
    switch (you.level_type) {
    case LEVEL_LABYRINTH: return "Labyrinth";
    case LEVEL_ABYSS: return "Abyss";
    case LEVEL_PANDEMONIUM: return "Pandemonium";
    case LEVEL_PORTAL_VAULT: return you.level_type_name.empty() ? "Portal" : you.level_type_name;
    default: return is_valid_branch(you.branch) && branches[you.branch].abbreviation ? branches[you.branch].abbreviation
                                                                                     : "branch " + std::to_string(you.branch);
    }
}

// What one command may have used up or changed, read before and after it.
struct effect_marks {
    long scrolls = 0, potions = 0;
    int form = 0;
    int branch = 0, depth = 0, level_type = 0;

    static effect_marks now() {
        effect_marks marks;
        for (const item_record& item : you.inventory)
            if (item_record_in_use(item)) {
                if (item.item_class == ICLASS_SCROLL)
                    marks.scrolls += item.quantity;
                else if (item.item_class == ICLASS_POTION)
                    marks.potions += item.quantity;
            }
        marks.form = you.attribute[ATTR_TRANSFORMATION];
        marks.branch = you.branch;
        marks.depth = you.depth;
        marks.level_type = you.level_type;
        return marks;
    }
};

// The kinds the command took effect as: the command key that began the pass, whether the pass
// took time, and what changed.
inline std::vector<fuzz_effect> effects_of(command_id command, bool took_time, const effect_marks& before,
                                           const effect_marks& after) {
    std::vector<fuzz_effect> effects;
    if (took_time) {
        if (command == cmd_cast_spell)
            effects.push_back(effect_spell_cast);
        else if (command == cmd_read && after.scrolls < before.scrolls)
            effects.push_back(effect_scroll_read);
        else if (command == cmd_quaff && after.potions < before.potions)
            effects.push_back(effect_potion_quaffed);
        else if (command == cmd_zap_wand)
            effects.push_back(effect_wand_zapped);
        else if (command == cmd_evoke)
            effects.push_back(effect_evocation);
        else if (command == cmd_pray || command == cmd_use_ability)
            effects.push_back(effect_prayer_or_ability);
    }
    if (after.form != 0 && after.form != before.form)
        effects.push_back(effect_transformation_begun);
    if (after.branch != before.branch || after.depth != before.depth || after.level_type != before.level_type)
        effects.push_back(effect_level_changed);
    return effects;
}

// One stretch of play in the child: a new game of the start or the saved one, then the
// script's keys from start on (the keys before start were read by earlier stretches), then
// generated ones up to count. Messages to the parent: "k KEY" for each key read, "f TEXT" for a
// fault, "d" when the keys ran out, "c NAME" for the character, "p PLACE" for each place stood
// on, "e N" for a command that took effect as kind N. The child never returns; the program's
// own end (a save, a death) ends it too.
[[noreturn]] inline void play_stretch(unsigned seed, const fuzz_start& game_start, const std::vector<fuzz_key>& script,
                                      std::size_t start, std::size_t count, bool restore, const std::string& dir,
                                      int fd, const fuzz_limits& limits, const fuzz_hook& hook) {
    std::size_t next = start;
    fuzz_key_generator generator(seed ^ static_cast<unsigned>(start * 2654435761u));
    int keys_this_command = 0;
    command_id command = cmd_no_command;
    std::string command_key_text;  // the key that began this pass's command, empty for none
    const auto fail = [&](const std::string& what) {
        send(fd, "f " + what);
        _exit(0);
    };
    headless_host* screen = nullptr;
    const auto check = [&](const std::string& when) {
        const std::vector<std::string> faults = game_state_faults();
        if (faults.empty())
            return;
        // The screen at the fault goes to the error stream, which the report shows.
        if (screen) {
            std::string text = "the screen at the fault:\n";
            for (int y = 0; y < screen->rows(); ++y)
                text += screen->row_text(y) + "\n";
            (void)!write(2, text.data(), text.size());
        }
        std::string text = when + ": " + faults.front();
        if (faults.size() > 1)
            text += " (and " + std::to_string(faults.size() - 1) + " more)";
        fail(text);
    };
    try {
        headless_console console(80, 24, headless_console::game_later);
        screen = &console.host;
        const std::string digest_file = dir + "state-at-exit.txt";
        if (restore) {
            std::ifstream in(digest_file);
            const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            restore_fixture_game(dir, seed ^ static_cast<unsigned>(start * 2654435761u));
            const auto [kept, restored] = without_monster_under_player(saved, saved_state_digest());
            const std::string difference = first_difference(kept, restored);
            if (!difference.empty())
                fail("the restored game is not the saved one: " + difference);
        } else {
            start_fuzz_game(game_start, seed, dir, console.host);
            send(fd, "c " + fuzz_start_description());
            // The level's own way down lies far off for a random walk.
            current_level.feature_grid(you.grid_pos) = feat::stone_stairs_down_i;
        }
        check(restore ? "after the restore" : "at the start");
        send(fd, "p " + place_label());
        // A save ends the program; what the game held then is what the restore must give back.
        exit_digest_file() = digest_file;
        std::atexit(write_exit_digest);
        console.host.refill = [&] {
            if (next == count) {
                send(fd, "d");
                _exit(0);
            }
            if (++keys_this_command > limits.keys_per_command)
                fail("one command read more than " + std::to_string(limits.keys_per_command) +
                     " keys without ending");
            const bool command_key = game_state.waiting_for_command && command_key_text.empty();
            const fuzz_key key = next < script.size() ? script[next] : generator.next(stairs_underfoot());
            ++next;
            if (command_key) {
                command = command_of(key);
                command_key_text = keys_to_text({key});
            }
            key.push_to(console.host);
            send(fd, "k " + keys_to_text({key}));
        };
        for (int idle = 0;;) {
            keys_this_command = 0;
            command = cmd_no_command;
            command_key_text.clear();
            const std::size_t before = next;
            const effect_marks marks = effect_marks::now();
            const bool took_time = run_one_cycle() == cycle_end::world_advanced;
            for (const fuzz_effect effect : effects_of(command, took_time, marks, effect_marks::now()))
                send(fd, "e " + std::to_string(effect));
            if (marks.branch != you.branch || marks.level_type != you.level_type)
                send(fd, "p " + place_label());
            if (hook)
                hook(next);
            check(command_key_text.empty() ? std::string("after a pass without a command")
                                           : "after the command of key " + command_key_text);
            idle = next == before ? idle + 1 : 0;
            if (idle > limits.cycles_without_key)
                fail(std::to_string(limits.cycles_without_key) +
                     " main-loop passes in a row read no key: the game does not come back to the player");
        }
    } catch (const headless_input_exhausted&) {
        fail("the game asked the console for input it cannot script (a whole line)");
    } catch (const std::exception& e) {
        fail(std::string("an exception left the main loop: ") + e.what());
    }
    _exit(0);
}

// What a finished child left: its keys, its fault text, whether the keys ran out.
struct stretch_end {
    std::string fault;
    std::string error_output;
    bool done = false;
    bool hung = false;
    int status = 0;
};

// Reads the child's messages (adding its keys to keys) and its error stream until it ends, or
// kills it when it reads no key for too long.
inline stretch_end watch_stretch(pid_t pid, int message_fd, int error_fd, fuzz_outcome& outcome,
                                 int seconds_without_key) {
    std::vector<fuzz_key>& keys = outcome.keys;
    constexpr std::size_t kept_error_output = 16000;
    stretch_end end;
    std::string pending;
    auto last_key = std::chrono::steady_clock::now();
    pollfd fds[2] = {{message_fd, POLLIN, 0}, {error_fd, POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const int ready = poll(fds, 2, 1000);
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                fds[i].fd = -1;
                continue;
            }
            if (i == 1) {
                end.error_output.append(buffer, static_cast<std::size_t>(n));
                if (end.error_output.size() > kept_error_output)
                    end.error_output.erase(0, end.error_output.size() - kept_error_output);
                continue;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                if (line.rfind("k ", 0) == 0) {
                    for (const fuzz_key& key : keys_from_text(line.substr(2)))
                        keys.push_back(key);
                    last_key = std::chrono::steady_clock::now();
                } else if (line.rfind("f ", 0) == 0) {
                    end.fault = line.substr(2);
                } else if (line == "d") {
                    end.done = true;
                } else if (line.rfind("c ", 0) == 0) {
                    outcome.character = line.substr(2);
                } else if (line.rfind("p ", 0) == 0) {
                    outcome.places.insert(line.substr(2));
                } else if (line.rfind("e ", 0) == 0) {
                    const int effect = std::stoi(line.substr(2));
                    if (effect >= 0 && effect < num_fuzz_effects)
                        ++outcome.effects[effect];
                }
            }
        }
        if (std::chrono::steady_clock::now() - last_key > std::chrono::seconds(seconds_without_key)) {
            end.hung = true;
            kill(pid, SIGKILL);
            break;
        }
    }
    waitpid(pid, &end.status, 0);
    return end;
}

inline std::string status_text(int status) {
    if (WIFSIGNALED(status))
        return "the game was killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
               strsignal(WTERMSIG(status)) + ")";
    return "the game ended with exit code " + std::to_string(WEXITSTATUS(status));
}

// Plays the script, then generated keys up to count keys in all.
inline fuzz_outcome play(unsigned seed, const fuzz_start& game_start, std::vector<fuzz_key> script,
                         std::size_t count, const fuzz_limits& limits, const fuzz_hook& hook) {
    temp_directory dir;
    fuzz_outcome outcome;
    const std::string save_file = dir.path + "saves/Tester.sav";
    bool restore = false;
    // The start is checked even without keys, and a save by the last key has its restore checked.
    for (bool first = true; first || outcome.keys.size() < count || restore; first = false) {
        int messages[2];
        int errors[2];
        if (pipe(messages) != 0 || pipe(errors) != 0)
            throw std::runtime_error("key fuzzer: no pipe");
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0)
            throw std::runtime_error("key fuzzer: no fork");
        if (pid == 0) {
            close(messages[0]);
            close(errors[0]);
            dup2(errors[1], 2);
            close(errors[1]);
            // The keys read so far come first; a replay's later keys follow them.
            std::vector<fuzz_key> known = outcome.keys;
            for (std::size_t i = known.size(); i < script.size(); ++i)
                known.push_back(script[i]);
            play_stretch(seed, game_start, known, outcome.keys.size(), count, restore, dir.path, messages[1], limits,
                         hook);
        }
        close(messages[1]);
        close(errors[1]);
        const std::size_t start = outcome.keys.size();
        const stretch_end end = watch_stretch(pid, messages[0], errors[0], outcome, limits.seconds_without_key);
        close(messages[0]);
        close(errors[0]);
        const auto fault = [&](const std::string& what) {
            outcome.fault = fuzz_fault{seed, game_start, outcome.keys, what, end.error_output};
            return outcome;
        };
        if (end.hung)
            return fault("no key was read for " + std::to_string(limits.seconds_without_key) +
                         " seconds: the game hangs");
        if (!end.fault.empty())
            return fault(end.fault);
        if (end.done)
            break;
        if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0)
            return fault(status_text(end.status));
        // The program ended by itself: a save to take up, or a game over.
        if (outcome.keys.size() == start)
            return fault(restore ? "the restored game ended before it read a key"
                                 : "the new game ended before it read a key");
        restore = std::filesystem::exists(save_file);
        if (restore)
            ++outcome.restores;
        else
            ++outcome.games;
    }
    return outcome;
}

}  // namespace key_fuzzer_detail

// Plays count random keys from a new game of the seed's start, checking the state after every
// command.
inline fuzz_outcome fuzz_random_keys(unsigned seed, std::size_t count, const fuzz_limits& limits = {},
                                     const fuzz_hook& hook = {}) {
    return key_fuzzer_detail::play(seed, choose_fuzz_start(seed), {}, count, limits, hook);
}

// Plays exactly the keys from a new game of the start and seed, as a fault report gave them.
inline fuzz_outcome replay_fuzz_keys(unsigned seed, const fuzz_start& start, const std::vector<fuzz_key>& keys,
                                     const fuzz_limits& limits = {}, const fuzz_hook& hook = {}) {
    return key_fuzzer_detail::play(seed, start, keys, keys.size(), limits, hook);
}

// The report of a fault: the seed, the start, the keys in their text form as a replay case, and
// what the game wrote to its error stream.
inline std::string fault_report(const fuzz_fault& fault) {
    std::string report = "key fuzz fault: seed " + std::to_string(fault.seed) + ", after key " +
                         std::to_string(fault.keys.size()) + ": " + fault.what + "\n" +
                         "start: " + (fault.start.is_fixture() ? std::string("the fixture character")
                                                               : fuzz_start_to_text(fault.start)) + "\n" +
                         "replay case: {" + std::to_string(fault.seed) + ", R\"(" + keys_to_text(fault.keys) + ")\", \"" +
                         fuzz_start_to_text(fault.start) + "\"},\n";
    if (!fault.error_output.empty())
        report += "the game's error stream:\n" + fault.error_output + "\n";
    return report;
}
