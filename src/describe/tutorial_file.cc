// The tutorial's side file "tut".
#include "describe/tutorial_file.h"

#include <array>

#include "options/option_values.h"
#include "save/file_marshall.h"

namespace {

// Accepted kinds run from 0 to kinds - 1, so a stored 2 passes and a stored 3 is refused.
constexpr int kinds = 3;

// Holds the values read until the whole file has passed its checks, so a bad file cannot leave
// half its flags in the live options.
struct tutorial_file_content {
    int kind = 0;
    std::array<bool, NUM_TUTORIAL_HINTS> pending{};
};

// False, with the reason, for a file this game did not write whole.
bool read_content(std::FILE* file, tutorial_file_content& content, const char*& reason) {
    try {
        if (file_read_long(file) != tutorial_file_version) {
            reason = "is of another version";
            return false;
        }
        content.kind = file_read_short(file);
        for (bool& flag : content.pending)
            flag = file_read_short(file) != 0;
    } catch (const save_format_error&) {
        reason = "ends early";
        return false;
    }
    // The fields have a fixed length, so a single byte after the last flag is enough to refuse the
    // file.
    if (std::fgetc(file) != EOF) {
        reason = "is too long";
        return false;
    }
    if (content.kind < 0 || content.kind >= kinds) {
        reason = "names no tutorial character";
        return false;
    }
    return true;
}

}  // namespace

void tutorial_save(std::FILE* file) {
    const tutorial_state& s = current_options.tutorial;
    file_write_long(file, tutorial_file_version);
    file_write_short(file, s.tutorial_kind);
    for (const bool pending : s.tutorial_hints_pending)
        file_write_short(file, pending ? 1 : 0);
}

void tutorial_load(std::FILE* file) {
    tutorial_state& s = current_options.tutorial;
    // Zeroed before reading, so the throw below leaves the tutorial off.
    s.tutorial_hints_left = 0;
    tutorial_file_content content;
    const char* reason = "";
    if (!read_content(file, content, reason)) {
        throw save_format_error(std::string("The tutorial's file ") + reason + "; the tutorial is off.");
    }
    s.tutorial_kind = content.kind;
    s.tutorial_hints_pending = content.pending;
    // The count is not stored but rebuilt from the flags, which keeps the two in step: three
    // pending flags give 3.
    for (const bool pending : content.pending)
        s.tutorial_hints_left += pending ? 1 : 0;
}
