#include "monsters/archaic_insults.h"

#include "core/random.h"
#include "monsters/archaic_insult_words.h"

namespace {

// Cut to the longest insult allowed, then capitalised, as every finished insult is.
std::string finished(std::string text) {
    if (text.size() > max_insult_length)
        text.resize(max_insult_length);
    return capitalise_first_letter(text);
}

// "<phrase>, thou <insult>!" with the insult drawn before the phrase.
std::string phrase_then_insult(int yield_one_in, bool yield_on_zero) {
    const std::string insult = make_three_word_insult();
    const bool zero = random2(yield_one_in) == 0;
    const std::string phrase =
        zero == yield_on_zero ? random_insult_yield_phrase() : random_insult_flee_phrase();
    return finished(phrase + ", thou " + insult + "!");
}

// A spirit word one time in four, else a body part.
std::string spirit_or_body_part() {
    return random2(4) == 0 ? random_insult_spirit() : random_insult_body_part();
}

std::string short_pattern_line() {
    switch (random2(4)) {
    case 0: {
        const std::string eaten = spirit_or_body_part();
        return "Thy " + eaten + " shall be my " + random_insult_meal() + "!";
    }
    case 1: {
        const std::string phrase = random_insult_yield_phrase();
        return phrase + ", thou tasty " + random_insult_meal() + "!";
    }
    case 2: {
        const std::string phrase = random_insult_flee_phrase();
        return phrase + " " + random_insult_while_clause() + "!";
    }
    default: {
        const std::string modal = coinflip() ? "will" : "shall";
        const std::string verb = coinflip() ? "feast upon" : "devour";
        return "I " + modal + " " + verb + " thy " + spirit_or_body_part() + "!";
    }
    }
}

}  // namespace

std::string make_three_word_insult() {
    std::string insult = random_insult_adjective();
    insult += " " + random_insult_compound_adjective();
    return insult + " " + random_insult_noun();
}

// The long form flees one time in three and yields otherwise.
std::string make_insult_line() {
    if (coinflip())
        return phrase_then_insult(3, false);
    return finished(short_pattern_line());
}

std::string make_short_insult() { return phrase_then_insult(7, true); }

std::string& capitalise_first_letter(std::string& text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}
