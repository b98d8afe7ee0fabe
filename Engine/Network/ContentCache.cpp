#include "Engine/Network/ContentCache.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Files/DataFolder.h"
#include "Engine/Files/Digest.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Json/JsonReader.h"
#include "Engine/Strings/Parse.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Strings/Utf8.h"

#include <algorithm>

namespace Kestrane::Engine {
namespace {

using TokenKind = JsonToken::Kind;

const std::string& ExpectInManifest(JsonReader& reader, TokenKind kind) {
    if (reader.Peek().kind != kind) {
        throw FormatError("The manifest is not a list of names, sizes and digests.");
    }
    return reader.Next().text;
}

RemoteFile ReadRemoteFile(JsonReader& reader) {
    RemoteFile file;
    ExpectInManifest(reader, TokenKind::BeginObject);
    while (reader.Peek().kind == TokenKind::Name) {
        const std::string& key = reader.Next().text;
        if (key == "name") {
            file.name = ExpectInManifest(reader, TokenKind::String);
        } else if (key == "size") {
            file.size = std::max(0, Parse<int>(ExpectInManifest(reader, TokenKind::Integer)));
        } else if (key == "sha256") {
            file.sha256 = Utf8::ToLower(ExpectInManifest(reader, TokenKind::String));
        } else {
            reader.SkipValue();
        }
    }
    reader.Next();
    return file;
}

}

std::vector<RemoteFile> RemoteFile::ReadManifest(std::string_view json) {
    JsonReader reader(Utf8::FromBytes(json), JsonReader::Extent::WholeText);
    ExpectInManifest(reader, TokenKind::BeginObject);
    while (ExpectInManifest(reader, TokenKind::Name) != "files") {
        reader.SkipValue();
    }
    ExpectInManifest(reader, TokenKind::BeginArray);
    std::vector<RemoteFile> files;
    while (reader.Peek().kind != TokenKind::EndArray) {
        files.push_back(ReadRemoteFile(reader));
    }
    return files;
}

bool RemoteFile::Matches(std::string_view bytes) const {
    return std::ssize(bytes) == size && Digest::Sha256(bytes) == sha256;
}

ContentCache::ContentCache(const std::string& label) : _folder(DataFolder::PathOf("content/" + label)) {}

bool ContentCache::IsSafeName(std::string_view name) {
    return std::ranges::none_of(Strings::Split(name, '/'), [](const std::string& part) {
        return part.empty() || part == "." || part == ".." || part.find('\0') != std::string::npos;
    });
}

bool ContentCache::Holds(const RemoteFile& file) const {
    return IsSafeName(file.name) && FileSystem::FileExists(PathOf(file)) &&
           file.Matches(FileSystem::ReadAll(PathOf(file)));
}

void ContentCache::Store(const RemoteFile& file, std::string_view bytes) const {
    FileSystem::CreateDirectory(FileSystem::DirectoryOf(PathOf(file)));
    FileSystem::WriteAll(PathOf(file), bytes);
}

void ContentCache::Mount(const std::vector<RemoteFile>& manifest) const {
    if (FileSystem::DirectoryExists(_folder)) {
        DropUnlisted(_folder, manifest);
        ContentFiles::AddRoot(_folder);
    }
}

void ContentCache::DropUnlisted(const std::string& folder, const std::vector<RemoteFile>& manifest) const {
    for (const std::string& path : FileSystem::List(folder)) {
        if (FileSystem::DirectoryExists(path) && !FileSystem::IsLink(path)) {
            DropUnlisted(path, manifest);
        } else if (std::ranges::none_of(manifest, [&](const RemoteFile& file) { return PathOf(file) == path; })) {
            FileSystem::DeleteFile(path);
        }
    }
}

}
