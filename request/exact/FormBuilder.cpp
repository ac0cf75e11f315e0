#include "FormBuilder.h"

#include <flint/flint.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>

namespace zandrix::exact {

std::string FormBuilder::IntegerText(const fmpz_t value) {
  if (fmpz_fits_si(value)) {
    // The usual small integer: written without the big-number library's allocation.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, fmpz_get_si(value)).ptr;
    return std::string(digits, end);
  }
  std::unique_ptr<char, void (*)(void*)> text(fmpz_get_str(nullptr, 10, value), &flint_free);
  return std::string(text.get());
}

int FormBuilder::Int(slong value) {
  Integer v(value);
  return Int(v.get());
}

int FormBuilder::Product(const fmpz_t magnitude, int factor) {
  if (factor < 0)
    return Int(magnitude);
  if (fmpz_is_one(magnitude))
    return factor;
  return Binary(FormOp::Multiply, Int(magnitude), factor);
}

int FormBuilder::RationalSurd(const fmpz_t num, const fmpz_t den, const fmpz_t n) {
  Term term;
  fmpz_set(term.coefficient.get(), num);
  if (!fmpz_is_one(n))
    term.factor = Unary(FormOp::Sqrt, Int(n));
  return Combination({std::move(term)}, den);
}

int FormBuilder::Combination(std::initializer_list<Term> given, const fmpz_t den, int lead) {
  // At most four terms: a constant and up to three multiples of a factor.
  std::array<Term, 4> terms;
  std::size_t count = 0;
  Integer divisor;
  fmpz_set(divisor.get(), den);
  for (const Term& t : given) {
    fmpz_gcd(divisor.get(), divisor.get(), t.coefficient.get());
    if (t.coefficient.IsZero())
      continue;
    fmpz_set(terms[count].coefficient.get(), t.coefficient.get());
    terms[count++].factor = t.factor;
  }
  Integer denominator;
  fmpz_divexact(denominator.get(), den, divisor.get());
  for (std::size_t i = 0; i < count; ++i)
    fmpz_divexact(terms[i].coefficient.get(), terms[i].coefficient.get(), divisor.get());

  if (lead >= 0 && count == 1) {
    const int f = terms[0].factor;
    terms[0].factor = f < 0 ? lead : Binary(FormOp::Multiply, lead, f);
    lead = -1;
  }
  int sum = -1;
  Integer magnitude;
  for (std::size_t i = 0; i < count; ++i) {
    const Term& t = terms[i];
    fmpz_abs(magnitude.get(), t.coefficient.get());
    const bool negative = t.coefficient.Sign() < 0;
    if (sum < 0) {
      if (t.factor < 0) {
        sum = Int(t.coefficient.get());
      } else {
        sum = Product(magnitude.get(), t.factor);
        if (negative)
          sum = Unary(FormOp::Negate, sum);
      }
      continue;
    }
    const int term = Product(magnitude.get(), t.factor);
    sum = Binary(negative ? FormOp::Subtract : FormOp::Add, sum, term);
  }
  if (sum < 0)
    sum = Int(slong{0});
  if (lead >= 0)
    sum = Binary(FormOp::Multiply, lead, sum);
  if (!fmpz_is_one(denominator.get()))
    sum = Binary(FormOp::Divide, sum, Int(denominator.get()));
  return sum;
}

}  // namespace zandrix::exact
