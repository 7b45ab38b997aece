#include "describe/text_database.h"

void close_databases() {
    // TODO: close the description and speech databases once they are opened
    // (nothing is open before then, so there is nothing to close).
}
