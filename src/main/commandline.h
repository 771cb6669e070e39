// The informational options: --help (or -h) and --version, each only as the
// one argument. Any other command line is the data directory's business.
#pragma once

// When the command line asks for help or the version, prints it to standard
// output and returns 1 (the game then ends with status 0); else returns 0.
// `installedDir` is the installed data tree whose languages help lists when
// the working directory holds none.
int answerInfoOption(int argc, char** argv, const char* installedDir);
