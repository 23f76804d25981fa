// Reading ZIP archives with QuaZip.
#pragma once

#include <QString>
#include <memory>

#include "online/zip_reader.h"

class QuaZip;

namespace velmora {

class QuaZipReader final : public ZipReader {
public:
    QuaZipReader();
    ~QuaZipReader() override;
    std::optional<std::vector<ZipEntry>> Open(const std::filesystem::path& archive) override;
    std::optional<std::string> Read(std::size_t index, uint64_t limit) override;

private:
    std::unique_ptr<QuaZip> zip_;
    std::vector<QString> names_;
};

} // namespace velmora
