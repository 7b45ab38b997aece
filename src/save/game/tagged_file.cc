/*
 * Frames game state as numbered chunks in a stdio stream and takes it apart again.
 * write_tagged_file picks the tags for the kind of file, has each tag's writer fill a cursor
 * through fill_tag_chunk, and flushes that chunk before the next is built. For reading, the caller
 * first consumes the two version bytes; read_tagged_file then loops over read_tag_chunk, which
 * dispatches on the id, and settles which tags did not come. Errors travel as save_format_error
 * until the restore functions turn them into a program end or, for ghosts, into false.
 */
#include "save/game/tagged_file.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/end_program.h"
#include "core/global_resets.h"
#include "world/level_state.h"
#include "core/string_util.h"
#include "monsters/monster_enchantments.h"
#include "save/file_marshall.h"
#include "save/game/game_state_tag.h"
#include "save/game/ghost_records.h"
#include "save/game/level_tags.h"
#include "save/game/player_items_tag.h"
#include "save/game/player_tag.h"
#include "save/game/transit_tag.h"

int loading_minor_version = -1;

void reset_loading_minor_version() { loading_minor_version = -1; }

static const global_reset_registration reset_loading_minor_version_registration(
    420, reset_loading_minor_version, {"loading_minor_version"});

namespace {

constexpr int chunk_header_bytes = 6;

// Most significant byte first: 300 in four bytes becomes 0, 0, 1, 44.
void put_be(unsigned char* out, unsigned value, int count) {
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * (count - 1 - i)));
}

int get_be(const unsigned char* in, int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | in[i];
    // The short cast carries the sign, so an id stored as 0xFFFF comes back as -1. A length with
    // its top bit set turns negative too, and read_tag_chunk refuses both.
    return count == 2 ? static_cast<short>(value) : static_cast<int>(value);
}

void read_tag(tag_cursor& th, int tag_id, int minor) {
    switch (tag_id) {
    case TAG_PLAYER: tag_read_player(th, minor); break;
    case TAG_PLAYER_ITEMS: tag_read_player_items(th, minor); break;
    case TAG_GAME_STATE: tag_read_game_state(th); break;
    case TAG_LEVEL_MAP: tag_read_level_map(th, minor); break;
    case TAG_LEVEL_ITEMS: tag_read_level_items(th, minor); break;
    case TAG_LEVEL_MONSTERS: tag_read_level_monsters(th, minor); break;
    case TAG_GHOSTS: tag_read_ghosts(th, minor); break;
    case TAG_MONSTER_ATTITUDES: tag_read_monster_attitudes(th); break;
    case TAG_MONSTERS_IN_TRANSIT: tag_read_monsters_in_transit(th, minor); break;
    default: throw save_format_error(format_to_string("tag %d has no reader", tag_id));
    }
}

[[noreturn]] void end_with_load_error(const save_format_error& e) {
    if (dynamic_cast<const missing_tag_error*>(&e))
        end_program_with_reason(-1, std::string(e.what()) + ": " + std::strerror(errno));
    end_program_with_reason(-1, e.what());
}

// The reading of a character or level file with every error fatal.
void restore_tags_of(std::FILE* file, int file_type, int major, int minor, const char* kind) {
    if (major != TAG_MAJOR_VERSION)
        end_program(-1, false, "\nSorry, this release cannot read a v%d.%d %s.\n", major, minor, kind);
    try {
        read_tagged_file(file, file_type, minor);
    } catch (const save_format_error& e) {
        end_with_load_error(e);
    }
}

}  // namespace

// An unknown file type leaves all flags at 255: a write then gives a bare version header and a
// read demands no tag.
void expected_tags_for_file(unsigned char (&expected)[NUM_TAGS], int file_type) {
    for (unsigned char& flag : expected)
        flag = 255;
    switch (file_type) {
    case TAGTYPE_PLAYER:
        for (int tag : {TAG_PLAYER, TAG_PLAYER_ITEMS, TAG_GAME_STATE, TAG_MONSTERS_IN_TRANSIT})
            expected[tag] = 1;
        break;
    case TAGTYPE_LEVEL:
        for (int tag : {TAG_LEVEL_MAP, TAG_LEVEL_ITEMS, TAG_LEVEL_MONSTERS, TAG_MONSTER_ATTITUDES})
            expected[tag] = 1;
        break;
    case TAGTYPE_GHOST: expected[TAG_GHOSTS] = 1; break;
    case TAGTYPE_PLAYER_NAME: expected[TAG_PLAYER] = 1; break;
    default: break;
    }
}

void fill_tag_chunk(tag_cursor& th, int tag_id) {
    th = tag_cursor(tag_id);
    switch (tag_id) {
    case TAG_PLAYER: tag_write_player(th); break;
    case TAG_PLAYER_ITEMS: tag_write_player_items(th); break;
    case TAG_GAME_STATE: tag_write_game_state(th); break;
    case TAG_LEVEL_MAP: tag_write_level_map(th); break;
    case TAG_LEVEL_ITEMS: tag_write_level_items(th); break;
    case TAG_LEVEL_MONSTERS: tag_write_level_monsters(th); break;
    case TAG_GHOSTS: tag_write_ghosts(th); break;
    case TAG_MONSTER_ATTITUDES: tag_write_monster_attitudes(th); break;
    case TAG_MONSTERS_IN_TRANSIT: tag_write_monsters_in_transit(th); break;
    default: break;
    }
}

int write_tag_chunk(const tag_cursor& th, std::FILE* file) {
    // A frame with length 0 would stop read_tag_chunk and hide every chunk after it, so an empty
    // chunk gets no frame at all.
    if (th.position == 0)
        return 0;
    // The version header has id 0. Its two bytes go out bare, so that read_version_header finds
    // them at the front of the file.
    if ((th.tag_id & 0xFFFF) != 0) {
        unsigned char header[chunk_header_bytes];
        put_be(header, static_cast<unsigned>(th.tag_id), 2);
        put_be(header + 2, static_cast<unsigned>(th.position), 4);
        file_write_bytes(file, header, chunk_header_bytes);
    }
    return file_write_bytes(file, th.bytes.data(), th.position);
}

void write_tagged_file(std::FILE* file, int major, int minor, int file_type) {
    unsigned char expected[NUM_TAGS];
    expected_tags_for_file(expected, file_type);

    tag_cursor header(TAG_VERSION);
    marshall_byte(header, major);
    marshall_byte(header, minor);
    write_tag_chunk(header, file);

    for (int tag = 1; tag < NUM_TAGS; ++tag) {
        if (expected[tag] != 1)
            continue;
        tag_cursor th;
        try {
            fill_tag_chunk(th, tag);
        } catch (const save_format_error& e) {
            // The failing tag has put no bytes in the file yet, but the header and the earlier
            // chunks are already written.
            throw save_format_error(format_to_string("Tag %d cannot be saved: %s", tag, e.what()));
        }
        write_tag_chunk(th, file);
    }
}

int read_tag_chunk(std::FILE* file, int minor) {
    // A stop anywhere but at the clean end puts the stream back where the chunk began, so a
    // reader that then tests for the end of the file sees the bytes left.
    const long start = std::ftell(file);
    const auto stop = [&] {
        if (start >= 0)
            std::fseek(file, start, SEEK_SET);
        return 0;
    };
    unsigned char header[chunk_header_bytes];
    const int header_read = file_read_bytes(file, header, chunk_header_bytes);
    if (header_read == 0)
        return 0;
    if (header_read != chunk_header_bytes)
        return stop();
    const int tag_id = get_be(header, 2);
    // Header bytes 0, 1, 0, 0, 1, 44 give tag 1 with 300 bytes of data.
    const int length = get_be(header + 2, 4);
    if (tag_id <= 0 || length <= 0 || tag_id >= NUM_TAGS)
        return stop();
    // Tested before the read, because the data goes straight into the cursor's buffer.
    if (length > save_buffer_size)
        throw save_format_error(
            format_to_string("Tag %d claims %d bytes, more than the save buffer holds.", tag_id, length));

    tag_cursor th(tag_id);
    if (file_read_bytes(file, th.bytes.data(), length) != length)
        return stop();
    th.end = length;
    read_tag(th, tag_id, minor);
    return tag_id;
}

void read_tagged_file(std::FILE* file, int file_type, int minor) {
    unsigned char expected[NUM_TAGS];
    expected_tags_for_file(expected, file_type);
    // Zero can mean stop because only ids 1 to 9 are returned, which also keeps expected[tag] in
    // bounds. A chunk cut short ends the loop as well, and its tag then counts as missing unless
    // an earlier whole chunk cleared it.
    while (const int tag = read_tag_chunk(file, minor)) {
        expected[tag] = 0;
        // One chunk is enough, as write_tagged_file puts tag 1 first; a file that begins with
        // another tag fails the check below.
        if (file_type == TAGTYPE_PLAYER_NAME)
            break;
    }
    // Goes in id order, so a missing tag 6 raises before the default for tag 8 could work on
    // monsters that were not loaded.
    for (int tag = 0; tag < NUM_TAGS; ++tag)
        if (expected[tag] == 1)
            handle_missing_tag(tag, minor);
}

void handle_missing_tag(int tag, int /*minor*/) {
    if (tag == TAG_MONSTER_ATTITUDES) {
        default_monster_attitudes();
        return;
    }
    throw missing_tag_error(format_to_string("Tag %d is missing;  file is likely corrupt.", tag));
}

// Needs the monsters already in current_level. The stored behaviour is replaced in place, so this
// must run once per load: a second pass would take new numbers for old ones.
void default_monster_attitudes() {
    for (monsters& mon : current_level.mons) {
        if (mon.type < 0)
            continue;
        bool friendly = (mon.flags & MF_CREATED_FRIENDLY) != 0;
        mon.foe = NO_MONSTER;
        // The stored behaviour is of the numbering that knew no attitudes.
        switch (mon.behaviour) {
        case 0: mon.behaviour = BEH_SLEEP; break;
        case 1:
        case 6: mon.behaviour = BEH_SEEK; break;
        case 3:
        case 10: mon.behaviour = BEH_FLEE; break;
        // A charmed monster keeps what its flag said. With the flag clear, 7 gives ATT_FRIENDLY
        // without ench_charm and ATT_HOSTILE with it.
        case 7:
            if (!monster_has_enchantment(mon, ench_charm))
                friendly = true;
            mon.behaviour = BEH_WANDER;
            break;
        default: mon.behaviour = BEH_WANDER; break;
        }
        mon.attitude = friendly ? ATT_FRIENDLY : ATT_HOSTILE;
        mon.foe_memory = 0;
    }
}

// After a whole header, major and minor are set even when the result is false; on a shorter file
// they keep their old values.
bool read_version_header(std::FILE* file, int& major, int& minor) {
    unsigned char version[2];
    if (file_read_bytes(file, version, 2) != 2)
        return false;
    major = version[0];
    minor = version[1];
    return major == TAG_MAJOR_VERSION;
}

bool read_bones_version_header(std::FILE* file, int& major, int& minor) {
    unsigned char version[2];
    if (file_read_bytes(file, version, 2) != 2)
        return false;
    // A first byte of 65 ('A') is taken as untagged data, while 3, a control character, goes on to
    // the version check. The rewind gives the caller back the two bytes just consumed.
    if (std::isprint(version[0]) && version[0] > 4) {
        major = minor = 0;
        std::rewind(file);
        return true;
    }
    major = version[0];
    minor = version[1];
    return major == TAG_MAJOR_VERSION;
}

void restore_save_tags(std::FILE* file, int major, int minor) {
    restore_tags_of(file, TAGTYPE_PLAYER, major, minor, "savefile");
}

void restore_level_tags(std::FILE* file, int major, int minor) {
    restore_tags_of(file, TAGTYPE_LEVEL, major, minor, "level file");
}

bool restore_ghost_tags(std::FILE* file, int major, int minor) {
    if (major != TAG_MAJOR_VERSION)
        return false;
    try {
        read_tagged_file(file, TAGTYPE_GHOST, minor);
    } catch (const save_format_error&) {
        // Nothing is rolled back here: what a reader stored before the error stays.
        return false;
    }
    return true;
}
