// Random texts for fuzz-style tests of readers: characters drawn from an alphabet.
#pragma once

#include <random>
#include <string>

// 0 to max_length - 1 characters of the alphabet.
inline std::string random_text(std::mt19937& rng, const std::string& alphabet, unsigned max_length) {
    std::string text;
    const unsigned length = rng() % max_length;
    for (unsigned i = 0; i < length; ++i)
        text += alphabet[rng() % alphabet.size()];
    return text;
}
