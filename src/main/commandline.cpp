/*
 * Answers --help, -h and --version on standard output and tells main whether to stop. main asks
 * before it settles the data tree or starts SDL, so these options need neither a display nor a
 * word list. The help text finds the data tree by itself, just to list the languages.
 */
#include "main/commandline.h"

#include <cstdio>
#include <cstring>

#include "env/datatree.h"

namespace {

void printHelp(const char* installedDir) {
    char languages[LANGUAGE_LIST_SIZE];
    const char* tree = findDataTree(installedDir);
    // The null test comes first, so listLanguages is not called without a tree. If either step
    // yields nothing, the buffer carries a message instead, and the help prints it in the same
    // place.
    if (tree == nullptr || listLanguages(tree, languages, sizeof languages) == 0) {
        snprintf(languages, sizeof languages, "none found (no i18n/ here or in %s)", installedDir);
    }
    // The text is a printf format whose one %s takes the languages, so a literal percent sign must
    // be doubled. The \x pairs are UTF-8 bytes; a hex escape swallows any hex digits that follow,
    // so keep a space or another non-hex character after each.
    printf(
        "Usage: wordtanglery [LANGUAGE]\n"
        "       wordtanglery --help | --version\n"
        "\n"
        "Find every word of three or more letters that seven letter tiles spell,\n"
        "in five minutes. A word scores one point per letter; finding them all\n"
        "scores the game twice. Find the seven-letter word to carry your running\n"
        "score into the next game.\n"
        "\n"
        "LANGUAGE: %s\n"
        "Without it the language follows LANG, then LC_ALL or LC_MESSAGES, else en_GB.\n"
        "German: the umlaut and \xC3\x9F keys type two letters (\xC3\xA4 = ae, \xC3\xB6 = oe, "
        "\xC3\xBC = ue, \xC3\x9F = ss).\n"
        "French, Italian and Spanish: an accented letter types its plain one (\xC3\xA9 = e, "
        "\xC3\xA7 = c, \xC3\xB1 = n, \xC5\x93 = oe).\n"
        "\n"
        "Keys: a letter moves its tile down; Return or keypad Enter tries the word;\n"
        "Backspace or Escape takes the letters back; Space shuffles;\n"
        "F11 or Alt+Return switches to full screen and back;\n"
        "Pause or Ctrl+P pauses; F1 or ? shows how to play; Tab your best games.\n"
        "Mouse: click a tile to move it; the buttons clear, enter, solve, shuffle,\n"
        "start a new game and quit.\n"
        "\n"
        "The window opens at the largest size that fits the screen with its frame\n"
        "and can be resized; SDL12COMPAT_WINDOW_SCALING=1.25 (or 1) sets your own.\n"
        "WORDTANGLERY_TRACE=1 writes the game's trace (how it chose its data and\n"
        "read its button areas) to standard error.\n",
        languages);
}

}  // namespace

int answerInfoOption(int argc, char** argv, const char* installedDir) {
    // argv[0] counts too, so 2 means exactly one argument; "--help de" is not answered here.
    if (argc != 2) return 0;
    if (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0) {
        printHelp(installedDir);
        return 1;
    }
    if (strcmp(argv[1], "--version") == 0) {
        printf("wordtanglery %s\n", WT_VERSION);
        return 1;
    }
    // An argument such as "de" ends up here, and main passes the same argv on to chooseDataDir.
    return 0;
}
