#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

#include "Fault.h"
#include "RootKinds.h"
#include "Working.h"

namespace zandrix {

// Where a result has no exact forms (the classic engine's).
struct NoForms {};

// Where a result has no working (the classic engine's): it takes no room, and reads as an
// empty std::optional.
struct NoWorking {
  explicit operator bool() const { return false; }
};

// One root line of a result: a real root, or a conjugate pair re +/- i im; how many roots it
// stands for; and, where the solver knows them, its exact forms.
template <typename Number, typename Forms = NoForms>
struct ResultRoot {
  Number re{};
  Number im{};  // a pair's imaginary part; zero for a real root
  int multiplicity = 1;
  bool pair = false;
  Forms forms{};

  bool IsPair() const { return pair; }
};

// The root lines of a result in print order: a list of fixed capacity, so a result is made
// without allocating.
template <typename Root>
class RootLines {
 public:
  RootLines() = default;
  RootLines(std::initializer_list<Root> roots) {
    for (const Root& root : roots) push_back(root);
  }

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  Root& operator[](std::size_t i) { return lines_[i]; }
  const Root& operator[](std::size_t i) const { return lines_[i]; }
  Root* begin() { return lines_.data(); }
  Root* end() { return lines_.data() + count_; }
  const Root* begin() const { return lines_.data(); }
  const Root* end() const { return lines_.data() + count_; }
  Root& front() { return lines_[0]; }
  const Root& front() const { return lines_[0]; }
  Root& back() { return lines_[count_ - 1]; }
  const Root& back() const { return lines_[count_ - 1]; }
  void clear() { count_ = 0; }
  Root& push_back(Root root) {
    lines_[count_] = std::move(root);
    return lines_[count_++];
  }

 private:
  std::array<Root, kMaxRootLines> lines_{};
  std::size_t count_ = 0;
};

// What a solver found, with no text yet: the classification and the root lines in print order,
// each with the multiplicity and the pair that the kind's shape (RootKinds.h) gives its place.
// The classic engine's numbers are long doubles; the exact solver's are rounded decimals with
// their exact forms. A classic fault keeps exactly the classification and root lines that came
// before the faulting operation, so writing a result gives the same block as writing while
// computing. A solver that writes a form of one number as a `Form` can also give the working
// (Working.h), which the block writes after the root lines; it is made only when asked for, as
// most results go without it.
template <typename Number, typename Forms = NoForms, typename Form = NoForms>
struct Result {
  using Root = ResultRoot<Number, Forms>;
  using WorkingOf = std::conditional_t<std::is_same_v<Form, NoForms>, NoWorking,
                                       std::optional<Working<Number, Form>>>;

  int degree = 2;  // of the equation line
  RootKind kind = RootKind::None;
  RootLines<Root> roots;
  Fault fault = Fault::None;
  [[no_unique_address]] WorkingOf working{};

  // The next root line of `kind`, which is set first: a real root or a pair as its shape says.
  Root& Add(Number re, Number im = Number{}) {
    const RootLineShape& shape = ShapeOf(kind).lines[roots.size()];
    return roots.push_back(Root{std::move(re), std::move(im), shape.multiplicity, shape.pair, {}});
  }
};

}  // namespace zandrix
