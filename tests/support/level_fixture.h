// Drawing small text maps onto the current level's feature grid, and reading them back, for the builder tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "build_paths.h"
#include "world/level_state.h"

// One glyph per feature the fixtures use; '?' for any other.
inline int fixture_feature(char glyph) {
    switch (glyph) {
    case '#': return 1;    // rock_wall
    case 'x': return 2;    // stone_wall
    case '+': return 3;    // closed_door
    case '=': return 5;    // secret_door
    case 'L': return 61;   // lava
    case '~': return 62;   // deep_water
    case 'w': return 65;   // shallow_water
    case '.': return 67;   // floor
    case '^': return 75;   // trap_mechanical
    case 'A': return 81;   // enter_labyrinth
    case '>': return 82;   // stone_stairs_down_i
    case 'H': return 85;   // rock_stairs_down
    case '<': return 86;   // stone_stairs_up_i
    case 'O': return 98;   // stone_arch
    case '_': return 180;  // altar_zin
    default: return -1;
    }
}

inline char fixture_glyph(int feature) {
    for (char glyph : std::string("#x+=L~w.^A>H<O_"))
        if (fixture_feature(glyph) == feature)
            return glyph;
    return '?';
}

// The rows of a fixture file under tests/fixtures/levels/, or of a text.
inline std::vector<std::string> fixture_rows(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != ';')  // ';' starts a comment line
            rows.push_back(line);
    return rows;
}

inline std::vector<std::string> fixture_file_rows(const std::string& name) {
    std::ifstream in(std::string(quarn_source_dir) + "/tests/fixtures/levels/" + name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(in.good() || in.eof()) << "cannot read fixture " << name;
    return fixture_rows(text.str());
}

// Every cell rock, then the rows drawn with their first glyph at (x0, y0); ' ' keeps rock.
inline void draw_level(const std::vector<std::string>& rows, int x0, int y0) {
    current_level.feature_grid.init(dungeon_feature_type{1});
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
            const int f = rows[y][x] == ' ' ? 1 : fixture_feature(rows[y][x]);
            ASSERT_GE(f, 0) << "unknown fixture glyph '" << rows[y][x] << "'";
            current_level.feature_grid[x0 + x][y0 + y] = dungeon_feature_type{f};
        }
}

// The glyphs of the box of the given size at (x0, y0).
inline std::vector<std::string> read_level(int x0, int y0, int width, int height) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += fixture_glyph(current_level.feature_grid[x0 + x][y0 + y]);
        rows.push_back(row);
    }
    return rows;
}

// The cells of the whole level holding the feature.
inline int count_features(int feature) {
    int n = 0;
    for (int x = 0; x < hex_array_size; ++x)
        for (int y = 0; y < hex_array_size; ++y)
            n += current_level.feature_grid[x][y] == feature;
    return n;
}
