/*
 * Packs named contents into a ZIP archive in memory and unpacks one again, through libzip. Both
 * directions open an archive handle on a source over a byte buffer, and a failed step throws
 * `IoError`. Sources are counted by reference: the wrapper here holds one reference and the
 * archive another.
 */
#include "Engine/Files/Zip.h"

#include <zip.h>

#include <array>

namespace Kestrane::Engine::Zip {
namespace {

using ZipSource = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void CheckZip(bool succeeded, const std::string& action) {
    if (!succeeded) {
        throw IoError("Can't " + action + " the ZIP archive.");
    }
}

// The 0 tells libzip not to free the buffer, which it does not copy either: `bytes` must outlive
// the source and any archive that reads from it.
ZipSource SourceOver(std::string_view bytes) {
    ZipSource source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    CheckZip(source != nullptr, "allocate");
    return source;
}

ZipHandle OpenArchive(const ZipSource& source, int flags) {
    ZipHandle archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    CheckZip(archive != nullptr, "open");
    // A successful open takes over the caller's reference, so one is added for the wrapper to
    // free. A failed open takes none, hence the check first.
    zip_source_keep(source.get());
    return archive;
}

template <class Handle>
std::string Drain(Handle* handle, zip_int64_t (*read)(Handle*, void*, zip_uint64_t)) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    // Zero ends the loop; a negative count enters it and fails the check.
    while (const zip_int64_t count = read(handle, buffer.data(), buffer.size())) {
        CheckZip(count > 0, "read");
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

}

std::string Pack(const Entries& entries) {
    if (entries.IsEmpty()) {
        // The library writes nothing for no entries, but an empty archive is still its end record.
        return "PK\5\6" + std::string(18, '\0');
    }
    const ZipSource target = SourceOver({});
    ZipHandle archive = OpenArchive(target, ZIP_TRUNCATE);
    for (const auto& [name, content] : entries) {
        const ZipSource source = SourceOver(content);
        CheckZip(zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8) >= 0,
                 "add '" + name + "' to");
        zip_source_keep(source.get());
    }
    // The contents are read only here, so `entries` must stay unchanged until then. Success frees
    // the handle, which is why it is released next; after a failure the wrapper still discards it.
    CheckZip(zip_close(archive.get()) == 0, "write");
    std::ignore = archive.release();

    // The wrapper's own reference kept the target alive through the close, so the finished archive
    // can be read back from it.
    CheckZip(zip_source_open(target.get()) == 0, "read");
    return Drain(target.get(), zip_source_read);
}

Entries Unpack(std::string_view archive) {
    const ZipHandle handle = OpenArchive(SourceOver(archive), ZIP_RDONLY);
    Entries entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(handle.get(), 0); ++index) {
        const char* name = zip_get_name(handle.get(), index, 0);
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(handle.get(), index, 0),
                                                                      zip_fclose);
        CheckZip(name && file, "read");
        entries.Set(name, Drain(file.get(), zip_fread));
    }
    return entries;
}

}
