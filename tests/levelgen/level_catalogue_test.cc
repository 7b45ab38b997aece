// The seed catalogue: levels built from fixed seeds and places, summarised and compared with the committed catalogue.
//
// A change to level generation that is meant rewrites the catalogue with
//   QUARN_REWRITE_CATALOGUE=1 build/test/levelgen_tests --gtest_filter='level_catalogue.*'
// and the diff of tests/fixtures/levels_catalogue.txt shows what changed.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../support/build_paths.h"
#include "../support/level_fixture.h"
#include "../support/level_render.h"
#include "../support/seeded_levels.h"
#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "levelgen/builder_state.h"
#include "levelgen/level_builder.h"
#include "world/player.h"

namespace {

using level_catalogue = fresh_level_test;

// The path is built from the source directory, so a rewrite from any working directory changes the
// committed file and not a copy in the build tree.
const std::string catalogue_path =
    std::string(quarn_source_dir) + "/tests/fixtures/levels_catalogue.txt";

// The level type decides how a row is read: with 0 the branch and depth name the place, while the
// rows with another type carry BRANCH_DUNGEON and depth 12 as their setting. The last field is
// filled for the portal vault alone. Rows are built in this order, so moving one reorders the
// catalogue.
const seeded_place places[] = {
    {BRANCH_DUNGEON, 1, 0, ""},         {BRANCH_DUNGEON, 9, 0, ""},
    {BRANCH_DUNGEON, 20, 0, ""},        {BRANCH_TEMPLE, 1, 0, ""},
    {BRANCH_ORCISH_MINES, 2, 0, ""},    {BRANCH_ELVEN_HALLS, 7, 0, ""},
    {BRANCH_LAIR, 3, 0, ""},            {BRANCH_SWAMP, 2, 0, ""},
    {BRANCH_SHOALS, 1, 0, ""},          {BRANCH_SLIME_PITS, 2, 0, ""},
    {BRANCH_SNAKE_PIT, 5, 0, ""},       {BRANCH_HIVE, 2, 0, ""},
    {BRANCH_VAULTS, 7, 0, ""},          {BRANCH_HALL_OF_BLADES, 1, 0, ""},
    {BRANCH_CRYPT, 2, 0, ""},           {BRANCH_TOMB, 3, 0, ""},
    {BRANCH_VESTIBULE_OF_HELL, 1, 0, ""}, {BRANCH_DIS, 3, 0, ""},
    {BRANCH_GEHENNA, 7, 0, ""},         {BRANCH_COCYTUS, 2, 0, ""},
    {BRANCH_TARTARUS, 4, 0, ""},        {BRANCH_VAV, 2, 0, ""},
    {BRANCH_DUNGEON, 12, LEVEL_ABYSS, ""}, {BRANCH_DUNGEON, 12, LEVEL_LABYRINTH, ""},
    {BRANCH_DUNGEON, 12, LEVEL_PORTAL_VAULT, "bazaar"},
};

// Each place is built once per seed, so the 25 places give 50 summaries.
const unsigned seeds[] = {11, 12};

// Reads the globals left by the last build, so it must run before the next level is built. The
// wording and spacing are part of the stored catalogue: changing them alters each of its entries.
std::string describe_level(const seeded_place& place, unsigned seed, int tries) {
    std::ostringstream out;
    // Levels of a special type are labelled "special", because their branch column does not say
    // where they are: the labyrinth row starts "special:12 type". The number of tries is recorded
    // too, so a change that makes the builder reject more levels shows even when the final level
    // looks alike.
    out << (place.level_type == 0 ? branches[place.branch].abbreviation : "special") << ":"
        << place.depth << " type " << place.level_type << " seed " << seed << ": tries " << tries
        << "\n  features";
    // Features absent from the level are left out. Three cells of feature 82 print as " 82x3".
    for (int f = 0; f < NUM_FEATURES; ++f)
        if (const int n = count_features(f); n > 0)
            out << " " << f << "x" << n;
    int monsters_count = 0;
    for (const monsters& m : current_level.mons)
        monsters_count += m.is_alive();
    int items_count = 0;
    for (const item_record& item : current_level.items)
        items_count += item_record_in_use(item);
    out << "\n  monsters " << monsters_count << " items " << items_count << " markers "
        << current_level.markers.size() << " vaults";
    for (const vault_placement& v : placed_vaults)
        out << " " << v.map.name << "@" << v.pos.x << "," << v.pos.y;
    out << "\n";
    return out.str();
}

std::string build_catalogue() {
    std::string text;
    for (const seeded_place& place : places)
        for (unsigned seed : seeds) {
            // The build comes first and fills the level that describe_level then reads.
            const int tries = build_seeded_level(place, seed);
            text += describe_level(place, seed, tries);
        }
    return text;
}

TEST_F(level_catalogue, rebuilt_levels_match_the_catalogue) {
    const std::string built = build_catalogue();
    // The variable's presence is what counts; even an empty value rewrites the file.
    if (std::getenv("QUARN_REWRITE_CATALOGUE") != nullptr) {
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the skip leaves the test.
        std::ofstream(catalogue_path) << built;
        GTEST_SKIP() << "catalogue rewritten";
    }
    std::ifstream in(catalogue_path);
    std::stringstream stored;
    stored << in.rdbuf();
    // Reading through rdbuf leaves the state of the file stream alone, so a failure here means
    // that the file could not be opened. An empty file passes this check and fails the comparison
    // below.
    ASSERT_TRUE(in.good() || in.eof()) << "no catalogue at " << catalogue_path;
    EXPECT_EQ(built, stored.str()) << "rewrite it when the change is meant (see this file's top)";
}

}  // namespace
