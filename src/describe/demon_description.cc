/*
 * Composes a demon's appearance from tables of phrases, picked by random rolls that are seeded
 * from its name. demon_description saves the generator, seeds it, then rolls the body, the feature
 * and the aura in that order. The same name therefore gives the same rolls as long as the flight
 * value, the tables and the order of rolls stay as they are. The player's species also has a say
 * in the aura.
 */
#include "describe/demon_description.h"

#include <array>
#include <cstdint>

#include "core/random.h"
#include "names/species.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

// Values of the ghost record's GVAL_FLIES entry; any other value takes the heads table instead of
// a flight phrase.
constexpr int flight_flies = 1;
constexpr int flight_levitates = 2;

// Written straight after "a": a leading "n" makes the article "an".
constexpr std::array<const char*, 31> body_words = {
    " huge, barrel-shaped ", " wispy, insubstantial ", " spindly ", " skeletal ", " horribly deformed ",
    " spiny ", " waif-like ", " scaly ", " sickeningly deformed ", " bruised and bleeding ", " sickly ",
    " mass of writhing tentacles for a ", " mass of ropey tendrils for a ", " tree trunk-like ", " hairy ",
    " furry ", " fuzzy ", "n obese ", " fat ", " slimy ", " wrinkled ", " metallic ", " glassy ",
    " crystalline ", " muscular ", "n icky ", " swollen ", " lumpy ", "n armoured ", " carapaced ",
    " slender "};

constexpr std::array<const char*, 10> wings = {
    " with small insectoid wings", " with large insectoid wings", " with moth-like wings",
    " with butterfly wings", " with huge, bat-like wings", " with fleshy wings",
    " with small, bat-like wings", " with hairy wings", " with great feathered wings",
    " with shiny metal wings"};

// Phrases for demons that neither fly nor levitate. The order matters: moving an entry changes the
// look of the demons whose roll lands on it.
constexpr std::array<const char*, 28> heads = {
    " whose hide crawls with a host of tiny spiders", " whose hide crawls with swarms of tiny insects",
    " and the head of a crocodile", " and the head of a hippopotamus", " and a cruel curved beak for a mouth",
    " and a straight sharp beak for a mouth", " and no head at all",
    " and a hideous tangle of tentacles for a mouth", " and an elephantine trunk",
    " and an evil-looking proboscis", " and dozens of eyes", " and two ugly heads",
    " and a long serpentine tail", " and a pair of huge tusks growing from its jaw",
    " and a single huge eye, in the centre of its forehead", " and spikes of black metal for teeth",
    " and a disc-shaped sucker for a head", " and huge, flapping ears",
    " and a huge, toothy maw in the centre of its chest", " and a giant snail shell on its back",
    " and a dozen heads", " and the head of a jackal", " and the head of a baboon",
    " and a huge, slobbery tongue", " which is covered in oozing lacerations", " and the head of a frog",
    " and the head of a yak", " and eyes out on stalks"};

// The three smell lines come first: a player without a sense of smell skips them.
constexpr int smell_lines = 3;
// Entry 1 is the one without closing punctuation, because aura() finishes it according to the
// player's species.
constexpr std::array<const char*, 21> auras = {
    " It stinks of brimstone.", " It smells like rotting flesh", " It is surrounded by a sickening stench.",
    " It seethes with hatred of the living.", " Tiny orange flames dance around it.",
    " Tiny purple flames dance around it.", " It is surrounded by a weird haze.",
    " It glows with a malevolent light.", " It looks incredibly angry.", " It oozes with slime.",
    " It dribbles constantly.", " Mould grows all over it.", " It looks diseased.",
    " It looks as frightened of you as you are of it.", " It moves in a series of hideous convulsions.",
    " It moves with an unearthly grace.", " It hungers for your soul!", " It leaves a glistening oily trail.",
    " It shimmers before your eyes.", " It is surrounded by a brilliant glow.",
    " It radiates an aura of extreme power."};

// Picks what follows "body". Each branch uses the generator in its own way, so the flight value
// also affects the aura rolled afterwards.
std::string body_feature(int flight) {
    if (flight == flight_flies)
        return wings[static_cast<std::size_t>(random2(10))];
    if (flight == flight_levitates)
        return coinflip() ? " which hovers in mid-air" : " with sacs of gas hanging from its back";
    // Of the 40 rolls the lowest 12 become negative and give no feature. Roll 12 gives heads[0]
    // and roll 39 gives heads[27], the last entry.
    const int r = random2(40) - 12;
    return r >= 0 && r < static_cast<int>(heads.size()) ? heads[static_cast<std::size_t>(r)] : "";
}

std::string aura() {
    // Rolls past the table give no aura, which is 19 of 40 for most players. For a mummy each roll
    // moves up by three, so the smell lines cannot come up: a roll of 5 gives "It looks incredibly
    // angry." instead of the purple flames.
    const int a = random2(40) + (you.species == SPECIES_MUMMY ? smell_lines : 0);
    if (a >= static_cast<int>(auras.size()))
        return "";
    std::string text = auras[static_cast<std::size_t>(a)];
    if (a == 1)
        text += you.species == SPECIES_GHOUL ? " - yum!" : ".";
    return text;
}

}  // namespace

// The cast to signed char gives the same seed whether plain char is signed or not, and unsigned
// arithmetic lets the sum and product wrap. "Ab" gives (65 + 98) * 2 = 326, and an empty name
// gives 0.
unsigned demon_name_seed(const std::string& name) {
    std::uint32_t sum = 0;
    for (char c : name)
        sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
    return sum * static_cast<std::uint32_t>(name.size());
}

std::string demon_description(const monsters& monster) {
    const ghost_record* record = monster.ghost.get();
    const std::string name = record ? record->name : "";
    const int flight = record ? record->values[GVAL_FLIES] : 0;
    // Must be made before seed_rng, since it holds the state to put back. It lives until the
    // function returns, so the rolls in aura() are covered as well.
    const rng_state_guard keep_the_game_sequence;
    seed_rng(demon_name_seed(name));
    std::string text = "A powerful demon, " + name + " has a";
    // The text so far ends in "a" and each entry ends in a blank, so "n icky " reads as "has an
    // icky body".
    text += body_words[static_cast<std::size_t>(random2(31))];
    text += "body";
    text += body_feature(flight);
    text += ".";
    return text + aura();
}
