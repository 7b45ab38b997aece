/*
 * Answers simple questions about a god from its number: its name, its display colour, and whether
 * it is good, evil or open to a starting priest. The answers are fixed for each number except for
 * Xom's title, which is put together from random draws. The functions keep no state and accept any
 * number, unknown ones falling through to a default.
 */
#include "names/god_names.h"

#include <iterator>

#include "core/random.h"
#include "core/string_util.h"

namespace {

// Starts from "Xom " and appends a title; a few cases assign the whole name instead. Draws outside
// 1 to 13, 0 included, give "Xom of Chaos".
std::string xom_with_title() {
    std::string name = "Xom ";
    switch (random2(30)) {
    case 1:
        name += "the Random";
        // Gives "the Random", "the Randommaster" or "the Random Number God"; the second flip
        // happens only if the first fails.
        if (!coinflip())
            name += coinflip() ? "master" : " Number God";
        break;
    case 2: name += "the Tricky"; break;
    // Both halves share the ending: "Less-Predictable" or "Unpredictable".
    case 3: name = std::string("Xom the ") + (coinflip() ? "Less-P" : "Unp") + "redictable"; break;
    case 4: name += "of Many Doors"; break;
    case 5: name += "the Capricious"; break;
    case 6: name += std::string("of ") + (coinflip() ? "Bloodstained" : "Enforced") + " Whimsey"; break;
    case 7: name += "\"What was your username?\" *clickity-click*"; break;
    case 8: name += "of Bone-Dry Humour"; break;
    case 9: name += std::string("of ") + (coinflip() ? "Malevolent" : "Malicious") + " Giggling"; break;
    case 10: name += std::string("the Psycho") + (coinflip() ? "tic" : "path"); break;
    case 11: {
        static constexpr const char* intents[] = {"Gnomic", "Ineffable", "Fickle", "Swiftly Tilting",
                                                  "Unknown"};
        static_assert(std::size(intents) == 5);
        name += std::string("of ") + intents[random2(5)] + " Intent";
        // Turns "Intent" into "Intention".
        if (coinflip())
            name += "ion";
        break;
    }
    case 12:
        // Replaces the "Xom " prefix. Each flip below is made only if the one before failed, and
        // when all three fail the bare title remains.
        name = "The Xom-Meister";
        if (coinflip())
            name += ", Xom-a-lom-a-ding-dong";
        else if (coinflip())
            name += ", Xom-o-Rama";
        else if (coinflip())
            name += ", Xom-Xom-Zoom, Whirligig-of-Doom";
        break;
    case 13:
        name += std::string("the Begetter of ") + (coinflip() ? "Turbulence" : "Discontinuities");
        break;
    default: name += "of Chaos"; break;
    }
    return name;
}

}  // namespace

std::string god_name(int god, bool with_title) {
    switch (god) {
    case GOD_NONE: return "No God";
    case GOD_ZIN: return with_title ? "Zin the Law-Giver" : "Zin";
    case GOD_SHINING_ONE: return "The Shining One";
    case GOD_KIKUBAAQUDGHA: return "Kikubaaqudgha";
    case GOD_YREDELEMNUL: return with_title ? "Yredelemnul the Dark" : "Yredelemnul";
    // Only the titled form uses random numbers, so asking for it advances the generator, and a
    // caller that needs one consistent name must keep the string.
    case GOD_XOM: return with_title ? xom_with_title() : "Xom";
    case GOD_VEHUMET: return "Vehumet";
    case GOD_OKAWARU: return with_title ? "Warmaster Okawaru" : "Okawaru";
    case GOD_MAKHLEB: return with_title ? "Makhleb the Destroyer" : "Makhleb";
    case GOD_SIF_MUNA: return with_title ? "Sif Muna the Loreminder" : "Sif Muna";
    case GOD_TROG: return with_title ? "Trog the Wrathful" : "Trog";
    case GOD_NEMELEX_XOBEH: return "Nemelex Xobeh";
    case GOD_ELYVILON: return with_title ? "Elyvilon the Healer" : "Elyvilon";
    case GOD_LUGONU: return with_title ? "Lugonu the Unformed" : "Lugonu";
    case GOD_BEOGH: return with_title ? "Beogh the Brigand" : "Beogh";
    case GOD_RANDOM: return "random";
    default: return format_to_string("The Buggy One (%d)", god);
    }
}

int god_colour(int god) {
    // Covers GOD_RANDOM (100) too. Negative numbers pass this test and get 12 from the default
    // below.
    if (god == GOD_NONE || god == GOD_XOM || god >= NUM_GODS)
        return 14;
    switch (god) {
    case GOD_ZIN: case GOD_SHINING_ONE: case GOD_OKAWARU: case GOD_ELYVILON:
        return 3;
    case GOD_SIF_MUNA:
        return 9;
    case GOD_NEMELEX_XOBEH:
        return 13;
    default:
        return 12;
    }
}

bool is_good_god(int god) {
    return god == GOD_ZIN || god == GOD_SHINING_ONE || god == GOD_ELYVILON;
}

// Not the opposite of is_good_god: Xom, Okawaru, Sif Muna, Trog and Nemelex Xobeh are neither, and
// nor is GOD_NONE.
bool is_evil_god(int god) {
    switch (god) {
    case GOD_KIKUBAAQUDGHA: case GOD_YREDELEMNUL: case GOD_VEHUMET: case GOD_MAKHLEB:
    case GOD_LUGONU: case GOD_BEOGH:
        return true;
    default:
        return false;
    }
}

bool god_can_start_priest(int god) {
    return god == GOD_ZIN || god == GOD_YREDELEMNUL || god == GOD_BEOGH;
}
