// Sources of option lines: an open file or a text in memory, read one line at a time.
#pragma once

#include <cstdio>
#include <string>

class InitLineInput {
public:
    virtual ~InitLineInput() = default;
    virtual bool eof() const = 0;
    virtual std::string get_line() = 0;
};

// Reads a borrowed C stream, which the caller opens and closes. A line comes back whole
// whatever its length, without its line break, so a file and a text with the same
// contents give the same lines.
class FileLineInput : public InitLineInput {
public:
    explicit FileLineInput(std::FILE* f) : file(f) {}

    // True for a null stream, at the end of the stream and after a read error.
    bool eof() const override;
    // The next line; empty at the end.
    std::string get_line() override;

private:
    std::FILE* file;
};

// Reads a caller's text, which must outlive the source.
class StringLineInput : public InitLineInput {
public:
    explicit StringLineInput(const std::string& s) : text(s) {}

    bool eof() const override { return position >= text.size(); }
    // The characters up to the next "\n" (or the end), without it; empty at the end.
    std::string get_line() override;

private:
    const std::string& text;
    std::string::size_type position = 0;
};
