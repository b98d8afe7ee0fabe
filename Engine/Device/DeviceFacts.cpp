/*
 * Gathers the facts in one pass from kernel files, `uname` and SDL, and hands them over as a plain
 * struct. The graphics fields are not touched here. Culture and language differ from the other
 * facts: when the system names no usable locale, they keep the struct's defaults instead of
 * becoming empty.
 */
#include "Engine/Device/DeviceFacts.h"

#include "Engine/Files/FileSystem.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Regex.h"

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_locale.h>
#include <sys/utsname.h>

namespace Kestrane::Engine {
namespace {

/// What the first group of `pattern` captures in a system file; empty when the file or the entry is missing.
std::string SystemEntry(const std::string& path, std::string_view pattern) {
    try {
        const std::optional<RegexMatch> match = Regex(pattern).Match(FileSystem::ReadAll(path));
        return match ? match->groups[1] : std::string();
    } catch (const IoError&) {
        return {};
    }
}

// Expects the bare lower-case code without a region: "pt" is Portuguese, while "pt-BR" would be
// `Unknown`.
SystemLanguage LanguageOfCode(std::string_view code) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> Languages[] = {
        {"zh", Chinese}, {"nl", Dutch},    {"en", English}, {"fr", French},    {"de", German},
        {"it", Italian}, {"ja", Japanese}, {"ko", Korean},  {"pl", Polish},    {"pt", Portuguese},
        {"ru", Russian}, {"es", Spanish},  {"tr", Turkish}, {"uk", Ukrainian},
    };
    for (const auto& [knownCode, language] : Languages) {
        if (code == knownCode) {
            return language;
        }
    }
    return Unknown;
}

void ReadCulture(DeviceFacts& facts) {
    // SDL allocates the list and its strings as one block, so a single `SDL_free` releases them,
    // and the strings must be copied before that.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // Only the first, most preferred locale is used. A one-letter name such as "C" is passed over.
    if (locale && locale->language && std::string_view(locale->language).size() > 1) {
        facts.cultureName = locale->language + (locale->country ? "-" + std::string(locale->country) : "");
        facts.language = LanguageOfCode(locale->language);
    }
}

}

std::shared_ptr<DeviceFacts> DeviceFacts::CreateDefault() {
    utsname system{};
    uname(&system);

    auto facts = std::make_shared<DeviceFacts>();
    facts->model = SystemEntry("/sys/class/dmi/id/product_name", "(.+)");
    facts->name = system.nodename;
    facts->operatingSystem = std::string(system.sysname) + " " + system.release;
    facts->memoryMegabytes = SDL_GetSystemRAM();
    facts->processorType = SystemEntry("/proc/cpuinfo", R"(model name\s*: (.+))");
    // The pattern stops at the decimal point, so "2893.202" gives 2893.
    facts->processorMegahertz = TryParse<int>(SystemEntry("/proc/cpuinfo", R"(cpu MHz\s*: (\d+))")).value_or(0);
    facts->processorCount = SDL_GetCPUCount();
    ReadCulture(*facts);
    return facts;
}

}
