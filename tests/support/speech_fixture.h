// A fixture speech file of tests/fixtures/descript/ (or a text given whole) as the "speak"
// database, built into a directory of the test's own; the database that was installed before
// comes back at the end.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "build_paths.h"
#include "describe/text/sqlite_store.h"
#include "describe/text/text_database.h"
#include "describe/text/text_database_files.h"
#include "options/line_input.h"
#include "temp_directory.h"

// The whole text of a speech file, for a database built from it.
struct speech_file_text {
    std::string text;
};

class speech_fixture_database {
public:
    explicit speech_fixture_database(const speech_file_text& file)
        : previous(speech_databases[SPEECH_SPEAK].handle) {
        store = store_open(dir.path + "speak", store_read_write_create, 0660);
        EXPECT_NE(store, nullptr);
        if (store) {
            StringLineInput input(file.text);
            read_text_entries(input, store);
        }
        speech_databases[SPEECH_SPEAK].handle = store;
    }
    explicit speech_fixture_database(const std::string& fixture = "speech_keys.txt")
        : previous(speech_databases[SPEECH_SPEAK].handle) {
        const std::string text = std::string(quarn_source_dir) + "/tests/fixtures/descript/" + fixture;
        store = store_open(dir.path + "speak", store_read_write_create, 0660);
        std::FILE* file = std::fopen(text.c_str(), "r");
        EXPECT_NE(file, nullptr) << text;
        EXPECT_NE(store, nullptr);
        if (file && store) {
            FileLineInput input(file, text);
            read_text_entries(input, store);
        }
        if (file)
            std::fclose(file);
        speech_databases[SPEECH_SPEAK].handle = store;
    }
    ~speech_fixture_database() {
        speech_databases[SPEECH_SPEAK].handle = previous;
        store_close(store);
    }
    speech_fixture_database(const speech_fixture_database&) = delete;
    speech_fixture_database& operator=(const speech_fixture_database&) = delete;

private:
    temp_directory dir;
    sqlite_store* previous;
    sqlite_store* store = nullptr;
};
