// A saved game whose files a hostile or unlucky user spoiled, on real files: each way of
// spoiling each file has its one end (the program ends with its code and text, or the game
// goes on with a warning and what it kept), never hangs, and changes no file.
#include "save/game/save_game.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "describe/tutorial_characters.h"
#include "names/feature_names.h"
#include "options/option_values.h"
#include "records/kill_records.h"
#include "records/notes.h"
#include "save/game/level_change.h"
#include "save/game/saved_characters.h"
#include "save/level_files.h"
#include "save/save_paths.h"
#include "travel/stash_store.h"
#include "travel/travel_cache.h"
#include "world/level_state.h"
#include "world/player.h"
#include "../../support/ending_child.h"
#include "../../support/global_reset.h"
#include "../../support/item_builder.h"
#include "../../support/level_fixture.h"
#include "../../support/odd_files.h"
#include "../../support/stash_records.h"
#include "../../support/temp_directory.h"

namespace {

using bytes = std::vector<unsigned char>;

// How a file is spoiled: its path and the bytes the game wrote there.
using spoiler = std::function<void(const std::string& path, const bytes& good)>;

// The half is rounded down, so a file of 7 bytes keeps 3.
spoiler cut_to_half() {
    return [](const std::string& path, const bytes& good) {
        write_file_bytes(path, bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)));
    };
}

// The version bytes kept, the rest seeded noise of the same length.
spoiler noise_after_version(std::size_t version_bytes) {
    // The cases pass 2 where the version takes two bytes and 4 for the notes and the tutorial,
    // whose noise starts later. The file must be at least that long. The generator is made inside
    // the lambda, so each use starts again from the same seed and a case does not depend on those
    // run before it.
    return [version_bytes](const std::string& path, const bytes& good) {
        std::mt19937 rng(1234);
        bytes noisy(good.begin(), good.begin() + static_cast<long>(version_bytes));
        while (noisy.size() < good.size())
            noisy.push_back(static_cast<unsigned char>(rng()));
        write_file_bytes(path, noisy);
    };
}

// The bytes the game wrote are ignored. The content is copied into the lambda because the spoiler
// is run long after this call has returned.
spoiler these_bytes(bytes content) {
    return [content](const std::string& path, const bytes&) { write_file_bytes(path, content); };
}

// A plain open of a FIFO for reading waits until some process opens it for writing, and here none
// does, so a reader that does not guard against it would hang. mkfifo fails if the name is taken,
// so the old file has to be gone first.
spoiler a_fifo() {
    return [](const std::string& path, const bytes&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
}

spoiler a_directory() {
    return [](const std::string& path, const bytes&) { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); };
}

// The target is looked up beside the link, where nothing has that name: the link exists, but
// opening it finds no file.
spoiler a_dangling_link() {
    return [](const std::string& path, const bytes&) { ASSERT_EQ(symlink("nowhere", path.c_str()), 0); };
}

// The link's target is its own file name in the same directory, so following it leads back to
// itself until the system gives up.
spoiler a_link_loop() {
    return [](const std::string& path, const bytes&) {
        ASSERT_EQ(symlink(get_base_filename(path).c_str(), path.c_str()), 0);
    };
}

spoiler zero_length() { return these_bytes({}); }

// A string field of the given length with too few bytes behind it: the length alone decides.
bytes long_length(int length) {
    // Four bytes, highest first, each cast keeping the low 8 bits: 1001 gives 00 00 03 e9 and
    // 30000 gives 00 00 75 30.
    return {static_cast<unsigned char>(length >> 24), static_cast<unsigned char>(length >> 16),
            static_cast<unsigned char>(length >> 8), static_cast<unsigned char>(length)};
}

bytes joined(std::initializer_list<bytes> parts) {
    bytes all;
    for (const bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The end a case expects: the program ends with the code and a message holding the text, or
// (code 99, the child's own) the game goes on, having printed exactly this report.
struct expected_end {
    int exit_code;
    std::string text;
};

// The text may be just a part of what the program prints, since run_case searches for it when the
// code is not 99.
expected_end ends(int code, std::string text) { return {code, std::move(text)}; }

// The restore went on: the warnings given, then what the owners of the side files hold.
expected_end goes_on(const std::string& warning, const std::string& kept) {
    // Must match the output formats of restore_and_report to the byte, because run_case compares
    // the whole text. An empty warning stands for no warning line at all, so an unexpected warning
    // fails the case.
    return {99, (warning.empty() ? "" : "warning: " + warning + "\n") + "kept: " + kept + "\n"};
}

// The character scan below uses the same type but reads only how and spoil, leaving the file empty
// and the end blank.
struct spoil_case {
    const char* file;  // the extension spoiled
    const char* how;
    spoiler spoil;
    expected_end end;
};

// These warnings are compared in full with what restore_game returns, so a change of wording there
// has to be made here too.
const char* const kills_lost = "Your kill records could not be read; they start afresh.";
const char* const notes_lost = "Your notes could not be read; they start afresh.";
const char* const stashes_cut = "Your stash records could not all be read; those read whole are kept.";
const char* const travel_cut = "Your travel records could not all be read; those read whole are kept.";
const char* const tutorial_unread = "The tutorial's file cannot be read; the tutorial is off.";
// All that a whole save gives back, and what it gives back with one owner damaged.
const char* const all_kept = "kills=1 notes=2 stash levels=2 travel levels=2 tutorial hints=48";
const char* const no_kills = "kills=0 notes=2 stash levels=2 travel levels=2 tutorial hints=48";
const char* const no_notes = "kills=1 notes=0 stash levels=2 travel levels=2 tutorial hints=48";
const char* const no_stashes = "kills=1 notes=2 stash levels=0 travel levels=2 tutorial hints=48";
// The first level was read whole before the damage in the second, so it stays; the travel records
// have the same case below.
const char* const one_stash_level = "kills=1 notes=2 stash levels=1 travel levels=2 tutorial hints=48";
const char* const no_travel = "kills=1 notes=2 stash levels=2 travel levels=0 tutorial hints=48";
const char* const one_travel_level = "kills=1 notes=2 stash levels=2 travel levels=1 tutorial hints=48";
const char* const no_tutorial = "kills=1 notes=2 stash levels=2 travel levels=2 tutorial hints=0";

// The cases pass the C library's own wording for the error, such as "Is a directory" for EISDIR or
// "Too many levels of symbolic links" for ELOOP.
std::string unable_to_open(const std::string& dir, const char* why) {
    return "Unable to open " + dir + "Bob.sav for reading!\n: " + why + "\n";
}

class odd_save_files : public clean_globals {
protected:
    void SetUp() override {
        clean_globals::SetUp();
        // Set before save_game, so that the seven files land in the test's own directory.
        current_options.save_dir = dir.path;
        std::strcpy(you.player_name, "Bob");
        current_level.monster_grid.init(NO_MONSTER);
        current_level.item_grid.init(NO_ITEM);
        current_level.cloud_grid.init(NO_CLOUD);
        draw_level({".....", ".>...", "....."}, 20, 20);
        you.set_position(coord_def(21, 21));
        levels_seen[0][0] = true;
        fill_side_file_owners();
        // Returns to the caller here, as the loop below goes on to read the files it wrote. Those
        // bytes serve both as the raw material for the spoilers and as the copy each case puts
        // back.
        save_game(false);
        for (const char* extension : {"sav", "01a", "kil", "nts", "st", "tc", "tut"})
            good[extension] = file_bytes(path(extension));
    }

    // Gives each side file something to lose, in the amounts all_kept reports. The three kills are
    // of one kind and count as kills=1, because the report counts kinds. Stashes and travel get
    // two levels each, so that damage to the second can be told from the loss of both.
    static void fill_side_file_owners() {
        you.kills->categories[kc_you].kinds[monster_kind_key{52, km_none}].kills = 3;
        set_notes_active(true);
        record_note(note_record(nk_user_note, 0, 0, "first"), true);
        record_note(note_record(nk_user_note, 0, 0, "second"), true);
        track_pile(dungeon_level(1), stash_pile(30, 30, {make_item(ICLASS_POTION, 4)}));
        track_pile(dungeon_level(2), stash_pile(31, 30, {make_item(ICLASS_SCROLL, 2)}));
        // Called for its effect: asking for a level adds it to the cache, and the result is not
        // needed.
        travel_cache.get_level_info(dungeon_level(1));
        travel_cache.get_level_info(dungeon_level(2));
        start_tutorial(1);
    }

    // The files carry the player's name, so "Bob" here must agree with the name set in SetUp and
    // again in the child.
    std::string path(const char* extension) const { return dir.path + "Bob." + extension; }

    // The restore in a child, as a run of the program makes it; the level file is read only
    // for its own cases, since the side files come before it.
    static void restore_and_report(const std::string& save_dir, bool with_level) {
        // Clears what the fixture filled in; otherwise the counts printed below could show that
        // state even if no file had been read. The save directory and the name are set again after
        // it because the restore needs them.
        reset_all_globals();
        current_options.save_dir = save_dir;
        std::strcpy(you.player_name, "Bob");
        // When the main save cannot be read the program ends inside this call with code 255, and
        // no line of the report is printed. Damage to a side file comes back as a warning instead.
        for (const std::string& warning : restore_game())
            std::fprintf(stderr, "warning: %s\n", warning.c_str());
        if (with_level)
            load_level(feat::stone_stairs_down_i, llm_restore, 5, -1, you.branch);
        // Reached only if the restore went on. The line is compared exactly with goes_on and the
        // kept texts, so its wording and order have to change together with them.
        std::fprintf(stderr, "kept: kills=%zu notes=%zu stash levels=%zu travel levels=%zu tutorial hints=%d\n",
                     you.kills->categories[kc_you].kinds.size(), note_list.size(),
                     stash_tracker.all_levels().size(), travel_cache.levels().size(),
                     current_options.tutorial.tutorial_hints_left);
    }

    // Spoils one file, restores in a child, checks the end and then puts the file back, so that
    // the cases can run in any order on a single save.
    void run_case(const spoil_case& c) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.how);
        const std::string target = path(c.file);
        // Frees the name, since mkfifo, mkdir and symlink all fail on one that exists.
        std::remove(target.c_str());
        c.spoil(target, good[c.file]);
        // Taken after the spoiling, so that it records the damaged directory: the restore must
        // neither repair nor remove what it could not read.
        const auto before = directory_fingerprint(dir.path);
        const bool with_level = std::strcmp(c.file, "01a") == 0;
        const std::string save_dir = dir.path;
        // Some of these restores end the whole process, so they run in a child, where the end
        // shows as an exit code and not as the death of the test program.
        ending_child child(
            [&] { restore_and_report(save_dir, with_level); },
            false);
        const int code = child.exit_code();
        const std::string said = child.all_written();
        EXPECT_EQ(code, c.end.exit_code) << said;
        // A restore that went on must print exactly the expected report, while a fatal end need
        // only contain the expected text.
        if (c.end.exit_code == 99)
            EXPECT_EQ(said, c.end.text);
        else
            EXPECT_NE(said.find(c.end.text), std::string::npos) << said;
        EXPECT_EQ(directory_fingerprint(dir.path), before) << "a file changed";
        // The next case starts from the whole save again.
        std::error_code ignored;
        // Copes with whatever the spoiler left: a directory is removed as well as a file, and a
        // link is removed itself without being followed. It has to come before the write below,
        // which could otherwise go through the link or block on the FIFO.
        std::filesystem::remove_all(target, ignored);
        write_file_bytes(target, good[c.file]);
    }

    temp_directory dir;
    // The bytes of each file as the game wrote them, by extension. Looking up an extension that
    // SetUp did not store would quietly add an empty entry, so a case must name one of those
    // seven.
    std::map<std::string, bytes> good;
};

TEST_F(odd_save_files, each_spoiled_file_ends_as_its_reader_says_and_changes_nothing) {
    const std::string& d = dir.path;
    // Damage to sav or 01a is fatal with code 255, while damage to a side file costs just that
    // owner's records and a warning. The kil, nts and tc files of another version are dropped
    // without a warning. In the 2 gigabyte chunks the bytes are the version 3, 2, a 16-bit tag,
    // then a 32-bit length of 0x7fffffff, which is 2147483647.
    const spoil_case cases[] = {
        {"sav", "left whole", these_bytes(good["sav"]), goes_on("", all_kept)},
        {"sav", "cut to half", cut_to_half(), ends(255, "Tag 3 is missing;  file is likely corrupt.")},
        {"sav", "noise after the version", noise_after_version(2),
         ends(255, "Tag 1 is missing;  file is likely corrupt.")},
        {"sav", "a chunk of 2 gigabytes", these_bytes({3, 2, 0, 1, 0x7f, 0xff, 0xff, 0xff, 0}),
         ends(255, "Tag 1 claims 2147483647 bytes, more than the save buffer holds.\n")},
        {"sav", "a FIFO", a_fifo(), ends(255, unable_to_open(d, "Invalid argument"))},
        {"sav", "a directory", a_directory(), ends(255, unable_to_open(d, "Is a directory"))},
        {"sav", "a dangling link", a_dangling_link(), ends(255, unable_to_open(d, "No such file or directory"))},
        {"sav", "a link loop", a_link_loop(), ends(255, unable_to_open(d, "Too many levels of symbolic links"))},
        {"sav", "zero length", zero_length(), ends(255, "\nSavefile appears to be invalid.\n")},
        {"sav", "a name of 30000 bytes", [](const std::string& p, const bytes& g) {
             // The player's chunk starts with the name's short length, after the version and the
             // chunk's header.
             bytes b = g;
             // Two version bytes and six of chunk header put the length at offset 8; 0x75 and 0x30
             // make 0x7530, which is 30000, far more than the chunk holds.
             b[8] = 0x75;
             b[9] = 0x30;
             write_file_bytes(p, b);
         }, ends(255, "30000 more needed")},

        {"01a", "cut to half", cut_to_half(), ends(255, "Tag 4 is missing;  file is likely corrupt.")},
        {"01a", "noise after the version", noise_after_version(2),
         ends(255, "Tag 4 is missing;  file is likely corrupt.")},
        {"01a", "a chunk of 2 gigabytes", these_bytes({3, 2, 0, 4, 0x7f, 0xff, 0xff, 0xff, 0}),
         ends(255, "Tag 4 claims 2147483647 bytes, more than the save buffer holds.\n")},
        {"01a", "a FIFO", a_fifo(), ends(255, "\nLevel file appears to be invalid.\n")},
        {"01a", "a directory", a_directory(), ends(255, "\nLevel file appears to be invalid.\n")},
        {"01a", "a dangling link", a_dangling_link(), ends(255, "\nLevel file appears to be invalid.\n")},
        {"01a", "a link loop", a_link_loop(), ends(255, "\nLevel file appears to be invalid.\n")},
        {"01a", "zero length", zero_length(), ends(255, "\nLevel file appears to be invalid.\n")},

        {"kil", "cut to 3 bytes", these_bytes({4, 1, 0}), goes_on(kills_lost, no_kills)},
        {"kil", "noise after the version", noise_after_version(2), goes_on(kills_lost, no_kills)},
        {"kil", "a kind count of 2^31 - 1", these_bytes({4, 1, 0x7f, 0xff, 0xff, 0xff}), goes_on(kills_lost, no_kills)},
        {"kil", "a ghost name of 1001 bytes", these_bytes(joined({{4, 1, 0, 0, 0, 0, 0, 1}, long_length(1001)})),
         goes_on(kills_lost, no_kills)},
        {"kil", "a ghost name of 30000 bytes", these_bytes(joined({{4, 1, 0, 0, 0, 0, 0, 1}, long_length(30000)})),
         goes_on(kills_lost, no_kills)},
        {"kil", "another version", these_bytes({4, 2, 0, 0, 0, 0}), goes_on("", no_kills)},
        {"kil", "a FIFO", a_fifo(), goes_on(kills_lost, no_kills)},
        {"kil", "a directory", a_directory(), goes_on(kills_lost, no_kills)},
        {"kil", "a dangling link", a_dangling_link(), goes_on(kills_lost, no_kills)},
        {"kil", "a link loop", a_link_loop(), goes_on(kills_lost, no_kills)},
        {"kil", "zero length", zero_length(), goes_on(kills_lost, no_kills)},

        {"nts", "cut to half", cut_to_half(), goes_on(notes_lost, no_notes)},
        {"nts", "noise after the version", noise_after_version(4), goes_on(notes_lost, no_notes)},
        {"nts", "a note count of 2^31 - 1", these_bytes({0, 0, 0x03, 0xe9, 0x7f, 0xff, 0xff, 0xff}),
         goes_on(notes_lost, no_notes)},
        {"nts", "a name of 1001 bytes",
         these_bytes(joined({{0, 0, 0x03, 0xe9, 0, 0, 0, 1}, bytes(18, 0), long_length(1001), bytes(4, 0)})),
         goes_on(notes_lost, no_notes)},
        {"nts", "a second note's text of 30000 bytes", [](const std::string& p, const bytes& g) {
             // The last note's description length, just before its end: all notes or none.
             bytes b = g;
             const bytes length = long_length(30000);
             // The length is the last 4 bytes of the file, so no text follows it. The first note
             // is still whole, yet notes=0 is expected.
             std::copy(length.begin(), length.end(), b.end() - 4);
             write_file_bytes(p, b);
         }, goes_on(notes_lost, no_notes)},
        {"nts", "another version", these_bytes({0, 0, 0x03, 0xea, 0, 0, 0, 0}), goes_on("", no_notes)},
        {"nts", "a FIFO", a_fifo(), goes_on(notes_lost, no_notes)},
        {"nts", "a directory", a_directory(), goes_on(notes_lost, no_notes)},
        {"nts", "a dangling link", a_dangling_link(), goes_on(notes_lost, no_notes)},
        {"nts", "a link loop", a_link_loop(), goes_on(notes_lost, no_notes)},
        {"nts", "zero length", zero_length(), goes_on(notes_lost, no_notes)},

        // The stash store and the travel cache keep the levels read whole before the damage.
        {"st", "cut by 3 bytes", [](const std::string& p, const bytes& g) {
             // The file ends with a 4-byte inscription length and a 2-byte shop count, so losing 3
             // bytes removes the count and the last byte of the length. That breaks the second
             // level and leaves the first whole.
             write_file_bytes(p, bytes(g.begin(), g.end() - 3));
         }, goes_on(stashes_cut, one_stash_level)},
        {"st", "noise after the version", noise_after_version(2), goes_on(stashes_cut, no_stashes)},
        {"st", "a level count of 32767", these_bytes({4, 7, 0x7f, 0xff, 0, 0}), goes_on(stashes_cut, no_stashes)},
        {"st", "a shop name of 1001 bytes",
         these_bytes(joined({{4, 7, 0, 1, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 5, 0, 6, 0, 0}, long_length(1001)})),
         goes_on(stashes_cut, no_stashes)},
        {"st", "the second level's inscription of 30000 bytes", [](const std::string& p, const bytes& g) {
             // The last item's inscription length comes just before the level's shop count.
             bytes b = g;
             const bytes length = long_length(30000);
             // Six bytes from the end is the 4-byte length; the 2 bytes after it, the shop count,
             // are left as they were.
             std::copy(length.begin(), length.end(), b.end() - 6);
             write_file_bytes(p, b);
         }, goes_on(stashes_cut, one_stash_level)},
        {"st", "a FIFO", a_fifo(), goes_on(stashes_cut, no_stashes)},
        {"st", "a directory", a_directory(), goes_on(stashes_cut, no_stashes)},
        {"st", "a dangling link", a_dangling_link(), goes_on(stashes_cut, no_stashes)},
        {"st", "a link loop", a_link_loop(), goes_on(stashes_cut, no_stashes)},
        {"st", "zero length", zero_length(), goes_on(stashes_cut, no_stashes)},

        {"tc", "cut inside the second level", [](const std::string& p, const bytes& g) {
             // One byte more than the waypoints, so the second level loses its last byte and must
             // not be kept. Cutting just 100 would leave both levels whole.
             write_file_bytes(p, bytes(g.begin(), g.end() - 101));  // the waypoints take 100
         }, goes_on(travel_cut, one_travel_level)},
        {"tc", "noise after the version", noise_after_version(2), goes_on(travel_cut, no_travel)},
        {"tc", "a level count of 32767", these_bytes({4, 9, 0x7f, 0xff, 0, 0}), goes_on(travel_cut, no_travel)},
        {"tc", "another version", these_bytes({4, 8, 0, 0}), goes_on("", no_travel)},
        {"tc", "a FIFO", a_fifo(), goes_on(travel_cut, no_travel)},
        {"tc", "a directory", a_directory(), goes_on(travel_cut, no_travel)},
        {"tc", "a dangling link", a_dangling_link(), goes_on(travel_cut, no_travel)},
        {"tc", "a link loop", a_link_loop(), goes_on(travel_cut, no_travel)},
        {"tc", "zero length", zero_length(), goes_on(travel_cut, no_travel)},

        {"tut", "cut to half", cut_to_half(), goes_on("The tutorial's file ends early; the tutorial is off.", no_tutorial)},
        {"tut", "noise after the version", noise_after_version(4),
         goes_on("The tutorial's file names no tutorial character; the tutorial is off.", no_tutorial)},
        {"tut", "a FIFO", a_fifo(), goes_on(tutorial_unread, no_tutorial)},
        {"tut", "a directory", a_directory(), goes_on(tutorial_unread, no_tutorial)},
        {"tut", "a dangling link", a_dangling_link(), goes_on(tutorial_unread, no_tutorial)},
        {"tut", "a link loop", a_link_loop(), goes_on(tutorial_unread, no_tutorial)},
        {"tut", "zero length", zero_length(), goes_on("The tutorial's file ends early; the tutorial is off.", no_tutorial)},
    };
    // The cases share one save directory, which works because run_case restores its target before
    // it returns.
    for (const spoil_case& c : cases)
        run_case(c);
}

// The character list reads every "*.sav" beside Bob's; one that is not a whole saved game is
// left out, never waited on.
TEST_F(odd_save_files, the_saved_character_scan_leaves_out_what_is_not_a_saved_game) {
    const spoil_case cases[] = {
        {"", "a FIFO", a_fifo(), {}},
        {"", "a directory", a_directory(), {}},
        {"", "a dangling link", a_dangling_link(), {}},
        {"", "a link loop", a_link_loop(), {}},
        {"", "zero length", zero_length(), {}},
        {"", "cut to 3 bytes", these_bytes({3, 2, 0}), {}},
        {"", "noise after the version", noise_after_version(2), {}},
    };
    // A second name beside the good Bob.sav, so each run shows both that the spoiled file is left
    // out and that the scan still gets to the good one.
    const std::string kim = dir.path + "Kim.sav";
    const std::string save_dir = dir.path;
    for (const spoil_case& c : cases) {
        SCOPED_TRACE(c.how);
        // The name is free each time: nothing has made it before the first case, and the end of
        // the loop removes it after each. The bytes passed are Bob's, so the noise case keeps the
        // version of a real save.
        c.spoil(kim, good["sav"]);
        const auto before = directory_fingerprint(dir.path);
        ending_child child(
            [&] {
                current_options.save_dir = save_dir;
                for (const character_summary& found : find_saved_characters())
                    std::fprintf(stderr, "%s\n", found.name.c_str());
            },
            false);
        // 99 is the child's own code for a body that ran to its end, so a spoiled file must not
        // end the program here, even though the same damage to the player's own save is fatal.
        EXPECT_EQ(child.exit_code(), 99);
        // An exact match, so neither a blank name nor a warning on the error stream may appear for
        // the spoiled file.
        EXPECT_EQ(child.all_written(), "Bob\n");
        EXPECT_EQ(directory_fingerprint(dir.path), before);
        std::error_code ignored;
        std::filesystem::remove_all(kim, ignored);
    }
}

}  // namespace
