/*
 * Holds the word tables behind the insults and hands out one random entry per call. Each public
 * function ties one table to drawn_from, and archaic_insults.cc joins the results into sentences.
 * The order of the calls there fixes the order of the random draws. Table sizes are written out by
 * hand, so adding or removing a word means changing the array's number too; too many words fail to
 * compile, and too few are caught by the assertions.
 */
#include "monsters/archaic_insult_words.h"

#include <array>

#include "core/random.h"

namespace {

// Nouns, the last word of a three-word insult.
constexpr std::array<const char*, 75> insult_nouns = {
    "apple-john", "baggage", "bandersnitch", "barnacle", "beggar", "bladder", "boar-pig", "bounder",
    "bugbear", "bum-bailey", "canker-blossom", "clack-dish", "clam", "clotpole", "coxcomb",
    "codpiece", "death-token", "dewberry", "dingleberry", "flap-bat", "flax-wench", "flirt-gill",
    "foot-licker", "fustilarian", "giglet", "gnoll-tail", "gudgeon", "guttersnipe", "haggard",
    "harpy", "hedge-pig", "horn-beast", "hugger-mugger", "joithead", "lewdster", "lout",
    "maggot-pie", "malt-worm", "mammet", "measle", "mendicant", "minnow reeky", "mule", "nightsoil",
    "nobody", "nothing", "pigeon-egg", "pignut", "pimple", "pustule", "puttock", "pumpion",
    "ratsbane", "scavenger", "scut", "serf", "simpleton", "skainsmate", "slime mold", "snaffler",
    "snake-molt", "strumpet", "surfacer", "tinkerer", "tiddler", "urchin", "varlet", "vassal",
    "vulture", "wastrel", "wagtail", "whey-face", "wormtrail", "yak-dropping", "zombie-fodder",
};

// Compound adjectives, the middle word.
constexpr std::array<const char*, 61> insult_compound_adjectives = {
    "base-court", "bat-fowling", "beef-witted", "beetle-headed", "boil-brained", "clapper-clawed",
    "clay-brained", "common-kissing", "crook-pated", "dismal-dreaming", "ditch-delivered",
    "dizzy-eyed", "doghearted", "dread-bolted", "earth-vexing", "elf-skinned", "fat-kidneyed",
    "fen-sucked", "flap-mouthed", "fly-bitten", "folly-fallen", "fool-born", "full-gorged",
    "guts-griping", "half-faced", "hasty-witted", "hedge-born", "hell-hated", "idle-headed",
    "ill-breeding", "ill-nurtured", "kobold-kissing", "knotty-pated", "limp-willed", "milk-livered",
    "moon-mazed", "motley-minded", "onion-eyed", "miscreant", "roguish", "moldwarp", "ruttish",
    "mumble-news", "saucy", "nut-hook", "spleeny", "pigeon-egg", "rude-growing", "rump-fed",
    "shard-borne", "sheep-biting", "sow-suckled", "spur-galled", "swag-bellied", "tardy-gaited",
    "tickle-brained", "toad-spotted", "toenail-biting", "unchin-snouted", "weather-bitten",
    "weevil-witted",
};

// Adjectives, the first word.
constexpr std::array<const char*, 70> insult_adjectives = {
    "artless", "baffled", "bawdy", "beslubbering", "bootless", "bumbling", "canting", "churlish",
    "cockered", "clouted", "craven", "currish", "dankish", "dissembling", "droning", "ducking",
    "errant", "fawning", "feckless", "feeble", "fobbing", "foppish", "froward", "frothy", "fulsome",
    "gleeking", "goatish", "gorbellied", "grime-gilt", "horrid", "hateful", "impertinent",
    "infectious", "jarring", "loggerheaded", "lumpish", "mammering", "mangled", "mewling", "odious",
    "paunchy", "pribbling", "puking", "puny", "qualling", "quaking", "rank", "pandering",
    "pecksniffian", "plume-plucked", "pottle-deep", "pox-marked", "reeling-ripe", "rough-hewn",
    "simpering", "spongy", "surly", "tottering", "twisted", "unctious", "unhinged", "unmuzzled",
    "vain", "venomed", "villainous", "warped", "wayward", "weedy", "worthless", "yeasty",
};

// Clauses that end a flee phrase.
constexpr std::array<const char*, 9> insult_while_clauses = {
    "whilst thou can", "whilst thou may", "whilst thou are able", "if wit thou hast",
    "whilst thy luck holds", "before doom catcheth thee", "lest death find thee",
    "whilst thou art whole", "whilst life thou hast",
};

// What the player is told to give up with.
constexpr std::array<const char*, 29> insult_yield_phrases = {
    "give up", "give in", "quit", "surrender", "kneel", "beg for mercy", "despair", "submit",
    "succumb", "quail", "embrace thy failure", "embrace thy fall", "embrace thy doom",
    "embrace thy dedition", "embrace submission", "accept thy failure", "accept thy fall",
    "accept thy doom", "capitulate", "tremble", "relinquish hope", "taste defeat", "despond",
    "disclaim thyself", "abandon hope", "face thy requiem", "face thy fugue", "admit defeat",
    "flounder",
};

// What the player is told to run with.
constexpr std::array<const char*, 27> insult_flee_phrases = {
    "give up", "quit", "run away", "escape", "flee", "fly", "take thy face hence",
    "remove thy stench", "go and return not", "get thee hence", "back with thee", "away with thee",
    "turn tail", "leave", "return whence thou came", "begone", "get thee gone", "get thee hence",
    "slither away", "slither home", "slither hence", "crawl home", "scamper home", "scamper hence",
    "scamper away", "bolt", "decamp",
};

// What the player will be eaten as.
constexpr std::array<const char*, 15> insult_meals = {
    "meal", "breakfast", "lunch", "dinner", "supper", "repast", "snack", "victuals", "refection",
    "junket", "luncheon", "snackling", "curdle", "snacklet", "mouthful",
};

// What of the player a demon will consume.
constexpr std::array<const char*, 11> insult_spirits = {
    "soul", "spirit", "inner light", "hope", "faith", "will", "heart", "mind", "sanity",
    "fortitude", "life force",
};

// Which part of the player a demon will eat.
constexpr std::array<const char*, 11> insult_body_parts = {
    "head", "brain", "heart", "viscera", "eyes", "lungs", "liver", "throat", "neck", "skull",
    "spine",
};

// Every slot filled: a short initialiser would leave null words at the end.
template <std::size_t n>
constexpr bool filled(const std::array<const char*, n>& table) {
    // Runs at compile time. The null test must stand before word[0], because reading through a
    // null pointer is not allowed in a constant expression.
    for (const char* word : table)
        if (word == nullptr || word[0] == '\0')
            return false;
    return true;
}
// Building a std::string from a null pointer is undefined behaviour, and it would show only when
// the draw happened to hit that slot. These assertions turn it into a build error. A new table
// needs adding here, as nothing else checks it.
static_assert(filled(insult_nouns) && filled(insult_compound_adjectives) && filled(insult_adjectives));
static_assert(filled(insult_while_clauses) && filled(insult_yield_phrases) && filled(insult_flee_phrases));
static_assert(filled(insult_meals) && filled(insult_spirits) && filled(insult_body_parts));

// Uniform over the table, so a word that stands twice comes twice as often.
template <std::size_t n>
std::string drawn_from(const std::array<const char*, n>& table) {
    // random2(n) gives 0 to n - 1, so the index stays inside the table. Among the 27 flee phrases
    // "get thee hence" stands twice and comes up 2 times in 27, the others once in 27. The result
    // is a fresh string that callers may extend.
    return table[static_cast<std::size_t>(random2(static_cast<int>(n)))];
}

}  // namespace

// Drawn last in make_three_word_insult. The longest adjective, compound and noun have 13, 15 and
// 14 letters, 44 with blanks. With the longest phrase, "return whence thou came" (23), ", thou "
// and "!", the sentence reaches 75 of the 79 characters allowed. Much longer words would make
// finished cut the end, losing the "!".
std::string random_insult_noun() { return drawn_from(insult_nouns); }
std::string random_insult_compound_adjective() { return drawn_from(insult_compound_adjectives); }
std::string random_insult_adjective() { return drawn_from(insult_adjectives); }
// Follows a flee phrase in one of the short patterns, so each clause must read on from a command
// such as "begone" without a comma.
std::string random_insult_while_clause() { return drawn_from(insult_while_clauses); }
// Opens a sentence, before ", thou" and an insult or a meal. Entries start in lower case, and
// capitalise_first_letter raises the first letter afterwards.
std::string random_insult_yield_phrase() { return drawn_from(insult_yield_phrases); }
// Chosen over a yield phrase one time in three in the long form of make_insult_line, and six times
// in seven in make_short_insult. "give up" and "quit" stand in both tables, so those words do not
// show which one was drawn.
std::string random_insult_flee_phrase() { return drawn_from(insult_flee_phrases); }
// Follows "shall be my" or "thou tasty", so entries carry no article.
std::string random_insult_meal() { return drawn_from(insult_meals); }
// spirit_or_body_part comes here one time in four, which gives each spirit word 1 chance in 44
// there and each body part 3 in 44. "heart" is in both tables and so gets 4 in 44.
std::string random_insult_spirit() { return drawn_from(insult_spirits); }
std::string random_insult_body_part() { return drawn_from(insult_body_parts); }
