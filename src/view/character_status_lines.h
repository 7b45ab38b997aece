// The status command's report ('@'): every condition, speed, fighting, magic resistance, stealth.
#pragma once

#include <string>
#include <vector>

#include "view/status_summary.h"

class player;

// What the report needs beyond the record and the summary's facts.
struct status_report_facts {
    status_summary_facts summary;
    bool in_water = false;
    bool swimming = false;
    bool controlled_flight = false;
};

// The lines before the contamination report, and those after it.
std::vector<std::string> status_lines_before_contamination(const player& p, const status_report_facts& facts);
std::vector<std::string> status_lines_after_contamination(const player& p, const status_report_facts& facts);

// Prints the report on the plain channel, the contamination report in its place.
void display_character_status();
