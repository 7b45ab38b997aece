/*
 * Saves and restores the character as one tagged file. Writing passes the tag writer to the safe
 * file writer; reading checks the version header before any tag and turns a bad header or broken
 * tag into message text.
 */
#include "save/game/character_file.h"

#include <cstdio>

#include "core/string_util.h"
#include "platform/regular_file.h"
#include "save/file_writer.h"
#include "save/owned_file.h"
#include "save/game/tagged_file.h"

void write_character_tags(std::FILE* file) {
    write_tagged_file(file, TAG_MAJOR_VERSION, TAG_MINOR_VERSION, TAGTYPE_PLAYER);
}

bool write_character_file(const std::string& path, std::string* error) {
    return write_file_with(path, write_character_tags, error);
}

std::string read_character_file(const std::string& path) {
    const owned_file file(open_regular_stream(path));
    if (!file)
        return "Unable to open " + path + " for reading.";
    return read_character_stream(file.get(), path);
}

std::string read_character_stream(std::FILE* file, const std::string& name) {
    int major = -1;
    int minor = -1;
    if (!read_version_header(file, major, minor)) {
        // A major version still at its starting -1 counts as a header that could not be read.
        if (major < 0)
            return name + " is too short to be a saved game.";
        return format_to_string("Sorry, this release cannot read a v%d.%d savefile.", major, minor);
    }
    try {
        // Only save_format_error becomes a message; another exception passes through to the
        // caller.
        read_tagged_file(file, TAGTYPE_PLAYER, minor);
    } catch (const save_format_error& e) {
        return name + ": " + e.what();
    }
    return "";
}
