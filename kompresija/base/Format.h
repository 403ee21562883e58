#pragma once
// printf-style formatting into a byte string. "%c" with the byte 0 puts a
// real zero byte into the result, as the traces need.

#include <string>

namespace dialogbase {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace dialogbase
