// The names of artefact weapons, armour and jewellery: the unrandom table's names and looks,
// and the names a random artefact draws again from its seed every time.
#include "items/artefact_name.h"

#include <cstddef>
#include <iterator>

#include "core/random.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_appearance.h"
#include "items/item_properties.h"

namespace {

// Puts together the displayed name of an artefact from word tables and an invented name. Unrandom
// artefacts leave early with a string from their table row and draw nothing. The others reseed the
// generator from the item itself and then draw in a fixed order, so the name need not be stored
// and comes out the same on each call. While the kind is unknown the result is a look before the
// noun; afterwards it is a title or an invented name behind it. Because the draws index these
// tables, the order and size of a table, and the order of the draws, are part of what names an
// item has: changing them renames artefacts that already exist.
constexpr const char* jewellery_looks[] = {
    "brightly glowing ", "runed ", "smoking ", "ruby ", "twisted ", "shimmering ", "warped ",
    "crystal ", "diamond ", "transparent ", "encrusted ", "pitted ", "slimy ", "polished ", "fine ",
    "crude ", "ancient ", "emerald ", "faintly glowing ", "steaming ", "shiny ", "scintillating ",
    "sparkling ", "flickering ", "glittering ",
};
// The array takes its size from its initialiser, so a forgotten comma would silently join two
// neighbouring strings into one and shorten the table. The fixed count turns that slip, or a stray
// added word, into a compile error.
static_assert(std::size(jewellery_looks) == 25);
// Entries end in a space because the base name is appended directly: "runed " and "cloak" give
// "runed cloak". Up to index 20 this list matches weapon_looks except at index 7, "heavily runed "
// here and "crystal " there; index 21 exists only for armour.
constexpr const char* armour_looks[] = {
    "brightly glowing ", "runed ", "smoking ", "bloodstained ", "twisted ", "shimmering ",
    "warped ", "heavily runed ", "jewelled ", "transparent ", "encrusted ", "pitted ", "slimy ",
    "polished ", "fine ", "crude ", "ancient ", "ichor-stained ", "faintly glowing ", "steaming ",
    "shiny ", "distressingly furry ",
};
static_assert(std::size(armour_looks) == 22);
// Has one entry fewer than the armour looks, so the same seed can pick a different position in the
// two tables.
constexpr const char* weapon_looks[] = {
    "brightly glowing ", "runed ", "smoking ", "bloodstained ", "twisted ", "shimmering ",
    "warped ", "crystal ", "jewelled ", "transparent ", "encrusted ", "pitted ", "slimy ",
    "polished ", "fine ", "crude ", "ancient ", "ichor-stained ", "faintly glowing ", "steaming ",
    "shiny ",
};
static_assert(std::size(weapon_looks) == 21);
// Entries begin with a space because they follow the noun directly, including the quoted ones.
// Jewellery draws its titles from here as well, so an edit renames rings and amulets along with
// armour. " of Terror" stands in the list twice and is therefore drawn twice as often as a title
// listed once; taking one out would also move the titles behind it to new indices.
constexpr const char* armour_titles[] = {
    " of Shielding", " of Grace", " of Impermeability", " of the Onion", " of Life", " of Defence",
    " of Nonsense", " of Eternal Vigilance", " of Fun", " of Joy", " of Death's Door",
    " of the Gate", " of Watchfulness", " of Integrity", " of Bodily Harmony", " of Harmony",
    " of the Untouchables", " of Grot", " of Grottiness", " of Filth", " of Wonder",
    " of Wondrous Power", " of Power", " of Harnek", " of the Eternal Fruit", " of Invincibility",
    " of Hide-and-Seek", " of the Mouse", " of the Saviour", " of Plasticity", " of Baldness",
    " of Terror", " of the Arcane", " of Resist Death", " of Anaesthesia", " of the Guardian",
    " of Inviolability", " of the Tortoise", " of the Turtle", " of the Armadillo",
    " of the Echidna", " of the Armoured One", " of Weirdness", " of Pathos", " of Serendipity",
    " of Loss", " of Hedging", " of Indemnity", " of Limitation", " of Exclusion", " of Repulsion",
    " of Untold Secrets", " of the Earth", " of the Turtledove", " of Limited Liability",
    " of Responsibility", " of Hadjma", " of Glory", " of Preservation", " of Conservation",
    " of Protective Custody", " of the Clam", " of the Barnacle", " of the Lobster",
    " of Hairiness", " of Supple Strength", " of Space", " of the Vacuum", " of Compression",
    " of Decompression", " of the Loofah", " of the Sun", " of the Moon", " of the Stars",
    " of the Planets", " of the Pleiades", " of the Morning Star", " of the Evening Star",
    " of the Seven Stars", " of the Seventy-Seven Stars",
    " of the Seven Hundred Seventy-Seven Stars", " of Departure", " of Arrival", " of Change",
    " of Stasis", " of Doubt", " of Uncertainty", " of the Elephant", " of the Donkey",
    " of the Zebra", " of the Hippo", " of the Giraffe", " of the Monkey", " of the Monkey's Uncle",
    " of Shadows and Fog", " of Love and Death", " of Crimes and Misdemeanours", " of Courage",
    " of Cowardice", " of Valour", " of the Extremes", " of the Middle", " of the Median",
    " of Optimism", " of Pessimism", " of the Man with No Name", " of Quarning", " of Vav",
    " of the Orb", " of the Orb Guardian", " of the Dragon", " of the Komodo Dragon",
    " of the Swamp", " of the Islands", " of the Lair", " of the Beasts", " of the Vault",
    " of the Hive", " of the Beekeeper", " of the Garden", " of the Gardener",
    " of the Assistant Gardener", " of War", " of Peace", " of Xom", " of Xom's Laughter",
    " of Xom's Questionable Humour", " of Zin's Displeasure", " of the Gods", " of Atheism",
    " of Agnosticism", " of Heresy", " of the Nightingale", " of the Meadowlark", " of Analysis",
    " of the Ego", " of the Id", " of the Empty Set", " with No Name",
    " with an Unpronounceable Name", " with a Strange-Sounding Name", " of Trumpets",
    " of the Kettle-Drum", " of the Accordion", " of the Hangman", " of the Hanged Man",
    " of Insatiable Hunger", " of the Devil", " of Demons", " of Lesser Demons",
    " of Greater Demons", " of the Iron Devil", " of Terror", " of Annoyance",
    " of Minor Irritation", " of Boredom", " of Ennui", " of the Springtime", " of Midsummer",
    " of the Harvest", " of First Snow", " of Boiling Hail", " of Perpetual Drought",
    " of the Poles", " of the Tropics", " of the Equator", " of the Flat Earth",
    " of Premature Burial", " of False Imprisonment", " of Moderation", " of Extremism",
    " of Fun and Games", " of the Great Game", " of the Game of Life", " of the King",
    " of the Queen", " of Royalty", " of Nobility", " of the Republic", " of the Empire",
    " of Commoners", " of Peasants", " of Townfolk", " of the City", " of the Country",
    " of the Suburbs", " \"Hero's Friend\"", " of Calculation", " of Instinct", " of Intuition",
    " of Magic", " of Sorcery", " of Hedge Wizardry", " of Doom", " of Pride", " of Honour",
    " of Dishonour", " of Shame", " of Embarrassment", " of Abstract Expressionism",
    " of Free Expression", " of the Guilds", " of the Guild-Master", " of the Apprentice",
    " of the Blacksmith", " of the Carpenter", " of the Wheelwright", " of the Cooper",
    " of the Fisher", " of the Hunter", " of the Ditch-Digger", " of Patience", " of Impatience",
    " of Anxiety", " of Urgency", " \"Forget-Me-Not\"", " of Lilacs", " of Daffodils",
    " of the Rose", " of the Hot Ocelot", " of Eight Boll Weevils", " of Internal Strife",
    " of Paranoia", " of Claustrophobia", " of Agoraphobia", " of Dyspraxia",
    " of Mental Paralysis",
};
// Also fixes the range of the title draw, which draw_word takes from the array size.
static_assert(std::size(armour_titles) == 227);
// Used for weapons alone, with the same leading space as the armour titles. A few entries are
// quoted names, and one joins both forms, so the code adds no " of " or quotes of its own to a
// title. " of the Orcs" appears twice and has double the chance of a title listed once.
constexpr const char* weapon_titles[] = {
    " of Blood", " of Death", " of Bloody Death", " of Pain", " of Painful Death",
    " of Pain & Death", " of Infinite Pain", " of Eternal Torment", " of Power", " of Wrath",
    " of Doom", " of Tender Mercy", " of the Apocalypse", " of the Jester", " of the Ring",
    " of the Fool", " of the Gods", " of the Imperium", " of Destruction", " of Armageddon",
    " of Cruel Justice", " of Righteous Anger", " of Might", " of the Orb", " of Makhleb",
    " of Trog", " of Xom", " of the Ancients", " of Mana", " of Nemelex Xobeh", " of the Magi",
    " of the Archmagi", " of the King", " of the Queen", " of the Spheres", " of Circularity",
    " of Linearity", " of Conflict", " of Battle", " of Honour", " of the Butterfly",
    " of the Wasp", " of the Frog", " of the Weasel", " of the Troglodytes", " of the Pill-Bug",
    " of Sin", " of Vengeance", " of Execution", " of Arbitration", " of the Seeker", " of Truth",
    " of Lies", " of the Eggplant", " of the Turnip", " of Chance", " of Curses",
    " of Hell's Wrath", " of the Undead", " of Chaos", " of Law", " of Life", " of the Old World",
    " of the New World", " of the Middle World", " of Quarn", " of Unpleasantness",
    " of Discomfort", " of Brutal Revenge", " of Triumph", " of Evisceration", " of Dismemberment",
    " of Terror", " of Fear", " of Pride", " of the Volcano", " of Blood-Lust", " of Division",
    " of Eternal Harmony", " of Peace", " of Quick Death", " of Instant Death", " of Misery",
    " of the Whale", " of the Lobster", " of the Whelk", " of the Penguin", " of the Puffin",
    " of the Mushroom", " of the Toadstool", " of the Little People", " of the Puffball",
    " of Spores", " of Optimality", " of Pareto-Optimality", " of Greatest Utility",
    " of Anarcho-Capitalism", " of Ancient Evil", " of the Revolution", " of the People",
    " of the Elves", " of the Dwarves", " of the Orcs", " of the Humans", " of Sludge",
    " of the Naga", " of the Trolls", " of the Ogres", " of Equitable Redistribution", " of Wealth",
    " of Poverty", " of Reapportionment", " of Fragile Peace", " of Reinforcement", " of Beauty",
    " of the Slug", " of the Snail", " of the Gastropod", " of Corporal Punishment",
    " of Capital Punishment", " of the Beast", " of Light", " of Darkness", " of Day",
    " of the Day", " of Night", " of the Night", " of Twilight", " of the Twilight", " of Dawn",
    " of the Dawn", " of the Sun", " of the Moon", " of Distant Worlds", " of the Unseen Realm",
    " of Pandemonium", " of the Abyss", " of the Nexus", " of the Gulag", " of the Crusades",
    " of Proximity", " of Wounding", " of Peril", " of the Eternal Warrior", " of the Eternal War",
    " of Evil", " of Pounding", " of Oozing Pus", " of Pestilence", " of Plague", " of Negation",
    " of the Saviour", " of Infection", " of Defence", " of Protection", " of Defence by Offence",
    " of Expedience", " of Reason", " of Unreason", " of the Heart", " of Offence", " of the Leaf",
    " of Leaves", " of Winter", " of Summer", " of Autumn", " of Spring", " of Midsummer",
    " of Midwinter", " of Eternal Night", " of Shrieking Terror", " of the Lurker",
    " of the Crawling Thing", " of the Thing", " \"Thing\"", " of the Sea", " of the Forest",
    " of the Trees", " of Earth", " of the World", " of Bread", " of Yeast", " of the Amoeba",
    " of Deformation", " of Guilt", " of Innocence", " of Ascent", " of Descent", " of Music",
    " of Brilliance", " of Disgust", " of Feasting", " of Sunlight", " of Starshine",
    " of the Stars", " of Dust", " of the Clouds", " of the Sky", " of Ash", " of Slime",
    " of Clarity", " of Eternal Vigilance", " of Purpose", " of the Moth", " of the Goat",
    " of Fortitude", " of Equivalence", " of Balance", " of Unbalance", " of Harmony",
    " of Disharmony", " of the Inferno", " of the Omega Point", " of Inflation", " of Deflation",
    " of Supply", " of Demand", " of Gross Domestic Product", " of Unjust Enrichment",
    " of Detinue", " of Conversion", " of Brennock", " of Mandamus", " of Frustration",
    " of Breach", " of Fundamental Breach", " of Termination", " of Extermination",
    " of Satisfaction", " of Res Nullius", " of Fee Simple", " of Terra Nullius", " of Context",
    " of Prescription", " of Freehold", " of Tortfeasance", " of Omission", " of Negligence",
    " of Pains", " of Attainder", " of Action", " of Inaction", " of Truncation",
    " of Defenestration", " of Desertification", " of the Wilderness", " of Psychosis",
    " of Neurosis", " of Fixation", " of the Open Hand", " of the Tooth", " of Honesty",
    " of Dishonesty", " of Divine Compulsion", " of the Invisible Hand", " of Freedom",
    " of Liberty", " of Servitude", " of Domination", " of Tension", " of Monotheism",
    " of Atheism", " of Agnosticism", " of Existentialism", " of the Good", " of Relativism",
    " of Absolutism", " of Absolution", " of Abstinence", " of Abomination", " of Mutilation",
    " of Stasis", " of Wonder", " of Dullness", " of Dim Light", " of the Shining Light",
    " of Immorality", " of Amorality", " of Precise Incision", " of Orthodoxy", " of Faith",
    " of Untruth", " of the Augurer", " of the Water Diviner", " of the Soothsayer",
    " of Punishment", " of Amelioration", " of Sulphur", " of the Egg", " of the Globe",
    " of the Candle", " of the Candelabrum", " of the Vampires", " of the Orcs",
    " of the Halflings", " of World's End", " of Blue Skies", " of Red Skies", " of Orange Skies",
    " of Purple Skies", " of Articulation", " of the Mind", " of the Spider", " of the Lamprey",
    " of the Beginning", " of the End", " of Severance", " of Sequestration", " of Mourning",
    " of Death's Door", " of the Key", " of Earthquakes", " of Failure", " of Success",
    " of Intimidation", " of the Mosquito", " of the Gnat", " of the Blowfly", " of the Turtle",
    " of the Tortoise", " of the Pit", " of the Grave", " of Submission", " of Dominance",
    " of the Messenger", " of Crystal", " of Gravity", " of Levity", " of the Slorg",
    " of Surprise", " of the Maze", " of the Labyrinth", " of Divine Intervention", " of Rotation",
    " of the Spinneret", " of the Scorpion", " of Demonkind", " of the Genius", " of Bloodstone",
    " of Grontol", " \"Grim Tooth\"", " \"Widowmaker\"", " \"Widowermaker\"", " \"Lifebane\"",
    " \"Conservator\"", " \"Banisher\"", " \"Tormentor\"", " \"Secret Weapon\"", " \"String\"",
    " \"Stringbean\"", " \"Blob\"", " \"Globulus\"", " \"Hulk\"", " \"Raisin\"", " \"Starlight\"",
    " \"Giant's Toothpick\"", " \"Pendulum\"", " \"Backscratcher\"", " \"Brush\"", " \"Murmur\"",
    " \"Sarcophage\"", " \"Concordance\"", " \"Dragon's Tongue\"", " \"Arbiter\"", " \"Gram\"",
    " \"Grom\"", " \"Grim\"", " \"Grum\"", " \"Rummage\"", " \"Omelette\"", " \"Egg\"",
    " \"Aubergine\"", " \"Z\"", " \"X\"", " \"Q\"", " \"Ox\"", " \"Death Rattle\"",
    " \"Tattletale\"", " \"Fish\"", " \"Bung\"", " \"Arcanum\"", " \"Mud Pie of Death\"",
    " \"Transmigrator\"", " \"Ultimatum\"", " \"Earthworm\"", " \"Worm\"", " \"Worm's Wrath\"",
    " \"Xom's Favour\"", " \"Bingo\"", " \"Leviticus\"", " of Joyful Slaughter \"Eviscerator\"",
    " \"Undertaker\"", " \"Embalmer\"", " of Sudden Death", " of Slow Death", " of Certain Death",
    " of Uncertain Death", " \"Trog's Wrath\"", " \"Ogre's Foe\"", " \"Dragon's Doom\"",
    " \"Hellblazer\"", " \"Hell-Harrower\"", " of Hacking and Slashing", " of Anger", " of Fury",
    " of Righteous Fury", " of the Warrior", " of the Doomed Warrior", " of the Warrior-Mage",
    " of the Alphagorgon", " \"Cookie Cutter\"", " of the Nine Deaths", " of Megalomania",
    " of Egomania", " of Pyrrhic Victory", " of Irrepressible Laughter", " of Impeachment",
};
// A new title, even at the very end, changes the range passed to random2 and so can change the
// title of an existing weapon; this count makes such a change deliberate.
static_assert(std::size(weapon_titles) == 417);

// N is deduced from a reference to the array, so the range always fits the table passed in, and a
// bare pointer, whose length would be lost, does not compile. The result is a plain pointer to a
// string literal, so callers must join it to a std::string: two such pointers cannot be added.
template <std::size_t N>
const char* draw_word(const char* const (&words)[N]) {
    // For the 25 jewellery looks the index runs from 0 to 24.
    return words[random2(static_cast<int>(N))];
}

// The look of an unrandom artefact until its kind is known, then its name.
std::string unrandom_name(const item_record& item) {
    // The row is found again from the item's class, kind, plusses and colour, not from a stored
    // row number. An item with one of these altered no longer matches and takes its strings from
    // the dummy row 0, so the reference is valid in either case.
    const unrandom_artefact_row& row = find_unrandom_record(item);
    // Copied into a std::string on return, so the caller does not depend on the table.
    return item_kind_known(item) ? row.name : row.unid_name;
}

// base followed, 1 time in 3, by " of " and the name, otherwise by the name in quotes.
std::string with_made_up_name(const std::string& base, const std::string& name) {
    // This draw comes after the one that made the name, since the name arrives as a finished
    // argument. It uses the sequence the caller has seeded, so the choice between the two forms is
    // as repeatable as the name itself. With base "ring" and name "Abc" the results are "ring of
    // Abc" and "ring "Abc"".
    if (one_chance_in(3))
        return base + " of " + name;
    return base + " \"" + name + "\"";
}

// Armour and weapons share the rule; only their word tables differ.
template <std::size_t T, std::size_t L>
std::string equipment_artefact_name(const item_record& item, const char* const (&titles)[T],
                                    const char* const (&looks)[L]) {
    // Must come before the seeding: an unrandom artefact has its own row, and the words drawn
    // below would hide its proper name.
    if (item_is_unrandom_artefact(item))
        return unrandom_name(item);

    // Has to be created before seed_rng, because it keeps the state that the reseeding overwrites.
    // It lives until the function returns, so each return below gives the game its own random
    // sequence back; without it, merely showing a name would make later random events follow from
    // the item's seed.
    rng_state_guard guard;
    // The seed is the low 24 bits of special, so specials 0x03000005 and 0x00000005 both give seed
    // 5 and the same sequence. It is at most 16777215 and never negative, so the cast leaves its
    // value alone.
    seed_rng(static_cast<unsigned>(artefact_seed(item)));
    const std::string base = item_base_name(item);
    // On this path the look is drawn where the known path would flip its coin. Each call seeds
    // anew, so the look shown earlier has no influence on the name that appears once the kind is
    // known.
    if (!item_kind_known(item))
        return draw_word(looks) + base;
    // Half of the known artefacts get a title. For a weapon, a title listed once therefore has a
    // chance of 1 in 2 times 417, or 1 in 834; for armour it is 1 in 454.
    if (coinflip())
        return base + draw_word(titles);
    // The number handed to make_random_name is drawn from the seeded sequence too, which ties the
    // invented name to the item. Keeping this in a statement of its own settles the order: first
    // the name, then the choice of its form. Overall 1 in 6 known items read "of" and the name,
    // and 1 in 3 have it in quotes.
    const std::string name = make_random_name(random_int(), false);
    return with_made_up_name(base, name);
}

}  // namespace

// Follows the same steps as equipment_artefact_name but stays separate, because it uses a bare
// noun in place of the item's base name and gives out titles less often. A change to the seeding
// or to the order of draws there usually has to be weighed here as well.
std::string jewellery_artefact_name(const item_record& item) {
    if (item_is_unrandom_artefact(item))
        return unrandom_name(item);

    // Guard first, then seed, for the same reason as with armour and weapons: the saved state must
    // be the game's, not the item's.
    rng_state_guard guard;
    seed_rng(static_cast<unsigned>(artefact_seed(item)));
    // Whatever is not an amulet is called a ring, so the caller must pass jewellery only. The noun
    // has no space at either end, since the looks and the titles bring their own.
    const std::string noun = jewellery_is_amulet(item) ? "amulet" : "ring";
    if (!item_kind_known(item))
        return draw_word(jewellery_looks) + noun;
    // Titles go to 1 in 5 here against 1 in 2 for armour and weapons. The remaining 4 in 5 split
    // into 4 in 15 with "of" and 8 in 15 with quotes.
    if (one_chance_in(5))
        return noun + draw_word(armour_titles);
    const std::string name = make_random_name(random_int(), false);
    return with_made_up_name(noun, name);
}

// Titles go first and looks second. Both are arrays of the same element type, so swapping them
// would still compile, but would put " of Grace" in front of the base name and a look behind it.
std::string armour_artefact_name(const item_record& item) {
    return equipment_artefact_name(item, armour_titles, armour_looks);
}

// The item's class is not checked, here or in the shared template: armour passed in would simply
// be given weapon words. The choice among the three public functions is the caller's.
std::string weapon_artefact_name(const item_record& item) {
    return equipment_artefact_name(item, weapon_titles, weapon_looks);
}
