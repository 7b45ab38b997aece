// Which of the two Conjurations books suits the player: the starting kit's and Vehumet's choice.
#pragma once

// Book kind 3 or 4 of Conjurations, by the player's elemental skills and aptitudes.
int choose_elemental_book_kind();
