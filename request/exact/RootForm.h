#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandrix {

// One step of an exact form. Integers are decimal text kept by the expression; the rest take the
// results of earlier steps as operands.
enum class FormOp : unsigned char {
  Integer,  // text
  Pi,
  Add,
  Subtract,
  Multiply,
  Divide,
  Negate,  // left only
  Sqrt,    // left only
  Cbrt,    // the real cube root; left only
  Cos,     // left only
  Acos,    // left only
};

struct FormStep {
  FormOp op = FormOp::Integer;
  int left = -1;  // index of an earlier step
  int right = -1;
  // For Integer: where its text (an optional '-' and decimal digits) lies in the expression's
  // `integers`.
  std::uint32_t textBegin = 0;
  std::uint32_t textSize = 0;

  friend bool operator==(const FormStep&, const FormStep&) = default;
};

// An exact value written with integers, + - * /, sqrt, cbrt, cos, acos and pi: the steps in
// order, each operand before its user, the value being the last. No steps: no form. The texts
// of the integers share one string, so that a form is two allocations however many it has.
struct FormExpression {
  std::vector<FormStep> steps;
  std::string integers;

  bool empty() const { return steps.empty(); }
  int Root() const { return static_cast<int>(steps.size()) - 1; }
  std::string_view IntegerText(const FormStep& step) const {
    return std::string_view(integers).substr(step.textBegin, step.textSize);
  }
  friend bool operator==(const FormExpression&, const FormExpression&) = default;
};

// The exact forms of one root line: its real part and, for a conjugate pair, its positive
// imaginary part.
struct RootForms {
  FormExpression re;
  FormExpression im;          // empty for a real root
  bool numbersExact = false;  // the rounded numbers of the line are the exact values
};

}  // namespace zandrix
