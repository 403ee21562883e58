#include "CostExplanation.h"

namespace zix {

namespace {

const char* PackedFields(const MethodFormat& format) {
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

std::string CostExplanation(const MethodFormat& format) {
    return "Zapisa je broj zapisa napravljenih do sada\n"
           "Bitova je velicina kompresirane datoteke do sada: 32 bita oznake i " +
           std::to_string(format.recordSize * 8) +
           " bita po zapisu; u zagradi po znaku ulaza\n"
           "Pakirano je velicina kad bi svako polje zapisa bilo sirine koja je tocno dovoljna za vrijednosti "
           "koje u tom koraku moze imati: " +
           PackedFields(format) +
           "\n"
           "Entropija reda 0 je entropija do sada kodiranih znakova, u bitovima po znaku. Ona nije granica "
           "za metode s rjecnikom, jer one kodiraju cijele nizove znakova, a ne svaki znak zasebno.";
}

}  // namespace zix
