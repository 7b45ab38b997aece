// Sources of option lines: an open file or a text in memory, read one line at a time, counted,
// so that a reader can say where a line stands.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

class InitLineInput {
public:
    // source_name names the file or text in complaints; it may be empty.
    explicit InitLineInput(std::string source_name = {}) : source(std::move(source_name)) {}
    virtual ~InitLineInput() = default;
    virtual bool eof() const = 0;
    // The next line, counted; the empty text, not counted, once eof is true.
    std::string get_line();

    // The number of the line get_line gave last: 1 for the first, 0 before any.
    int line_number() const { return lines_read; }
    const std::string& source_name() const { return source; }
    // "name:line: what", or "line N: what" for a source without a name: a reader's complaint
    // about the line it took last, where the game has no message of its own.
    std::string complaint(const std::string& what) const;

protected:
    // The next line; called only while eof is false.
    virtual std::string read_line() = 0;

private:
    std::string source;
    int lines_read = 0;
};

// Reads a borrowed C stream, which the caller opens and closes. A line comes back whole
// whatever its length, without its line break, so a file and a text with the same
// contents give the same lines.
class FileLineInput : public InitLineInput {
public:
    explicit FileLineInput(std::FILE* f, std::string source_name = {})
        : InitLineInput(std::move(source_name)), file(f) {}

    // True for a null stream, at the end of the stream and after a read error.
    bool eof() const override;

private:
    std::string read_line() override;

    std::FILE* file;
};

// Reads a caller's text, which must outlive the source.
class StringLineInput : public InitLineInput {
public:
    explicit StringLineInput(const std::string& s, std::string source_name = {})
        : InitLineInput(std::move(source_name)), text(s) {}

    bool eof() const override { return position >= text.size(); }

private:
    // The characters up to the next "\n" (or the end), without it.
    std::string read_line() override;

    const std::string& text;
    std::string::size_type position = 0;
};
