/*
 * Builds the message as one string from fixed Croatian sentences, with the wording for the records
 * and the text chosen by the side and the packed widths chosen by the method.
 */
#include "CostExplanation.h"

namespace costtext {

namespace {

// Methods other than LZ77 and LZ78 fall to the last wording, so a new method needs a case of its
// own. That formula gives 8 bits for the first code (k = 1, 256 values) and 9 bits for the second
// (257 values).
const char* PackedFields(const fileformat::MethodFormat& format) {
    switch (format.method) {
    case kMethodLZ77:
        return "ceil(log2 N) bita pomaka, ceil(log2 (N-1)) bita duljine i 8 bita znaka, N je velicina buffera";
    case kMethodLZ78:
        return "ceil(log2 k) bita indexa za k-ti par i 8 bita znaka";
    default:
        return "ceil(log2 (256+k-1)) bita za k-ti kod";
    }
}

}  // namespace

std::string CostExplanation(const fileformat::MethodFormat& format, CostSide side) {
    const bool coding = side == CostSide::Coding;
    const std::string text = coding ? "kodiranog dijela ulaza" : "generiranog niza";
    // The leading std::string makes the whole chain join strings; two bare literals cannot be
    // added.
    return std::string("Zapisa: broj zapisa ") + (coding ? "napravljenih" : "procitanih") +
           " do sada.\n"
           "Bitova: velicina kompresirane datoteke do sada, 32 bita oznake i " +
           std::to_string(format.recordSize * 8) + " bita po zapisu; u zagradi po znaku " + text +
           ".\n"
           "Pakirano: velicina kad bi svako polje zapisa bilo sirine samo koliko trebaju vrijednosti koje u tom "
           "koraku moze imati (" +
           PackedFields(format) +
           "), uz 32 bita oznake; u zagradi po znaku.\n"
           "Entropija reda 0: prosjecna informacija po znaku " +
           text +
           ", iz ucestalosti njegovih znakova.\n"
           "Entropija reda 0 nije granica za metode s rjecnikom: one kodiraju cijele nizove znakova, pa mogu "
           "biti i ispod nje.";
}

}  // namespace costtext
