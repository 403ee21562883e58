// How the LZ78 and LZW decoders load a compressed file: only a file that
// starts with the method's own tag is opened, just after the tag; a foreign
// file is reported as not of the method, a missing one as a file that cannot
// be opened. The rule is one for both, so every case runs for each.

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "LZ78Decoder.h"
#include "LZWDecoder.h"
#include "RecordBytes.h"
#include "SeamRecorder.h"
#include "TempDir.h"
#include "ZixFormat.h"

namespace {

using testsupport::SeamRecorder;
using testsupport::TempDir;
using dialogbase::MessageBoxCall;

// What LoadFile answered and left behind.
struct Loaded {
    bool loaded = false;
    bool open = false;
    long long position = 0;
    std::size_t dictionarySize = 0;
    bool tableIsTheBytes = true;  // entry k is the byte k, for every entry
};

template <typename Decoder>
Loaded Load(const std::string& path) {
    Decoder decoder;
    decoder.m_strFile = path;
    Loaded result;
    result.loaded = decoder.LoadFile();
    result.open = decoder.m_file.IsOpen();
    if (result.open) result.position = decoder.m_file.GetPosition();
    result.dictionarySize = decoder.m_dictionary.size();
    for (std::size_t k = 0; k < decoder.m_dictionary.size(); ++k) {
        if (decoder.m_dictionary[k] != std::string(1, static_cast<char>(k))) result.tableIsTheBytes = false;
    }
    return result;
}

struct DecoderMethod {
    const char* name;
    const fileformat::MethodFormat* format;
    std::string oneRecord;        // a valid first record
    std::size_t loadedDictionary;  // entries right after LoadFile
    Loaded (*load)(const std::string&);
};

void PrintTo(const DecoderMethod& method, std::ostream* os) { *os << method.name; }

const DecoderMethod kDecoders[] = {
    {"LZ78", &fileformat::kLZ78, testsupport::LZ78Record(0, 'a'), 0, &Load<LZ78Decoder>},
    {"LZW", &fileformat::kLZW, testsupport::LZWRecord(65), fileformat::kLZWFirstFreeCode, &Load<LZWDecoder>},
};

std::string Lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// A file, made for the method at hand; nullopt: no file at all.
struct LoadCase {
    const char* name;
    std::optional<std::string> (*file)(const DecoderMethod&);
    bool loads;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

std::string Tag(const DecoderMethod& m) { return m.format->tag; }

const LoadCase kLoadCases[] = {
    {"own_file", [](const DecoderMethod& m) -> std::optional<std::string> { return Tag(m) + m.oneRecord; }, true},
    {"tag_alone", [](const DecoderMethod& m) -> std::optional<std::string> { return Tag(m); }, true},
    {"lz77_tag", [](const DecoderMethod& m) -> std::optional<std::string> { return "LZ77" + m.oneRecord; }, false},
    {"the_other_methods_tag",
     [](const DecoderMethod& m) -> std::optional<std::string> {
         return std::string(m.format == &fileformat::kLZW ? fileformat::kLZ78.tag : fileformat::kLZW.tag) + m.oneRecord;
     },
     false},
    {"lower_case_tag", [](const DecoderMethod& m) -> std::optional<std::string> { return Lowered(Tag(m)) + m.oneRecord; },
     false},
    {"three_bytes_of_the_tag", [](const DecoderMethod& m) -> std::optional<std::string> { return Tag(m).substr(0, 3); },
     false},
    {"zero_byte_for_the_last_of_the_tag",
     [](const DecoderMethod& m) -> std::optional<std::string> {
         return Tag(m).substr(0, 3) + std::string(1, '\0') + m.oneRecord;
     },
     false},
    {"empty_file", [](const DecoderMethod&) -> std::optional<std::string> { return std::string(); }, false},
    {"missing_file", [](const DecoderMethod&) -> std::optional<std::string> { return std::nullopt; }, false},
};

class LoadFile : public ::testing::TestWithParam<std::tuple<DecoderMethod, LoadCase>> {
protected:
    const DecoderMethod& Method() const { return std::get<0>(GetParam()); }
    const LoadCase& Case() const { return std::get<1>(GetParam()); }
};

TEST_P(LoadFile, OpensOnlyTheMethodsOwnFileJustAfterItsTag) {
    TempDir dir;
    const std::optional<std::string> bytes = Case().file(Method());
    if (bytes) dir.write("ulaz.zix", *bytes);
    SeamRecorder recorder;

    const Loaded loaded = Method().load(dir.file("ulaz.zix"));

    EXPECT_EQ(loaded.loaded, Case().loads);
    EXPECT_EQ(loaded.open, Case().loads);
    if (Case().loads) {
        EXPECT_EQ(loaded.position, static_cast<long long>(fileformat::kTagSize));
    }
    std::vector<MessageBoxCall> expected;
    const std::string name = Method().format->name;
    if (!bytes) {
        expected.push_back({"Ne mogu otvoriti datoteku " + dir.file("ulaz.zix"), "PROBLEM"});
    } else if (!Case().loads) {
        expected.push_back({"Izabrana datoteka nije kompresirana " + name + " metodom", name + " Format"});
    }
    EXPECT_EQ(recorder.boxes, expected);
    EXPECT_EQ(recorder.trace, "");
    // LZW's initial table is built whatever the file.
    EXPECT_EQ(loaded.dictionarySize, Method().loadedDictionary);
    EXPECT_TRUE(loaded.tableIsTheBytes);
}

INSTANTIATE_TEST_SUITE_P(LZ78AndLZW, LoadFile,
                         ::testing::Combine(::testing::ValuesIn(kDecoders), ::testing::ValuesIn(kLoadCases)),
                         [](const auto& testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) + "_" + std::get<1>(testInfo.param).name;
                         });

}  // namespace
