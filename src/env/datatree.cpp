/*
 * Finds the directory tree that holds the language data and makes it the working directory.
 * scanLanguages serves both the search and the listing, which differ only in the test they apply
 * to each word list. settleDataTree enters the first place findDataTree accepts, or stops the
 * game. noteUnknownLanguage reads the tree through "." and compares dataDir with the argument, so
 * it needs the tree entered and the language chosen first.
 */
#include "env/datatree.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "env/datadir.h"
#include "platform/report.h"

namespace {

constexpr int MAX_LANGUAGES = 64;
constexpr int LANGUAGE_NAME_SIZE = 64;

bool isRegularFile(const char* path) {
    struct stat info {};
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// lstat does not follow links, so even a dangling link counts as present, while isRegularFile
// looks at what the link leads to.
bool exists(const char* path) {
    struct stat info {};
    return lstat(path, &info) == 0;
}

using LanguageName = char[LANGUAGE_NAME_SIZE];

// The directories of `treeDir`/i18n/ whose word list passes `accepted`:
// counted, and named into `names` (room for MAX_LANGUAGES) unless null.
int scanLanguages(const char* treeDir, bool (*accepted)(const char*), LanguageName* names) {
    char i18n[DATA_TREE_PATH_SIZE];
    snprintf(i18n, sizeof i18n, "%s/%s", treeDir, DATA_TREE_MARKER);
    DIR* directory = opendir(i18n);
    if (directory == nullptr) return 0;
    int count = 0;
    while (const dirent* entry = readdir(directory)) {
        // The dot test passes over "." and ".." as well as hidden entries; a name of 64 bytes or
        // more would not fit its slot.
        if (entry->d_name[0] == '.' || strlen(entry->d_name) >= LANGUAGE_NAME_SIZE) continue;
        char wordList[DATA_TREE_PATH_SIZE];
        int length =
            snprintf(wordList, sizeof wordList, "%s/%s/%s", i18n, entry->d_name, WORD_LIST_FILE);
        // A path that was cut short would name some other file, so it is not tested. Languages
        // after the 64th accepted one are not counted.
        if (length < static_cast<int>(sizeof wordList) && count < MAX_LANGUAGES &&
            accepted(wordList)) {
            if (names != nullptr)
                snprintf(names[count], LANGUAGE_NAME_SIZE, "%.*s", LANGUAGE_NAME_SIZE - 1,
                         entry->d_name);
            ++count;
        }
    }
    closedir(directory);
    return count;
}

const char* workingDirectory(char* out, int outSize) {
    if (getcwd(out, outSize) == nullptr) snprintf(out, outSize, ".");
    return out;
}

// The tree where an install puts it beside the binary: `cmake --install
// --prefix DIR` moves both together, away from the prefix the build was
// configured with.
const char* treeBesideBinary() {
    // Static because the caller keeps the returned pointer; the next call overwrites it.
    static char tree[DATA_TREE_PATH_SIZE];
    char binary[DATA_TREE_PATH_SIZE];
    // readlink adds no terminator, so one byte is kept free for it.
    ssize_t length = readlink("/proc/self/exe", binary, sizeof binary - 1);
    if (length <= 0) return nullptr;
    binary[length] = '\0';
    char* slash = strrchr(binary, '/');
    if (slash == nullptr) return nullptr;
    *slash = '\0';
    int written = snprintf(tree, sizeof tree, "%s/%s", binary, WT_DATA_BESIDE_BINARY);
    return written > 0 && static_cast<size_t>(written) < sizeof tree ? tree : nullptr;
}

}  // namespace

// Whatever stands in a word list's place counts here: the tree is the
// player's, and the loader then says what is wrong with the list.
int holdsDataTree(const char* directory) { return scanLanguages(directory, exists, nullptr) > 0; }

const char* findDataTree(const char* installedDir) {
    if (holdsDataTree(".")) return ".";
    const char* beside = treeBesideBinary();
    if (beside != nullptr && holdsDataTree(beside)) return beside;
    if (installedDir != nullptr && installedDir[0] != '\0' && holdsDataTree(installedDir))
        return installedDir;
    return nullptr;
}

void settleDataTree(const char* installedDir) {
    char here[DATA_TREE_PATH_SIZE];
    const char* tree = findDataTree(installedDir);
    if (tree == nullptr) {
        fatalError("cannot find the game's data: no %s/*/%s in %s or in %s", DATA_TREE_MARKER,
                   WORD_LIST_FILE, workingDirectory(here, sizeof here), installedDir);
    }
    // From here on every relative data path resolves inside the tree.
    if (chdir(tree) != 0) fatalError("cannot enter the game's data in %s", tree);
    traceLog("data tree %s", workingDirectory(here, sizeof here));
}

int listLanguages(const char* treeDir, char* out, int outSize) {
    if (outSize > 0) out[0] = '\0';
    LanguageName names[MAX_LANGUAGES];
    int count = scanLanguages(treeDir, isRegularFile, names);
    // Each element is a whole 64-byte row, so names move as blocks. The order is by byte value,
    // capitals before small letters.
    qsort(names, count, LANGUAGE_NAME_SIZE, [](const void* a, const void* b) {
        return strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
    });
    int used = 0;
    // snprintf returns the length it wanted, so `used` can pass outSize; the loop then ends before
    // the remaining size turns negative. With outSize 8, "de_DE" and "en_GB" leave "de_DE e", and
    // 2 is still returned.
    for (int i = 0; i < count && used < outSize; ++i) {
        int wrote = snprintf(out + used, outSize - used, "%s%s", i > 0 ? " " : "", names[i]);
        if (wrote < 0) break;
        used += wrote;
    }
    return count;
}

void noteUnknownLanguage(int argc, char** argv) {
    // A directory chosen from the argument is "i18n/" and the argument itself.
    const size_t rootLength = strlen(DATA_TREE_MARKER) + 1;
    // Must run before finishDataDir: with its slash added, "fr_FR/" would no longer equal the
    // argument "fr_FR".
    if (argc != 2 || strcmp(dataDir + rootLength, argv[1]) == 0) return;
    char languages[LANGUAGE_LIST_SIZE];
    if (listLanguages(".", languages, sizeof languages) == 0)
        snprintf(languages, sizeof languages, "none");
    reportError("no language \"%.*s\"; there are: %s", DATA_DIR_SIZE, argv[1], languages);
}
