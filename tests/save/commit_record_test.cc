#include "save/commit_record.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "save/character_lock.h"
#include "save/commit_kill.h"
#include "save/file_marshall.h"
#include "save/file_writer.h"
#include "../support/temp_directory.h"

namespace {

using file_contents = std::map<std::string, std::string>;

file_contents contents_of(const temp_directory& dir) {
    file_contents files;
    for (const std::string& name : dir.file_names()) {
        const std::vector<unsigned char> bytes = file_bytes(dir.path + name);
        files[name] = std::string(bytes.begin(), bytes.end());
    }
    return files;
}

void put_files(const temp_directory& dir, const file_contents& files) {
    for (const auto& [name, text] : files)
        write_file_bytes(dir.path + name, std::vector<unsigned char>(text.begin(), text.end()));
}

// What the next start does before it reads anything of the character.
void recover(const temp_directory& dir) {
    EXPECT_EQ(finish_interrupted_commit(dir.path + "Kim.commit"), "");
    remove_stray_temporaries(dir.path + "Kim.commit", is_save_set_extension);
}

// The old save: a character file, a level and notes; the new one changes the first two, adds
// a kill list and removes the notes.
const file_contents old_save = {{"Kim.sav", "old character"}, {"Kim.01a", "old level"}, {"Kim.nts", "old notes"}};
const file_contents new_save = {{"Kim.sav", "new character"}, {"Kim.01a", "new level"}, {"Kim.kil", "new kills"}};

void stage_new_save(file_set_writer& files, const temp_directory& dir) {
    for (const auto& file : new_save)
        files.add(dir.path + file.first, [text = file.second](std::FILE* f) {
            file_write_bytes(f, text.data(), static_cast<int>(text.size()));
        });
    files.remove(dir.path + "Kim.nts");
}

// A kill after every step of the commit, and a kill of the recovery itself after each of its
// steps: the next start always finds exactly the old save or the new one, and nothing else.
TEST(save_set_commit, a_commit_cut_off_at_any_step_is_recovered_whole) {
    int step_count = 0;
    {
        temp_directory dir;
        file_set_writer files(dir.path + "Kim.commit");
        stage_new_save(files, dir);
        step_count = files.commit_step_count();
    }
    // Three files and the record written, the record put in place, four steps, the sync,
    // the record removed.
    ASSERT_EQ(step_count, 3 + 2 + 4 + 2);
    const int record_in_place = 3 + 2;
    for (int k = 0; k <= step_count; ++k) {
        SCOPED_TRACE("stopped after step " + std::to_string(k));
        temp_directory dir;
        put_files(dir, old_save);
        {
            file_set_writer files(dir.path + "Kim.commit");
            stage_new_save(files, dir);
            if (k == step_count)
                EXPECT_TRUE(files.commit());
            else
                EXPECT_FALSE(files.commit_stopping_after(k));
        }
        const file_contents left = contents_of(dir);
        recover(dir);
        EXPECT_EQ(contents_of(dir), k >= record_in_place ? new_save : old_save);
        recover(dir);  // a second start changes nothing more
        EXPECT_EQ(contents_of(dir), k >= record_in_place ? new_save : old_save);

        // The same crash, and then the recovery itself killed after each of its steps.
        if (k < record_in_place || k == step_count)
            continue;
        std::vector<commit_step> steps;
        ASSERT_EQ(parse_commit_record(left.at("Kim.commit"), "Kim.commit", steps), "");
        for (std::size_t j = 0; j <= steps.size(); ++j) {
            temp_directory again;
            put_files(again, left);
            EXPECT_EQ(apply_commit_steps(again.path, std::vector<commit_step>(steps.begin(), steps.begin() + j)), "");
            recover(again);
            EXPECT_EQ(contents_of(again), new_save) << "recovery stopped after " << j;
        }
    }
}

// What a cut-off commit left, with the temporaries' random names and the record's text,
// which names them, made alike.
file_contents shape_of(const temp_directory& dir) {
    static const std::regex temporary(R"((.*)\.[A-Za-z0-9]{6})");
    file_contents shape;
    for (const auto& [file_name, contents] : contents_of(dir)) {
        std::string name = file_name;
        std::string text = contents;
        if (name.starts_with("Kim.commit"))
            text = "a record";
        std::smatch match;
        if (std::regex_match(name, match, temporary))
            name = match[1].str() + ".(temporary)";
        shape[name] += text;
    }
    return shape;
}

// The crash tests' kill: the game raises SIGKILL in the commit named, after the step named,
// and leaves exactly what commit_stopping_after leaves there. The first commit is a file of
// its own and not the one named.
TEST(save_set_commit, a_kill_at_a_step_leaves_what_a_stop_there_leaves) {
    const auto commit_new_save = [](const temp_directory& dir) {
        if (!write_file_atomically(dir.path + "Kim.prf", "preferences"))
            return false;
        file_set_writer files(dir.path + "Kim.commit");
        stage_new_save(files, dir);
        return files.commit();
    };
    const int step_count = 3 + 2 + 4 + 2;
    for (int k = 1; k <= step_count + 1; ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k));
        temp_directory killed;
        put_files(killed, old_save);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("QUARN_TEST_KILL_AT_COMMIT", ("2:" + std::to_string(k)).c_str(), 1);
            arm_commit_kill_from_environment();
            _exit(commit_new_save(killed) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        temp_directory stopped;
        put_files(stopped, old_save);
        if (k < step_count) {
            ASSERT_TRUE(write_file_atomically(stopped.path + "Kim.prf", "preferences"));
            file_set_writer files(stopped.path + "Kim.commit");
            stage_new_save(files, stopped);
            EXPECT_FALSE(files.commit_stopping_after(k));
        } else {
            EXPECT_TRUE(commit_new_save(stopped));
        }
        EXPECT_EQ(shape_of(killed), shape_of(stopped));
        if (k <= step_count)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        else  // a step the commit does not have
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
}

TEST(save_set_commit, strays_of_other_files_and_characters_stay) {
    temp_directory dir;
    put_files(dir, {{"Kim.sav.a1B2c3", "stray"},
                    {"Kim.02c.Zz9yX8", "stray"},
                    {"Kim.commit.q1w2e3", "stray"},
                    {"Kimberly.sav.a1B2c3", "another character's"},
                    {"Kim.prf.a1B2c3", "not a save file"},
                    {"Kim.sav.short", "not a temporary name"},
                    {"Kim.sav", "the save"}});
    recover(dir);
    EXPECT_EQ(dir.file_names().size(), 4u);
    const file_contents left = contents_of(dir);
    for (const char* kept : {"Kimberly.sav.a1B2c3", "Kim.prf.a1B2c3", "Kim.sav.short", "Kim.sav"})
        EXPECT_EQ(left.count(kept), 1u) << kept;
}

// A writer of a file outside any set, killed between its temporary and its rename.
TEST(save_set_commit, only_the_temporaries_of_the_file_named_are_removed_as_abandoned) {
    temp_directory dir;
    put_files(dir, {{"x.prf.a1B2c3", "left"}, {"x.prf.ZZZZZZ", "left"}});
    const file_contents kept = {{"x.prf", ""},         {"x.prf.lock", ""},    {"x.prf.a1B2c", ""},
                                {"x.prf.a1B2c3d", ""}, {"x.prf.a1-2c3", ""},  {"x.prfx.a1B2c3", ""},
                                {"y.prf.a1B2c3", ""},  {"x.sav.a1B2c3", ""}};
    put_files(dir, kept);
    remove_abandoned_temporaries(dir.path + "x.prf");
    EXPECT_EQ(contents_of(dir), kept);
}

TEST(save_set_commit, a_record_is_outside_input_and_checked_whole) {
    const std::string good = "quarn commit record 1\nrename\tKim.sav.a1B2c3\tKim.sav\nremove\tKim.nts\nend\n";
    std::vector<commit_step> steps;
    ASSERT_EQ(parse_commit_record(good, "Kim.commit", steps), "");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].temporary, "Kim.sav.a1B2c3");
    EXPECT_EQ(steps[0].target, "Kim.sav");
    EXPECT_EQ(steps[1].temporary, "");
    EXPECT_EQ(commit_record_text(steps), good);

    struct row {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string head = "quarn commit record 1\n";
    const row rows[] = {
        {"a path upwards", head + "rename\tKim.sav.a1B2c3\t../Kim.sav\nend\n", "not one of this save"},
        {"an absolute path", head + "remove\t/etc/passwd\nend\n", "not one of this save"},
        {"a path below", head + "remove\tKim.d/x\nend\n", "not one of this save"},
        {"another character", head + "remove\tKimberly.sav\nend\n", "not one of this save"},
        {"a temporary of another file", head + "rename\tKim.kil.a1B2c3\tKim.sav\nend\n", "not a temporary"},
        {"a temporary outside", head + "rename\t../Kim.sav.a1B2c3\tKim.sav\nend\n", "not a temporary"},
        {"an unknown step", head + "copy\tKim.sav\tKim.kil\nend\n", "neither a rename nor a removal"},
        {"an empty line", head + "\nend\n", "neither a rename nor a removal"},
        {"no end", head + "remove\tKim.nts\n", "does not end as a record does"},
        {"a torn last line", head + "remove\tKim.nts\nen", "whole line"},
        {"another header", "quarn commit record 2\nend\n", "does not start as a record does"},
        {"too large", head + std::string(max_commit_record_bytes, 'x') + "\nend\n", "larger than"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string why = parse_commit_record(r.text, "Kim.commit", steps);
        EXPECT_NE(why.find(r.reason), std::string::npos) << why;
        EXPECT_TRUE(steps.empty());
    }
    EXPECT_NE(parse_commit_record(good, "../Kim.commit", steps), "");
}

TEST(save_set_commit, a_damaged_record_changes_nothing) {
    temp_directory dir;
    const file_contents files = {{"Kim.sav", "old"},
                                 {"Kim.sav.a1B2c3", "new"},
                                 {"Kim.commit", "quarn commit record 1\nrename\tKim.sav.a1B2c3\tKim.sav\n"
                                                "remove\t../outside.sav\nend\n"}};
    put_files(dir, files);
    const std::string why = finish_interrupted_commit(dir.path + "Kim.commit");
    EXPECT_NE(why.find("is damaged: line 3 names a file that is not one of this save"), std::string::npos) << why;
    EXPECT_EQ(contents_of(dir), files);
}

}  // namespace
