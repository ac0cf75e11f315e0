/*
 * Computes a form numerically as an Arb ball. One forward pass gives each step its own ball from
 * those of earlier steps, and rounding errors gather in the radii, so the result encloses the
 * exact value; where a step has no usable value it turns indeterminate.
 */
#include "FormEvaluation.h"

#include <flint/fmpz.h>

#include <string>
#include <vector>

#include "Integer.h"

namespace zandrix::exact {
namespace {

// The real cube root of any sign; indeterminate when the ball holds zero and more.
void RealCubeRoot(arb_t out, const arb_t x, slong bits) {
  if (arb_is_zero(x)) {
    arb_zero(out);
  } else if (arb_is_positive(x)) {
    // arb_root_ui gives no real root for a negative ball, hence the detour through the negated
    // operand below.
    arb_root_ui(out, x, 3, bits);
  } else if (arb_is_negative(x)) {
    arb_neg(out, x);
    arb_root_ui(out, out, 3, bits);
    arb_neg(out, out);
  } else {
    arb_indeterminate(out);
  }
}

}  // namespace

void EvaluateForm(const FormExpression& form, slong bits, arb_t out) {
  const std::size_t n = form.steps.size();
  if (n == 0) {
    arb_indeterminate(out);
    return;
  }
  arb_ptr values = _arb_vec_init(static_cast<slong>(n));
  Integer integer;
  for (std::size_t i = 0; i < n; ++i) {
    const FormStep& step = form.steps[i];
    arb_ptr v = values + i;
    // A negative index means the step lacks that operand.
    arb_srcptr l = step.left >= 0 ? values + step.left : nullptr;
    arb_srcptr r = step.right >= 0 ? values + step.right : nullptr;
    switch (step.op) {
      case FormOp::Integer:
        // FLINT reads up to a terminator, while in the shared string the next integer's digits may
        // follow directly, so the text is copied first.
        fmpz_set_str(integer.get(), std::string(form.IntegerText(step)).c_str(), 10);
        arb_set_round_fmpz(v, integer.get(), bits);
        break;
      case FormOp::Pi:
        arb_const_pi(v, bits);
        break;
      case FormOp::Add:
        arb_add(v, l, r, bits);
        break;
      case FormOp::Subtract:
        arb_sub(v, l, r, bits);
        break;
      case FormOp::Multiply:
        arb_mul(v, l, r, bits);
        break;
      case FormOp::Divide:
        arb_div(v, l, r, bits);
        break;
      case FormOp::Negate:
        arb_neg(v, l);
        break;
      case FormOp::Sqrt:
        // Takes the operand as known to be nonnegative: a ball that dips below zero through
        // rounding is cut off at zero instead of giving an indeterminate root.
        arb_sqrtpos(v, l, bits);
        break;
      case FormOp::Cbrt:
        RealCubeRoot(v, l, bits);
        break;
      case FormOp::Cos:
        arb_cos(v, l, bits);
        break;
      case FormOp::Acos:
        arb_acos(v, l, bits);
        break;
    }
  }
  arb_set(out, values + (n - 1));
  _arb_vec_clear(values, static_cast<slong>(n));
}

}  // namespace zandrix::exact
