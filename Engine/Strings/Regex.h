#pragma once

#include "Engine/Base/Namespaces.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::Engine {

struct RegexMatch {
    /// Where it starts, in bytes.
    std::size_t position = 0;
    /// The whole match, then each group; a group that took no part is empty.
    std::vector<std::string> groups;
    std::map<std::string, std::string, std::less<>> namedGroups;

    const std::string& Value() const { return groups.front(); }
    std::string Group(std::string_view name) const;
};

/// A regular expression over UTF-8 text; "\w" and "\b" know the letters of every script.
class Regex {
public:
    /// Throws `ArgumentError` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    /// The first match at or after the byte `start`.
    std::optional<RegexMatch> Match(std::string_view text, std::size_t start = 0) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// Replaces every match by `replacement`, which is taken as it is: it may be a player's own text.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    /// Replaces every match by what one of its groups captured.
    std::string ReplaceWithGroup(std::string_view text, int group) const;

private:
    struct Code;

    std::shared_ptr<const Code> _code;
};

}
