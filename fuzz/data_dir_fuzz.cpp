// Fuzzes the choice of the data directory. The input's first byte picks
// the argument count and which of LANG, LC_ALL and LC_MESSAGES are set;
// the rest holds, separated by NUL bytes, the first and second argument
// and the three variables' values. The choice runs in a scratch tree with
// a few word lists, one of them in a directory just too long to be used,
// and a directory and a FIFO in a list's place; the harness makes that
// tree its working directory, so libFuzzer needs absolute paths.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "env/datadir.h"
#include "harness.h"

namespace {

constexpr const char* DATA_ROOT = "i18n/";
// The longest name a data file is opened by, relative to dataDir.
constexpr const char* LONGEST_NAME = "images/smallLetterBank.bmp";
constexpr const char* WORD_LISTS[] = {
    "i18n/en_GB/wordlist.txt",
    "i18n/de/wordlist.txt",
    "i18n/fr_FR/wordlist.txt",
    "i18n/pt_BR.UTF-8/wordlist.txt",
    // 37 characters with the final '/', the most the path buffer allows,
    // and one more.
    "i18n/abcdefghijklmnopqrstuvwxyz01234/wordlist.txt",
    "i18n/abcdefghijklmnopqrstuvwxyz012345/wordlist.txt",
};
constexpr const char* VARIABLES[] = {"LANG", "LC_ALL", "LC_MESSAGES"};
constexpr int VARIABLE_COUNT = 3;
constexpr int FIELD_COUNT = 2 + VARIABLE_COUNT;  // two arguments, the variables
// A value longer than libFuzzer's inputs is cut.
constexpr int VARIABLE_SIZE = 4096 + 16;

// "NAME=value" for putenv, which keeps the harness's own buffer: setenv
// would keep a copy of every value it was ever given.
char variableText[VARIABLE_COUNT][VARIABLE_SIZE];

// Things in a word list's place that are none: never to be chosen, and
// never to be opened in a way that blocks.
constexpr const char* DIRECTORY_AS_LIST = "i18n/it/wordlist.txt";
constexpr const char* FIFO_AS_LIST = "i18n/en_US/wordlist.txt";

// Makes the directories above `relativeName` in the scratch tree and
// leaves its full path in `path`.
void makeParents(char (&path)[HARNESS_PATH_SIZE], const char* relativeName) {
    scratchPath(path, relativeName);
    for (char* slash = strchr(path + strlen(scratchDir()) + 1, '/'); slash != nullptr;
         slash = strchr(slash + 1, '/')) {
        *slash = '\0';
        mkdir(path, 0700);
        *slash = '/';
    }
}

// Builds the scratch tree and makes it the working directory.
void enterScratchTree() {
    char path[HARNESS_PATH_SIZE];
    for (const char* list : WORD_LISTS) {
        makeParents(path, list);
        writeScratchFile(path, list, reinterpret_cast<const uint8_t*>("cat\n"), 4);
    }
    makeParents(path, DIRECTORY_AS_LIST);
    expectOrAbort(mkdir(path, 0700) == 0, "cannot make a directory in the scratch tree");
    makeParents(path, FIFO_AS_LIST);
    expectOrAbort(mkfifo(path, 0600) == 0, "cannot make a FIFO in the scratch tree");
    expectOrAbort(chdir(scratchDir()) == 0, "cannot enter the scratch tree");
}

// What a correct choice may be: a directory whose word list is a regular
// file and whose longest data path fits the path buffer.
bool usableOnDisk(const char* directory) {
    size_t length = strlen(directory);
    size_t withSlash = length + ((length > 0 && directory[length - 1] == '/') ? 0 : 1);
    if (withSlash > DATA_DIR_MAX_USABLE) return false;
    char path[HARNESS_PATH_SIZE];
    snprintf(path, sizeof path, "%s/%s", directory, WORD_LIST_FILE);
    struct stat info;
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool usableTail(const char* tail) {
    char candidate[HARNESS_PATH_SIZE];
    int written = snprintf(candidate, sizeof candidate, "%s%s", DATA_ROOT, tail);
    return written > 0 && written < HARNESS_PATH_SIZE && usableOnDisk(candidate);
}

bool choseTail(const char* tail) {
    return strncmp(dataDir, DATA_ROOT, strlen(DATA_ROOT)) == 0 &&
           strcmp(dataDir + strlen(DATA_ROOT), tail) == 0;
}

void checkChoice(int argc, char** argv, const char* lang) {
    expectOrAbort(memchr(dataDir, '\0', sizeof dataDir) != nullptr, "dataDir is not terminated");
    expectOrAbort(strncmp(dataDir, DATA_ROOT, strlen(DATA_ROOT)) == 0,
                  "dataDir lies outside i18n/");
    bool fallback = strcmp(dataDir, FALLBACK_DATA_DIR) == 0;
    expectOrAbort(fallback || usableOnDisk(dataDir), "dataDir has no usable word list");
    // The sources come in a fixed order: a usable argument wins, then the
    // whole of a usable LANG.
    if (argc == 2 && usableTail(argv[1])) {
        expectOrAbort(choseTail(argv[1]), "a usable argument was passed over");
    } else if (lang != nullptr && usableTail(lang)) {
        expectOrAbort(choseTail(lang), "a usable LANG was passed over");
    }

    finishDataDir();
    char expected[HARNESS_PATH_SIZE];
    snprintf(expected, sizeof expected, "%s%s", dataDir, LONGEST_NAME);
    expectOrAbort(strcmp(joinDataPath(LONGEST_NAME), expected) == 0,
                  "the longest data path does not fit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool entered = false;
    if (!entered) enterScratchTree();
    entered = true;
    if (size == 0) return 0;

    // The fields as consecutive strings; missing ones are empty.
    std::vector<char> text(data + 1, data + size);
    text.resize(text.size() + FIELD_COUNT, '\0');
    char* field[FIELD_COUNT];
    char* next = text.data();
    for (char*& value : field) {
        value = next;
        next += strlen(next) + 1;
    }

    uint8_t flags = data[0];
    int argc = 1 + flags % 3;
    char program[] = "wordtanglery";
    char* argv[] = {program, field[0], field[1], nullptr};
    argv[argc] = nullptr;
    for (int i = 0; i < VARIABLE_COUNT; ++i) {
        unsetenv(VARIABLES[i]);
        if (flags & (4 << i)) {
            snprintf(variableText[i], sizeof variableText[i], "%s=%s", VARIABLES[i], field[2 + i]);
            putenv(variableText[i]);
        }
    }

    dataDir[0] = '\0';
    pathBuffer[0] = '\0';
    chooseDataDir(argc, argv);
    checkChoice(argc, argv, getenv("LANG"));
    dataDir[0] = '\0';
    pathBuffer[0] = '\0';
    return 0;
}
