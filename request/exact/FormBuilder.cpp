/*
 * Builds an exact form as a list of steps in which operands come before the step that uses them,
 * so the last step stands for the whole value. Integer texts lie end to end in one string, and an
 * Integer step keeps just its offset and length there. Combination reduces fractions and places
 * signs, and RationalSurd goes through it.
 */
#include "FormBuilder.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "DecimalText.h"

namespace zandrix::exact {

namespace {

void AppendDecimal(std::string& out, slong value) {
  // A 64-bit value needs at most 20 characters with its sign; to_chars writes no terminator, so
  // the end pointer gives the length.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// The usual small integer without the big-number library's allocation.
void AppendDecimal(std::string& out, const fmpz_t value, const ExactCancel* cancel) {
  if (fmpz_fits_si(value)) {
    AppendDecimal(out, fmpz_get_si(value));
    return;
  }
  AppendDecimalText(out, value, cancel);
}

}  // namespace

std::string FormBuilder::IntegerText(const fmpz_t value, const ExactCancel* cancel) {
  std::string text;
  AppendDecimal(text, value, cancel);
  return text;
}

int FormBuilder::IntegerFrom(std::size_t begin) {
  FormStep step{FormOp::Integer};
  step.textBegin = static_cast<std::uint32_t>(begin);
  // The size is whatever was appended since `begin`, so nothing else may add to the integers
  // between taking `begin` and this call.
  step.textSize = static_cast<std::uint32_t>(expression_.integers.size() - begin);
  return Add(step);
}

int FormBuilder::IntText(std::string_view text) {
  const std::size_t begin = expression_.integers.size();
  expression_.integers += text;
  return IntegerFrom(begin);
}

int FormBuilder::Int(slong value) {
  const std::size_t begin = expression_.integers.size();
  AppendDecimal(expression_.integers, value);
  return IntegerFrom(begin);
}

int FormBuilder::Int(const fmpz_t value) {
  const std::size_t begin = expression_.integers.size();
  AppendDecimal(expression_.integers, value, cancel_);
  return IntegerFrom(begin);
}

int FormBuilder::Expression(const FormExpression& other) {
  // Maps a step's index in `other` to its index here, since this expression may already hold
  // steps. Operands come first, so their entries are filled before they are read; `other` must
  // have at least one step.
  std::vector<int> stepAt(other.steps.size());
  for (std::size_t i = 0; i < other.steps.size(); ++i) {
    const FormStep& step = other.steps[i];
    const auto at = [&](int index) { return stepAt[static_cast<std::size_t>(index)]; };
    switch (step.op) {
      case FormOp::Integer:
        stepAt[i] = IntText(other.IntegerText(step));
        break;
      case FormOp::Pi:
        stepAt[i] = Pi();
        break;
      case FormOp::Negate:
      case FormOp::Sqrt:
      case FormOp::Cbrt:
      case FormOp::Cos:
      case FormOp::Acos:
        stepAt[i] = Unary(step.op, at(step.left));
        break;
      default:
        stepAt[i] = Binary(step.op, at(step.left), at(step.right));
        break;
    }
  }
  return stepAt.back();
}

int FormBuilder::Product(const fmpz_t magnitude, int factor) {
  if (factor < 0)
    return Int(magnitude);
  // A factor of one is left out: sqrt(2), not 1*sqrt(2).
  if (fmpz_is_one(magnitude))
    return factor;
  return Binary(FormOp::Multiply, Int(magnitude), factor);
}

int FormBuilder::RationalSurd(const fmpz_t num, const fmpz_t den, const fmpz_t n) {
  // For num 6, den 4, n 2 the common divisor 2 comes out and the form is 3*sqrt(2)/2; with n 1 it
  // is 3/2.
  Term term{num};
  if (!fmpz_is_one(n))
    term.factor = Unary(FormOp::Sqrt, Int(n));
  return Combination({term}, den);
}

int FormBuilder::Combination(std::initializer_list<Term> given, const fmpz_t den, int lead) {
  // At most four terms: a constant and up to three multiples of a factor.
  std::array<Term, 4> terms;
  std::size_t count = 0;
  Integer divisor;
  fmpz_set(divisor.get(), den);
  for (const Term& t : given) {
    // A zero coefficient leaves the divisor unchanged. If all are zero the divisor ends as den
    // itself, so the denominator becomes 1 and no division is written.
    fmpz_gcd(divisor.get(), divisor.get(), t.coefficient);
    if (!fmpz_is_zero(t.coefficient))
      terms[count++] = t;
  }
  // Divided by the common factor into values of our own only when there is one.
  std::array<Integer, 4> divided;
  Integer denominator;
  const fmpz* reducedDen = den;
  if (!fmpz_is_one(divisor.get())) {
    fmpz_divexact(denominator.get(), den, divisor.get());
    reducedDen = denominator.get();
    for (std::size_t i = 0; i < count; ++i) {
      fmpz_divexact(divided[i].get(), terms[i].coefficient, divisor.get());
      // The term now points into `divided`, which must live until the sum is written; the caller's
      // coefficients stay untouched.
      terms[i].coefficient = divided[i].get();
    }
  }

  if (lead >= 0 && count == 1) {
    const int f = terms[0].factor;
    terms[0].factor = f < 0 ? lead : Binary(FormOp::Multiply, lead, f);
    // The lead is used up here; kept, it would be multiplied in again after the sum.
    lead = -1;
  }
  int sum = -1;
  Integer magnitude;
  for (std::size_t i = 0; i < count; ++i) {
    const Term& t = terms[i];
    fmpz_abs(magnitude.get(), t.coefficient);
    const bool negative = fmpz_sgn(t.coefficient) < 0;
    // The first term has nothing to be subtracted from, so a constant keeps its sign in its text
    // and a multiple is wrapped in Negate. Coefficients -6 and 4 over den 2, the second with
    // factor f, give -3 + 2*f.
    if (sum < 0) {
      if (t.factor < 0) {
        sum = Int(t.coefficient);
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
  // No term was left, so the sum is a plain 0.
  if (sum < 0)
    sum = Int(slong{0});
  if (lead >= 0)
    sum = Binary(FormOp::Multiply, lead, sum);
  if (!fmpz_is_one(reducedDen))
    sum = Binary(FormOp::Divide, sum, Int(reducedDen));
  return sum;
}

}  // namespace zandrix::exact
