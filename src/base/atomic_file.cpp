/*
 * Writes a whole file so that the target holds either its old content or all of the new content.
 * WriteFileAtomically opens a temporary file through OpenTemporary and writes everything with
 * WriteAll, syncing it when flushing. If asked, it copies the target's permissions. It then
 * renames the temporary file over the target and, when flushing, syncs the folder. Any failure
 * before the rename removes the temporary file.
 */
#include "base/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Reads errno, so it must run right after the failing call, before another call can change it.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        // write may take only part of the data; the rest is written in further rounds, and EINTR
        // interruptions are retried.
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The folder's entry for the renamed file must reach the disk too.
void SyncFolder(const fs::path& folder) {
    // A target without a folder part lives in the current folder, hence ".".
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A hidden name beside the target; the process id and a counter keep two writers apart.
fs::path FreshTemporaryName(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                   std::to_string(stamp) + "." + std::to_string(counter++) + ".tmp");
}

// Opens the temporary file: the given name is truncated, a fresh name is created exclusively.
int OpenTemporary(const fs::path& target, const AtomicWriteOptions& options, fs::path& temporary) {
    if (!options.temporary.empty()) {
        temporary = options.temporary;
        // A name given by the caller is truncated rather than created exclusively, so a leftover
        // file of that name is overwritten.
        return ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    // Only a name clash tries another name, up to 8 times; any other error returns at once with
    // errno still set for LastError.
    for (int attempt = 0; attempt < 8; ++attempt) {
        temporary = FreshTemporaryName(target);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

AtomicWriteResult WriteFileAtomically(const fs::path& target, std::string_view content,
                                      const AtomicWriteOptions& options) {
    AtomicWriteResult result;
    fs::path temporary;
    const int fd = OpenTemporary(target, options, temporary);
    if (fd < 0) {
        result.error = LastError();
        return result;
    }
    result.temporaryCreated = true;
    // A failed write skips the fsync; the fsync runs only when flushing.
    const bool written = WriteAll(fd, content) && (!options.flush || ::fsync(fd) == 0);
    if (!written) result.error = LastError();
    // A close error is recorded only when writing succeeded, so the first error is the one kept.
    if (::close(fd) != 0 && written) result.error = LastError();
    if (!result.error && options.keepPermissions) {
        std::error_code ignored;
        // When the target does not exist yet or its status fails, the temporary file keeps the
        // mode it was opened with.
        const fs::perms permissions = fs::status(target, ignored).permissions();
        if (!ignored && permissions != fs::perms::unknown) fs::permissions(temporary, permissions, ignored);
    }
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (!result.error && ::rename(temporary.c_str(), target.c_str()) != 0) result.error = LastError();
    if (result.error) {
        ::unlink(temporary.c_str());
        return result;
    }
    // Runs only after a successful rename, so the new folder entry is what reaches the disk.
    if (options.flush) SyncFolder(target.parent_path());
    return result;
}

} // namespace velmora
