#pragma once

#include <string>

#include "ExactRoots.h"
#include "FormText.h"
#include "TextStyle.h"

namespace zandrix {

// The working's texts, as its lines in the block and the structured formats write them. A
// number is written as a root is, at `digits` with the style's separator; a point is "(x, y)"
// in English and "(x; y)" in Dutch, and in English too with the decimal comma.

std::string WorkedNumberText(const ExactWorkedNumber& number, int digits, char separator);
std::string PointText(const ExactWorking::Point& point, int digits, const TextStyle& style);

// Whether a number shows its exact form: where there is one and the number is not the exact
// value.
bool ShowsForm(const ExactWorkedNumber& number);
bool ShowsForm(const ExactWorking::Point& point);

// A point of forms, "((1 + sqrt(5))/2, -1/4)", separated as PointText separates.
std::string PointFormText(const ExactWorking::Point& point, const TextStyle& style,
                          const FormIntegers& integers = {});

// "2 (x - 1)(x + 3)", "-(x - 2)^2", "(x - 1)(x^2 + x + 1)": the leading coefficient (left out
// when exactly 1, "-" when exactly -1), each real root as (x - r) or (x + |r|), a zero one as x,
// a repeated one with its power, a pair as its real quadratic written as the equation line
// writes terms. The form version writes the roots' forms: "(x - (3 + sqrt(5))/2)".
std::string FactoredText(const ExactWorking& working, int digits, char separator);
std::string FactoredFormText(const ExactWorking& working, const FormIntegers& integers = {});
bool FactoredShowsForms(const ExactWorking& working);

// The working's lines, each ending with a newline, in the style's language and separator; a
// number or point that is not its exact value also gets " = " and its forms where it has them.
void AppendWorkingLines(std::string& block, const ExactWorking& working, int digits,
                        const TextStyle& style, const FormIntegers& integers);

}  // namespace zandrix
