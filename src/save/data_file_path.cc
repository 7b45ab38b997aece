#include "save/data_file_path.h"

#include "core/end_program.h"
#include "core/file_name_text.h"
#include "options/command_line.h"
#include "platform/regular_file.h"

// A FIFO, a device or a directory is no file to read: a search goes past it.
bool file_exists(const std::string& path) { return regular_file_opens(path); }

std::string datafile_path(const std::string& name, bool croak_on_fail, bool test_base_path) {
    if (test_base_path && file_exists(name))
        return name;

    const std::string bases[] = {startup_environment.data_dir, startup_environment.program_dir, ""};
    static constexpr const char* prefixes[] = {"dat/", "docs/", "../docs/", "../", "./", ""};

    for (const std::string& base : bases) {
        // An empty data or program directory adds nothing; the current directory comes last.
        if (base.empty() && &base != &bases[2])
            continue;
        for (const char* prefix : prefixes) {
            const std::string candidate = join_path(base, prefix + name);
            if (file_exists(candidate))
                return candidate;
        }
    }

    if (croak_on_fail)
        end_program(1, false, "Cannot find data file '%s' anywhere, aborting\n", name.c_str());
    return "";
}
