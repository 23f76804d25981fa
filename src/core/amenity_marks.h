// The leisure rooms whose radius covers a cell ("amenity marks"): how many of each of the six leisure
// kinds reach it. Two kiosks give two marks, so demolishing one of them leaves the cell covered.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/room_types.h"

namespace velmora {

class AmenityMarks {
public:
    // A set of leisure kinds as bits: what a guest wishes for, or what the minimap lights up.
    using Mask = uint8_t;

    // The bit of a leisure code. Any other code gets a bit that no cell ever holds, so a wish for it is
    // never granted.
    static constexpr Mask Bit(int code) {
        const int slot = Slot(code);
        return static_cast<Mask>(slot < 0 ? kNoKindBit : 1u << slot);
    }
    // The codes of a text, one character per code (the way the guests' wishes are written).
    static constexpr Mask MaskOf(std::string_view codes) {
        Mask mask = 0;
        for (char code : codes)
            mask = static_cast<Mask>(mask | Bit(static_cast<unsigned char>(code)));
        return mask;
    }
    // Marks from a text of codes, one mark per character.
    static AmenityMarks FromText(std::string_view codes) {
        AmenityMarks marks;
        for (char code : codes)
            marks.Add(static_cast<unsigned char>(code));
        return marks;
    }

    void Add(int code) {
        const int slot = Slot(code);
        if (slot < 0 || counts_[slot] == UINT16_MAX) return;
        ++counts_[slot];
        present_ = static_cast<Mask>(present_ | 1u << slot);
    }
    // Takes one mark of the kind away, if the cell has one.
    void Remove(int code) {
        const int slot = Slot(code);
        if (slot < 0 || counts_[slot] == 0) return;
        if (--counts_[slot] == 0) present_ = static_cast<Mask>(present_ & ~(1u << slot));
    }
    void Clear() { *this = AmenityMarks{}; }

    int Count(int code) const {
        const int slot = Slot(code);
        return slot < 0 ? 0 : counts_[slot];
    }
    // No leisure room reaches the cell: a guest room here is unattractive.
    bool Empty() const { return present_ == 0; }
    bool HasAll(Mask kinds) const { return (present_ & kinds) == kinds; }
    bool HasAny(Mask kinds) const { return (present_ & kinds) != 0; }
    // The kinds that reach the cell.
    Mask Present() const { return present_; }

    bool operator==(const AmenityMarks&) const = default;

private:
    static constexpr unsigned kNoKindBit = 1u << 7;
    static constexpr int Slot(int code) { return RoomTypeOf(code).amenitySlot; }

    std::array<uint16_t, 6> counts_{};
    Mask present_ = 0;
};

} // namespace velmora
