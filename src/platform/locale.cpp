#include "platform/locale.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Copies [begin, begin + length) into a name field, or leaves it empty when
// it would not fit whole.
void copyName(char (&field)[LOCALE_NAME_SIZE], const char* begin, size_t length) {
    field[0] = '\0';
    if (length >= LOCALE_NAME_SIZE) return;
    memcpy(field, begin, length);
    field[length] = '\0';
}

}  // namespace

PlatformLocale parseLocaleValue(const char* value) {
    PlatformLocale locale{};
    if (value == nullptr) return locale;
    size_t languageLength = strcspn(value, "_.@");
    // "C", "C.UTF-8" and "POSIX" are the portable locale: no language.
    if ((languageLength == 1 && value[0] == 'C') ||
        (languageLength == 5 && strncmp(value, "POSIX", 5) == 0)) {
        return locale;
    }
    copyName(locale.language, value, languageLength);
    if (value[languageLength] == '_') {
        const char* country = value + languageLength + 1;
        copyName(locale.country, country, strcspn(country, ".@"));
    }
    return locale;
}

PlatformLocale queryPlatformLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value != nullptr && value[0] != '\0') return parseLocaleValue(value);
    }
    return PlatformLocale{};
}
