// The key=value fields of one score-file or log-file line, in order and indexed by key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class field_list {
public:
    field_list() = default;
    // The fields of a line (from_line).
    explicit field_list(const std::string& line) { from_line(line); }

    // Formats the value into 500 bytes (longer values are cut to 499 characters) and appends
    // the pair; the key's lookup gives this value from now on.
    void add(const std::string& key, const char* format, ...) __attribute__((format(printf, 3, 4)));

    // The last value given for the key; empty when the key is absent.
    std::string get_text(const std::string& key) const;
    // The decimal number at the start of the value (leading blanks and a sign allowed); 0 when
    // there is none; held to the type's range.
    int get_int(const std::string& key) const;
    long get_long(const std::string& key) const;

    // key=value joined by ":"; a ":" in a value is doubled, a line break in a value is dropped
    // (so no value can end a line), and a field with an empty value is left out.
    std::string to_line() const;
    // Appends the fields of a line: segments split at single ":", each divided at its first
    // "=" (a segment without one is ignored), "::" read back as ":". Nothing is trimmed.
    void from_line(const std::string& line);
    // Lookups again from the pairs in order, the last of equal keys winning.
    void rebuild_index();

    const std::vector<std::pair<std::string, std::string>>& fields() const { return pairs; }

private:
    std::vector<std::pair<std::string, std::string>> pairs;
    std::map<std::string, std::string> index;
};

// The field list an entry owns: a copy starts without one, and an assignment keeps its own.
class owned_field_list {
public:
    owned_field_list() = default;
    owned_field_list(const owned_field_list&) {}
    owned_field_list& operator=(const owned_field_list&) { return *this; }
    owned_field_list(owned_field_list&&) = default;
    owned_field_list& operator=(owned_field_list&&) = default;

    field_list* get() const { return list.get(); }
    field_list* operator->() const { return list.get(); }
    explicit operator bool() const { return list != nullptr; }
    // Drops the old list and owns a new one.
    field_list& replace(std::unique_ptr<field_list> fresh) {
        list = std::move(fresh);
        return *list;
    }

private:
    std::unique_ptr<field_list> list;
};
