// Writing and reading the character file of a rich character.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "../tests/support/rich_character.h"
#include "items/item_kinds.h"
#include "magic/seen_books.h"
#include "save/game/character_file.h"
#include "save/game/tagged_file.h"

namespace {

// Gets the bytes by writing the tagged file to a temporary stream and reading all of it back. The
// character must be set up before the call. A short read gives an empty vector, never a partly
// filled one.
std::vector<unsigned char> character_bytes() {
    std::FILE* file = std::tmpfile();
    write_tagged_file(file, TAG_MAJOR_VERSION, TAG_MINOR_VERSION, TAGTYPE_PLAYER);
    // After the write the stream position equals the file's length, so it has to be read before
    // the rewind.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::ftell(file)));
    std::rewind(file);
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size())
        bytes.clear();
    std::fclose(file);
    return bytes;
}

// Building every chunk and writing it to an open stream.
void write_character_chunks(benchmark::State& state) {
    make_rich_character();
    std::FILE* file = std::tmpfile();
    for (auto _ : state) {
        // Each pass overwrites the last one from the start. The file therefore stays the size of
        // one write, and the position read after the loop is that size and not a running total.
        std::rewind(file);
        write_tagged_file(file, TAG_MAJOR_VERSION, TAG_MINOR_VERSION, TAGTYPE_PLAYER);
    }
    state.SetBytesProcessed(state.iterations() * std::ftell(file));
    std::fclose(file);
}
BENCHMARK(write_character_chunks)->Unit(benchmark::kMicrosecond);

// The whole save of the file: temporary file, flush to the disk, rename.
void save_character_file(benchmark::State& state) {
    make_rich_character();
    std::string dir = "/tmp/quarn_bench_XXXXXX";
    // mkdtemp replaces the six X's inside the string's own buffer, so from here on dir holds the
    // name of the directory just created.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = dir + "/bench.sav";
    for (auto _ : state)
        benchmark::DoNotOptimize(write_character_file(path));
    // rmdir only removes an empty directory, so the save has to go first.
    std::remove(path.c_str());
    rmdir(dir.c_str());
}
BENCHMARK(save_character_file)->Unit(benchmark::kMillisecond);

void read_back_character_file(benchmark::State& state) {
    make_rich_character();
    std::vector<unsigned char> bytes = character_bytes();
    for (auto _ : state) {
        // A stream over the bytes in memory keeps the disk out of the timing. Opening it anew in
        // each pass starts every read at the first byte.
        std::FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
        benchmark::DoNotOptimize(read_character_stream(file, "bench.sav"));
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes.size()));
}
BENCHMARK(read_back_character_file)->Unit(benchmark::kMicrosecond);

// Saving the file of a character who has looked into every other kind of book, then reading it
// back; it should stay within 10 ms.
void save_and_restore_with_seen_books(benchmark::State& state) {
    make_rich_character();
    // Marks kinds 0, 2, 4 and so on. The odd kinds are left alone, so the check after the loop has
    // both a seen and an unseen book to look at.
    for (int kind = 0; kind < NUM_BOOKS; kind += 2)
        mark_book_seen(kind);
    std::string dir = "/tmp/quarn_books_bench_XXXXXX";
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string path = dir + "/bench.sav";
    for (auto _ : state) {
        benchmark::DoNotOptimize(write_character_file(path));
        std::FILE* file = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(read_character_stream(file, "bench.sav"));
        std::fclose(file);
    }
    // Looks at the player as the last read left it: one book has to be marked and another
    // unmarked, so a lost flag and a wrongly set one both end in an error.
    if (!you.had_book[BOOK_MINOR_MAGIC_III] || you.had_book[BOOK_SUMMONINGS])
        state.SkipWithError("the seen books did not come back");
    std::remove(path.c_str());
    rmdir(dir.c_str());
}
BENCHMARK(save_and_restore_with_seen_books)->Unit(benchmark::kMillisecond);

}  // namespace
