#pragma once

#include "Engine/Base/Namespaces.h"

#include <string>
#include <vector>

namespace Kestrane::Core::Runtime::inline FileFolders {

/// Operations on the device's file system, for tools. Failures are `IoError`s.
class FileUtils {
public:
    /// Regular expressions that are looked for anywhere in a path relative to the folder being walked.
    using Patterns = std::vector<std::string>;

    /// Every file and directory below `dir` that matches an include and no exclude; a directory before its contents.
    static std::vector<std::string> EnumerateFileSystemInfos(const std::string& dir, const Patterns& includes,
                                                             const Patterns& excludes = {});
    static std::vector<std::string> EnumerateFiles(const std::string& dir, const Patterns& includes,
                                                   const Patterns& excludes = {});
    /// "a/b/c.txt" gives "a/b", "a" and "".
    static std::vector<std::string> EnumerateParentDirectories(std::string path);
    /// `fileName` must begin with `dir`.
    static std::string GetRelativePath(const std::string& fileName, const std::string& dir);

    static void CreateContainingDirectory(const std::string& targetPath);
    static void CopyFile(const std::string& sourcePath, const std::string& targetPath, bool overwrite);
    /// Fails rather than overwrite.
    static void CopyFiles(const std::string& dir, const std::string& dstDirPath, const Patterns& includes,
                          const Patterns& excludes = {});
    /// A matching directory goes only if it is empty by then.
    static void DeleteFiles(const std::string& dir, const Patterns& includes, const Patterns& excludes = {});
    /// Leaves an empty directory at `path`.
    static void RecreateDirectory(const std::string& path);

    static std::string ReadText(const std::string& path);
    static void WriteText(const std::string& path, const std::string& text);
    static std::string GetTempFileName(const std::string& extension);
    static std::string ToSlashPath(const std::string& path);
};

}
