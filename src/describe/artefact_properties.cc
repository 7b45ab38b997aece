/*
 * Turns an artefact's property values into description lines. append_artefact_properties has the
 * values generated for an item, passes them to append_artefact_property_lines and then adds the
 * story of an unrandom artefact. The wording comes from the artefact property texts, which give
 * null where a value calls for no line.
 */
#include "describe/artefact_properties.h"

#include "describe/artefact_property_texts.h"
#include "describe/description_printer.h"
namespace {

// Null is the usual answer for a property the artefact lacks, and appending a null pointer to a
// string is undefined.
void append_line(std::string& text, const char* line) {
    if (line != nullptr)
        text += line;
}

void append_value_lines(std::string& text, const artefact_properties& values) {
    for (const artefact_value_line& line : artefact_value_lines()) {
        if (values[line.property] == 0)
            continue;
        text += line.opening;
        append_value(text, values[line.property], true);
        // Closes the bracket that each opening text ends with.
        text += ").";
    }
}

void append_resistance_lines(std::string& text, const artefact_properties& values) {
    append_line(text, resistance_line(ARTP_FIRE, values[ARTP_FIRE]));
    append_line(text, resistance_line(ARTP_COLD, values[ARTP_COLD]));
    // Electricity, poison and magic have a single wording, so the size of the value does not show.
    if (values[ARTP_ELECTRICITY] != 0)
        text += "$It insulates you from electricity. ";
    if (values[ARTP_POISON] != 0)
        text += "$It protects you from poison. ";
    append_line(text, negative_energy_line(values[ARTP_NEGATIVE_ENERGY]));
    if (values[ARTP_MAGIC] != 0)
        text += "$It amplifies your intrinsic magic resistance. ";
}

void append_flag_lines(std::string& text, const artefact_properties& values) {
    for (const artefact_flag_line& line : artefact_flag_lines()) {
        if (values[line.property] != 0)
            text += line.text;
    }
}

}  // namespace

void append_artefact_property_lines(std::string& text, const artefact_properties& values) {
    // The text may already hold earlier parts of the description, so growth, not emptiness, tells
    // whether a line was written.
    const std::size_t length = text.size();
    append_value_lines(text, values);
    append_resistance_lines(text, values);
    append_line(text, stealth_line(values[ARTP_STEALTH]));
    append_flag_lines(text, values);
    append_line(text, metabolism_line(values[ARTP_METABOLISM]));
    append_line(text, mutagenic_line(values[ARTP_MUTAGENIC]));
    if (text.size() != length)
        text += "$";
}

void append_artefact_properties(std::string& text, const item_record& item) {
    // Zeroed first, so a property that the generator leaves untouched counts as absent.
    artefact_properties values{};
    generate_artefact_properties(item, values);
    append_artefact_property_lines(text, values);
    if (item_is_unrandom_artefact(item)) {
        const char* story = unrandom_artefact_text(0, item);
        // A null or empty story is skipped whole, which avoids a stray "$".
        if (story != nullptr && *story != '\0')
            text += std::string(story) + "$";
    }
}
