// An amount that notices being changed from outside the program. Every change the program makes goes
// through its assignments, which keep a scrambled copy beside the value; a memory editor that finds the
// balance by its value and overwrites it leaves the copy behind, and Intact() turns false.
#pragma once

#include <bit>
#include <cstdint>

namespace velmora {

class GuardedAmount {
public:
    constexpr explicit GuardedAmount(double value = 0) noexcept : value_(value), seal_(Seal(value)) {}
    constexpr GuardedAmount& operator=(double value) noexcept {
        value_ = value;
        seal_ = Seal(value);
        return *this;
    }
    constexpr GuardedAmount& operator+=(double amount) noexcept { return *this = value_ + amount; }
    constexpr GuardedAmount& operator-=(double amount) noexcept { return *this = value_ - amount; }
    constexpr operator double() const noexcept { return value_; }

    // False once the value no longer matches its copy: it was written behind the program's back.
    constexpr bool Intact() const noexcept { return Seal(value_) == seal_; }

private:
    // Neither the value's bytes nor anything a search for the value would find.
    static constexpr uint64_t Seal(double value) noexcept {
        return std::rotl(std::bit_cast<uint64_t>(value), 29) ^ 0x9E3779B97F4A7C15u;
    }

    double value_; // first, where a memory editor finds the balance
    uint64_t seal_;
};

} // namespace velmora
