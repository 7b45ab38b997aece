/*
 * Runs a marker store through adding, looking up, removing, moving, copying, activating, parsing
 * and saving. Many tests build markers with the helpers, hand them to the store and compare
 * describe() texts, so one comparison checks both which markers are there and their order: by cell
 * first, then by time of adding. The save tests write a store to bytes and read it back through a
 * cursor. They also feed the reader damaged bytes, which must raise save_format_error and leave
 * the store empty.
 */
#include "world/map_markers.h"

#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "../support/save_bytes.h"
#include "leveldesign/plain_map_markers.h"

namespace {

// The feature number shows in describe(): 1 is rock_wall, 2 stone_wall, 3 closed_door and 67
// floor. That is how the expected texts tell markers on one cell apart.
map_feature_marker* feature_at(int x, int y, int feature = 67) {
    return new map_feature_marker(coord_def(x, y), dungeon_feature_type{feature});
}

// Only the key "desc" reaches describe(): "glow" under it gives "wizard props: glow", while a key
// such as "a" leaves nothing after the colon.
map_wiz_props_marker* props_at(int x, int y, const std::string& key, const std::string& value) {
    auto* marker = new map_wiz_props_marker(coord_def(x, y));
    marker->set_property(key, value);
    return marker;
}

std::vector<std::string> descriptions(const std::vector<map_marker*>& markers) {
    std::vector<std::string> texts;
    for (const map_marker* m : markers)
        texts.push_back(m->describe());
    return texts;
}

// A marker whose activation runs a test's action, as a Lua marker's may change the store.
class scripted_marker : public map_marker {
public:
    scripted_marker(const coord_def& p, std::string name_, std::vector<std::string>& log_)
        : map_marker(MAT_LUA_MARKER, p), name(std::move(name_)), log(log_) {}
    // The copy logs to the same vector, since its reference member is bound to the one the
    // original uses, and it gets its own copy of action.
    map_marker* clone() const override { return new scripted_marker(*this); }
    void activate(bool verbose) override {
        log.push_back(name + (verbose ? "!" : ""));
        // No member may be read after the action returns, because the action can remove this
        // marker from its store. The name is logged above for the same reason.
        if (action)
            action();
    }
    std::string describe() const override { return name; }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> action;
};

}  // namespace

TEST(map_markers, lookups_follow_cell_order_then_order_of_adding) {
    map_markers store;
    store.add(feature_at(10, 2, 1));
    store.add(props_at(3, 50, "desc", "glow"));
    store.add(feature_at(3, 50, 67));
    store.add(new map_corruption_marker(coord_def(3, 50), 7));

    // The marker at (10, 2) was added first but comes last, because 3 is below 10 in x although 50
    // is above 2 in y. The three on (3, 50) keep the order they were added in.
    EXPECT_EQ(descriptions(store.get_all(MAT_ANY)),
              (std::vector<std::string>{"wizard props: glow", "feature (floor)", "Lugonu corrupt (7)",
                                        "feature (rock_wall)"}));
    EXPECT_EQ(store.find_first(MAT_ANY)->pos, coord_def(3, 50));  // x decides before y
    EXPECT_EQ(store.find_first(MAT_FEATURE)->describe(), "feature (floor)");
    EXPECT_EQ(store.find(coord_def(3, 50), MAT_ANY)->type(), MAT_WIZ_PROPS);
    EXPECT_EQ(store.find(coord_def(3, 50), MAT_CORRUPTION_NEXUS)->describe(), "Lugonu corrupt (7)");
    EXPECT_EQ(store.find(coord_def(3, 50), 4), nullptr);
    EXPECT_EQ(store.find(coord_def(4, 50), MAT_ANY), nullptr);
    EXPECT_EQ(store.get_all(MAT_FEATURE).size(), 2u);
    EXPECT_EQ(store.get_all(4).size(), 0u);
    EXPECT_EQ(store.get_markers_at(coord_def(3, 50)).size(), 3u);
}

TEST(map_markers, removal_keeps_the_other_markers_in_order) {
    map_markers store;
    store.add(feature_at(5, 5, 1));
    store.add(props_at(5, 5, "a", "1"));
    store.add(feature_at(5, 5, 2));
    map_marker* corruption = new map_corruption_marker(coord_def(5, 5), 3);
    store.add(corruption);

    store.remove_markers_at(coord_def(5, 5), MAT_FEATURE);
    // One feature stood before the wizard props and one after, so removal by type has to step over
    // the markers it keeps.
    EXPECT_EQ(descriptions(store.get_markers_at(coord_def(5, 5))),
              (std::vector<std::string>{"wizard props: ", "Lugonu corrupt (3)"}));
    store.remove(corruption);
    EXPECT_EQ(store.size(), 1);
    store.remove_markers_at(coord_def(5, 5), MAT_ANY);
    EXPECT_EQ(store.size(), 0);
}

TEST(map_markers, property_at_takes_the_first_non_empty_answer) {
    map_markers store;
    store.add(feature_at(7, 7));
    store.add(props_at(7, 7, "dst", ""));
    store.add(props_at(7, 7, "dst", "Zot:1"));
    store.add(props_at(7, 7, "dst", "Lair:2"));
    // The feature marker has no answer and the first wizard props hold an empty one, so the search
    // goes on to "Zot:1" and never reaches "Lair:2". An absent key and a cell without markers read
    // alike.
    EXPECT_EQ(store.property_at(coord_def(7, 7), "dst"), "Zot:1");
    EXPECT_EQ(store.property_at(coord_def(7, 7), "other"), "");
    EXPECT_EQ(store.property_at(coord_def(8, 7), "dst"), "");
}

TEST(map_markers, move_files_markers_after_those_at_the_target) {
    map_markers store;
    store.add(feature_at(1, 1, 1));
    store.add(feature_at(1, 1, 2));
    store.add(feature_at(9, 9, 3));
    store.move(coord_def(1, 1), coord_def(9, 9));
    EXPECT_TRUE(store.get_markers_at(coord_def(1, 1)).empty());
    // The target already held feature 3, which stays in front; features 1 and 2 follow in their
    // old order.
    EXPECT_EQ(descriptions(store.get_markers_at(coord_def(9, 9))),
              (std::vector<std::string>{"feature (closed_door)", "feature (rock_wall)",
                                        "feature (stone_wall)"}));
    // A marker stores its own position besides being filed under a cell, so a move has to update
    // both.
    for (const map_marker* m : store.get_all(MAT_ANY))
        EXPECT_EQ(m->pos, coord_def(9, 9));

    // With one cell as source and target, the markers must not be lost or reordered.
    store.move(coord_def(9, 9), coord_def(9, 9));
    EXPECT_EQ(descriptions(store.get_markers_at(coord_def(9, 9)))[0], "feature (closed_door)");
}

TEST(map_markers, copies_hold_clones) {
    auto source = std::make_unique<map_markers>();
    source->add(feature_at(2, 3));
    source->add(props_at(2, 3, "desc", "odd"));
    map_markers copy(*source);
    map_markers assigned;
    // This marker has to vanish in the assignment below, or it would show up as a third entry.
    assigned.add(feature_at(50, 50));
    assigned = *source;
    const map_markers& same = assigned;
    assigned = same;  // assigning a store to itself changes nothing
    // Had the copies shared marker pointers with the source, the reads below would touch markers
    // destroyed along with it.
    source.reset();
    for (const map_markers* store : {&copy, &assigned}) {
        EXPECT_EQ(descriptions(store->get_all(MAT_ANY)),
                  (std::vector<std::string>{"feature (floor)", "wizard props: odd"}));
        EXPECT_EQ(store->find_first(MAT_ANY)->pos, coord_def(2, 3));
    }
}

TEST(map_markers, activation_survives_markers_that_change_the_store) {
    std::vector<std::string> log;
    map_markers store;
    auto* first = new scripted_marker(coord_def(1, 1), "first", log);
    auto* second = new scripted_marker(coord_def(2, 2), "second", log);
    auto* third = new scripted_marker(coord_def(3, 3), "third", log);
    store.add(first);
    store.add(second);
    store.add(third);
    // The first removes the second and itself and adds a new one; the third removes nothing.
    first->action = [&] {
        store.remove(second);
        // At (0, 0) the new marker sorts ahead of the others, yet it has to wait for the next
        // activate_all.
        store.add(new scripted_marker(coord_def(0, 0), "added", log));
        // This comes last because the closure is held by first itself, so no capture should be
        // read once first has left the store.
        store.remove(first);
    };
    store.activate_all(true);
    EXPECT_EQ(log, (std::vector<std::string>{"first!", "third!"}));
    EXPECT_EQ(descriptions(store.get_all(MAT_ANY)), (std::vector<std::string>{"added", "third"}));

    log.clear();
    store.activate_all(false);
    EXPECT_EQ(log, (std::vector<std::string>{"added", "third"}));
}

TEST(map_markers, parse_marker_texts) {
    struct row {
        const char* text;
        const char* description;  // nullptr: no marker
        const char* error;
    };
    // Blanks and line ends around the name are dropped, but letter case counts in both prefix and
    // name. A null marker with an empty error means the text is no feature marker at all; a null
    // marker with a message means its feature name is unknown.
    const row rows[] = {
        {"feat: floor ", "feature (floor)", ""},
        {"feat:\tstone_arch\r\n", "feature (stone_arch)", ""},
        {"Feat:floor", nullptr, ""},
        {"x feat:floor", nullptr, ""},
        {"lava", nullptr, ""},
        {"feat:", nullptr, "Bad feature marker: feat: (unknown feature '')"},
        {"feat:unseen", nullptr, "Bad feature marker: feat:unseen (unknown feature 'unseen')"},
        {"feat: Floor", nullptr, "Bad feature marker: feat: Floor (unknown feature 'Floor')"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        // Starts non-empty, so the rows with an empty error also prove that parse_marker clears
        // it.
        std::string error = "stale";
        const std::unique_ptr<map_marker> marker = map_marker::parse_marker(r.text, error);
        EXPECT_EQ(error, r.error);
        if (!r.description) {
            EXPECT_EQ(marker, nullptr);
            continue;
        }
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->describe(), r.description);
        EXPECT_EQ(marker->pos, coord_def(0, 0));
    }
}

TEST(map_markers_save, an_empty_store_is_two_zero_bytes) {
    map_markers store;
    const save_bytes bytes = written_bytes([&](tag_cursor& c) { store.write(c); });
    EXPECT_EQ(bytes, (save_bytes{0x00, 0x00}));
    store.add(feature_at(1, 1));
    tag_cursor c = reading_cursor(bytes);
    store.read(c);
    EXPECT_EQ(store.size(), 0);
}

TEST(map_markers_save, the_section_round_trips_byte_for_byte) {
    map_markers store;
    store.add(feature_at(3, 50, 67));
    store.add(new map_corruption_marker(coord_def(3, 50), 300));
    store.add(props_at(1, 300, "desc", "an odd glow"));
    const save_bytes bytes = written_bytes([&](tag_cursor& c) { store.write(c); });
    // Numbers take two bytes, high byte first: 300 is 1 * 256 + 44, or 0x01 0x2C. A string is its
    // length and then its characters, 0x0B for the 11 of "an odd glow". Records follow store
    // order, so the wizard props, added last but at x 1, come first.
    const save_bytes expected{
        0x00, 0x03,                                      // count
        0x00, 0x03, 0x00, 0x01, 0x01, 0x2C,              // wizard props at (1, 300)
        0x00, 0x01, 0x00, 0x04, 'd', 'e', 's', 'c',      // one property: "desc"
        0x00, 0x0B, 'a', 'n', ' ', 'o', 'd', 'd', ' ', 'g', 'l', 'o', 'w',
        0x00, 0x00, 0x00, 0x03, 0x00, 0x32, 0x00, 0x43,  // feature floor at (3, 50)
        0x00, 0x02, 0x00, 0x03, 0x00, 0x32,              // corruption at (3, 50)
        0x01, 0x2C, 0x00, 0x00,                          // strength 300, extra 0
    };
    EXPECT_EQ(bytes, expected);

    map_markers loaded;
    tag_cursor c = reading_cursor(bytes);
    loaded.read(c);
    EXPECT_EQ(c.position, static_cast<int>(bytes.size()));
    EXPECT_EQ(descriptions(loaded.get_all(MAT_ANY)), descriptions(store.get_all(MAT_ANY)));
    EXPECT_EQ(written_bytes([&](tag_cursor& w) { loaded.write(w); }), bytes);
}

TEST(map_markers_save, a_count_below_one_means_none) {
    map_markers store;
    store.add(feature_at(1, 1));
    // 0xFFFF reads as -1 in a signed 16-bit number, and only the two count bytes are consumed.
    tag_cursor c = reading_cursor({0xFF, 0xFF});
    store.read(c);
    EXPECT_EQ(store.size(), 0);
    EXPECT_EQ(c.position, 2);
}

TEST(map_markers_save, unreadable_records_fail_the_load_and_leave_the_store_empty) {
    struct row {
        const char* name;
        save_bytes bytes;
        const char* message;  // nullptr: any message
    };
    // In the first row a readable floor marker at (1, 1) precedes the record of type 7, so the
    // load fails with one marker already read, and that one must go too. The message counts
    // markers from 1. 0xD3 is 211.
    const row rows[] = {
        {"unknown type", {0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x43, 0x00, 0x07},
         "map marker 2 of 2 has a type that cannot be read (7)"},
        {"lua marker cut after its flag", {0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x01}, nullptr},
        {"negative type", {0x00, 0x01, 0xFF, 0xFF}, nullptr},
        {"feature out of the table", {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0xD3},
         "feature marker with unknown feature 211"},
        {"truncated record", {0x00, 0x01, 0x00, 0x02, 0x00, 0x01}, nullptr},
        {"missing records", {0x00, 0x05}, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        map_markers store;
        // With a marker already present, a size of 0 afterwards shows that a failed load drops the
        // old contents as well.
        store.add(feature_at(9, 9));
        tag_cursor c = reading_cursor(r.bytes);
        try {
            store.read(c);
            ADD_FAILURE() << "the load succeeded";
        } catch (const save_format_error& e) {
            if (r.message) {
                EXPECT_STREQ(e.what(), r.message);
            }
        }
        EXPECT_EQ(store.size(), 0);
    }
}

TEST(map_markers_save, random_and_truncated_sections_never_break_the_reader) {
    map_markers store;
    store.add(props_at(4, 4, "k", std::string(50, 'v')));
    store.add(feature_at(5, 5));
    const save_bytes good = written_bytes([&](tag_cursor& c) { store.write(c); });
    // Each proper prefix, from no bytes at all to one byte short, ends inside the count or a
    // record, so each has to throw.
    for (std::size_t n = 0; n < good.size(); ++n) {
        map_markers loaded;
        tag_cursor c = reading_cursor(save_bytes(good.begin(), good.begin() + static_cast<long>(n)));
        EXPECT_THROW(loaded.read(c), save_format_error) << n << " bytes";
    }
    std::mt19937 gen(23);
    for (int trial = 0; trial < 500; ++trial) {
        save_bytes noise(gen() % 64);
        // At least one byte in four or so lands in 0 to 3, which makes plausible counts and types
        // common enough for the reader to get past the first fields.
        for (unsigned char& b : noise)
            b = static_cast<unsigned char>(gen() % 4 == 0 ? gen() % 4 : gen());
        map_markers loaded;
        tag_cursor c = reading_cursor(noise);
        // Noise may happen to form a readable section, so both outcomes pass. What matters is that
        // no other exception escapes and the cursor stays within its end.
        try {
            loaded.read(c);
        } catch (const save_format_error&) {
        }
        EXPECT_LE(c.position, c.end);
    }
}
