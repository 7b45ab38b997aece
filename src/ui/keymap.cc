#include "ui/keymap.h"

#include <algorithm>
#include <cstddef>

#include "core/global_resets.h"
#include "options/option_values.h"
#include "ui/console/console.h"

std::array<macromap, keymap_context_count> key_maps;
macromap macro_map;
std::deque<int> pending_keys;
std::vector<std::string> user_function_names;

void reset_key_maps() {
    for (macromap& map : key_maps)
        map.clear();
    macro_map.clear();
    pending_keys.clear();
    user_function_names.clear();
}

static const global_reset_registration reset_key_maps_registration(
    60, reset_key_maps, {"key_maps", "macro_map", "pending_keys", "user_function_names"});

bool keyseq_less::operator()(const keyseq& a, const keyseq& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool keyseq_less::operator()(const keyseq& a, const key_range& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.first, b.last);
}

bool keyseq_less::operator()(const key_range& a, const keyseq& b) const {
    return std::lexicographical_compare(a.first, a.last, b.begin(), b.end());
}

namespace {

constexpr int key_escape = 27;

int read_one_key(key_reader reader) { return reader ? reader() : console_getch(); }

// One key, then on while another is waiting or the last was the 0 prefix of an extended key.
// Without a console host the console reads 0 for ever, which is no prefix of anything.
template <typename Sink>
void read_keys(key_reader reader, Sink&& sink) {
    int key = read_one_key(reader);
    sink(key);
    const bool input_can_come = reader || console_has_input();
    while (!console_hung_up() && ((key == 0 && input_can_come) || kbhit())) {
        key = read_one_key(reader);
        sink(key);
    }
}

// Inserts keys before pending position pos, -10 becoming -1 and then a -2 behind them;
// returns how many keys went in.
std::size_t insert_keys_at(std::size_t pos, const keyseq& keys) {
    pending_keys.insert(pending_keys.begin() + static_cast<std::ptrdiff_t>(pos), keys.begin(),
                        keys.end());
    bool replaced = false;
    const auto first = pending_keys.begin() + static_cast<std::ptrdiff_t>(pos);
    const auto last = first + static_cast<std::ptrdiff_t>(keys.size());
    for (auto it = first; it != last; ++it) {
        if (*it == key_macro_no_more) {
            *it = key_more_prompts_off;
            replaced = true;
        }
    }
    if (!replaced)
        return keys.size();
    pending_keys.insert(last, key_more_prompts_on);
    return keys.size() + 1;
}

// Whether the trigger begins with the keys of the range.
bool begins_with(const keyseq& trigger, const key_range& keys) {
    const auto n = keys.last - keys.first;
    return static_cast<std::ptrdiff_t>(trigger.size()) >= n &&
           std::equal(keys.first, keys.last, trigger.begin());
}

// The action of the longest prefix of pending keys [pos, end) that is bound in map, with its
// length; null when not even the first key is bound. The search grows the prefix only while
// some trigger still begins with it, so a key press costs a few look-ups whatever the size
// of the map.
const keyseq* longest_bound_prefix(const macromap& map, std::size_t pos, std::size_t& length) {
    const auto first = pending_keys.cbegin() + static_cast<std::ptrdiff_t>(pos);
    const keyseq* action = nullptr;
    for (std::size_t len = 1; len <= pending_keys.size() - pos; ++len) {
        const key_range prefix{first, first + static_cast<std::ptrdiff_t>(len)};
        // The first trigger not below the prefix is the prefix itself when it is bound,
        // else the smallest trigger that begins with it, if any does.
        const auto it = map.lower_bound(prefix);
        if (it == map.end() || !begins_with(it->first, prefix))
            break;
        if (it->first.size() == len && !it->second.empty()) {
            action = &it->second;
            length = len;
        }
    }
    return action;
}

// Expands the freshly read keys at pending position start and after through map, in place:
// the result is the same as moving them one prefix at a time to the end of the buffer.
void expand_fresh_keys(std::size_t start, const macromap& map) {
    if (map.empty())
        return;
    std::size_t pos = start;
    while (pos < pending_keys.size()) {
        std::size_t length = 0;
        const keyseq* action = longest_bound_prefix(map, pos, length);
        if (!action) {
            ++pos;
            continue;
        }
        const auto first = pending_keys.begin() + static_cast<std::ptrdiff_t>(pos);
        pending_keys.erase(first, first + static_cast<std::ptrdiff_t>(length));
        pos += insert_keys_at(pos, *action);
    }
}

// Reads a fresh sequence straight into the end of the buffer and maps it there.
void read_and_map(key_reader reader, const macromap& map) {
    const std::size_t start = pending_keys.size();
    read_keys(reader, [](int key) { pending_keys.push_back(key); });
    expand_fresh_keys(start, map);
}

const macromap& context_map(int context) {
    if (context < 0 || context >= keymap_context_count)
        context = keymap_default;
    return key_maps[static_cast<std::size_t>(context)];
}

}  // namespace

keyseq read_key_sequence(key_reader reader) {
    keyseq keys;
    read_keys(reader, [&keys](int key) { keys.push_back(key); });
    return keys;
}

bool is_pseudo_key(int key) {
    return key == key_more_prompts_off || key == key_more_prompts_on || key == key_macro_no_more;
}

int next_pending_key() {
    if (pending_keys.empty())
        return -1;
    const int key = pending_keys.front();
    pending_keys.pop_front();
    return key;
}

void push_pending_key(int key) { pending_keys.push_back(key); }

void insert_pending_keys(const keyseq& keys, bool at_front) {
    insert_keys_at(at_front ? 0 : pending_keys.size(), keys);
}

void flush_input(int reason) {
    if (reason < 0 || reason >= static_cast<int>(current_options.flush_on.size()) ||
        !current_options.flush_on[static_cast<std::size_t>(reason)])
        return;
    const bool prompts_were_off =
        std::find(pending_keys.begin(), pending_keys.end(), key_more_prompts_on) != pending_keys.end();
    pending_keys.clear();
    if (prompts_were_off)
        current_options.show_more_prompts = true;
}

void apply_keymap(const keyseq& keys, const macromap& map) {
    const std::size_t start = pending_keys.size();
    pending_keys.insert(pending_keys.end(), keys.begin(), keys.end());
    expand_fresh_keys(start, map);
}

void apply_command_macros() {
    if (macro_map.empty())
        return;
    std::size_t length = 0;
    const keyseq* action = longest_bound_prefix(macro_map, 0, length);
    if (!action)
        return;
    pending_keys.erase(pending_keys.begin(), pending_keys.begin() + static_cast<std::ptrdiff_t>(length));
    insert_keys_at(0, *action);
}

int get_command_key_with_macros() {
    if (console_hung_up())
        return console_hangup_answer(key_escape);
    if (pending_keys.empty()) {
        read_and_map(nullptr, key_maps[keymap_default]);
        apply_command_macros();
    }
    return next_pending_key();
}

int get_key_with_macros(int context, key_reader reader) {
    // A queued or mapped key would act for the player: after a hang-up the answer comes first.
    if (console_hung_up())
        return console_hangup_answer(key_escape);
    int key = next_pending_key();
    if (key == -1) {
        read_and_map(reader, context_map(context));
        key = next_pending_key();
    }
    return key;
}

int getch(key_reader reader) { return get_key_with_macros(keymap_default, reader); }

void set_key_binding(macromap& map, const keyseq& trigger, const keyseq& action) {
    map[trigger] = action;
}

void erase_key_binding(macromap& map, const keyseq& trigger) { map.erase(trigger); }

void bind_key_to_function(const std::string&, const std::string&) {}

int user_function_index(int key) {
    if (key > user_function_key_base)
        return -1;
    // Widened so that the most negative key cannot overflow.
    const long long slot = static_cast<long long>(user_function_key_base) - key;
    return slot < static_cast<long long>(user_function_names.size()) ? static_cast<int>(slot) : -1;
}

bool is_user_function_key(int key) { return user_function_index(key) != -1; }

const char* user_function_name(int key) {
    const int slot = user_function_index(key);
    return slot == -1 ? nullptr : user_function_names[static_cast<std::size_t>(slot)].c_str();
}

int keyseq_user_function_index(const keyseq& keys) {
    return keys.empty() ? -1 : user_function_index(keys.front());
}

bool keyseq_is_user_function(const keyseq& keys) { return keyseq_user_function_index(keys) != -1; }

const char* keyseq_user_function_name(const keyseq& keys) {
    return keys.empty() ? nullptr : user_function_name(keys.front());
}

bool user_function_in_use(int slot) {
    const auto uses = [slot](const macromap& map) {
        for (const auto& [trigger, action] : map)
            if (keyseq_user_function_index(action) == slot)
                return true;
        return false;
    };
    for (const macromap& map : key_maps)
        if (uses(map))
            return true;
    return uses(macro_map);
}

void discard_unused_user_functions() {
    for (int slot = static_cast<int>(user_function_names.size()) - 1; slot >= 0; --slot)
        if (!user_function_in_use(slot))
            user_function_names[static_cast<std::size_t>(slot)].clear();
}

int user_function_slot(const std::string& name) {
    if (name.empty())
        return -1;
    discard_unused_user_functions();
    const auto found = std::find(user_function_names.begin(), user_function_names.end(), name);
    if (found != user_function_names.end())
        return static_cast<int>(found - user_function_names.begin());
    const auto free_slot = std::find(user_function_names.begin(), user_function_names.end(), "");
    if (free_slot != user_function_names.end()) {
        *free_slot = name;
        return static_cast<int>(free_slot - user_function_names.begin());
    }
    user_function_names.push_back(name);
    return static_cast<int>(user_function_names.size()) - 1;
}
