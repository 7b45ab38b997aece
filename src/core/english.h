// English words for the game's texts: number words, plurals, articles, description-level words and counted lists.
#pragma once

#include <map>
#include <string>

// Null-terminated list " of ", " labeled ": the words before which a noun phrase is pluralised.
extern const char* const plural_split_words[];

// n in words ("one hundred fifteen", "four billion two hundred ..."); scale is the
// power of ten of n's lowest group of three digits (0, 3, 6 or 9).
std::string number_in_words(unsigned n, int scale = 0);

// The English plural of a noun phrase. split_words (null-terminated) are tried in
// order; at the first that occurs, unless noun ends with one of no_split_endings,
// only the text before it is pluralised. A null split_words means plural_split_words;
// pass an empty list to pluralise the whole phrase.
std::string make_plural(const std::string& noun, const char* const* split_words = nullptr,
                        const char* const* no_split_endings = nullptr);

// "a "/"an " (or "A "/"An ") before name, "an" when its first letter is a vowel letter.
std::string add_indefinite_article(const std::string& name, bool lowercase = true);

// The item description level a word names ("The" 0 ... "none" 12); any other word or null is 6, plain.
int description_level_from_word(const char* word);

// A tally of names, to report several things in one sentence.
class counted_names {
public:
    void add(const std::string& name) {
        ++counts_[name];
        ++total_;
    }
    int total() const { return total_; }
    bool empty() const { return total_ == 0; }
    // Ordered by byte-wise comparison of the names.
    const std::map<std::string, int>& counts() const { return counts_; }

private:
    std::map<std::string, int> counts_;
    int total_ = 0;
};

// The tally's names as one list "A, B and C", each pluralised when counted twice or
// more and prefixed as the description level asks; the level turns lower-case or
// plain after the first name.
std::string comma_list(const counted_names& tally, int level, const char* const* split_words = nullptr,
                       const char* const* no_split_endings = nullptr);
