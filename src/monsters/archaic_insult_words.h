// The word tables of the mock-archaic insults that taunting monsters hurl, one draw each.
#pragma once

#include <string>

// Each draws one entry of its table with one random2 of the table's size.
std::string random_insult_noun();
std::string random_insult_compound_adjective();
std::string random_insult_adjective();
std::string random_insult_while_clause();
std::string random_insult_yield_phrase();
std::string random_insult_flee_phrase();
std::string random_insult_meal();
std::string random_insult_spirit();
std::string random_insult_body_part();
