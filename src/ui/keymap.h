// Key maps per input context, command macros, the pending-key buffer and user function keys.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

// A sequence of key codes; sequences order lexicographically, which orders the maps.
using keyseq = std::deque<int>;

// A view of consecutive keys, so that the maps can be searched without building a keyseq.
struct key_range {
    keyseq::const_iterator first;
    keyseq::const_iterator last;
};

struct keyseq_less {
    using is_transparent = void;
    bool operator()(const keyseq& a, const keyseq& b) const;
    bool operator()(const keyseq& a, const key_range& b) const;
    bool operator()(const key_range& a, const keyseq& b) const;
};

// Trigger to action. An empty action counts as unbound everywhere.
using macromap = std::map<keyseq, keyseq, keyseq_less>;

enum keymap_context : int {
    keymap_default = 0,   // command keys and ordinary key reads
    keymap_level_map = 1,
    keymap_targeting = 2,
    keymap_confirm = 3,   // yes/no questions and the prayer prompt
};
inline constexpr int keymap_context_count = 4;

// Pseudo-keys.
inline constexpr int key_more_prompts_off = -1;
inline constexpr int key_more_prompts_on = -2;
// Written "\{!more}" in an action: the expanded keys run without "--more--" prompts.
inline constexpr int key_macro_no_more = -10;
// Key -10000 - i stands for the user function in slot i of user_function_names.
inline constexpr int user_function_key_base = -10000;

// Reasons for flushing input; each has its flag in the options' flush_on.
enum flush_reason : int {
    flush_failure = 0,
    flush_command = 1,
    flush_message = 2,
    flush_lua = 7,
};
inline constexpr int flush_reason_count = 8;

extern std::array<macromap, keymap_context_count> key_maps;
extern macromap macro_map;
extern std::deque<int> pending_keys;
extern std::vector<std::string> user_function_names;
// Empties the key maps, the macros, the queued keys and the user function names.
void reset_key_maps();

// A source of raw key codes; null stands for the console's translated key read.
using key_reader = int (*)();

// The next key for a reader: pending keys first, else a fresh read through the context's key map.
int get_key_with_macros(int context, key_reader reader = nullptr);
// The general key read of the whole game.
int getch(key_reader reader = nullptr);
// The command prompt's key read; the only one that applies command macros.
int get_command_key_with_macros();
// One key, then every key already waiting (and the code after a 0 prefix).
keyseq read_key_sequence(key_reader reader = nullptr);
// -1, -2 and -10: the command prompt keeps the message window for these.
bool is_pseudo_key(int key);

// -1 when nothing is pending.
int next_pending_key();
void push_pending_key(int key);
// Every -10 becomes -1, and a -2 follows the inserted keys when one was replaced.
void insert_pending_keys(const keyseq& keys, bool at_front);
// Drops the pending keys when the reason's flag is set; prompts come back on if a -2 was dropped.
void flush_input(int reason);

// Freshly read keys through a key map: longest bound prefix first, actions never mapped again.
void apply_keymap(const keyseq& keys, const macromap& map);
// The longest bound prefix of the whole pending buffer, expanded once in place.
void apply_command_macros();

void set_key_binding(macromap& map, const keyseq& trigger, const keyseq& action);
void erase_key_binding(macromap& map, const keyseq& trigger);
// Reached from the Lua bindkey call; binds nothing.
void bind_key_to_function(const std::string& key_text, const std::string& function_name);

// The slot a key stands for, or -1.
int user_function_index(int key);
bool is_user_function_key(int key);
// Null when the key names no slot.
const char* user_function_name(int key);
// The same for the first key of a sequence; an empty sequence names no function.
int keyseq_user_function_index(const keyseq& keys);
bool keyseq_is_user_function(const keyseq& keys);
const char* keyseq_user_function_name(const keyseq& keys);
// The slot for a function name (-1 for an empty name); unused slots are emptied first.
int user_function_slot(const std::string& name);
// Empties the name of every slot that no binding's action starts with; slots are never removed.
void discard_unused_user_functions();
bool user_function_in_use(int slot);
