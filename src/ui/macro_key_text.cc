/*
 * Writes key sequences as escaped text and reads them back. parse_key_text hands a text that opens
 * with the function prefix to parse_raw_action, which also reads the unescaped actions of
 * set_key_binding_raw. No state is kept between calls.
 */
#include "ui/macro_key_text.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* no_more_text = "\\{!more}";
constexpr const char* user_function_prefix = "===";

std::string key_to_text(int key) {
    if (key == '\\')
        return "\\\\";
    if (key >= 33 && key <= 127)
        return std::string(1, static_cast<char>(key));
    if (key == key_macro_no_more)
        return no_more_text;
    return "\\{" + std::to_string(key) + "}";
}

bool starts_with_user_function_prefix(const std::string& text) {
    return text.compare(0, 3, user_function_prefix) == 0;
}

// The cast fixes the sign whatever plain char is on the platform: byte 0xE9 gives -23.
int signed_byte(char c) { return static_cast<signed char>(c); }

}  // namespace

std::string keyseq_to_text(const keyseq& keys) {
    if (const char* name = keyseq_user_function_name(keys))
        return std::string(user_function_prefix) + name;
    std::string text;
    for (const int key : keys)
        text += key_to_text(key);
    return text;
}

int key_code_from_text(const std::string& text) {
    if (text.empty())
        return 0;
    if (text[0] == 'x')
        return static_cast<int>(std::strtol(text.c_str() + 1, nullptr, 16));
    // "^A" and "^a" both give 65 - 64 = 1.
    if (text[0] == '^')
        return text.size() > 1 ? std::toupper(static_cast<unsigned char>(text[1])) - 64 : -64;
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

keyseq parse_key_text(const std::string& text) {
    keyseq keys;
    if (starts_with_user_function_prefix(text)) {
        parse_raw_action(text.c_str(), keys);
        return keys;
    }
    enum { plain, escape, brace } state = plain;
    bool more_seen = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (state == plain) {
            if (c == '\\')
                state = escape;
            else
                keys.push_back(signed_byte(c));
        } else if (state == escape) {
            if (c == '\\') {
                keys.push_back('\\');
                state = plain;
            } else if (c == '{') {
                state = brace;
            }
        } else {
            const std::size_t close = text.find('}', i);
            if (close == std::string::npos)
                break;  // an unterminated brace drops the rest
            const std::string code = text.substr(i, close - i);
            int key;
            // A second marker goes to key_code_from_text, where strtol finds no digits and gives
            // 0, so it adds no key.
            if (!more_seen && (code == "!more" || code == "!m")) {
                key = key_macro_no_more;
                more_seen = true;
            } else {
                key = key_code_from_text(code);
            }
            if (key != 0)
                keys.push_back(key);
            // Stops on the closing brace itself, because the loop's ++i then steps past it.
            i = close;
            state = plain;
        }
    }
    return keys;
}

void parse_raw_action(const char* text, keyseq& keys) {
    if (!text)
        return;
    // A bare "===" has no name, so it falls through and becomes three '=' keys. Slots are
    // subtracted, so higher slots get lower key codes.
    if (std::strncmp(text, user_function_prefix, 3) == 0 && text[3] != '\0') {
        keys.push_back(user_function_key_base - user_function_slot(text + 3));
        return;
    }
    for (const char* c = text; *c; ++c)
        keys.push_back(signed_byte(*c));
}

void set_key_binding_raw(macromap& map, const keyseq& trigger, const char* text) {
    keyseq action;
    parse_raw_action(text, action);
    // With a null or empty text the map is not touched, so a binding the trigger already has
    // stays.
    if (!action.empty())
        set_key_binding(map, trigger, action);
}
