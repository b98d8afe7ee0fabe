/*
 * Turns a manifest's JSON into file entries, judges whether their names can share one folder, and
 * tells whether given bytes are the ones an entry describes. `ReadManifest` passes entries to
 * `Read`, which checks their form but not their names, so `CheckNames` has to be run on the
 * finished list before the names are used as paths. Both name checks split a name at its slashes
 * through `AnyPart`.
 */
#include "Engine/Network/RemoteFile.h"

#include "Engine/Files/Digest.h"
#include "Engine/Strings/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace Kestrane::Engine {
namespace {

using TokenKind = JsonToken::Kind;

/// A name as a message shows it: a control character would cut a log line short or break it in two.
std::string Shown(std::string_view name) {
    std::string shown;
    for (const char character : name) {
        // The cast keeps the bytes of UTF-8 letters as they are: where `char` is signed they are
        // negative and would count as below a space.
        if (static_cast<unsigned char>(character) < ' ') {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(character));
        } else {
            shown += character;
        }
    }
    return shown;
}

/// Whether `test` holds for one of the parts of `name` between its slashes, empty ones too.
template <typename Test>
bool AnyPart(std::string_view name, Test test) {
    for (std::size_t begin = 0;;) {
        const std::size_t slash = name.find('/', begin);
        // Without a further slash the length reaches past the end, and `substr` cuts it to the
        // rest. "a//b" gives "a", "" and "b"; an empty name gives one empty part.
        if (test(name.substr(begin, slash - begin))) {
            return true;
        }
        if (slash == std::string_view::npos) {
            return false;
        }
        begin = slash + 1;
    }
}

}

std::vector<RemoteFile> RemoteFile::ReadManifest(std::string_view json) {
    ManifestReader reader(Utf8::FromBytes(json));
    std::vector<RemoteFile> files;
    std::int64_t budget = std::numeric_limits<std::int64_t>::max();
    reader.Read(
        budget, [](const std::string&, JsonReader& value) { value.SkipValue(); },
        [&](JsonReader& file) { files.push_back(Read(file)); });
    return files;
}

RemoteFile RemoteFile::Read(JsonReader& entry, const ManifestReader::Member& other) {
    RemoteFile file;
    ManifestReader::Expect(entry, TokenKind::BeginObject);
    // Each branch has to take exactly the value that follows its key, `other` included, or the
    // loop would meet something other than a name and end early. A repeated key keeps its last
    // value; a missing one leaves the field's default.
    while (entry.Peek().kind == TokenKind::Name) {
        const std::string key = entry.Next().text;
        if (key == "name") {
            file.name = ManifestReader::Expect(entry, TokenKind::String);
        } else if (key == "size") {
            file.size = ManifestReader::ReadInteger(entry);
        } else if (key == "sha256") {
            // `Matches` compares hashes as text, so the case has to be settled here.
            file.sha256 = Utf8::ToLower(ManifestReader::Expect(entry, TokenKind::String));
        } else if (other) {
            other(key, entry);
        } else {
            entry.SkipValue();
        }
    }
    entry.Next();
    // Checked after the loop, since the name may come after the size.
    if (file.size < 0) {
        throw FormatError(fmt::format("The size of '{}' is {}, less than none.", Shown(file.name), file.size));
    }
    return file;
}

void RemoteFile::CheckNames(const std::vector<RemoteFile>& files) {
    // Thousands of names are checked in one frame: sorted views of them, rather than a tree of them, find the twins
    // and the folders.
    std::optional<std::pair<std::size_t, std::string>> fault;
    // A fault is kept rather than thrown, because a twin listed before it has to be reported
    // first: for "a", "a", "../b" the fault is at 2 and the twin at 1.
    for (std::size_t index = 0; index < files.size() && !fault; ++index) {
        const std::string& name = files[index].name;
        if (name.find('\0') != std::string::npos) {
            fault.emplace(index, fmt::format("The name '{}' holds a NUL.", Shown(name)));
        } else if (name.starts_with('/') || AnyPart(name, [](std::string_view part) { return part == ".."; })) {
            fault.emplace(index, fmt::format("The name '{}' leaves the cache.", Shown(name)));
        } else if (!IsSafeName(name)) {
            fault.emplace(index, fmt::format("The name '{}' has an empty part or a '.'.", Shown(name)));
        }
    }
    std::vector<std::size_t> byName(files.size());
    std::iota(byName.begin(), byName.end(), std::size_t{0});
    // Stable, so equal names keep the order of the list, and of two equal neighbours the second is
    // the later listed.
    std::ranges::stable_sort(byName, {}, [&](std::size_t index) -> std::string_view { return files[index].name; });
    // The first name listed a second time, in the order of the list.
    std::optional<std::size_t> twin;
    for (std::size_t at = 1; at < byName.size(); ++at) {
        if (files[byName[at]].name == files[byName[at - 1]].name) {
            // "a", "b", "b", "a" sorts to 0, 3, 1, 2 and gives the twins 3 and 2; the smaller is
            // the first repeat.
            twin = std::min(twin.value_or(byName[at]), byName[at]);
        }
    }
    if (twin && (!fault || *twin < fault->first)) {
        throw FormatError(fmt::format("The name '{}' is listed twice.", Shown(files[*twin].name)));
    }
    if (fault) {
        throw FormatError(fault->second);
    }
    // A file and a folder cannot share one name, whichever of the two is listed first.
    std::vector<std::string_view> names;
    names.reserve(byName.size());
    for (const std::size_t index : byName) {
        names.emplace_back(files[index].name);
    }
    for (const std::string_view name : names) {
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
            // `names` was filled in sorted order, as the search needs. For "a/b/c" it looks up "a"
            // and "a/b".
            if (std::ranges::binary_search(names, name.substr(0, slash))) {
                throw FormatError(fmt::format("The name '{}' is also the folder of '{}'.", Shown(name.substr(0, slash)),
                                              Shown(name)));
            }
        }
    }
}

bool RemoteFile::Matches(std::string_view bytes) const {
    // The size goes first, so bytes of the wrong length are refused without hashing them.
    return std::ssize(bytes) == size && Digest::Sha256(bytes) == sha256;
}

bool RemoteFile::Matches(std::int64_t otherSize, const std::string& otherSha256) const {
    return otherSize == size && otherSha256 == sha256;
}

bool RemoteFile::IsSafeName(std::string_view name) {
    return !AnyPart(name, [](std::string_view part) {
        // The empty part also rules out an empty name and a slash at either end.
        return part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos;
    });
}

}
