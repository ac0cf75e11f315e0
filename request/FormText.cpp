#include "FormText.h"

#include "ShortenedTexts.h"

namespace zandrix {
namespace {

// How tightly a step's text holds together: a sum loosest, then a product, a leading minus,
// and an atom (an integer without sign, pi, a function call).
enum Binding { kSum = 1, kProduct = 2, kSigned = 3, kAtom = 4 };

class FormWriter {
 public:
  FormWriter(const FormExpression& form, const FormIntegers& integers)
      : form_(form), integers_(integers) {}

  void Write(int index, std::string& out) const {
    const FormStep& step = form_.steps[static_cast<std::size_t>(index)];
    switch (step.op) {
      case FormOp::Integer:
        AppendFormInteger(out, form_.IntegerText(step), integers_);
        return;
      case FormOp::Pi:
        out += "pi";
        return;
      case FormOp::Add:
        Infix(step, " + ", kSum, out);
        return;
      case FormOp::Subtract:
        Infix(step, " - ", kSum, out);
        return;
      case FormOp::Multiply:
        Infix(step, "*", kProduct, out);
        return;
      case FormOp::Divide:
        Infix(step, "/", kProduct, out);
        return;
      case FormOp::Negate:
        out += '-';
        // Minus a product reads as the product of its negated first factor: no parentheses.
        Operand(step.left, Bind(step.left) != kProduct && Bind(step.left) != kAtom, out);
        return;
      case FormOp::Sqrt:
        Call("sqrt(", step.left, out);
        return;
      case FormOp::Cbrt:
        Call("cbrt(", step.left, out);
        return;
      case FormOp::Cos:
        Call("cos(", step.left, out);
        return;
      case FormOp::Acos:
        Call("acos(", step.left, out);
        return;
    }
  }

  // Minus the step, in parentheses where a context that needs at least `context` would take it
  // apart. Minus a product negates its first factor, so -2*sqrt(5)/3 needs none.
  void WriteNegated(int index, Binding context, std::string& out) const {
    const FormStep& step = form_.steps[static_cast<std::size_t>(index)];
    switch (step.op) {
      case FormOp::Negate:
        Operand(step.left, Bind(step.left) < context, out);
        return;
      case FormOp::Integer:
        if (const std::string_view text = form_.IntegerText(step); text.starts_with('-')) {
          AppendFormInteger(out, text.substr(1), integers_);
          return;
        }
        break;
      case FormOp::Multiply:
      case FormOp::Divide:
        WriteNegated(step.left, kProduct, out);
        out += step.op == FormOp::Multiply ? "*" : "/";
        RightOperand(step, kProduct, out);
        return;
      default:
        break;
    }
    out += '-';
    Operand(index, Bind(index) < kSigned, out);
  }

 private:
  Binding Bind(int index) const {
    const FormStep& step = form_.steps[static_cast<std::size_t>(index)];
    switch (step.op) {
      case FormOp::Add:
      case FormOp::Subtract:
        return kSum;
      case FormOp::Multiply:
      case FormOp::Divide:
        return kProduct;
      case FormOp::Negate:
        return kSigned;
      case FormOp::Integer:
        return form_.IntegerText(step).starts_with('-') ? kSigned : kAtom;
      default:
        return kAtom;
    }
  }

  void Operand(int index, bool parenthesised, std::string& out) const {
    if (parenthesised)
      out += '(';
    Write(index, out);
    if (parenthesised)
      out += ')';
  }

  // The left operand needs parentheses only when it binds more loosely than the operator; the
  // right one also when it binds as loosely (a - (b + c), a/(b*c)) or carries a sign.
  void Infix(const FormStep& step, const char* op, Binding binding, std::string& out) const {
    Operand(step.left, Bind(step.left) < binding, out);
    out += op;
    RightOperand(step, binding, out);
  }

  void RightOperand(const FormStep& step, Binding binding, std::string& out) const {
    const Binding right = Bind(step.right);
    const bool associative = step.op == FormOp::Add || step.op == FormOp::Multiply;
    const bool sameOp = form_.steps[static_cast<std::size_t>(step.right)].op == step.op;
    Operand(step.right,
            right == kSigned || right < binding || (right == binding && !(associative && sameOp)),
            out);
  }

  void Call(const char* name, int argument, std::string& out) const {
    out += name;
    Write(argument, out);
    out += ')';
  }

  const FormExpression& form_;
  const FormIntegers& integers_;
};

}  // namespace

void AppendFormInteger(std::string& out, std::string_view integer, const FormIntegers& integers) {
  const std::size_t sign = integer.starts_with('-') ? 1 : 0;
  const std::size_t digits = integer.size() - sign;
  if (integers.length == LongIntegers::Whole || digits <= FormIntegers::kLongestWholeInteger) {
    out += integer;
    return;
  }
  const std::size_t kept = FormIntegers::kDigitsAtEachEnd;
  out += integer.substr(0, sign + kept);
  out += DigitsLeftOutText(digits - 2 * kept, integers.language);
  out += integer.substr(integer.size() - kept);
}

void AppendFormText(std::string& out, const FormExpression& form, bool negated,
                    const FormIntegers& integers) {
  if (form.empty())
    return;
  // Room for the digits and the operators, names and parentheses around them at once, rather
  // than growing the line step by step.
  if (integers.length == LongIntegers::Whole)
    out.reserve(out.size() + form.integers.size() + 8 * form.steps.size());
  const FormWriter writer(form, integers);
  if (negated) {
    writer.WriteNegated(form.Root(), kSum, out);
  } else {
    writer.Write(form.Root(), out);
  }
}

std::string FormText(const FormExpression& form, bool negated) {
  std::string text;
  AppendFormText(text, form, negated);
  return text;
}

}  // namespace zandrix
