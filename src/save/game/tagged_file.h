// The tagged file container of character, level and bones files: a version header, then
// numbered chunks built in the save buffer, with the tags each kind of file must hold.
#pragma once

#include <cstdio>

#include "save/save_format_error.h"
#include "save/tag_marshall.h"

constexpr int TAG_MAJOR_VERSION = 3;
constexpr int TAG_MINOR_VERSION = 2;

enum save_tag : int {
    TAG_VERSION = 0,  // the header, written without a chunk frame
    TAG_PLAYER = 1,
    TAG_PLAYER_ITEMS = 2,
    TAG_GAME_STATE = 3,
    TAG_LEVEL_MAP = 4,
    TAG_LEVEL_ITEMS = 5,
    TAG_LEVEL_MONSTERS = 6,
    TAG_GHOSTS = 7,
    TAG_MONSTER_ATTITUDES = 8,
    TAG_MONSTERS_IN_TRANSIT = 9,
    NUM_TAGS = 10,
};

enum save_file_type : int {
    TAGTYPE_PLAYER = 0,       // the character file: tags 1, 2, 3, 9
    TAGTYPE_LEVEL = 1,        // a level file: tags 4, 5, 6, 8
    TAGTYPE_GHOST = 2,        // a bones file: tag 7
    TAGTYPE_PLAYER_NAME = 3,  // reading only: the first chunk of a character file
};

// Raised when a file lacks a tag its kind must hold.
class missing_tag_error : public save_format_error {
public:
    using save_format_error::save_format_error;
};

// The file's minor version while tags 6 and 9 are read; -1 otherwise.
extern int loading_minor_version;
void reset_loading_minor_version();

// Per tag id 0-9: 1 expected in this kind of file, 255 not part of it.
void expected_tags_for_file(unsigned char (&expected)[NUM_TAGS], int file_type);

// The header, then every expected tag of the kind in id order. A failed write or a chunk
// that does not fit the save buffer raises save_format_error.
void write_tagged_file(std::FILE* file, int major, int minor, int file_type);
// Sets the cursor to (tag_id, 0) on the save buffer and runs the tag's writer.
void fill_tag_chunk(tag_cursor& th, int tag_id);
// Writes the chunk built in the save buffer: a short id and a long length, then the data;
// nothing for an empty chunk. The count of the last block written.
int write_tag_chunk(const tag_cursor& th, std::FILE* file);

// One chunk, decoded by its tag's reader: its id, or 0 at the end of the file, for a
// truncated chunk, a header with an id or length not above 0, or an id above 9. A length
// beyond the save buffer, or content its reader refuses, raises save_format_error. Except at
// the clean end, a 0 leaves the stream where the chunk began, so bytes after the last whole
// chunk stay for the reader's end test.
int read_tag_chunk(std::FILE* file, int minor);
// Chunks until the end (one only for TAGTYPE_PLAYER_NAME), then every expected tag that did
// not come goes to handle_missing_tag.
void read_tagged_file(std::FILE* file, int file_type, int minor);
// Tag 8 is rebuilt with default_monster_attitudes; any other raises missing_tag_error
// "Tag %d is missing;  file is likely corrupt.".
void handle_missing_tag(int tag, int minor);
// Attitude and foe of the current level's monsters from their flags and stored behaviour.
void default_monster_attitudes();

// True when two bytes came and the major version is 3.
bool read_version_header(std::FILE* file, int& major, int& minor);
// The same; a file starting with a printable character above 4 is of the untagged format:
// major = minor = 0, the stream rewound, true.
bool read_bones_version_header(std::FILE* file, int& major, int& minor);

// The fatal forms the game uses: a major version other than 3 ends the program with
// "Sorry, this release cannot read a v%d.%d savefile." (or "level file"), as does any
// error of read_tagged_file (exit code -1).
void restore_save_tags(std::FILE* file, int major, int minor);
void restore_level_tags(std::FILE* file, int major, int minor);
// Reads nothing unless the major version is 3. A bones file is shared and may be damaged:
// any error, a missing tag included, gives false instead of ending the program.
bool restore_ghost_tags(std::FILE* file, int major, int minor);
