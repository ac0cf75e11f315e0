#pragma once

#include <flint/fmpz.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ExactRoots.h"
#include "Integer.h"

namespace zandrix::exact {

// Writes one FormExpression step by step; every method returns the index of the step it added.
class FormBuilder {
 public:
  FormBuilder() { expression_.steps.reserve(16); }

  int Int(const fmpz_t value) { return IntText(IntegerText(value)); }

  // An integer's decimal text, as Int writes it.
  static std::string IntegerText(const fmpz_t value);
  int Int(slong value);
  int IntText(std::string text) { return Add(FormStep{FormOp::Integer, std::move(text), -1, -1}); }
  int Pi() { return Add(FormStep{FormOp::Pi, {}, -1, -1}); }
  int Unary(FormOp op, int operand) { return Add(FormStep{op, {}, operand, -1}); }
  int Binary(FormOp op, int left, int right) { return Add(FormStep{op, {}, left, right}); }

  // integer x sqrt(n) / den as the usual fraction, for den > 0; a rational when n is 1.
  int RationalSurd(const fmpz_t num, const fmpz_t den, const fmpz_t n);

  // One term of a sum: coefficient x factor, the factor a step, or none for a constant.
  struct Term {
    Integer coefficient;
    int factor = -1;
  };
  // [lead *] (sum of the terms) [/ den], the coefficients and den first divided by their
  // greatest common divisor (den > 0). A lead on a single term goes between its coefficient and
  // its factor: 2*sqrt(3)*cbrt(2).
  int Combination(std::initializer_list<Term> terms, const fmpz_t den, int lead = -1);

  FormExpression Take() { return std::move(expression_); }

 private:
  int Add(FormStep step) {
    expression_.steps.push_back(std::move(step));
    return expression_.Root();
  }
  // |coefficient| x factor, or the coefficient alone.
  int Product(const fmpz_t magnitude, int factor);

  FormExpression expression_;
};

}  // namespace zandrix::exact
