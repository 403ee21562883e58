/*
 * Collects a file's bytes block by block up to the first byte 255 or the read limit, then tests
 * them against what the coder can store. LoadCodedSource hands the finished bytes to RefusalOf,
 * which returns at the first test that fails. The codes are built only after the tests on single
 * bytes have passed, because the stream's size is known only from finished codeword lengths.
 */
#include "CodeTreeSource.h"

#include <array>

#include "CodeTreeSteps.h"
#include "CompressedFile.h"
#include "Format.h"
#include "InputFile.h"
#include "ShannonFanoTable.h"

namespace codetree {

std::string RefusalOf(std::span<const std::uint8_t> coded, const std::string& name) {
    if (coded.empty()) return name + ": nema nijednog znaka prije prvog bajta 255, pa ulvent nema sto kodirati.";
    const std::size_t zero = shannonfano::FindByte(coded, 0);
    if (zero < coded.size()) {
        return dialogbase::Format("%s: bajt 0 na mjestu %zu; ulvent ne kodira bajtove vrijednosti 0.", name.c_str(),
                                  zero);
    }
    // Counted here in 64 bits, so that the limit is tested before the table is built.
    std::array<std::uint64_t, 256> counts{};
    for (const std::uint8_t byte : coded) ++counts[byte];
    for (std::size_t value = 0; value < counts.size(); ++value) {
        if (counts[value] > static_cast<std::uint64_t>(shannonfano::kMaxSymbolCount)) {
            return dialogbase::Format("%s: bajt %zu javlja se %llu puta, a ulvent zapisuje broj pojavljivanja najvise do %d.",
                                      name.c_str(), value, static_cast<unsigned long long>(counts[value]),
                                      static_cast<int>(shannonfano::kMaxSymbolCount));
        }
    }
    ShannonFanoSteps steps(TableOf(coded));
    // Rounded up to whole bytes: 17 bits take (17 + 7) / 8 = 3.
    const std::uint64_t streamBytes = (steps.TotalBits() + 7) / 8;
    if (streamBytes > shannonfano::kMaxStreamBytes) {
        return dialogbase::Format("%s: kodirani niz imao bi %llu bajtova, a ulvent zapisuje najvise %zu.",
                                  name.c_str(), static_cast<unsigned long long>(streamBytes),
                                  shannonfano::kMaxStreamBytes);
    }
    return {};
}

CodedSource LoadCodedSource(const std::string& path) {
    CodedSource source;
    try {
        wholefile::InputFile file(path);
        std::vector<std::uint8_t> bytes;
        std::array<unsigned char, 1 << 16> block{};
        // As ulvent reads: at most its limit, and nothing past the first 255.
        while (bytes.size() < shannonfano::kSourceReadLimit) {
            // The last request shrinks to what the limit leaves, so the bytes kept cannot pass it.
            const std::size_t wanted = std::min(block.size(), shannonfano::kSourceReadLimit - bytes.size());
            const std::size_t got = file.Read(block.data(), wanted);
            if (got == 0) break;
            const std::span<const std::uint8_t> piece(block.data(), got);
            const std::span<const std::uint8_t> kept = CodedPart(piece);
            bytes.insert(bytes.end(), kept.begin(), kept.end());
            if (kept.size() < piece.size()) break;
        }
        source.bytes = std::move(bytes);
        source.opened = true;
    } catch (const std::exception&) {
        // The bytes are stored only after the loop, so a read that fails midway returns none. The
        // refusal is empty here too, so a caller must look at opened first.
        return source;
    }
    source.refusal = RefusalOf(source.bytes, path);
    return source;
}

}  // namespace codetree
