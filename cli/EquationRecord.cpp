#include "EquationRecord.h"

namespace zandrix::cli {

std::string_view KindName(RootKind kind) {
  switch (kind) {
    case RootKind::Identity:
      return "identity";
    case RootKind::FalseEquation:
      return "false-equation";
    case RootKind::OneRoot:
      return "one-root";
    case RootKind::TwoComplex:
      return "two-complex";
    case RootKind::TwoIdentical:
      return "two-identical";
    case RootKind::TwoSeparate:
      return "two-separate";
    case RootKind::ThreeIdentical:
      return "three-identical";
    case RootKind::ThreeSeparate:
      return "three-separate";
    case RootKind::OneSeparateTwoIdentical:
      return "one-separate-two-identical";
    case RootKind::OneRealTwoComplex:
      return "one-real-two-complex";
    case RootKind::None:
      break;
  }
  return "";
}

std::string_view ErrorName(RecordError error) {
  switch (error) {
    case RecordError::Input:
      return "input";
    case RecordError::InvalidOperation:
      return "invalid-operation";
    case RecordError::DivisionByZero:
      return "division-by-zero";
    case RecordError::Overflow:
      return "overflow";
    case RecordError::None:
      break;
  }
  return "";
}

int DegreeOf(RootKind kind) {
  switch (kind) {
    case RootKind::Identity:
    case RootKind::FalseEquation:
      return 0;
    case RootKind::OneRoot:
      return 1;
    case RootKind::TwoComplex:
    case RootKind::TwoIdentical:
    case RootKind::TwoSeparate:
      return 2;
    case RootKind::ThreeIdentical:
    case RootKind::ThreeSeparate:
    case RootKind::OneSeparateTwoIdentical:
    case RootKind::OneRealTwoComplex:
      return 3;
    case RootKind::None:
      break;
  }
  return -1;
}

}  // namespace zandrix::cli
