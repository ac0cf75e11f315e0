#pragma once

#include <exception>

namespace zandrix {

// The arithmetic events that stop a request. Underflow and subnormal results are not faults.
// The engine reports the kind; its words in either language are the request layer's
// (FaultText).
enum class Fault { None, InvalidOperation, DivisionByZero, Overflow };

// Thrown by the checked operations and the real-number helpers at the faulting operation;
// the solvers catch it and report the fault as a value.
class ArithmeticFault : public std::exception {
 public:
  explicit ArithmeticFault(Fault kind) noexcept : kind_(kind) {}
  Fault kind() const noexcept { return kind_; }
  const char* what() const noexcept override { return "zandrix::ArithmeticFault"; }

 private:
  Fault kind_;
};

}  // namespace zandrix
