// The running program's locale as an ISO 639 language name and an ISO 3166
// country name, taken from the POSIX locale variables.
#pragma once

#include <cstddef>

constexpr size_t LOCALE_NAME_SIZE = 16;

struct PlatformLocale {
    char language[LOCALE_NAME_SIZE];  // "en", or empty
    char country[LOCALE_NAME_SIZE];   // "GB", or empty
};

// Splits a locale value such as "fr_FR.UTF-8@euro": the language is what
// stands before '_', '.' or '@', the country what follows '_' up to '.' or
// '@'. "C" (also "C.UTF-8") and "POSIX" name no locale. A name too long for its field is
// left empty rather than cut.
PlatformLocale parseLocaleValue(const char* value);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty,
// parsed; both names empty when none is. The locale need not be installed.
PlatformLocale queryPlatformLocale();
