/*
 * Checks the path from typed keys to the keys a command sees. A typed sequence is translated by
 * the map of its context, command reads then apply the macro map, and the result waits in the
 * global pending queue, from which later reads are served first. Flushing empties that queue, and
 * user functions are bound as negative key codes backed by a table of names. All of this state is
 * global, so each test starts from and leaves it empty.
 */
#include "ui/keymap.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "options/option_values.h"
#include "ui/console/console.h"

namespace {

keyseq keys(const std::string& text) { return keyseq(text.begin(), text.end()); }

// The user function names go together with the maps, because a key code in a binding means nothing
// without its slot in that table.
void clear_key_state() {
    for (auto& map : key_maps)
        map.clear();
    macro_map.clear();
    pending_keys.clear();
    user_function_names.clear();
}

// Keys typed on a headless console; everything queued at once arrives as one sequence.
class key_macros : public testing::Test, protected headless_console {
protected:
    key_macros() : headless_console(80, 24, headless_console::library) {}
    std::array<bool, NUM_FLUSH_REASONS> saved_flush_on{};
    bool saved_more_prompts = true;

    void SetUp() override {
        clear_key_state();
        saved_flush_on = current_options.flush_on;
        saved_more_prompts = current_options.show_more_prompts;
    }
    void TearDown() override {
        clear_key_state();
        current_options.flush_on = saved_flush_on;
        current_options.show_more_prompts = saved_more_prompts;
    }

    // Reads command keys until nothing is pending.
    std::vector<int> command_keys() {
        // The first read takes the typed sequence and leaves the rest of its translation pending;
        // the loop then drains it. Something must be typed beforehand.
        std::vector<int> out{get_command_key_with_macros()};
        while (!pending_keys.empty())
            out.push_back(get_command_key_with_macros());
        return out;
    }
};

std::vector<int> ints(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }

}  // namespace

// At each position the longest bound trigger is taken, then matching goes on behind it: "aba" is
// "ab" giving x, then "a" giving bc.
TEST_F(key_macros, longest_trigger_of_one_sequence_wins) {
    set_key_binding(key_maps[keymap_default], keys("a"), keys("bc"));
    set_key_binding(key_maps[keymap_default], keys("ab"), keys("x"));

    host.push_text("ab");
    EXPECT_EQ(command_keys(), ints("x"));

    host.push_text("a");
    EXPECT_EQ(command_keys(), ints("bc"));

    // Keys of one sequence are mapped one prefix after another.
    host.push_text("aba");
    EXPECT_EQ(command_keys(), ints("xbc"));
}

TEST_F(key_macros, a_longer_trigger_is_found_past_an_unbound_prefix) {
    set_key_binding(key_maps[keymap_default], keys("a"), keys("1"));
    set_key_binding(key_maps[keymap_default], keys("acde"), keys("2"));
    set_key_binding(key_maps[keymap_default], keys("ace"), keys("3"));
    set_key_binding(key_maps[keymap_default], keys("b"), keys("4"));
    struct typed_case {
        const char* typed;
        const char* result;
    };
    // The search must not stop at the first unbound prefix, or "acde" would never be reached
    // through "ac". When the long triggers fail it falls back to the longest that did match: in
    // "acdb" a gives 1, c and d pass through unchanged and b gives 4.
    const typed_case cases[] = {
        {"acde", "2"},   // neither "ac" nor "acd" is bound
        {"acdb", "1cd4"},
        {"ace", "3"},
        {"acdex", "2x"},
        {"ab", "14"},    // "ac..." follows "ab" in the map's order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host.push_text(c.typed);
        EXPECT_EQ(command_keys(), ints(c.result));
    }
}

TEST_F(key_macros, an_action_is_never_mapped_again) {
    // The action contains its own trigger, so mapping the output again would never end.
    set_key_binding(key_maps[keymap_default], keys("a"), keys("aa"));
    host.push_text("a");
    EXPECT_EQ(command_keys(), ints("aa"));
    EXPECT_EQ(host.pending_input(), 0u);
}

TEST_F(key_macros, an_empty_action_is_unbound) {
    set_key_binding(key_maps[keymap_default], keys("a"), keys("z"));
    // An empty action does not count as a match, even for the longer trigger. So "ab" falls back
    // to a, which gives z, and b passes through. Erasing, in contrast, removes the entry from the
    // map itself.
    set_key_binding(key_maps[keymap_default], keys("ab"), keyseq());
    host.push_text("ab");
    EXPECT_EQ(command_keys(), ints("zb"));

    set_key_binding(key_maps[keymap_default], keys("a"), keyseq());
    host.push_text("a");
    EXPECT_EQ(command_keys(), ints("a"));

    erase_key_binding(key_maps[keymap_default], keys("a"));
    EXPECT_EQ(key_maps[keymap_default].count(keys("a")), 0u);
}

TEST_F(key_macros, macro_runs_without_more_prompts_and_a_flush_turns_them_back_on) {
    // The marker turns into the prompts-off key where it stands, and the matching prompts-on key
    // is added behind the whole macro.
    set_key_binding(macro_map, keys("g"), keyseq{key_macro_no_more, 'a', 'b', 'c'});
    host.push_text("g");
    EXPECT_EQ(command_keys(),
              (std::vector<int>{key_more_prompts_off, 'a', 'b', 'c', key_more_prompts_on}));

    host.push_text("g");
    EXPECT_EQ(get_command_key_with_macros(), key_more_prompts_off);
    // Reading the key does not change the option; that is left to whoever handles the key, so the
    // test does it here.
    current_options.show_more_prompts = false;  // what the command for -1 does
    EXPECT_EQ(get_command_key_with_macros(), 'a');

    // A reason whose flag is clear leaves the rest alone.
    current_options.flush_on[flush_message] = false;
    flush_input(flush_message);
    // Left over are b, c and the prompts-on key.
    EXPECT_EQ(pending_keys.size(), 3u);
    EXPECT_FALSE(current_options.show_more_prompts);

    // The flush drops the prompts-on key along with the rest, so it has to turn the prompts on
    // itself, or they would stay off after an interrupted macro.
    current_options.flush_on[flush_failure] = true;
    flush_input(flush_failure);
    EXPECT_TRUE(pending_keys.empty());
    EXPECT_TRUE(current_options.show_more_prompts);

    // Reasons outside the table flush nothing.
    push_pending_key('q');
    flush_input(-1);
    flush_input(NUM_FLUSH_REASONS);
    EXPECT_EQ(pending_keys.size(), 1u);
}

TEST_F(key_macros, command_macros_apply_to_key_map_output_once) {
    // The key map turns a into g and the macro turns that into "gh"; the g in this result is not
    // expanded a second time.
    set_key_binding(key_maps[keymap_default], keys("a"), keys("g"));
    set_key_binding(macro_map, keys("g"), keys("gh"));
    host.push_text("a");
    EXPECT_EQ(command_keys(), ints("gh"));
}

TEST_F(key_macros, other_contexts_use_their_own_map_and_no_macros) {
    // The macro for g is ignored by the confirm and default readers and applies only to the
    // command read further down.
    set_key_binding(macro_map, keys("g"), keys("xyz"));
    host.push_text("g");
    EXPECT_EQ(get_key_with_macros(keymap_confirm), 'g');

    set_key_binding(key_maps[keymap_confirm], keys("g"), keys("n"));
    host.push_text("g");
    EXPECT_EQ(get_key_with_macros(keymap_confirm), 'n');
    host.push_text("g");
    EXPECT_EQ(getch(), 'g');

    // Pending keys go to whichever reader asks, whatever its context.
    host.push_text("g");
    EXPECT_EQ(get_command_key_with_macros(), 'x');
    EXPECT_EQ(get_key_with_macros(keymap_confirm), 'y');
    EXPECT_EQ(get_key_with_macros(keymap_targeting), 'z');
}

TEST_F(key_macros, pending_buffer_order_and_the_consumed_minus_one) {
    EXPECT_EQ(next_pending_key(), -1);

    push_pending_key('b');
    // The flag chooses the end: true puts the keys in front of the queue, false behind it.
    insert_pending_keys(keys("a"), true);
    insert_pending_keys(keyseq{'c', key_macro_no_more, 'd'}, false);
    EXPECT_EQ(std::vector<int>(pending_keys.begin(), pending_keys.end()),
              (std::vector<int>{'a', 'b', 'c', key_more_prompts_off, 'd', key_more_prompts_on}));
    pending_keys.clear();

    // A pending -1 reads as "nothing pending": a fresh sequence is read behind the rest.
    push_pending_key(key_more_prompts_off);
    push_pending_key('z');
    host.push_text("k");
    EXPECT_EQ(get_key_with_macros(keymap_default), 'z');
    EXPECT_EQ(get_key_with_macros(keymap_default), 'k');
}

TEST_F(key_macros, key_sequence_takes_what_is_waiting_and_the_key_after_a_zero) {
    host.push_text("xyz");
    EXPECT_EQ(read_key_sequence(), keys("xyz"));

    // A 0 makes the reader take one more key, so 'O' belongs to the sequence and q is left. Static
    // storage lets the lambda use the script without a capture, and the index is reset so that a
    // repeated run starts at the beginning.
    static const int script[] = {0, 'O', 'q'};
    static int next_script = 0;
    next_script = 0;
    const key_reader reader = [] { return script[next_script++]; };
    EXPECT_EQ(read_key_sequence(reader), (keyseq{0, 'O'}));
}

TEST(key_codes, pseudo_keys) {
    for (int key : {-1, -2, -10})
        EXPECT_TRUE(is_pseudo_key(key)) << key;
    for (int key : {0, -3, int{'a'}, -10000})
        EXPECT_FALSE(is_pseudo_key(key)) << key;
}

// The key code of a slot is -10000 minus its index, so slot 2 is -10002. A slot counts as used
// while some key map or macro action contains its code; asking for a name again gives the slot it
// already has, and a new name takes the first free slot or a new one at the end.
TEST(user_functions, slots_are_reused_only_when_no_binding_uses_them) {
    clear_key_state();
    EXPECT_EQ(user_function_index(-10000), -1);
    EXPECT_EQ(user_function_name(-10000), nullptr);
    EXPECT_EQ(user_function_slot(""), -1);

    EXPECT_EQ(user_function_slot("foo"), 0);
    set_key_binding(key_maps[keymap_targeting], keys("q"), keyseq{-10000, 'x'});
    EXPECT_EQ(user_function_slot("foo"), 0);
    EXPECT_EQ(user_function_slot("bar"), 1);
    // "bar" is bound nowhere, so its slot is free again.
    EXPECT_EQ(user_function_slot("baz"), 1);
    // This binding holds slot 1, so the next name can no longer reuse it and gets slot 2.
    set_key_binding(macro_map, keys("w"), keyseq{-10001});
    EXPECT_EQ(user_function_slot("qux"), 2);

    EXPECT_TRUE(is_user_function_key(-10001));
    EXPECT_STREQ(user_function_name(-10001), "baz");
    EXPECT_FALSE(is_user_function_key(-10003));
    EXPECT_FALSE(is_user_function_key(-9999));
    // The smallest int is tested because an index computed from it could overflow.
    EXPECT_FALSE(is_user_function_key(-2147483647 - 1));
    EXPECT_EQ(user_function_index(-10002), 2);

    EXPECT_STREQ(keyseq_user_function_name(keyseq{-10000, 'a'}), "foo");
    EXPECT_EQ(keyseq_user_function_name(keyseq{}), nullptr);
    // Only the first key of a sequence decides whether it is a user function.
    EXPECT_FALSE(keyseq_is_user_function(keyseq{'a', -10000}));
    EXPECT_EQ(keyseq_user_function_index(keyseq{-10001}), 1);

    // Unbinding frees the slot's name but keeps the slot, so other key codes stay valid.
    erase_key_binding(key_maps[keymap_targeting], keys("q"));
    discard_unused_user_functions();
    EXPECT_EQ(user_function_names.size(), 3u);
    EXPECT_STREQ(user_function_name(-10000), "");
    EXPECT_STREQ(user_function_name(-10001), "baz");
    clear_key_state();
}
