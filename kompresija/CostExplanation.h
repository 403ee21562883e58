#pragma once
// What the step dialogs say when the student clicks the cost line: the
// three figures, the packed widths of the method, and why the order-0
// entropy is no bound for a dictionary method.

#include <string>

#include "ZixFormat.h"

namespace zix {

inline constexpr const char* kCostExplanationCaption = "Objasnjenje troska";

std::string CostExplanation(const MethodFormat& format);

}  // namespace zix
