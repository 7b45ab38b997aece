/*
 * Keeps the line count in the base class while each source supplies only eof and read_line, so
 * get_line tests for the end, counts and then reads, and complaint names the line taken last.
 */
#include "options/line_input.h"

std::string InitLineInput::get_line() {
    if (eof())
        return {};
    ++lines_read;
    return read_line();
}

std::string InitLineInput::complaint(const std::string& what) const {
    const std::string where = source.empty() ? "line " + std::to_string(lines_read)
                                             : source + ":" + std::to_string(lines_read);
    return where + ": " + what;
}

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

std::string FileLineInput::read_line() {
    std::string line;
    int c;
    while ((c = std::getc(file)) != EOF && c != '\n')
        line += static_cast<char>(c);
    return line;
}

std::string StringLineInput::read_line() {
    std::string::size_type end = text.find('\n', position);
    if (end == std::string::npos)
        end = text.size();
    std::string line = text.substr(position, end - position);
    // Steps over the line break; after a last line without one this is size + 1, which eof still
    // accepts because it compares with ">=".
    position = end + 1;
    return line;
}
