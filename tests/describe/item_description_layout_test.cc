// Every kind of every class, identified and not, as the item popup lays it out.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/every_item_kind.h"
#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "describe/description_printer.h"
#include "describe/item_description_text.h"
#include "items/identification.h"
#include "ui/console/console.h"

namespace {

constexpr int screen_columns = 80;
// Text stops one column short of the screen's edge, at 79 of 80 columns.
constexpr int line_width = screen_columns - 1;

// Splits at any run of white space, so two texts that differ only in where their lines break give
// the same words.
std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

class item_description_layout : public clean_globals, public headless_console {
protected:
    // The width must be screen_columns, because check() looks at the last column by its index.
    item_description_layout() : headless_console(screen_columns, 60) {}

    item_record item_of(int item_class, int kind, bool identified) const {
        const item_record item = any_item_of_kind(item_class, kind, identified ? IFLAG_FULLY_KNOWN : 0u);
        // Knowledge is held in two places, the item's own flags and the state of its kind. Both
        // are set together, so an unknown item is not given away by a kind that an earlier case
        // identified.
        set_kind_id_state(item_class, kind, identified ? ID_KNOWN : ID_UNKNOWN, true);
        return item;
    }

    // Rows keep their trailing blanks here, since check() indexes into the last column.
    std::vector<std::string> laid_out(const std::string& text) {
        console_clear();
        console_goto(1, 1);
        print_description(text);
        std::vector<std::string> rows;
        for (int y = 0; y < console_cursor_y(); ++y)
            rows.push_back(host.row_text(y));
        return rows;
    }

    void check(const item_record& item) {
        const std::string text = item_description_text(item, true, false);
        const std::vector<std::string> rows = laid_out(text);
        // A failed ASSERT leaves check() only, and the loop goes on with the next item. It also
        // guards rows.back() further down.
        ASSERT_FALSE(rows.empty());

        // Nothing is cut: the rows hold the text's words as they are, none past the line.
        std::string shown;
        for (const std::string& row : rows) {
            EXPECT_EQ(row[line_width], ' ') << row;
            // The added blank keeps the last word of one row apart from the first word of the
            // next.
            shown += row + " ";
        }
        std::string plain = text;
        // Both line marks count as white space for the comparison. A word cut at the edge would
        // come back as two words and fail it.
        for (char& c : plain)
            if (c == '$' || c == '\n')
                c = ' ';
        EXPECT_EQ(words_of(shown), words_of(plain)) << text;

        // The class has its say between the name and the weight, and nothing trails.
        const std::string body = item_description_text(item, true, true);
        // The third argument leaves out the name, so whatever stands before the weight besides
        // marks and blanks was written by the item's class.
        const std::size_t weight = body.find("$It weighs around ");
        ASSERT_NE(weight, std::string::npos) << body;
        EXPECT_NE(body.substr(0, weight).find_first_not_of("$ "), std::string::npos) << "empty paragraph: " << text;
        EXPECT_NE(rows.back().find_first_not_of(' '), std::string::npos) << text;

        // A sentence never runs into the next without its blank.
        static const std::regex run_on("[a-z]\\.[A-Z]");
        for (const std::string& row : rows)
            EXPECT_FALSE(std::regex_search(row, run_on)) << row;
    }
};

TEST_F(item_description_layout, every_kind_of_every_class_identified_and_not) {
    for (const item_kind_run& kinds : every_item_kind_run) {
        // The last kind of a run is included.
        for (int kind = kinds.first; kind <= kinds.last; ++kind) {
            for (const bool identified : {false, true}) {
                SCOPED_TRACE("class " + std::to_string(kinds.item_class) + " kind " + std::to_string(kind)
                             + (identified ? " identified" : " unknown"));
                check(item_of(kinds.item_class, kind, identified));
            }
        }
    }
}

}  // namespace
