// Forwarding header: the primitives now live in save/file_marshall.h (file streams) and
// save/tag_marshall.h (the tag cursor). Include those; this header goes after one merge.
#pragma once

#include "save/file_marshall.h"
#include "save/tag_marshall.h"
