// Where the build put the source tree and the programs the tests run. The build writes them into
// a source file of its own, so that no compile command names a folder and a clone elsewhere
// compiles the tests with the same commands.
#pragma once

extern const char quarn_source_dir[];     // without a final "/"
extern const char quarn_game_binary[];
extern const char quarn_console_probe[];  // empty when the whole-program tests are not built
extern const char quarn_engine_library[];
