#pragma once

#include <array>
#include <optional>

#include "ExactRequest.h"
#include "ExactRoots.h"
#include "GraphModel.h"
#include "GraphRequest.h"

namespace zandrix::graph {

// The graph of one exact solution. `placing` is the solution at 18 digits, for the places of the
// curve and the markers; `shown` the same request at the precision in force, for every text.
// The roots are the exact ones whatever the transcript's mode, so a double root is never drawn
// as a complex pair. With `withForms`, the roots take the forms `shown` carries, their long
// integers shortened as in the output pane and in `language`: a label or description of
// megabytes would hold the window as long as the pane would. Where both carry the working, the
// model marks its points and describes its lines.
GraphModel FromExact(const ExactSolution& placing, const ExactSolution& shown, int precision,
                     char decimalSeparator, bool withForms = false,
                     Language language = Language::English);

// The request's fields read exactly, as the transcript's exact mode reads them; none when a field
// does not read, which a request that solved cannot have.
std::optional<ExactProblem> ReadRequest(const GraphRequest& request);

// Reads the request's fields exactly and solves it twice (for the places and for the texts).
// An empty model when a field does not read, which a request that solved cannot have.
GraphModel ModelForRequest(const GraphRequest& request, int precision, char decimalSeparator);

}  // namespace zandrix::graph
