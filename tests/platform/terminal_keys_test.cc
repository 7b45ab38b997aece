/*
 * Feeds terminal bytes to the key decoder and compares the records it queues, written as short
 * words. Bytes go in through feed(), whose second argument tells whether a byte came right behind
 * the one before; pause() settles whatever is still undecided, and next() hands out the finished
 * records in order. A large table covers the sequences in one burst each, and the later tests
 * cover timing, clearing and random input.
 */
#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Names the keys that have no printable character of their own, plus Space, which would be
// invisible in an expected string. An empty result tells describe() to fall back on the character.
std::string vk_name(int vk) {
    const struct {
        int vk;
        const char* name;
    } names[] = {
        {vk_back, "Back"}, {vk_tab, "Tab"},     {vk_clear, "Clear"}, {vk_return, "Return"},
        {vk_escape, "Esc"}, {vk_space, "Space"}, {vk_prior, "PgUp"},  {vk_next, "PgDn"},
        {vk_end, "End"},   {vk_home, "Home"},   {vk_left, "Left"},   {vk_up, "Up"},
        {vk_right, "Right"}, {vk_down, "Down"}, {vk_insert, "Ins"},  {vk_delete, "Del"},
    };
    for (const auto& n : names)
        if (n.vk == vk)
            return n.name;
    // The function key codes are consecutive, so the number is the distance from F1 plus one:
    // vk_f1 + 4 gives "F5".
    if (vk >= vk_f1 && vk <= vk_f12)
        return "F" + std::to_string(vk - vk_f1 + 1);
    return "";
}

// A record as a short word: "C-S-Up", "a", "A-a", "#130" (a code page byte), "mouse(9,4,L)".
std::string describe(const input_record& r) {
    if (r.kind == input_kind::mouse) {
        // The order of these tests matters: a button outranks the wheel and the wheel outranks
        // motion. A record with none of them reads as "up", which is how a release shows.
        const mouse_record& m = r.mouse;
        std::string what = m.buttons == mouse_button_left    ? "L"
                           : m.buttons == mouse_button_right ? "R"
                           : m.wheel > 0                     ? "away"
                           : m.wheel < 0                     ? "toward"
                           : m.moved                         ? "moved"
                                                             : "up";
        // Records count cells from 0 while terminals count from 1, so the report "10;5" reads as
        // 9,4. In the X10 form 32 is added as well: byte 0xc8 is 200, and 200 - 32 - 1 gives
        // column 167.
        return "mouse(" + std::to_string(m.x) + "," + std::to_string(m.y) + "," + what + ")";
    }
    const key_record& k = r.key;
    std::string text;
    // The prefixes have a fixed order, Ctrl, Alt, Shift, whatever the order of the bits, so that
    // an expected string has one spelling.
    if (k.modifiers & key_mod_ctrl)
        text += "C-";
    if (k.modifiers & key_mod_alt)
        text += "A-";
    if (k.modifiers & key_mod_shift)
        text += "S-";
    // The key name is tried before the character, since keys such as Return or Tab may carry a
    // control character too. A Ctrl letter has no name and no printable character, so it falls
    // through to its virtual key: byte 0x03 becomes "C-C".
    const std::string name = vk_name(k.virtual_key);
    if (!name.empty())
        text += name;
    else if (k.character >= 32 && k.character < 127)
        text += static_cast<char>(k.character);
    else if (k.character >= 128)
        text += "#" + std::to_string(k.character);
    else if (k.virtual_key != 0)
        text += static_cast<char>(k.virtual_key);
    else
        text += "?";
    return text;
}

// Every record the bytes give, arriving together, and then a pause.
std::string decode(const std::string& bytes, bool utf8 = true) {
    terminal_key_decoder d(utf8);
    for (const char c : bytes)
        d.feed(static_cast<unsigned char>(c));
    // Without the pause, a trailing Escape would stay undecided, as more bytes could still make it
    // a sequence. The pause turns a lone Escape into Esc and "\x1b[" into Alt with a bracket, and
    // it drops a sequence cut further on, such as "\x1b[1;".
    d.pause();
    std::string out;
    input_record r;
    while (d.next(r))
        out += (out.empty() ? "" : " ") + describe(r);
    // After a pause nothing may be left waiting, whatever the bytes were.
    EXPECT_FALSE(d.pending());
    return out;
}

struct sequence_case {
    const char* name;
    // A std::string and not a pointer, because the Ctrl-Space case is a single zero byte, which a
    // C string would take for its end.
    std::string bytes;
    // The expected output of decode(): records separated by spaces, or an empty string when the
    // bytes must give none.
    const char* keys;
};

// In the xterm form the modifier number is 1 plus Shift 1, Alt 2, Ctrl 4 and Meta 8: "1;6B" holds
// 5, Ctrl and Shift, and "1;9H" holds 8, which counts as Alt. Many ignored sequences are followed
// by an "a", which proves that the decoder neither swallows the next key nor leaks part of the
// sequence as keys. That "a" is often a literal of its own, since it is a hex digit and "\x85a"
// would be read as one escape.
const sequence_case sequence_cases[] = {
    // Cursor keys, CSI (normal mode) and SS3 (application mode), with the xterm modifiers.
    {"up", "\x1b[A", "Up"},
    {"down app", "\x1bOB", "Down"},
    {"right", "\x1b[C", "Right"},
    {"left app", "\x1bOD", "Left"},
    {"home", "\x1b[H", "Home"},
    {"end app", "\x1bOF", "End"},
    {"begin (keypad 5)", "\x1b[E", "Clear"},
    {"begin app", "\x1bOE", "Clear"},
    {"shift up", "\x1b[1;2A", "S-Up"},
    {"alt up", "\x1b[1;3A", "A-Up"},
    {"ctrl right", "\x1b[1;5C", "C-Right"},
    {"ctrl shift down", "\x1b[1;6B", "C-S-Down"},
    {"ctrl alt shift left", "\x1b[1;8D", "C-A-S-Left"},
    {"meta home", "\x1b[1;9H", "A-Home"},
    {"old ctrl up", "\x1b[5A", "C-Up"},
    {"ss3 ctrl up", "\x1bO5A", "C-Up"},
    // The editing keys: xterm, tmux and screen, the Linux console, rxvt's Home and End.
    {"insert", "\x1b[2~", "Ins"},
    {"delete", "\x1b[3~", "Del"},
    {"ctrl delete", "\x1b[3;5~", "C-Del"},
    {"page up", "\x1b[5~", "PgUp"},
    {"shift page down", "\x1b[6;2~", "S-PgDn"},
    {"screen home", "\x1b[1~", "Home"},
    {"screen end", "\x1b[4~", "End"},
    {"rxvt home", "\x1b[7~", "Home"},
    {"rxvt end", "\x1b[8~", "End"},
    {"shift tab", "\x1b[Z", "S-Tab"},
    // Function keys.
    {"f1 ss3", "\x1bOP", "F1"},
    {"f4 ss3", "\x1bOS", "F4"},
    {"f5", "\x1b[15~", "F5"},
    {"f6", "\x1b[17~", "F6"},
    {"f10", "\x1b[21~", "F10"},
    {"f11", "\x1b[23~", "F11"},
    {"f12", "\x1b[24~", "F12"},
    {"shift f1", "\x1b[1;2P", "S-F1"},
    {"ctrl f2", "\x1b[1;5Q", "C-F2"},
    {"old shift f3", "\x1bO2R", "S-F3"},
    {"ctrl f5", "\x1b[15;5~", "C-F5"},
    {"linux f1", "\x1b[[A", "F1"},
    {"linux f5", "\x1b[[E", "F5"},
    {"linux shift f1", "\x1b[25~", "S-F1"},
    {"linux shift f8", "\x1b[34~", "S-F8"},
    // The application keypad, as the console reports it with Num Lock off.
    {"kp0", "\x1bOp", "Ins"},
    {"kp1", "\x1bOq", "End"},
    {"kp2", "\x1bOr", "Down"},
    {"kp3", "\x1bOs", "PgDn"},
    {"kp4", "\x1bOt", "Left"},
    {"kp5", "\x1bOu", "Clear"},
    {"kp6", "\x1bOv", "Right"},
    {"kp7", "\x1bOw", "Home"},
    {"kp8", "\x1bOx", "Up"},
    {"kp9", "\x1bOy", "PgUp"},
    {"kp point", "\x1bOn", "Del"},
    {"kp enter", "\x1bOM", "Return"},
    {"kp star", "\x1bOj", "*"},
    {"kp plus", "\x1bOk", "+"},
    {"kp comma", "\x1bOl", ","},
    {"kp minus", "\x1bOm", "-"},
    {"kp slash", "\x1bOo", "/"},
    {"kp equals", "\x1bOX", "="},
    {"shift kp8", "\x1bO2x", "S-Up"},
    {"ctrl kp6", "\x1bO1;5v", "C-Right"},
    {"linux kp5", "\x1b[G", "Clear"},
    // Characters and control keys.
    {"letters and digits", "aZ5 ~", "a S-Z 5 Space ~"},
    {"return and line feed", "\r\n", "Return C-J"},
    {"backspaces", "\x7f\x08", "Back Back"},
    {"tab", "\t", "Tab"},
    {"ctrl letters", "\x03\x13\x11\x1a", "C-C C-S C-Q C-Z"},
    {"ctrl space", std::string(1, '\0'), "C-Space"},
    {"utf-8 in the code page", "\xc3\xa9\xc2\xa3\xe2\x96\x91", "#130 #156 #176"},
    {"utf-8 outside the code page", "\xe2\x82\xac" "a", "a"},
    {"c1 control", "\xc2\x85" "a", "a"},
    {"four-byte character", "\xf0\x9f\x98\x80" "a", "a"},
    // Escape as a key, and as Alt.
    {"lone escape", "\x1b", "Esc"},
    {"two escapes", "\x1b\x1b", "Esc Esc"},
    {"escape then a sequence", "\x1b\x1b[A", "Esc Up"},
    {"alt letter", "\x1b" "a", "A-a"},
    {"alt utf-8", "\x1b\xc3\xa9", "A-#130"},
    {"alt bracket", "\x1b[", "A-["},
    {"alt capital o", "\x1bO", "A-S-O"},
    // Complete sequences that mean nothing are one ignored key.
    {"unknown tilde key", "\x1b[99~" "a", "a"},
    {"focus in", "\x1b[I" "a", "a"},
    {"focus out", "\x1b[O" "a", "a"},
    {"paste markers", "\x1b[200~x\x1b[201~", "x"},
    {"device attributes", "\x1b[?1;2c" "a", "a"},
    {"unknown ss3", "\x1bOz" "a", "a"},
    {"linux unknown", "\x1b[[Z" "a", "a"},
    {"overlong sequence", "\x1b[" + std::string(200, '1') + "~a", "a"},
    {"cut sequence", "\x1b[1;", ""},
    {"control inside a sequence", "\x1b[1\x03", "C-C"},
    // Control strings are swallowed whole up to ST or BEL, whatever they hold and however long.
    {"osc colour answer", "\x1b]11;rgb:0000/0000/0000\x1b\\" "a", "a"},
    {"osc title ended by bel", "\x1b]2;x marks the spot\x07" "a", "a"},
    {"osc paste of controls", "\x1b]52;c;\r\x03\x7f\xc3\xa9\x1bOx\x07" "a", "a"},
    {"dcs answer", "\x1bP1$r0;1m\x1b\\" "a", "a"},
    {"sos", "\x1bXxyz\x1b\\" "a", "a"},
    {"pm", "\x1b^x\x07" "a", "a"},
    {"apc", "\x1b_x\x1b\\" "a", "a"},
    {"long osc", "\x1b]0;" + std::string(100000, 'x') + "\x07" "a", "a"},
    {"osc then a sequence", "\x1b]0;x\x07\x1b[A", "Up"},
    {"osc cut short", "\x1b]11;rgb:00", ""},
    {"osc cut at its escape", "\x1b]0;x\x1b", ""},
    {"escapes inside an osc", "\x1b]0;\x1b[A\x1b\x1b\\" "a", "a"},
    {"empty osc", "\x1b]\x07" "a", "a"},
    {"alt right bracket", "\x1b]", "A-]"},
    {"alt capital p", "\x1bP", "A-S-P"},
    {"alt capital x", "\x1bX", "A-S-X"},
    {"alt caret", "\x1b^", "A-^"},
    {"alt underscore", "\x1b_", "A-_"},
    // A bad byte costs at most itself.
    {"stray continuation", "\x80" "a", "a"},
    {"lone lead", "\xc3" "a", "a"},
    {"impossible byte", "\xff" "a", "a"},
    {"truncated three bytes", "\xe2\x96" "a", "a"},
    {"truncated before a sequence", "\xc3\x1b[A", "Up"},
    {"overlong form", "\xc0\xaf\xe0\x80\x80" "a", "a"},
    {"surrogate", "\xed\xa0\x80" "a", "a"},
    {"past the last code point", "\xf4\x90\x80\x80" "a", "a"},
    {"cut at the end", "a\xe2\x96", "a"},
    // Mouse reports, SGR and X10 forms.
    {"sgr left press", "\x1b[<0;10;5M", "mouse(9,4,L)"},
    {"sgr left release", "\x1b[<0;10;5m", "mouse(9,4,up)"},
    {"sgr right", "\x1b[<2;1;1M", "mouse(0,0,R)"},
    {"sgr wheel away", "\x1b[<64;3;3M", "mouse(2,2,away)"},
    {"sgr wheel toward", "\x1b[<65;3;3M", "mouse(2,2,toward)"},
    {"sgr motion", "\x1b[<35;7;8M", "mouse(6,7,moved)"},
    {"sgr malformed", "\x1b[<0;10M" "a", "a"},
    {"x10 left", "\x1b[M !!", "mouse(0,0,L)"},
    {"x10 release far out", "\x1b[M#\xc8\x64", "mouse(167,67,up)"},
};

TEST(terminal_keys, every_sequence_gives_its_key_record) {
    for (const sequence_case& c : sequence_cases) {
        // The bytes of a case are hard to read in a failure message, so the trace names the case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.bytes), c.keys);
    }
}

TEST(terminal_keys, without_utf8_each_high_byte_costs_itself) {
    // In UTF-8 mode the first two bytes form one character, code page byte 130, and the stray 0x80
    // is dropped. Without UTF-8 the three high bytes are each dropped, and the letters around them
    // still arrive.
    EXPECT_EQ(decode("\xc3\xa9" "a\x80" "b"), "#130 a b");
    EXPECT_EQ(decode("\xc3\xa9" "a\x80" "b", false), "a b");
}

// An Escape with nothing right behind it is a key of its own: what is typed after it is
// not Alt, except that a "[" or "O" within the escape delay still begins a sequence.
TEST(terminal_keys, an_escape_typed_apart_stays_an_escape) {
    terminal_key_decoder d;
    d.feed(0x1b);
    // The Escape is held back and no record is queued yet: the next byte or a pause decides what
    // it was.
    EXPECT_TRUE(d.pending());
    // The false marks a byte that did not come right behind the Escape. With the default the same
    // two bytes would be Alt-a; here they settle as two records and nothing stays pending.
    d.feed('a', false);
    EXPECT_FALSE(d.pending());
    input_record r;
    ASSERT_TRUE(d.next(r));
    EXPECT_EQ(describe(r), "Esc");
    ASSERT_TRUE(d.next(r));
    EXPECT_EQ(describe(r), "a");
    EXPECT_FALSE(d.next(r));

    d.feed(0x1b);
    // The bracket comes late but still opens a sequence, and the B right behind it completes
    // "\x1b[B", the Down key. The Escape must not turn up as a key as well.
    d.feed('[', false);
    d.feed('B');
    ASSERT_TRUE(d.next(r));
    EXPECT_EQ(describe(r), "Down");
    EXPECT_FALSE(d.next(r));
}

// A control string that stops short is dropped at the pause; what is typed later is a key.
TEST(terminal_keys, a_control_string_cut_by_a_pause_costs_only_itself) {
    terminal_key_decoder d;
    for (const char c : std::string("\x1b]11;rgb:x"))
        d.feed(static_cast<unsigned char>(c));
    // An unfinished control string counts as pending, so a caller can know that a pause is still
    // needed to settle it.
    EXPECT_TRUE(d.pending());
    // Unlike a lone Escape, the cut string leaves no record at all, not even for its first bytes.
    d.pause();
    EXPECT_FALSE(d.pending());
    input_record r;
    EXPECT_FALSE(d.next(r));
    // Were the decoder still inside the string, this x would be swallowed as part of it.
    d.feed('x', false);
    ASSERT_TRUE(d.next(r));
    EXPECT_EQ(describe(r), "x");
}

TEST(terminal_keys, clearing_drops_a_pending_sequence_and_the_records) {
    terminal_key_decoder d;
    // The a and b are finished records waiting in the queue, while "\x1b[1;" is a sequence still
    // open; clear() has to drop both kinds.
    for (const char c : std::string("ab\x1b[1;"))
        d.feed(static_cast<unsigned char>(c));
    d.clear();
    EXPECT_FALSE(d.pending());
    input_record r;
    EXPECT_FALSE(d.next(r));
    // A capital A could end the sequence that was open before. That it arrives as Shift-A shows
    // that no part of the old sequence was kept.
    d.feed('A');
    ASSERT_TRUE(d.next(r));
    EXPECT_EQ(describe(r), "S-A");
}

// Random bytes never stall the keyboard: after them and a pause, a typed key arrives.
TEST(terminal_keys, random_input_never_stalls_the_keys_after_it) {
    // The fixed seed makes each run use the same bytes, so a failure can be repeated.
    std::mt19937 gen(11);
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 39, so the empty input is among the cases.
        std::string bytes(static_cast<std::size_t>(gen() % 40), '\0');
        // About one byte in four comes from the 12 characters that open, continue or end
        // sequences. Evenly random bytes would seldom get the decoder deep into one. The 12 must
        // match the length of that literal.
        for (char& c : bytes)
            c = static_cast<char>(gen() % 4 == 0 ? "\x1b[O;<M~1]P\\\x07"[gen() % 12] : gen() % 256);
        // Half of the rounds run with UTF-8 decoding off.
        terminal_key_decoder d(gen() % 2 == 0);
        // About a quarter of the bytes are marked as arriving apart from the one before, to mix
        // the timing cases in.
        for (const char c : bytes)
            d.feed(static_cast<unsigned char>(c), gen() % 4 != 0);
        d.pause();
        input_record r;
        int records = 0;
        // This loop also empties the queue, so that the next record after it can only be the q fed
        // below.
        while (d.next(r))
            ++records;
        // A byte may give at most one record: sequences and characters combine bytes but never
        // multiply them.
        ASSERT_LE(records, static_cast<int>(bytes.size()));
        // A decoder still inside a sequence or string would swallow this key or change it.
        d.feed('q');
        ASSERT_TRUE(d.next(r));
        ASSERT_EQ(describe(r), "q");
    }
}

}  // namespace
