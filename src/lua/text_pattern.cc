#include "lua/text_pattern.h"

// The one pattern the game uses is built once here.
template class compiled_text_pattern<compile_pattern, free_compiled_pattern, pattern_match>;
