#pragma once

#include <string>

#include "ClassicRecord.h"
#include "EquationRecord.h"
#include "FormText.h"
#include "RootLineText.h"

namespace zandrix::cli {

inline void SetForms(RootText&, RootText*, const Solution::Root&) {}

// A root's forms as scripts see them: a real root's imaginary part "0", a pair's conjugate
// minus the imaginary part's form.
inline void SetForms(RootText& root, RootText* conjugate, const ExactRoot& exact) {
  root.formRe = FormText(exact.forms.re);
  root.formIm = exact.IsPair() ? FormText(exact.forms.im) : "0";
  if (conjugate != nullptr) {
    conjugate->formRe = root.formRe;
    conjugate->formIm = FormText(exact.forms.im, true);
  }
}

// The kind, degree and roots of `result` in `record`, each number as the transcript prints it
// at `digits` with `separator`: a conjugate pair as two roots, the second with the opposite
// imaginary part; with forms, each root's exact forms too.
template <typename R>
void FillRoots(const R& result, int digits, char separator, bool withForms,
               EquationRecord& record) {
  record.kind = result.kind;
  record.degree = ShapeOf(result.kind).degree;
  record.rootCount = 0;
  char number[kMaxRootLineText];
  for (const auto& line : result.roots) {
    RootText& root = record.AddRoot();
    root.re.assign(number, NumberTextTo(number, line.re, digits, separator));
    root.multiplicity = line.multiplicity;
    if (!line.IsPair()) {
      root.im.assign("0");
      if (withForms)
        SetForms(root, nullptr, line);
      continue;
    }
    root.im.assign(number, NumberTextTo(number, line.im, digits, separator));
    RootText& conjugate = record.AddRoot();
    conjugate.re = root.re;
    conjugate.im.clear();
    AppendNegated(conjugate.im, root.im);
    conjugate.multiplicity = line.multiplicity;
    if (withForms)
      SetForms(root, &conjugate, line);
  }
}

}  // namespace zandrix::cli
