#include "env/datadir.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/datafile.h"
#include "platform/locale.h"
#include "platform/report.h"

char dataDir[DATA_DIR_SIZE];
char pathBuffer[PATH_BUFFER_SIZE];

namespace {

constexpr const char* DATA_ROOT = "i18n/";

// A directory the rest of the program can use: it fits dataDir, and every
// data file's path joined to it (with the slash main adds) fits pathBuffer.
bool fitsPathBuffer(const char* candidate) {
    size_t length = strlen(candidate);
    if (length == 0 || candidate[length - 1] != '/') ++length;
    return length <= DATA_DIR_MAX_USABLE;
}

// dataDir := "i18n/" + tail. False when that would not fit dataDir.
bool startCandidate(const char* tail) {
    int written = snprintf(dataDir, sizeof dataDir, "%s%s", DATA_ROOT, tail);
    return written >= 0 && written < DATA_DIR_SIZE;
}

// Tests the candidate in dataDir. One too long for the path buffer is never
// usable, so it is not tested.
bool tryCandidate() { return fitsPathBuffer(dataDir) && dataDirUsable(dataDir) == 1; }

bool tryCommandLine(int argc, char** argv) {
    if (argc != 2) return false;
    return startCandidate(argv[1]) && tryCandidate();
}

// LANG whole, then with each dot suffix cut from the right, then cut once at
// its last underscore.
bool tryLang() {
    const char* lang = getenv("LANG");
    if (lang == nullptr) return false;
    if (!startCandidate(lang) || !fitsPathBuffer(dataDir)) return false;
    if (tryCandidate()) return true;
    char* dot = nullptr;
    while ((dot = strrchr(dataDir, '.')) != nullptr) {
        *dot = '\0';
        if (tryCandidate()) return true;
    }
    char* underscore = strrchr(dataDir, '_');
    if (underscore != nullptr) {
        *underscore = '\0';
        if (tryCandidate()) return true;
    }
    return false;
}

// language_country, then language alone.
bool tryPlatformLocale() {
    PlatformLocale locale = queryPlatformLocale();
    char tail[2 * LOCALE_NAME_SIZE + 1];
    snprintf(tail, sizeof tail, "%s_%s", locale.language, locale.country);
    if (!startCandidate(tail) || !fitsPathBuffer(dataDir)) return false;
    traceLog("locale %s", dataDir);
    if (tryCandidate()) return true;
    dataDir[strlen(DATA_ROOT) + strlen(locale.language)] = '\0';
    return tryCandidate();
}

}  // namespace

int dataDirUsable(const char* candidate) {
    char path[TEST_PATH_SIZE];
    size_t length = strlen(candidate);
    const char* slash = (length > 0 && candidate[length - 1] == '/') ? "" : "/";
    int written = snprintf(path, sizeof path, "%s%s%s", candidate, slash, WORD_LIST_FILE);
    // A directory or a FIFO in the list's place is no list (and must not
    // block start-up); its size is the loader's to judge.
    FILE* file =
        (written >= 0 && written < TEST_PATH_SIZE) ? openDataFile(path, LONG_MAX).file : nullptr;
    traceLog("testing %s: %s", path, file != nullptr ? "present" : "failed");
    if (file == nullptr) return 0;
    fclose(file);
    return 1;
}

void chooseDataDir(int argc, char** argv) {
    if (tryCommandLine(argc, argv) || tryLang() || tryPlatformLocale()) return;
    snprintf(dataDir, sizeof dataDir, "%s", FALLBACK_DATA_DIR);
}

void finishDataDir() {
    size_t length = strlen(dataDir);
    if (length > 0 && dataDir[length - 1] == '/') return;
    if (length + 1 < sizeof dataDir) {
        dataDir[length] = '/';
        dataDir[length + 1] = '\0';
    }
}

const char* joinDataPath(const char* relativeName) {
    int written = snprintf(pathBuffer, sizeof pathBuffer, "%s%s", dataDir, relativeName);
    if (written < 0 || written >= PATH_BUFFER_SIZE) pathBuffer[0] = '\0';
    return pathBuffer;
}
