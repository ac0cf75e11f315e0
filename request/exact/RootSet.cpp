#include "RootSet.h"

#include <algorithm>
#include <utility>

#include "DecimalRounding.h"

namespace zandrix::exact {
namespace {

ExactRoot RealLine(RoundedDecimal& value, int multiplicity) {
  return ExactRoot{std::move(value), RoundedDecimal{}, multiplicity, {}};
}

}  // namespace

void Arrange(int degree, RootSet roots, ExactSolution& out) {
  out.roots.clear();
  out.roots.reserve(3);
  if (degree == 1) {
    out.kind = RootKind::OneRoot;
    out.roots.push_back(RealLine(roots.reals.front().value, 1));
    return;
  }
  if (roots.hasPair) {
    out.kind = degree == 2 ? RootKind::TwoComplex : RootKind::OneRealTwoComplex;
    if (degree == 3)
      out.roots.push_back(RealLine(roots.reals.front().value, 1));
    out.roots.push_back(ExactRoot{std::move(roots.re), std::move(roots.im), 1, {}});
    return;
  }
  if (roots.reals.size() == 1) {
    out.kind = degree == 2 ? RootKind::TwoIdentical : RootKind::ThreeIdentical;
    out.roots.push_back(RealLine(roots.reals.front().value, degree));
    return;
  }
  if (degree == 3 && roots.reals.size() == 2) {
    // The simple root first, then the double one.
    const bool firstIsDouble = roots.reals[0].multiplicity == 2;
    out.kind = RootKind::OneSeparateTwoIdentical;
    out.roots.push_back(RealLine(roots.reals[firstIsDouble ? 1 : 0].value, 1));
    out.roots.push_back(RealLine(roots.reals[firstIsDouble ? 0 : 1].value, 2));
    return;
  }
  out.kind = degree == 2 ? RootKind::TwoSeparate : RootKind::ThreeSeparate;
  for (RootSet::Real& r : roots.reals) out.roots.push_back(RealLine(r.value, 1));
  std::sort(out.roots.begin(), out.roots.end(),
            [](const ExactRoot& x, const ExactRoot& y) { return CompareValues(x.re, y.re) > 0; });
}

}  // namespace zandrix::exact
