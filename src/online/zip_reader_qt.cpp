/*
 * Lists and reads ZIP entries with QuaZip, through a QBuffer over the reader's own copy of the
 * bytes. Open replaces that copy and the QuaZip and records each entry's name in names_. Read
 * selects an entry by the name Open recorded, so it depends on the last Open.
 */
#include "online/zip_reader_qt.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <sys/stat.h>

namespace velmora {

QuaZipReader::QuaZipReader() = default;
QuaZipReader::~QuaZipReader() = default;

std::optional<std::vector<ZipEntry>> QuaZipReader::Open(std::string_view archive) {
    // The QuaZip uses buffer_, which uses bytes_, so they are torn down in that order before
    // bytes_ is replaced.
    zip_.reset();
    buffer_.close();
    bytes_ = QByteArray(archive.data(), static_cast<qsizetype>(archive.size()));
    buffer_.setBuffer(&bytes_);
    zip_ = std::make_unique<QuaZip>(&buffer_);
    names_.clear();
    if (!zip_->open(QuaZip::mdUnzip)) return std::nullopt;
    std::vector<ZipEntry> entries;
    for (bool more = zip_->goToFirstFile(); more; more = zip_->goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip_->getCurrentFileInfo(&info)) return std::nullopt;
        ZipEntry entry;
        entry.name = info.name.toStdString();
        entry.size = info.uncompressedSize;
        entry.directory = info.name.endsWith('/');
        // Archives made on Unix keep the file type in the upper half of the external attributes.
        const auto mode = static_cast<mode_t>(info.externalAttr >> 16);
        entry.symlink = S_ISLNK(mode);
        names_.push_back(info.name);
        entries.push_back(std::move(entry));
    }
    // goToNextFile returns false both at the end and on failure; the error code tells the two
    // apart.
    if (zip_->getZipError() != UNZ_OK) return std::nullopt;
    return entries;
}

std::optional<std::string> QuaZipReader::Read(std::size_t index, uint64_t limit) {
    if (!zip_ || index >= names_.size() || !zip_->setCurrentFile(names_[index])) return std::nullopt;
    QuaZipFile file(zip_.get());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Never more than the entry said it holds, whatever the compressed data unpacks to.
    const QByteArray data = file.read(static_cast<qint64>(limit) + 1);
    file.close();
    if (file.getZipError() != UNZ_OK || static_cast<uint64_t>(data.size()) > limit) return std::nullopt;
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

} // namespace velmora
