#pragma once
// The one error of the in-memory Shannon-Fano coding: a source that the
// compressed file cannot carry, or a compressed file that does not hold what
// its header says. The programs turn it into a message naming the file.

#include <stdexcept>

namespace shannonfano {

class CodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace shannonfano
