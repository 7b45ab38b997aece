/*
 * Checks the feature, corruption and wizard property markers: how they describe themselves, the
 * exact bytes they save, how a saved marker is read back, and that clones stand on their own.
 * Writing puts the type and position first and then each marker's own data, and
 * map_marker::read_marker uses that type to build the right class. Numbers take two bytes, high
 * byte first.
 */
#include "leveldesign/plain_map_markers.h"

#include <gtest/gtest.h>

#include "../support/save_bytes.h"

namespace {

// The bytes a marker writes after the type and position.
save_bytes own_data(const map_marker& marker) {
    const save_bytes all = written_bytes([&](tag_cursor& c) { marker.write(c); });
    // The type, x and y take two bytes each, which makes the 6 that are skipped.
    return save_bytes(all.begin() + 6, all.end());
}

}  // namespace

TEST(plain_map_markers, descriptions_and_saved_data) {
    const map_feature_marker floor_marker(coord_def(1, 2), dungeon_feature_type{67});
    EXPECT_EQ(floor_marker.describe(), "feature (floor)");
    EXPECT_EQ(own_data(floor_marker), (save_bytes{0x00, 0x43}));

    const map_corruption_marker corruption(coord_def(1, 2), 300);
    EXPECT_EQ(corruption.describe(), "Lugonu corrupt (300)");
    // 300 is 0x012C; a second number follows it, here zero.
    EXPECT_EQ(own_data(corruption), (save_bytes{0x01, 0x2C, 0x00, 0x00}));

    const map_wiz_props_marker empty_props(coord_def(1, 2));
    EXPECT_EQ(empty_props.describe(), "wizard props: ");
    // With no properties, only the count of pairs is written, as 0.
    EXPECT_EQ(own_data(empty_props), (save_bytes{0x00, 0x00}));

    for (const map_marker* m : {static_cast<const map_marker*>(&floor_marker),
                                static_cast<const map_marker*>(&corruption)}) {
        EXPECT_EQ(m->feature_description(), "");
        EXPECT_EQ(m->property("desc"), "");
    }
}

TEST(plain_map_markers, wizard_properties_are_kept_in_key_order) {
    map_wiz_props_marker props(coord_def(4, 4));
    EXPECT_EQ(props.set_property("desc", "an odd glow"), "");
    EXPECT_EQ(props.set_property("alpha", "1"), "");
    // set_property returns the value it replaces, or an empty string when the key is new.
    EXPECT_EQ(props.set_property("alpha", "2"), "1");
    EXPECT_EQ(props.feature_description(), "an odd glow");
    EXPECT_EQ(props.describe(), "wizard props: an odd glow");
    EXPECT_EQ(props.property("beta"), "");
    // The count 2 comes first, then each key and value behind its length: "an odd glow" has 11
    // characters, 0x0B. "alpha" comes before "desc" although it was set later.
    EXPECT_EQ(own_data(props), (save_bytes{0x00, 0x02, 0x00, 0x05, 'a', 'l', 'p', 'h', 'a', 0x00,
                                           0x01, '2', 0x00, 0x04, 'd', 'e', 's', 'c', 0x00, 0x0B,
                                           'a', 'n', ' ', 'o', 'd', 'd', ' ', 'g', 'l', 'o', 'w'}));
    std::string error;
    EXPECT_EQ(map_wiz_props_marker::parse("anything", error), nullptr);
    EXPECT_EQ(error, "map_wiz_props_marker::parse() not implemented");
}

TEST(plain_map_markers, reading_cuts_long_strings_and_takes_the_later_duplicate) {
    // Longer than the 999 characters a read keeps. The saved length is still 1200, so the reader
    // has to pass over the other 201 or the number after the marker would come out wrong.
    const std::string long_value(1200, 'v');
    map_wiz_props_marker source(coord_def(8, 9));
    source.set_property("k", long_value);
    save_bytes bytes = written_bytes([&](tag_cursor& c) {
        source.write(c);
        marshall_short(c, 0x7777);  // the data after the marker stays aligned
    });
    tag_cursor c = reading_cursor(bytes);
    std::unique_ptr<map_marker> read = map_marker::read_marker(c);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pos, coord_def(8, 9));
    EXPECT_EQ(read->property("k"), long_value.substr(0, 999));
    EXPECT_EQ(unmarshall_short(c), 0x7777);

    // Two pairs with the same key, then a marker with a negative count.
    const save_bytes twice{0x00, 0x03, 0x00, 0x01, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01, 'k',
                           0x00, 0x01, 'a', 0x00, 0x01, 'k', 0x00, 0x01, 'b',
                           0x00, 0x03, 0x00, 0x01, 0x00, 0x01, 0x80, 0x00};
    // Both markers are read through one cursor, so the second read starts where the first stopped.
    c = reading_cursor(twice);
    EXPECT_EQ(map_marker::read_marker(c)->property("k"), "b");
    // The count 0x8000 is -32768 as a signed 16-bit number, and it is read as no pairs at all.
    EXPECT_EQ(map_marker::read_marker(c)->describe(), "wizard props: ");
    // Nothing was read beyond the negative count.
    EXPECT_EQ(c.position, c.end);
}

TEST(plain_map_markers, clones_outlive_their_source) {
    auto feature = std::make_unique<map_feature_marker>(coord_def(1, 1), dungeon_feature_type{98});
    auto corruption = std::make_unique<map_corruption_marker>(coord_def(2, 2), 40);
    // A value other than the default, so a clone that lost it would write different bytes.
    corruption->extra = 5;
    auto props = std::make_unique<map_wiz_props_marker>(coord_def(3, 3));
    props->set_property("desc", "glow");
    std::unique_ptr<map_marker> clones[] = {std::unique_ptr<map_marker>(feature->clone()),
                                            std::unique_ptr<map_marker>(corruption->clone()),
                                            std::unique_ptr<map_marker>(props->clone())};
    // Taken while the source still exists, to compare with its clone later.
    const save_bytes corruption_data = own_data(*corruption);
    // The sources are destroyed before the clones are looked at, so a clone that still leaned on
    // its source's memory would be reading freed data.
    feature.reset();
    corruption.reset();
    props.reset();
    EXPECT_EQ(clones[0]->describe(), "feature (stone_arch)");
    EXPECT_EQ(clones[0]->pos, coord_def(1, 1));
    EXPECT_EQ(own_data(*clones[1]), corruption_data);
    EXPECT_EQ(clones[2]->describe(), "wizard props: glow");
    EXPECT_EQ(clones[2]->type(), MAT_WIZ_PROPS);
}
