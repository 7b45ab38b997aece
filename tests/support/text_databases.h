// The game's text databases built from the source tree's texts into a directory of the
// test's own, as the start of a game opens them; closed and removed at the end.
#pragma once

#include <string>

#include "build_paths.h"
#include "describe/text/text_database_files.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "temp_directory.h"

class text_databases_opened {
public:
    text_databases_opened() {
        startup_environment.data_dir = std::string(quarn_source_dir) + "/dat/";
        current_options.save_dir = dir.path;
        open_text_databases();
    }
    ~text_databases_opened() { close_text_databases(); }
    text_databases_opened(const text_databases_opened&) = delete;
    text_databases_opened& operator=(const text_databases_opened&) = delete;

    temp_directory dir;
};
