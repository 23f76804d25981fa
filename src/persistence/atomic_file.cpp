/*
 * Replaces a file by writing the content to a temporary path, flushing it with fsync, renaming it
 * over the target and then syncing the parent folder. Any failure before the rename unlinks the
 * temporary file and returns errno as an error code.
 */
#include "persistence/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept fewer bytes than asked: with 10 bytes and a return of 4, the loop
        // continues with the remaining 6.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder's entry for the renamed file must reach the disk too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicWriteResult WriteFileAtomically(const std::filesystem::path& target, const std::filesystem::path& temporary,
                                      std::string_view content) {
    AtomicWriteResult result;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = LastError();
        return result;
    }
    result.temporaryCreated = true;
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    if (!written) result.error = LastError();
    // A close failure is recorded only when writing succeeded, so the first error's code is kept.
    if (::close(fd) != 0 && written) result.error = LastError();
    if (!result.error && ::rename(temporary.c_str(), target.c_str()) != 0) result.error = LastError();
    if (result.error) {
        ::unlink(temporary.c_str());
        return result;
    }
    SyncFolder(target.parent_path());
    return result;
}

} // namespace velmora
