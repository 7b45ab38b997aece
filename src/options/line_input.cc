#include "options/line_input.h"

bool FileLineInput::eof() const {
    if (!file || std::feof(file) || std::ferror(file))
        return true;
    // A final line break leaves no empty line behind it: look one character ahead.
    const int c = std::getc(file);
    if (c == EOF)
        return true;
    std::ungetc(c, file);
    return false;
}

std::string FileLineInput::get_line() {
    std::string line;
    if (eof())
        return line;
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n')
        line += static_cast<char>(c);
    return line;
}

std::string StringLineInput::get_line() {
    if (eof())
        return {};
    std::string::size_type end = text.find('\n', position);
    if (end == std::string::npos)
        end = text.size();
    std::string line = text.substr(position, end - position);
    position = end + 1;
    return line;
}
