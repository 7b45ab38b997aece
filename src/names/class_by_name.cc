/*
 * Looks a class up by part of its name, ignoring case and passing over the Quitter.
 */
#include "names/class_by_name.h"

#include "core/string_util.h"
#include "names/species.h"

int class_by_name(const std::string& text) {
    const std::string query = lowercase_copy(text.substr(0, 79));
    int found = -1;
    for (int cls = 0; cls < NUM_CLASSES; ++cls) {
        if (cls == CLASS_QUITTER)
            continue;
        const std::string name = lowercase_copy(class_name(cls));
        const std::string::size_type at = name.find(query);
        // An empty query matches here at once and gives the first class other than the Quitter.
        if (at == 0)
            return cls;
        if (at != std::string::npos)
            found = cls;
    }
    return found;
}
