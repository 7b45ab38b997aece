/*
 * Pins the command number that each key gives, including control keys, negative codes and codes
 * above 10000. The expected values are written as plain numbers, so reordering the commands makes
 * these tests fail even if the key map itself is unchanged. The three tests cover the direction
 * letters, the other keys with a command, and keys that have none.
 */
#include "game/key_command_map.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {
// Gives the control code of an upper-case letter: 'A' is 1, 'O' is 15. A lower-case letter would
// give a wrong code, as 'a' comes out as 33, which is '!'.
constexpr int ctrl(char letter) { return letter - 'A' + 1; }
}  // namespace

TEST(key_command_map, direction_letters_move_run_and_open_doors_alike) {
    // letter, move, run, door: the Ctrl form opens the door the letter walks towards.
    const struct {
        // Within a row the three numbers lie 8 apart: for 'h' they are 1002, 1010 and 1018.
        char letter;
        int move, run, door;
    } rows[] = {
        {'h', 1002, 1010, 1018}, {'l', 1005, 1013, 1021}, {'y', 1006, 1014, 1022},
        {'b', 1007, 1015, 1023}, {'u', 1008, 1016, 1024}, {'n', 1009, 1017, 1025},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.letter);
        EXPECT_EQ(map_key_to_command(row.letter), row.move);
        EXPECT_EQ(map_key_to_command(row.letter - 'a' + 'A'), row.run);
        // The letter is raised to upper case first, as ctrl needs: 'h' becomes 'H', which gives
        // code 8.
        EXPECT_EQ(map_key_to_command(ctrl(static_cast<char>(row.letter - 'a' + 'A'))), row.door);
    }
}

// Some keys share a command: ',' and 'g' both give 1032, '(' and ')' both give 1046.
TEST(key_command_map, every_other_key_reaches_its_number) {
    const struct {
        int key;
        int command;
    } rows[] = {
        {'.', 1001}, {'s', 1059}, {'5', 1028}, {'o', 1026}, {'c', 1027}, {'<', 1029}, {'>', 1030},
        {',', 1032}, {'g', 1032}, {'d', 1033}, {'D', 1034}, {';', 1035}, {ctrl('A'), 1031},
        {'v', 1036}, {'E', 1037}, {'w', 1038}, {'\'', 1039}, {'t', 1040}, {'f', 1041}, {'W', 1042},
        {'T', 1043}, {'P', 1044}, {'R', 1045}, {'z', 1050}, {'e', 1055}, {'q', 1056}, {'r', 1057},
        {'{', 1092}, {'(', 1046}, {')', 1046}, {'[', 1047}, {'"', 1048}, {']', 1049}, {'i', 1064},
        {'\\', 1065}, {'Z', 1051}, {'M', 1052}, {'a', 1053}, {'p', 1054}, {'I', 1072}, {'^', 1070},
        {ctrl('V'), 1093}, {'x', 1058}, {'X', 1068}, {'O', 1069}, {ctrl('C'), 1091}, {'A', 1066},
        {'m', 1067}, {'@', 1071}, {'C', 1073}, {'%', 1095}, {'V', 1074}, {'#', 1062},
        {ctrl('O'), 1088}, {ctrl('G'), 1089}, {ctrl('W'), 1090}, {ctrl('S'), 1085},
        {ctrl('E'), 1086}, {ctrl('F'), 1087}, {'?', 1063}, {'=', 1075}, {ctrl('P'), 1076},
        {ctrl('R'), 1077}, {'~', 1078}, {':', 1094}, {'!', 1060}, {'_', 1096}, {'S', 1079},
        {ctrl('X'), 1080}, {'Q', 1082}, {ctrl('Z'), 1081}, {'&', 1083}, {-1, 1174}, {-2, 1175},
        {10001, 1097}, {10002, 1098},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(map_key_to_command(row.key), row.command);
    }
}

TEST(key_command_map, unlisted_keys_have_no_command) {
    // 2 and 8 arrive as J and K, which have none; an unlisted key is never cmd_none.
    for (int key : std::initializer_list<int>{'G', 'J', 'K', 'j', 'k', ctrl('D'), ctrl('J'), ctrl('K'), 0, 13, 27, ' ', '1',
                    '9', -10, 10003, 1176}) {
        SCOPED_TRACE(key);
        // The answer must be cmd_no_command even for 0 and for 10003, the code just after the last
        // listed one.
        EXPECT_EQ(map_key_to_command(key), cmd_no_command);
    }
}
