#include "options/options_file.h"

#include <cstdio>

#include "core/file_name_text.h"
#include "core/string_util.h"
#include "options/command_line.h"
#include "options/option_keys.h"
#include "options/options_lua.h"
#include "platform/regular_file.h"

const char* const options_file_not_found = "not found (init.txt missing from current directory)";

namespace {

// The state of one reading of option lines.
class option_line_reader {
public:
    option_line_reader(option_values& o, bool run) : options(o), runscript(run) {}

    void read(InitLineInput& input) {
        options.option_aliases.clear();
        while (!input.eof()) {
            const std::string line = input.get_line();
            read_line(line, input.line_number());
        }
        if (in_lua_block)
            std::fprintf(stderr, "%s\n",
                         input.complaint("the Lua block opened at line " + std::to_string(block_start_line) +
                                         " is never closed and does not run")
                             .c_str());
        finish();
    }

private:
    void read_line(const std::string& raw, int number) {
        const std::string line = trimmed_string(raw);

        if ((line.empty() || line[0] == '#') && !in_lua_block && !in_conditional)
            return;

        if (!in_conditional && line.starts_with(":")) {
            lua_seen = true;
            const std::string code = line.substr(1);
            if (!code.empty())
                add_conditional_lua(code);
            return;
        }

        if (!in_conditional && (line.starts_with("L<") || line.starts_with("<"))) {
            lua_seen = true;
            in_conditional = true;
            std::string code = line.substr(line.starts_with("L<") ? 2 : 1);
            if (!code.empty() && code.back() == '>') {
                in_conditional = false;
                code.pop_back();
            }
            if (!code.empty())
                add_conditional_lua(code);
            return;
        }

        if (in_conditional && (line == ">L" || (!line.empty() && line.find('>') == line.size() - 1))) {
            in_conditional = false;
            if (line != ">L") {
                const std::string code = line.substr(0, line.size() - 1);
                if (!code.empty())
                    add_conditional_lua(code);
            }
            return;
        }

        if (in_conditional) {
            add_conditional_lua(raw);
            return;
        }

        if (!in_lua_block && (line.starts_with("Lua{") || line.starts_with("{"))) {
            in_lua_block = true;
            block_start_line = number;
            block_text.clear();
            std::string code = line.substr(line.starts_with("Lua{") ? 4 : 1);
            if (!code.empty() && code.find('}') == code.size() - 1) {
                code.pop_back();
                in_lua_block = false;
            }
            if (!code.empty())
                block_text += code + "\n";
            if (!in_lua_block && runscript) {
                run_options_lua(block_text);
                block_text.clear();
            }
            return;
        }

        if (in_lua_block && (line == "}Lua" || line == "}")) {
            in_lua_block = false;
            if (runscript)
                run_options_lua(block_text);
            block_text.clear();
            return;
        }

        if (in_lua_block) {
            block_text += raw + "\n";
            return;
        }

        if (!lua_seen || !runscript) {
            handle_option_line(options, line, runscript);
            return;
        }
        // Deferred: it applies when the collected Lua runs, so the conditions before it decide.
        deferred_lines += raw + "\n";
    }

    // Lua text of one-line Lua and conditional blocks. Deferred option lines are closed into
    // their call first, whatever Lua line follows them, so that Lua never lands inside the
    // text of the call.
    void add_conditional_lua(const std::string& code) {
        if (!runscript)
            return;
        close_setopt_call();
        conditional_text += code + "\n";
    }

    void close_setopt_call() {
        if (deferred_lines.empty())
            return;
        conditional_text += setopt_call(deferred_lines);
        deferred_lines.clear();
    }

    // An unclosed Lua block is dropped without running.
    void finish() {
        if (runscript) {
            close_setopt_call();
            if (!conditional_text.empty())
                run_options_lua(conditional_text);
        }
        current_options.explore_stop |= current_options.explore_stop_prompt;
    }

    option_values& options;
    const bool runscript;
    bool in_lua_block = false;
    bool in_conditional = false;
    bool lua_seen = false;
    int block_start_line = 0;
    std::string conditional_text;
    std::string block_text;
    std::string deferred_lines;  // the option lines of the open setopt call
};

}  // namespace

std::string setopt_call(const std::string& lines) {
    // Level n closes at "]", n "=" and "]"; the first level that the lines never show.
    std::string level;
    while (lines.find("]" + level + "]") != std::string::npos)
        level += '=';
    return "quarn.setopt( [" + level + "[\n" + lines + "]" + level + "] )\n";
}

void read_option_lines(option_values& options, InitLineInput& input, bool runscript) {
    option_line_reader(options, runscript).read(input);
}

void read_options(std::FILE* file, bool runscript, const std::string& file_name) {
    FileLineInput input(file, file_name);
    read_option_lines(current_options, input, runscript);
}

void read_options(const std::string& text, bool runscript) {
    StringLineInput input(text);
    read_option_lines(current_options, input, runscript);
}

std::string find_and_read_options_file(bool runscript) {
    reset_options(current_options);

    // Names are built whole, never cut: a shortened name could open some other file.
    const std::string candidates[] = {
        startup_environment.rc_file,
        join_path(startup_environment.data_dir, "init.txt"),
        "init.txt",
        ".quarnrc",
        "_quarnrc",
    };
    for (const std::string& name : candidates) {
        if (name.empty())
            continue;
        // A FIFO, device or directory counts as no file, so the search goes on past it.
        std::FILE* file = open_regular_stream(name);
        if (!file)
            continue;
        read_options(file, runscript, name);
        std::fclose(file);
        return name;
    }
    return options_file_not_found;
}
