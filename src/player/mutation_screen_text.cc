// The page of the player's innate traits and mutations, shown by 'A' and written to the dump.
#include "player/mutation_screen_text.h"

#include "names/mutation_type.h"
#include "names/species.h"
#include "player/player_water.h"
#include "religion/god_queries.h"
#include "player/species_genus.h"
#include "ui/formatted_text.h"
#include "world/player.h"

namespace {

constexpr const char* title = "Innate Abilities, Weirdness & Mutations";

// Level 0 means the player lacks the mutation, so callers can use the result as a yes or no.
int level(int m) { return you.mutation[m]; }
int xl() { return you.experience_level; }

std::string cyan_if(bool cyan, const std::string& text) {
    return cyan ? "<cyan>" + text + "</cyan>\n" : text + "\n";
}

// The level is the index, so entry 0 is the wording without the mutation and texts must hold last
// + 1 entries. Higher levels keep the last text: level 5 with last 3 reads entry 3. There is no
// lower bound, so a level must not be negative.
std::string by_level(const char* const* texts, int m, int last) {
    return texts[std::min(level(m), last)];
}

// The level is forced into 1 to 3 because this line is due to the species' shape and is printed
// even without the mutation. Levels 0 and 1 give the same plain line; level 2 gives "Armour fits
// poorly on your deformed serpentine body." in cyan for a Naga.
std::string deformed_body(const char* body) {
    const std::string kinds[] = {"", "deformed ", "badly deformed "};
    const int l = std::min(std::max(level(MUT_DEFORMED), 1), 3);
    return cyan_if(l > 1, "Armour fits poorly on your " + kinds[l - 1] + body + " body.");
}

// Used for species that have claws without the mutation, hence a line even at level 0; cyan marks
// claws that the mutation has sharpened.
std::string claws_line() {
    constexpr const char* claws[] = {"You have claws for hands.", "You have sharp claws for hands.",
                                     "You have very sharp claws for hands.", "You have claws sharper than steel for hands."};
    return cyan_if(level(MUT_CLAWS) > 0, by_level(claws, MUT_CLAWS, 3));
}

std::string naga_lines() {
    std::string text = deformed_body("serpentine");
    text += "You cannot wear boots.\n";
    text += level(MUT_EXHALE_POISON) ? "<cyan>You can exhale a cloud of poison.</cyan>\n<lightblue>" : "You can spit poison.\n";
    constexpr const char* speed[] = {"You cover ground very slowly.", "You cover ground rather slowly.",
                                     "You cover ground rather quickly.", "You cover ground quickly."};
    return text + cyan_if(level(MUT_FAST_MOVEMENT) > 0, by_level(speed, MUT_FAST_MOVEMENT, 3));
}

std::string draconian_lines() {
    // The first line appears at experience level 7. A species without a case below gets no line at
    // any level.
    if (xl() <= 6)
        return "";
    switch (you.species) {
    case SPECIES_RED_DRACONIAN: return "You can breathe fire.\n";
    case SPECIES_WHITE_DRACONIAN: return "You can breathe frost.\n";
    case SPECIES_GREEN_DRACONIAN: return "You can breathe poison.\n";
    case SPECIES_YELLOW_DRACONIAN: return "You can spit acid.\nYou are resistant to acid.\n";
    case SPECIES_GREY_DRACONIAN: return "Your tail is studded with spikes.\n";
    case SPECIES_BLACK_DRACONIAN: return "You can breathe lightning.\n";
    case SPECIES_PURPLE_DRACONIAN: return "You can breathe power.\n";
    case SPECIES_MOTTLED_DRACONIAN: return "You can breathe sticky flames.\n";
    case SPECIES_PALE_DRACONIAN: return "You can breathe steam.\n";
    default: return "";
    }
}

std::string vampire_lines() {
    std::string text;
    const int hunger = you.hunger_state;
    // Hunger state 5 gets this block but no healing line: 0 and 1 do not heal, 2 to 4 heal slowly,
    // and 6 or more heals fast.
    if (hunger > 4)
        text += std::string("<green>You are") + (xl() >= 26 ? " strongly" : "") +
                " in touch with the powers of death.\nYou are quite resistant to negative energy.\n"
                "You can see invisible.\n</green>";
    if (hunger < 2)
        text += "<green>You do not heal.</green>\n";
    else if (hunger <= 4)
        text += "<green>You heal slowly.</green>\n";
    else if (hunger > 5)
        text += "<green>Your natural rate of healing is unusually fast.</green>\n";
    return text;
}

std::string mummy_lines() {
    // Experience level 12 gives no adverb, 13 to 25 give "strongly" and 26 onwards "very
    // strongly". The line on restoring the body starts at 13 too.
    std::string text = std::string("You are") + (xl() >= 26 ? " very strongly" : xl() >= 13 ? " strongly" : "") +
                       " in touch with the powers of death.\nYour flesh is vulnerable to fire.\n";
    if (xl() > 12)
        text += "You can restore your body by infusing magical energy.\n";
    return text;
}

// Returns an empty string for a species with nothing to tell, which mutation_screen_markup needs
// to recognise a mundane player.
std::string species_lines() {
    const int s = you.species;
    std::string text;
    if ((s == SPECIES_HIGH_ELF && xl() > 14) || (s == SPECIES_GREY_ELF && xl() > 4))
        text += "You are very charming.\n";
    switch (s) {
    case SPECIES_HILL_ORC: case SPECIES_OGRE: text += "You can tolerate rotten meat.\n"; break;
    case SPECIES_KOBOLD: text += "You can eat rotten meat.\nYou recuperate from illness quickly.\n"; break;
    case SPECIES_MUMMY: text += mummy_lines(); break;
    case SPECIES_NAGA: text += naga_lines(); break;
    case SPECIES_TROLL: text += claws_line() + "You can eat rotten meat.\n"; break;
    case SPECIES_CENTAUR: text += deformed_body("equine"); break;
    case SPECIES_GHOUL:
        text += "Your body is rotting away.\n" + claws_line() + "You preferably eat rotten meat.\nYou heal slowly.\n";
        break;
    case SPECIES_KENKU:
        text += "You cannot wear boots or helmets.\n";
        if (xl() > 4)
            text += std::string("You can fly") + (xl() > 14 ? " continuously" : "") + ".\n";
        break;
    case SPECIES_MERFOLK: text += "You revert to your normal form in water.\n"; break;
    case SPECIES_VAMPIRE: text += vampire_lines(); break;
    default: break;
    }
    if (species_in_genus(GENPC_DRACONIAN, s))
        text += draconian_lines();
    // This test stands outside the switch because its species can have lines of their own as well:
    // a Troll gets claws, rotten meat and then this line. Draconians get it from the first level,
    // before their breath is mentioned.
    if (s == SPECIES_OGRE || s == SPECIES_TROLL || s == SPECIES_OGRE_MAGE || s == SPECIES_SPRIGGAN ||
        species_in_genus(GENPC_DRACONIAN, s))
        text += "Your body does not fit into most forms of armour.\n";
    return text;
}

// The species lines already speak of these mutations.
bool shown_with_species(int m, bool innate) {
    // The innate flag matters for MUT_DEFORMED alone: a Naga's or Centaur's deformation is kept
    // out of the innate list but still appears among the ordinary mutations. The other mutations
    // named here are left out of both lists.
    switch (you.species) {
    case SPECIES_NAGA:
        return m == MUT_EXHALE_POISON || m == MUT_FAST_MOVEMENT || (innate && m == MUT_DEFORMED);
    case SPECIES_TROLL: return m == MUT_CLAWS;
    case SPECIES_CENTAUR: return innate && m == MUT_DEFORMED;
    default: return false;
    }
}

std::string innate_lines() {
    std::string text;
    const bool demonspawn = you.species == SPECIES_DEMONSPAWN;
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m) {
        if (!level(m) || !you.demon_pow[m] || shown_with_species(m, true))
            continue;
        // demon_pow holds the innate levels, so a higher level means that more was gained later.
        // Level 3 with 1 innate level shows as lightred for a demonspawn and cyan for others;
        // level 1 with 1 innate shows as red or lightblue.
        const bool grown = level(m) > you.demon_pow[m];
        const std::string colour = demonspawn ? (grown ? "lightred" : "red") : (grown ? "cyan" : "lightblue");
        text += "<" + colour + ">" + mutation_note_name(m, level(m)) + "</" + colour + ">\n";
    }
    return text;
}

std::string ordinary_lines() {
    std::string text;
    // The demon_pow test is the reverse of the one in innate_lines, so a mutation lands in at most
    // one of the two lists, even when it has grown beyond its innate levels.
    for (int m = 0; m < NUM_MUTATION_TYPES; ++m)
        if (level(m) && !you.demon_pow[m] && !shown_with_species(m, false))
            text += mutation_note_name(m, level(m)) + "\n";
    return text;
}

}  // namespace

std::string mutation_screen_markup(bool walks_on_water) {
    // Centres the title around column 39: its 39 characters give 39 - 19 = 20 blanks. The
    // subtraction is unsigned, so a title of 80 characters or more would wrap round to a huge
    // count.
    const std::string heading = std::string(39 - std::string(title).size() / 2, ' ') + "<white>" + title + "</white>\n\n";
    const std::string species = species_lines();
    const std::string water = walks_on_water ? "<green>You can walk on water.</green>\n" : "";
    // Joined just to test for emptiness, since text already holds the heading and colour tags and
    // can never be empty itself.
    const std::string body = species + water + innate_lines() + ordinary_lines();
    // The water line stays outside the lightblue pair because it brings its own green tags.
    std::string text = heading + "<lightblue>" + species + "</lightblue>" + water + innate_lines() + ordinary_lines();
    if (body.empty())
        text += "You are rather mundane.\n";
    return text;
}

void mutation_screen_text(formatted_text& out) {
    out = formatted_text::from_markup(mutation_screen_markup(player_walks_on_water()));
}
