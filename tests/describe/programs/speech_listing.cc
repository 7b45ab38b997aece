// Lists every key of a speech file with its first variant, for reading the file through:
// speech_listing [file], by default dat/descript/speak.txt of the working directory.
#include <cstdio>
#include <string>

#include "describe/text/text_database.h"
#include "options/line_input.h"

namespace {

// The lines up to the first empty one, after a leading weight line.
std::string first_variant(const std::string& stored) {
    std::string text = stored;
    if (text.rfind("w:", 0) == 0)
        text.erase(0, text.find('\n') == std::string::npos ? text.size() : text.find('\n') + 1);
    const std::size_t gap = text.find("\n\n");
    return gap == std::string::npos ? text : text.substr(0, gap + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "dat/descript/speak.txt";
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        std::fprintf(stderr, "speech_listing: cannot read %s\n", path.c_str());
        return 1;
    }
    int entries = 0;
    FileLineInput input(file, path);
    read_text_entries(input, [&entries](const std::string& key, const std::string& text) {
        ++entries;
        std::string shown = first_variant(text);
        if (!shown.empty() && shown.back() == '\n')
            shown.pop_back();
        for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1))
            shown.insert(at + 1, 35, ' ');
        std::printf("%-34s %s\n", key.c_str(), shown.c_str());
    });
    std::fclose(file);
    std::printf("%d entries\n", entries);
    return 0;
}
