#pragma once

#include <string_view>

#include "MessageTexts.h"

namespace zandrix {

// The words of the working's lines, each with its colon and blank: "Vertex: ", "Top: ".
enum class WorkingWord {
  Vertex,
  TurningPoints,
  InflectionPoint,
  Factored,
  None,  // where a list of points is empty: "none", "geen"
};

std::string_view WorkingWordText(WorkingWord word, Language language);

// The discriminant's formula in the coefficients of an equation of `degree`, the same in every
// language: "b^2 - 4 a c"; "" where it is too long to write out.
std::string_view DiscriminantFormula(int degree);

}  // namespace zandrix
