// The counting of a source file.

#include <cerrno>

#include "Console.h"
#include "ShannonFanoCoder.h"

namespace ulvent {

void ShannonFanoCoder::countSymbols(bool addEndSymbol) {
    const auto source = ReadSource(sourceName, kSourceReadLimit);
    // errno is passed on straight after ReadSource, before another call can change it; bytes are
    // counted only when readProblem is empty.
    if (!source) abortMissingFile(sourceName, errno);
    if (!source->readProblem.empty()) abortWithError(sourceName, source->readProblem);
    countSymbolsIn(source->bytes, addEndSymbol);
}

}  // namespace ulvent
