// Bones files: a dead character left behind as a ghost for a later game.
#include "save/bones_file.h"

void save_ghost(bool) {
    // TODO: the ghost record and the bones file, with the save format.
}
