// Reading ZIP archives with QuaZip, from the bytes the reader is given.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

#include "online/zip_reader.h"

class QuaZip;

namespace velmora {

class QuaZipReader final : public ZipReader {
public:
    QuaZipReader();
    ~QuaZipReader() override;
    std::optional<std::vector<ZipEntry>> Open(std::string_view archive) override;
    std::optional<std::string> Read(std::size_t index, uint64_t limit) override;

private:
    QByteArray bytes_; // the reader's own copy of the archive
    QBuffer buffer_;
    std::unique_ptr<QuaZip> zip_;
    std::vector<QString> names_;
};

} // namespace velmora
