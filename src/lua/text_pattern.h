// Text patterns given by the player: the common interface and the compiled glob pattern.
#pragma once

#include <cstring>
#include <string>
#include <utility>

#include "core/glob.h"

// A pattern that tests texts; the glob pattern below and the Lua search expression
// are its two kinds. Both prepare themselves at their first use, hence the mutable
// state behind these const operations.
class base_pattern {
public:
    virtual ~base_pattern() = default;
    virtual bool is_valid() const = 0;
    virtual bool matches(const std::string& text) const = 0;
};

// A pattern text compiled by Compile at its first test, matched by Match and freed by Free.
// Copies share no compiled form: each compiles for itself.
template <void* (*Compile)(const char*, bool), void (*Free)(void*), bool (*Match)(void*, const char*, int)>
class compiled_text_pattern : public base_pattern {
public:
    // An empty text that is not valid.
    compiled_text_pattern() : isvalid(false) {}

    explicit compiled_text_pattern(std::string text, bool fold_case = false)
        : pattern(std::move(text)), ignore_case(fold_case) {}

    compiled_text_pattern(const compiled_text_pattern& other)
        : pattern(other.pattern), isvalid(other.isvalid), ignore_case(other.ignore_case) {}

    compiled_text_pattern(compiled_text_pattern&& other) noexcept
        : pattern(std::move(other.pattern)),
          compiled(std::exchange(other.compiled, nullptr)),
          isvalid(other.isvalid),
          ignore_case(other.ignore_case) {}

    compiled_text_pattern& operator=(const compiled_text_pattern& other) {
        if (this != &other) {
            release();
            pattern = other.pattern;
            isvalid = other.isvalid;
            ignore_case = other.ignore_case;
        }
        return *this;
    }

    compiled_text_pattern& operator=(compiled_text_pattern&& other) noexcept {
        if (this != &other) {
            release();
            pattern = std::move(other.pattern);
            compiled = std::exchange(other.compiled, nullptr);
            isvalid = other.isvalid;
            ignore_case = other.ignore_case;
        }
        return *this;
    }

    // A new text, valid until it fails to compile; the case setting stays.
    compiled_text_pattern& operator=(const std::string& text) {
        if (text != pattern) {
            release();
            pattern = text;
            isvalid = true;
        }
        return *this;
    }

    ~compiled_text_pattern() override { release(); }

    // Compiles at the first test; a text that fails to compile stays invalid.
    bool is_valid() const override {
        if (!isvalid)
            return false;
        if (compiled)
            return true;
        if (pattern.empty())
            return false;
        compiled = Compile(pattern.c_str(), ignore_case);
        isvalid = compiled != nullptr;
        return isvalid;
    }

    bool matches(const std::string& text) const override {
        return matches(text.c_str(), static_cast<int>(text.size()));
    }

    bool matches(const char* text, int length) const {
        return is_valid() && Match(compiled, text, length);
    }

    bool matches(const char* text) const {
        return matches(text, text ? static_cast<int>(std::strlen(text)) : 0);
    }

    bool empty() const { return pattern.empty(); }

private:
    void release() {
        if (compiled)
            Free(compiled);
        compiled = nullptr;
    }

    std::string pattern;
    mutable void* compiled = nullptr;
    mutable bool isvalid = true;
    bool ignore_case = false;
};

// The glob pattern that options, menus and scripts use.
using basic_text_pattern = compiled_text_pattern<compile_pattern, free_compiled_pattern, pattern_match>;

extern template class compiled_text_pattern<compile_pattern, free_compiled_pattern, pattern_match>;
