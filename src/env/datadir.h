// The language's data directory ("i18n/<locale>/") and the scratch buffer in
// which a data file's path is joined to it. Both are program-wide; dataDir is
// written only during start-up.
#pragma once

constexpr int DATA_DIR_SIZE = 64;     // at most 63 characters
constexpr int PATH_BUFFER_SIZE = 64;  // dataDir + a relative file name
constexpr int TEST_PATH_SIZE = 260;
// Longest directory (with its final '/') that still leaves room in
// pathBuffer for the longest relative name, "images/smallLetterBank.bmp".
constexpr int DATA_DIR_MAX_USABLE = 37;
constexpr const char* FALLBACK_DATA_DIR = "i18n/en_GB/";
constexpr const char* WORD_LIST_FILE = "wordlist.txt";  // in the data directory

extern char dataDir[DATA_DIR_SIZE];
extern char pathBuffer[PATH_BUFFER_SIZE];

// Chooses dataDir from the command line (exactly one argument), LANG, the
// platform locale, and finally the English fallback, tracing each test.
void chooseDataDir(int argc, char** argv);

// 1 when `candidate` + "/wordlist.txt" is a regular file that can be opened
// for reading; traces "testing <path>: present|failed".
int dataDirUsable(const char* candidate);

// Appends '/' to dataDir unless it already ends with one.
void finishDataDir();

// pathBuffer := dataDir + relativeName. Returns pathBuffer; a join that
// would not fit leaves pathBuffer empty (nothing can be opened by that name).
const char* joinDataPath(const char* relativeName);
