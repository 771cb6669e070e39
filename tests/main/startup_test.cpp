#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "env/datatree.h"
#include "platform/report.h"
#include "support/process.h"
#include "support/testutil.h"

namespace {

const std::string GAME = WT_BINARY;

TEST(StartupTest, MissingWordListStopsBeforeAnyWindow) {
    TempDir empty;
    // A data tree, but without the word list of the language chosen.
    writeFile(empty / "i18n/t/wordlist.txt", "cat\n");
    ProcessOptions options;
    options.workingDirectory = empty.path;
    // Had it started SDL, this display would have made it fail differently.
    options.environment = {"SDL_VIDEODRIVER=x11", "DISPLAY=:987", "LANG=C"};
    ProcessResult result = runProgram({GAME}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errorText.find("failed to open word list file\n"), std::string::npos)
        << result.errorText;
    EXPECT_EQ(result.errorText.find("Unable"), std::string::npos) << result.errorText;
}

TEST(StartupTest, RefusedVideoIsReported) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    // No display named: no dialog waits for an answer.
    options.environment = {"SDL_VIDEODRIVER=no-such-driver", "LANG=C",
                           "DISPLAY=", "WAYLAND_DISPLAY="};
    ProcessResult result = runProgram({GAME, "en_GB"}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errorText.find("Unable to "), std::string::npos) << result.errorText;
}

// The dialog's text stays short; standard error also tells the cause and
// how to play in silence.
TEST(StartupTest, RefusedAudioSaysWhyAndHowToPlayAnyway) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    // The disk driver starts, then cannot open its file: a device that
    // refuses to open.
    options.environment = {"SDL_VIDEODRIVER=dummy",
                           "SDL_AUDIODRIVER=disk",
                           "SDL_DISKAUDIOFILE=/nonexistent/wt/sound.raw",
                           "LANG=C",
                           "DISPLAY=",
                           "WAYLAND_DISPLAY="};
    ProcessResult result = runProgram({GAME, "en_GB"}, options);
    EXPECT_EQ(result.exitStatus, 1);
    for (const char* said : {"cannot open the sound device: ", "/nonexistent/wt/sound.raw",
                             "to play without sound: SDL_AUDIODRIVER=dummy wordtanglery\n",
                             "unable to open audio!\n"}) {
        EXPECT_NE(result.errorText.find(said), std::string::npos) << said << "\n"
                                                                  << result.errorText;
    }
}

// SDL turns SIGTERM into the window's close event.
TEST(StartupTest, CloseEventEndsWithStatusZero) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"LANG=C"};
    options.stopAfterMs = 1500;
    ProcessResult result = runProgram({GAME}, options);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errorText;
    EXPECT_EQ(result.errorText.find("ERROR"), std::string::npos) << result.errorText;
}

// A normal start with the shipped data says nothing on standard error, so
// nothing there reads like a fault; asked for, the trace tells how the
// game found its data.
TEST(StartupTest, NormalStartIsQuietUntilTheTraceIsAskedFor) {
    struct Case {
        const char* trace;  // nullptr: the variable unset
        bool traced;
    };
    const Case cases[] = {{nullptr, false}, {"0", false}, {"1", true}};
    for (const Case& c : cases) {
        ScopedEnv trace(TRACE_VARIABLE, c.trace);
        ProcessOptions options;
        options.workingDirectory = sourcePath("data");
        options.environment = {"LANG=C", "LC_ALL=", "LC_MESSAGES="};
        options.stopAfterMs = 1500;
        options.stopOnceCaught = true;
        ProcessResult result = runProgram({GAME}, options);
        const std::string& text = result.errorText;
        const char* what = c.trace != nullptr ? c.trace : "unset";
        EXPECT_EQ(result.exitStatus, 0) << what << ": " << text;
        if (!c.traced) {
            EXPECT_EQ(text, "") << what;
            continue;
        }
        for (const std::string& line :
             {"data tree " + sourcePath("data") + "\n",
              std::string("testing i18n/C/wordlist.txt: failed\n"),
              std::string("loading configuration from i18n/en_GB/config.ini\n")}) {
            EXPECT_NE(text.find(line), std::string::npos) << line << text;
        }
    }
}

// The language argument still names the data directory, inside the data
// tree the game settled in.
TEST(StartupTest, LanguageArgumentPicksItsDirectory) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"LANG=C"};
    options.stopAfterMs = 1500;
    ProcessResult result = runProgram({GAME, "de"}, options);
    EXPECT_EQ(result.exitStatus, 0) << result.errorText;
    EXPECT_NE(result.errorText.find("data tree " + sourcePath("data") + "\n"), std::string::npos)
        << result.errorText;
    EXPECT_NE(result.errorText.find("testing i18n/de/wordlist.txt: present"), std::string::npos)
        << result.errorText;
    EXPECT_NE(result.errorText.find("from i18n/de/config.ini"), std::string::npos)
        << result.errorText;
}

// Help and version answer and end, with or without a data tree, and start no
// game (nothing is tested or loaded).
TEST(StartupTest, InfoOptionsAnswerAndEnd) {
    struct Case {
        const char* argument;
        const char* directory;  // relative to the source tree; "" for an empty one
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"--help",
         "data",
         {"Usage: wordtanglery [LANGUAGE]", "LANGUAGE: de en_GB en_US es fr it\n", "Return", "F11",
          "Ctrl+P", "F1", "SDL12COMPAT_WINDOW_SCALING", "WORDTANGLERY_TRACE=1"}},
        {"-h", "data", {"Usage: wordtanglery [LANGUAGE]"}},
        {"--version", "data", {"wordtanglery " WT_VERSION "\n"}},
        {"--version", "", {"wordtanglery " WT_VERSION "\n"}},
    };
    for (const Case& c : cases) {
        TempDir empty;
        ProcessOptions options;
        options.workingDirectory = c.directory[0] != '\0' ? sourcePath(c.directory) : empty.path;
        options.environment = {"LANG=C"};
        ProcessResult result = runProgram({GAME, c.argument}, options);
        EXPECT_EQ(result.exitStatus, 0) << c.argument << ": " << result.errorText;
        for (const std::string& text : c.expected) {
            EXPECT_NE(result.outputText.find(text), std::string::npos)
                << c.argument << ": " << result.outputText;
        }
        EXPECT_EQ(result.errorText, "") << c.argument;
    }
}

// An argument that names no language is told once, with the languages
// there are, and the game plays what the other sources choose.
TEST(StartupTest, UnknownLanguageIsToldOnceAndTheFallbackPlays) {
    struct Case {
        std::vector<std::string> arguments;
        const char* lang;
        bool told;
        const char* played;  // the data directory whose config.ini is read
    };
    const Case cases[] = {
        {{"xx"}, "LANG=C", true, "i18n/en_GB/"},
        {{"xx"}, "LANG=de_DE.UTF-8", true, "i18n/de/"},
        {{"it"}, "LANG=C", false, "i18n/it/"},
        {{"xx", "yy"}, "LANG=C", false, "i18n/en_GB/"},  // the command line is not asked
    };
    // Every shipped language, however many there are: de en_GB en_US it ...
    char languages[LANGUAGE_LIST_SIZE];
    ASSERT_GE(listLanguages(sourcePath("data").c_str(), languages, sizeof languages), 4);
    const std::string told = std::string("no language \"xx\"; there are: ") + languages + "\n";
    for (const Case& c : cases) {
        ProcessOptions options;
        options.workingDirectory = sourcePath("data");
        options.environment = {c.lang, "LC_ALL=", "LC_MESSAGES="};
        options.stopAfterMs = 1500;
        std::vector<std::string> command = {GAME};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        ProcessResult result = runProgram(command, options);
        const std::string& text = result.errorText;
        EXPECT_EQ(result.exitStatus, 0) << text;
        size_t at = text.find(told);
        EXPECT_EQ(at != std::string::npos, c.told)
            << c.arguments[0] << " " << c.lang << ": " << text;
        if (at != std::string::npos) {
            EXPECT_EQ(text.find(told, at + 1), std::string::npos) << "told twice: " << text;
        }
        EXPECT_NE(text.find(std::string("from ") + c.played + "config.ini"), std::string::npos)
            << c.arguments[0] << " " << c.lang << ": " << text;
    }
}

TEST(StartupTest, HugeArgumentAndLangFallBackSafely) {
    std::string huge(5000, 'q');
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"LANG=" + huge, "LC_ALL=", "LC_MESSAGES="};
    options.stopAfterMs = 1500;
    ProcessResult result = runProgram({GAME, huge}, options);
    EXPECT_EQ(result.exitStatus, 0) << result.errorText;
    EXPECT_EQ(result.errorText.find("Sanitizer"), std::string::npos) << result.errorText;
}

}  // namespace
