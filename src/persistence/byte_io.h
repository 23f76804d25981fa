// Little-endian reading and writing of the savegame's fields. The reader never reads past the end:
// a short file sets the failure flag and yields zeros, so a broken savegame is refused, not trusted.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora {

class ByteWriter {
public:
    void Bytes(std::string_view bytes) { out_.append(bytes); }
    void U8(uint8_t value) { out_.push_back(static_cast<char>(value)); }
    void I16(int16_t value) { Raw(&value, sizeof value); }
    void I32(int32_t value) { Raw(&value, sizeof value); }
    void F64(double value) { Raw(&value, sizeof value); }
    const std::string& Data() const { return out_; }
    std::size_t Size() const { return out_.size(); }

private:
    // The game runs on little-endian machines only, like the files it reads.
    void Raw(const void* value, std::size_t size) { out_.append(static_cast<const char*>(value), size); }
    std::string out_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    bool Failed() const { return failed_; }
    std::size_t Remaining() const { return data_.size() - at_; }
    std::string_view Bytes(std::size_t count) {
        if (!Take(count)) return {};
        const std::string_view bytes = data_.substr(at_ - count, count);
        return bytes;
    }
    void Skip(std::size_t count) { Take(count); }
    uint8_t U8() { return Take(1) ? static_cast<uint8_t>(data_[at_ - 1]) : 0; }
    int16_t I16() { return Read<int16_t>(); }
    int32_t I32() { return Read<int32_t>(); }
    double F64() { return Read<double>(); }

private:
    template <typename T> T Read() {
        T value{};
        if (Take(sizeof value)) std::memcpy(&value, data_.data() + at_ - sizeof value, sizeof value);
        return value;
    }
    bool Take(std::size_t count) {
        if (failed_ || count > data_.size() - at_) {
            failed_ = true;
            return false;
        }
        at_ += count;
        return true;
    }

    std::string_view data_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

} // namespace velmora
