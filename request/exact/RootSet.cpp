#include "RootSet.h"

#include <utility>

#include "DecimalRounding.h"

namespace zandrix::exact {

void Arrange(int degree, RootSet roots, ExactSolution& out) {
  out.roots.clear();
  const int reals = static_cast<int>(roots.reals.size());
  std::array<int, kMaxDegree> multiplicities{};
  for (int i = 0; i < reals; ++i)
    multiplicities[static_cast<std::size_t>(i)] =
        roots.reals[static_cast<std::size_t>(i)].multiplicity;
  out.kind = KindOfRoots(degree, multiplicities.data(), reals, roots.hasPair);
  // Rounding never reverses an order, so ordering the rounded values prints what ordering the
  // exact ones would.
  const std::array<int, kMaxRootLines> order = PrintOrder(
      out.kind, reals, [&](int j) { return roots.reals[static_cast<std::size_t>(j)].multiplicity; },
      [&](int j, int k) {
        return CompareValues(roots.reals[static_cast<std::size_t>(j)].value,
                             roots.reals[static_cast<std::size_t>(k)].value) > 0;
      });
  const RootKindShape& shape = ShapeOf(out.kind);
  for (int line = 0; line < shape.lineCount; ++line) {
    if (shape.lines[static_cast<std::size_t>(line)].pair) {
      roots.im.negative = false;  // a pair is written with its imaginary part positive
      out.Add(std::move(roots.re), std::move(roots.im));
      continue;
    }
    const int j = order[static_cast<std::size_t>(line)];
    out.Add(std::move(roots.reals[static_cast<std::size_t>(j)].value));
  }
}

}  // namespace zandrix::exact
