/*
 * Looks up the fixed texts that belong to a root kind: its script name, its sentence and its root
 * line prefixes. All three lookups use the kind's value as an index into one constant table and
 * answer an empty view for None or a value past the last row.
 */
#include "ResultTexts.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace zandrix {
namespace {

struct KindTexts {
  std::string_view name;
  Message sentence;
  std::array<std::string_view, kMaxRootLines> prefixes;
};

// One row per kind after None, in the order of RootKind: a table rather than a switch, as the
// kind of one block says nothing about the next's.
constexpr KindTexts kKindTexts[] = {
    {"identity", Message::Identity, {}},
    {"false-equation", Message::FalseEquation, {}},
    {"one-root", Message::OneRoot, {"x = "}},
    {"two-complex", Message::TwoComplex, {"x1,2 = "}},
    {"two-identical", Message::TwoIdentical, {"x1 = x2 = "}},
    {"two-separate", Message::TwoSeparate, {"x1 = ", "x2 = "}},
    {"three-identical", Message::ThreeIdentical, {"x1 = x2 = x3 = "}},
    {"three-separate", Message::ThreeSeparate, {"x1 = ", "x2 = ", "x3 = "}},
    {"one-separate-two-identical", Message::OneSeparateTwoIdentical, {"x1 = ", "x2 = x3 = "}},
    {"one-real-two-complex", Message::OneRealTwoComplex, {"x1 = ", "x2,3 = "}},
};

// This checks the count of rows but not their order.
static_assert(std::size(kKindTexts) == static_cast<std::size_t>(RootKind::OneRealTwoComplex),
              "one row per kind");

}  // namespace

std::string_view KindName(RootKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  if (index == 0 || index > std::size(kKindTexts))
    return {};
  // None has no row, so each kind sits one place below its value: OneRealTwoComplex, 10, reads row
  // 9.
  return kKindTexts[index - 1].name;
}

std::string_view ClassificationText(RootKind kind, Language language) {
  const auto index = static_cast<std::size_t>(kind);
  if (index == 0 || index > std::size(kKindTexts))
    return {};
  return MessageText(kKindTexts[index - 1].sentence, language);
}

std::string_view RootLinePrefix(RootKind kind, int line) {
  const auto index = static_cast<std::size_t>(kind);
  if (index == 0 || index > std::size(kKindTexts) || line < 0 || line >= kMaxRootLines)
    return {};
  return kKindTexts[index - 1].prefixes[static_cast<std::size_t>(line)];
}

}  // namespace zandrix
