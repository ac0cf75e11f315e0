#pragma once

#include <flint/fmpz.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ExactRoots.h"
#include "Integer.h"

namespace zandrix::exact {

// Writes one FormExpression step by step; every method returns the index of the step it added.
// The texts of integers of millions of digits are written in pieces, with a look at `cancel`
// between them: once it is set the expression is left unfinished, for the caller to drop.
class FormBuilder {
 public:
  explicit FormBuilder(const ExactCancel* cancel = nullptr) : cancel_(cancel) {
    expression_.steps.reserve(24);
    expression_.integers.reserve(120);
  }

  int Int(const fmpz_t value);
  int Int(slong value);
  // An integer given as its decimal text, as Int would write it.
  int IntText(std::string_view text);
  // An integer's decimal text, as Int writes it.
  static std::string IntegerText(const fmpz_t value, const ExactCancel* cancel = nullptr);

  int Pi() { return Add(FormStep{FormOp::Pi}); }
  // Another expression's steps, whose value becomes this step's.
  int Expression(const FormExpression& other);
  int Unary(FormOp op, int operand) { return Add(FormStep{op, operand}); }
  int Binary(FormOp op, int left, int right) { return Add(FormStep{op, left, right}); }

  // integer x sqrt(n) / den as the usual fraction, for den > 0; a rational when n is 1.
  int RationalSurd(const fmpz_t num, const fmpz_t den, const fmpz_t n);

  // One term of a sum: coefficient x factor, the factor a step, or none for a constant. The
  // coefficient is the caller's, read during the call.
  struct Term {
    const fmpz* coefficient = nullptr;
    int factor = -1;
  };
  // [lead *] (sum of the terms) [/ den], the coefficients and den first divided by their
  // greatest common divisor (den > 0). A lead on a single term goes between its coefficient and
  // its factor: 2*sqrt(3)*cbrt(2).
  int Combination(std::initializer_list<Term> terms, const fmpz_t den, int lead = -1);

  FormExpression Take() { return std::move(expression_); }

 private:
  int Add(const FormStep& step) {
    expression_.steps.push_back(step);
    return expression_.Root();
  }
  // The Integer step for the text just appended to the integers from `begin` on.
  int IntegerFrom(std::size_t begin);
  // |coefficient| x factor, or the coefficient alone.
  int Product(const fmpz_t magnitude, int factor);

  FormExpression expression_;
  const ExactCancel* cancel_ = nullptr;
};

}  // namespace zandrix::exact
