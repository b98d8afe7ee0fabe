/*
 * Wraps PCRE2 for searching and replacing in UTF-8 text. The constructor compiles the pattern and
 * lists its named groups; Match runs it once and copies the captures into a RegexMatch. Matches
 * calls Match repeatedly, and both replacing methods hand its list to ReplaceMatches. The compiled
 * code is constant once built, and copies of a Regex share it.
 */
#include "Engine/Strings/Regex.h"

#include "Engine/Strings/Format.h"

// Must stand before the include: it makes the unsuffixed PCRE2 names mean the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Kestrane::Engine {
namespace {

// An empty view may hold a null pointer, so it is swapped for a real one.
PCRE2_SPTR RegexUnits(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string RegexErrorText(int error) {
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

// Needs the matches in order and without overlap, as Matches returns them. With "a1b2", matches at
// 1 and 3 and "#" as replacement, it appends "a", "#", "b", "#" and then the empty tail.
template <class F>
std::string ReplaceMatches(std::string_view text, const std::vector<RegexMatch>& matches, F replacementOf) {
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : matches) {
        result.append(text.substr(copied, match.position - copied)).append(replacementOf(match));
        copied = match.position + match.Value().size();
    }
    return result.append(text.substr(copied));
}

}

struct Regex::Code {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> compiled{nullptr, pcre2_code_free};
    std::map<std::string, int> groupByName;
};

// A name the pattern lacks gives the same empty string as a group that took no part.
std::string RegexMatch::Group(std::string_view name) const {
    const auto found = namedGroups.find(name);
    return found == namedGroups.end() ? std::string() : found->second;
}

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    auto code = std::make_shared<Code>();
    code->compiled.reset(pcre2_compile(RegexUnits(pattern), pattern.size(),
                                       PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr));
    if (!code->compiled) {
        throw ArgumentError(Format("Invalid pattern '{0}' at {1}: {2}.", pattern, offset, RegexErrorText(error)),
                            "pattern");
    }

    std::uint32_t count = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR entry = nullptr;
    pcre2_pattern_info(code->compiled.get(), PCRE2_INFO_NAMECOUNT, &count);
    pcre2_pattern_info(code->compiled.get(), PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code->compiled.get(), PCRE2_INFO_NAMETABLE, &entry);
    // Each entry is the group's number in two bytes, high byte first, then the name with a closing
    // zero. Bytes 1 and 4 mean group 260.
    for (; count > 0; --count, entry += entrySize) {
        code->groupByName[reinterpret_cast<const char*>(entry + 2)] = entry[0] * 256 + entry[1];
    }
    _code = std::move(code);
}

std::optional<RegexMatch> Regex::Match(std::string_view text, std::size_t start) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(_code->compiled.get(), nullptr), pcre2_match_data_free);
    // The whole text goes in with an offset, not a cut piece, so that "^" and lookbehind still see
    // what stands before `start`.
    const int result = pcre2_match(_code->compiled.get(), RegexUnits(text), text.size(), start, 0, data.get(), nullptr);
    if (result == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (result < 0) {
        throw InvalidOperationError("Matching failed: " + RegexErrorText(result) + ".");
    }

    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    RegexMatch match;
    match.position = bounds[0];
    for (std::uint32_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group, bounds += 2) {
        // The test for an unset group must come first, since substr throws for a position past the
        // end.
        match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? "" : text.substr(bounds[0], bounds[1] - bounds[0]));
    }
    for (const auto& [name, group] : _code->groupByName) {
        match.namedGroups[name] = match.groups[group];
    }
    return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    std::vector<RegexMatch> matches;
    // `start` may equal the size, so that an empty match at the end counts: "x*" over "ab" matches
    // at 0, 1 and 2.
    for (std::size_t start = 0; start <= text.size();) {
        std::optional<RegexMatch> match = Match(text, start);
        if (!match) {
            break;
        }
        start = match->position + match->Value().size();
        if (match->Value().empty()) {
            // Step over one whole character, or the same place would match for ever.
            do {
                ++start;
            } while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0U) == 0x80);
        }
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return ReplaceMatches(text, Matches(text), [&](const RegexMatch&) { return replacement; });
}

// A group number the pattern does not have throws std::out_of_range, but only once something
// matches.
std::string Regex::ReplaceWithGroup(std::string_view text, int group) const {
    return ReplaceMatches(text, Matches(text), [&](const RegexMatch& match) { return match.groups.at(group); });
}

}
