// The choice of an attribute to raise at a level gain.
#include "player/attribute_increase.h"

#include "ui/console/console.h"
#include "player/stat_modify.h"
#include "ui/message.h"

namespace {

int chosen_stat(int key) {
    switch (key) {
    case 's': case 'S': return STAT_STRENGTH;
    case 'i': case 'I': return STAT_INTELLIGENCE;
    case 'd': case 'D': return STAT_DEXTERITY;
    default: return -1;
    }
}

}  // namespace

int attribute_increase(key_reader reader) {
    mpr("Your experience leads to an increase in your attributes!", MSGCH_INTRINSIC_GAIN);
    more_prompt();
    mesclr(true);
    mpr("Increase (S)trength, (I)ntelligence, or (D)exterity? ", MSGCH_PROMPT);
    // Without a console no key can ever come.
    if (!reader && !console_has_input())
        return -1;
    while (true) {
        const int key = getch(reader);
        if (key == 0 || console_hung_up())
            return -1;
        const int stat = chosen_stat(key);
        if (stat >= 0) {
            modify_stat(stat, 1, false);
            return stat;
        }
    }
}
