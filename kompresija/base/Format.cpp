/*
 * Formats in two passes, the first only measuring; an error or an empty result gives an empty
 * string.
 */
#include "Format.h"

#include <cstdarg>
#include <cstdio>

namespace dialogbase {

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // Each pass uses up its argument list, so measuring takes a copy.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (length > 0) {
        result.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(result.data(), result.size(), format, arguments);
        result.resize(static_cast<std::size_t>(length));
    }
    va_end(arguments);
    return result;
}

}  // namespace dialogbase
