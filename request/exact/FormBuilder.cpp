#include "FormBuilder.h"

#include <flint/flint.h>

#include <cstdlib>
#include <memory>

namespace zandrix::exact {

int FormBuilder::Int(const fmpz_t value) {
  std::unique_ptr<char, void (*)(void*)> text(fmpz_get_str(nullptr, 10, value), &flint_free);
  return Add(FormStep{FormOp::Integer, text.get(), -1, -1});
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
  if (fmpz_is_one(n)) {
    std::vector<Term> terms(1);
    fmpz_set(terms[0].coefficient.get(), num);
    return Combination(std::move(terms), den);
  }
  std::vector<Term> terms(1);
  fmpz_set(terms[0].coefficient.get(), num);
  terms[0].factor = Unary(FormOp::Sqrt, Int(n));
  return Combination(std::move(terms), den);
}

int FormBuilder::Combination(std::vector<Term> terms, const fmpz_t den, int lead) {
  Integer divisor;
  fmpz_set(divisor.get(), den);
  for (const Term& t : terms) fmpz_gcd(divisor.get(), divisor.get(), t.coefficient.get());
  Integer denominator;
  fmpz_divexact(denominator.get(), den, divisor.get());
  std::erase_if(terms, [](const Term& t) { return t.coefficient.IsZero(); });
  for (Term& t : terms) fmpz_divexact(t.coefficient.get(), t.coefficient.get(), divisor.get());

  if (lead >= 0 && terms.size() == 1) {
    const int f = terms[0].factor;
    terms[0].factor = f < 0 ? lead : Binary(FormOp::Multiply, lead, f);
    lead = -1;
  }
  int sum = -1;
  Integer magnitude;
  for (const Term& t : terms) {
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
