/*
 * Walks, copies and deletes directory trees, and offers small helpers for text and temporary
 * files. CollectEntries lists a tree, EnumerateFileSystemInfos filters that list by regular
 * expressions, and the bulk copy and delete work on the filtered result. The list is complete
 * before anything is changed, so the changes cannot disturb the walk.
 */
#include "Core/FileFolders/FileUtils.h"

#include "Engine/Files/FileSystem.h"
#include "Engine/Strings/Guid.h"
#include "Engine/Strings/Regex.h"
#include "Engine/Strings/Strings.h"
#include "Engine/Strings/Utf8.h"

#include <algorithm>

namespace Kestrane::Core::Runtime::inline FileFolders {
namespace {

/// A link to a directory counts as a file, so that no walk or deletion leaves the folder that it was given.
bool IsRealDirectory(const std::string& path) {
    return FileSystem::DirectoryExists(path) && !FileSystem::IsLink(path);
}

// Adds a directory before descending into it. DeleteFiles depends on this order.
void CollectEntries(const std::string& dir, std::vector<std::string>& entries) {
    for (const std::string& path : FileSystem::List(dir)) {
        entries.push_back(path);
        if (IsRealDirectory(path)) {
            CollectEntries(path, entries);
        }
    }
}

}

std::vector<std::string> FileUtils::EnumerateFileSystemInfos(const std::string& dir, const Patterns& includes,
                                                             const Patterns& excludes) {
    // No includes means no results. Joined into a pattern, an empty list would match every path
    // instead, which is also why the excludes are tested for emptiness below.
    if (includes.empty()) {
        return {};
    }
    const Regex included(Strings::Join("|", includes));
    const Regex excluded(Strings::Join("|", excludes));
    std::vector<std::string> entries;
    CollectEntries(dir, entries);
    std::erase_if(entries, [&](const std::string& path) {
        // Matching the relative path keeps the names above `dir` from affecting the result and
        // lets "^" anchor at the walked folder. Patterns can rely on "/" as the separator.
        const std::string relative = ToSlashPath(GetRelativePath(path, dir));
        return !included.IsMatch(relative) || (!excludes.empty() && excluded.IsMatch(relative));
    });
    return entries;
}

std::vector<std::string> FileUtils::EnumerateFiles(const std::string& dir, const Patterns& includes,
                                                   const Patterns& excludes) {
    std::vector<std::string> files = EnumerateFileSystemInfos(dir, includes, excludes);
    // DirectoryExists alone is the test here, so links to directories are dropped too, although
    // DeleteFiles treats them as files.
    std::erase_if(files, FileSystem::DirectoryExists);
    return files;
}

std::vector<std::string> FileUtils::EnumerateParentDirectories(std::string path) {
    std::vector<std::string> parents;
    while (!path.empty()) {
        const std::string parent = FileSystem::DirectoryOf(path);
        // Ends the loop for a path that DirectoryOf returns unchanged, which would otherwise
        // repeat forever.
        path = parent == path ? "" : parent;
        parents.push_back(path);
    }
    return parents;
}

std::string FileUtils::GetRelativePath(const std::string& fileName, const std::string& dir) {
    // Skips the separator as well, unless `dir` already ends with it: both "a/b" and "a/b/" skip 4
    // characters of "a/b/c.txt" and give "c.txt". Only the length is checked, not that `fileName`
    // really begins with `dir`.
    const std::size_t skipped = dir.empty() || dir.ends_with('/') ? dir.size() : dir.size() + 1;
    if (skipped > fileName.size()) {
        throw ArgumentOutOfRangeError("dir");
    }
    return fileName.substr(skipped);
}

void FileUtils::CreateContainingDirectory(const std::string& targetPath) {
    // A bare file name has no directory part, so there is nothing to create.
    if (const std::string directory = FileSystem::DirectoryOf(targetPath); !directory.empty()) {
        FileSystem::CreateDirectory(directory);
    }
}

void FileUtils::CopyFile(const std::string& sourcePath, const std::string& targetPath, bool overwrite) {
    CreateContainingDirectory(targetPath);
    FileSystem::Copy(sourcePath, targetPath, overwrite);
}

void FileUtils::CopyFiles(const std::string& dir, const std::string& dstDirPath, const Patterns& includes,
                          const Patterns& excludes) {
    for (const std::string& file : EnumerateFiles(dir, includes, excludes)) {
        // The relative path rebuilds the source's subfolders below the target. If one copy fails,
        // the files copied before it stay.
        CopyFile(file, FileSystem::Combine(dstDirPath, GetRelativePath(file, dir)), false);
    }
}

void FileUtils::DeleteFiles(const std::string& dir, const Patterns& includes, const Patterns& excludes) {
    std::vector<std::string> entries = EnumerateFileSystemInfos(dir, includes, excludes);
    // Contents must go before their directory, so that it can be empty when its turn comes: "d",
    // "d/x" is handled as "d/x", "d". If "d" also holds a file that did not match, "d" stays.
    std::ranges::reverse(entries);
    for (const std::string& path : entries) {
        if (!IsRealDirectory(path)) {
            FileSystem::DeleteFile(path);
        } else if (FileSystem::List(path).empty()) {
            FileSystem::DeleteDirectory(path);
        }
    }
}

// Empties the directory in place rather than removing it. Creating it first gives List something
// to read when `path` does not exist yet.
void FileUtils::RecreateDirectory(const std::string& path) {
    FileSystem::CreateDirectory(path);
    for (const std::string& entry : FileSystem::List(path)) {
        IsRealDirectory(entry) ? FileSystem::DeleteDirectory(entry) : FileSystem::DeleteFile(entry);
    }
}

std::string FileUtils::ReadText(const std::string& path) {
    return Utf8::FromBytes(FileSystem::ReadAll(path));
}

void FileUtils::WriteText(const std::string& path, const std::string& text) {
    FileSystem::WriteAll(path, text);
}

// Accepts the extension with or without its dot: "txt" and ".txt" both end the name in ".txt". The
// file is not created, so the name is free only as of the check.
std::string FileUtils::GetTempFileName(const std::string& extension) {
    constexpr int Tries = 10;
    const std::string suffix = extension.empty() || extension.starts_with('.') ? extension : "." + extension;
    for (int i = 0; i < Tries; ++i) {
        std::string path = FileSystem::Combine(FileSystem::TemporaryDirectory(), Guid::New().substr(0, 8) + suffix);
        if (!FileSystem::FileExists(path)) {
            return path;
        }
    }
    throw IoError("No unique temporary file name is available.");
}

std::string FileUtils::ToSlashPath(const std::string& path) {
    return Strings::Replace(path, "\\", "/");
}

}
