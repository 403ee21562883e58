#pragma once
// What the step and decompression dialogs say when the student clicks the
// cost line: the three figures, the packed widths of the method, and why the
// order-0 entropy is no bound for a dictionary method. One text for the six
// dialogs; only the side of the records (made or read) differs.

#include <string>

#include "ZixFormat.h"

namespace costtext {

inline constexpr const char* kCostExplanationCaption = "Objasnjenje troska";

enum class CostSide { Coding, Decoding };

std::string CostExplanation(const fileformat::MethodFormat& format, CostSide side);

}  // namespace costtext
