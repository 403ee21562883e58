#pragma once
// The bytes of the data in a LaTeX sheet of `zix -k` (StepTex.cpp): in
// typewriter type, LaTeX's reserved signs by their codes, a byte that prints
// as nothing boxed by its name or hex value. A sheet that uses them defines
// \ctl (the box) and \brk (a place to break a line) as StepTex.cpp does.

#include <string>
#include <string_view>

namespace survey {

// One byte; `wide` is set when it is shown boxed, wider than a character.
std::string TexDataByte(unsigned char byte, bool& wide);
// The bytes of `text`, a line break allowed after every byte when
// `breakAnywhere`, else after a boxed one.
std::string TexDataText(std::string_view text, bool breakAnywhere);

}  // namespace survey
