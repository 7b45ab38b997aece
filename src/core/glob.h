// Shell-style wildcard patterns ("*", "?", backslash escapes) that match any part of a text.
#pragma once

// A new compiled pattern that matches a text when pattern matches any part of it;
// null only for a null pattern. Free it with free_compiled_pattern.
void* compile_pattern(const char* pattern, bool ignore_case);

// Whether the NUL-terminated text matches; length is accepted and not used.
// A null compiled pattern matches nothing; a null text counts as empty.
bool pattern_match(void* compiled, const char* text, int length);

// Releases a compiled pattern; null does nothing.
void free_compiled_pattern(void* compiled);
