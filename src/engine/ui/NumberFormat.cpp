#include "engine/ui/NumberFormat.h"

namespace ln {

std::string FormatN0(long long value) {
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    const bool negative = value < 0;
    unsigned long long m = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char buf[32];
    int i = sizeof(buf);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) buf[--i] = ',';
        buf[--i] = static_cast<char>('0' + m % 10);
        m /= 10;
        ++digits;
    } while (m != 0);
    if (negative) buf[--i] = '-';
    return std::string(buf + i, sizeof(buf) - static_cast<std::size_t>(i));
}

}  // namespace ln
