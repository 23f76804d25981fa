// An archive in memory for the online tests: entries with their data, read as a ZIP reader would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "online/zip_reader.h"

namespace velmora::testing {

class FakeZipReader final : public ZipReader {
public:
    struct Item {
        ZipEntry entry;
        std::string data;
    };
    std::vector<Item> items;
    bool readable = true;
    std::vector<std::string> opened; // the bytes of every archive opened, in order

    void Add(const std::string& name, const std::string& data, bool symlink = false) {
        items.push_back({{name, data.size(), name.ends_with('/'), symlink}, data});
    }
    std::optional<std::vector<ZipEntry>> Open(std::string_view archive) override {
        opened.emplace_back(archive);
        if (!readable) return std::nullopt;
        std::vector<ZipEntry> entries;
        for (const Item& item : items)
            entries.push_back(item.entry);
        return entries;
    }
    std::optional<std::string> Read(std::size_t index, uint64_t limit) override {
        if (index >= items.size() || items[index].data.size() > limit) return std::nullopt;
        return items[index].data;
    }
};

} // namespace velmora::testing
