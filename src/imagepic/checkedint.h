#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// Coordinate and count arithmetic of the paint component is checked: a result
// that does not fit in 32 bits, or an index outside a fixed list, ends the
// operation with this error instead of going on with a wrong value. The
// application's general error handler shows the text.
class PaintError : public std::runtime_error {
public:
    explicit PaintError(const std::string& what) : std::runtime_error(what) {}
};

namespace checked {

// Ends the operation whose arithmetic left the 32-bit range.
[[noreturn]] inline void overflow() {
    throw PaintError("Heltalsoverløb i en billedberegning.");
}

inline int fromWide(long long v) {
    if (v < -2147483648LL || v > 2147483647LL)
        overflow();
    return static_cast<int>(v);
}

inline int add(int a, int b) {
    return fromWide(static_cast<long long>(a) + b);
}
inline int sub(int a, int b) {
    return fromWide(static_cast<long long>(a) - b);
}
inline int mul(int a, int b) {
    return fromWide(static_cast<long long>(a) * b);
}
// Integer division truncating toward zero; -2^31 div -1 overflows.
inline int div(int a, int b) {
    if (b == 0)
        throw PaintError("Division med nul i en billedberegning.");
    return fromWide(static_cast<long long>(a) / b);
}

// trunc(v) of a double that must fit in 32 bits.
inline int trunc(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0))
        throw PaintError("Talværdien ligger uden for det tilladte område.");
    return static_cast<int>(v);
}

inline void checkIndex(long long index, std::size_t size) {
    if (index < 0 || static_cast<unsigned long long>(index) >= size)
        throw PaintError("Indeks " + std::to_string(index) + " ligger uden for listen (0.." +
                         std::to_string(size - 1) + ").");
}

} // namespace checked
