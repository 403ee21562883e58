#pragma once
// The window "Usporedba" for the dialogs, which know no Qt: it shows the
// survey of one input (survey/Survey.h) as a chart of every method's cost
// along the input, with the survey's table beside it, and saves the chart
// as PNG and the curves as CSV.
//
// Every window goes through one handler, so that a test can take the
// survey instead of showing it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Survey.h"

namespace usporedba {

// The survey of the input, with a progress dialog that lets the user cancel
// it (SurveyProgressDialog.h); nothing when the user did. Throws what
// survey::SurveyInput throws. `expectedBytes` is the input's size, if known.
std::optional<survey::Survey> RunSurvey(const survey::SourceOpener& open, const std::string& name,
                                     std::uint64_t expectedBytes);

// Shows the window and returns when it is closed. `name` names the input
// in the window's title.
void ShowComparison(const survey::Survey& survey, const std::string& name);

using ComparisonHandler = std::function<void(const survey::Survey&, const std::string&)>;

// Installs the handler that shows (or records) the window and returns the
// one it replaces; an empty handler restores the real window.
ComparisonHandler SetComparisonHandler(ComparisonHandler handler);

}  // namespace usporedba
