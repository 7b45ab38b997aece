// The documentation files the help shows, and reading damaged ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "../support/build_paths.h"
#include "../support/headless_console.h"
#include "../support/random_text.h"
#include "game/help_aptitude_table.h"
#include "game/help_screens.h"
#include "ui/formatted_scroller.h"

namespace {

const std::string docs = std::string(quarn_source_dir) + "/docs/";

// Reads in binary, so the comparison with generated text is exact to the byte, line ends included.
// A file that cannot be opened gives an empty string.
std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(help_files, the_table_of_aptitudes_is_what_the_species_data_gives) {
    EXPECT_EQ(file_text(docs + "tables.txt"), aptitude_table_text())
        << "regenerate it: cmake --build build/test --target write_help_tables && "
           "build/test/write_help_tables > docs/tables.txt";
}

TEST(help_files, the_table_of_aptitudes_lists_the_offered_species_once) {
    const std::string table = aptitude_table_text();
    EXPECT_NE(table.find("\nMottled Draconian   140   90"), std::string::npos);
    // The three spare draconian numbers share one row; Vampires are never offered.
    std::size_t rows = 0;
    // The newline in front keeps "Mottled Draconian" and the like from matching, and the space
    // behind keeps out longer names. Each search resumes one character after the last hit, so it
    // moves on and ends.
    for (std::size_t at = table.find("\nDraconian "); at != std::string::npos; at = table.find("\nDraconian ", at + 1))
        ++rows;
    EXPECT_EQ(rows, 3u);  // one per table
    EXPECT_EQ(table.find("Vampire"), std::string::npos);
}

TEST(help_files, every_line_of_every_file_fits_one_screen_line) {
    for (const help_document& doc : help_documents) {
        SCOPED_TRACE(doc.file_name);
        std::ifstream in(docs + doc.file_name);
        ASSERT_TRUE(in.good());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            // The line comes without its newline, so 79 counts the characters shown and leaves the
            // last column of an 80-column screen free. Tabs are refused because one character
            // would fill several columns.
            EXPECT_LE(line.size(), 79u) << "line " << number;
            EXPECT_EQ(line.find('\t'), std::string::npos) << "line " << number;
        }
        // Guards against an empty file, for which the loop above would check nothing and still
        // pass.
        EXPECT_GT(number, 10);
    }
}

TEST(help_files, random_and_truncated_files_never_break_the_reader) {
    headless_console console(80, 25, headless_console::library);
    std::mt19937 rng(17);
    std::string alphabet;
    for (int c = 0; c < 256; ++c)
        alphabet += static_cast<char>(c);
    // All 256 byte values are in the alphabet once; these extras make dashes, newlines and heading
    // characters far more frequent, so separators and headings turn up in the noise.
    alphabet += std::string(40, '-') + std::string(20, '\n') + "XABC123";
    const std::string manual = file_text(docs + "quarn_manual.txt");

    for (int round = 0; round < 60; ++round) {
        // Odd rounds use noise, even rounds the manual cut at a random length from 0 to one less
        // than its size. The extra separator every third round falls on both kinds: round 0 is a
        // cut manual, round 3 is noise.
        std::string text = round % 2 ? random_text(rng, alphabet, 3000)
                                     : manual.substr(0, rng() % manual.size());
        if (round % 3 == 0)
            text = std::string(72, '-') + "\n" + text;  // arm the first line read
        FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        // Writing leaves the position at the end of the file, so without the rewind the reader
        // would find nothing.
        std::rewind(file);
        formatted_scroller menu;
        add_file_to_scroller(file, menu, '*', true);
        std::fclose(file);
        for (const MenuEntry* entry : menu.items) {
            // Longer lines are split over several entries, so none may exceed 199 characters. Two
            // hotkeys are the most a heading has: its letter in upper and lower case.
            EXPECT_LE(entry->text.size(), 199u);
            EXPECT_LE(entry->hotkeys.size(), 2u);
        }
    }
}
