#pragma once
// The window "Usporedba" for the dialogs, which know no Qt: it shows the
// survey of one input (zix/Survey.h) as a chart of every method's cost
// along the input, with the survey's table beside it, and saves the chart
// as PNG and the curves as CSV.
//
// Every window goes through one handler, so that a test can take the
// survey instead of showing it.

#include <functional>
#include <string>

#include "Survey.h"

namespace usporedba {

// Shows the window and returns when it is closed. `name` names the input
// in the window's title.
void ShowComparison(const survey::Survey& survey, const std::string& name);

using ComparisonHandler = std::function<void(const survey::Survey&, const std::string&)>;

// Installs the handler that shows (or records) the window and returns the
// one it replaces; an empty handler restores the real window.
ComparisonHandler SetComparisonHandler(ComparisonHandler handler);

}  // namespace usporedba
