// The game's entry point.

int main() {
    // TODO: environment, command line, options file and the start of a game.
    return 0;
}
