#pragma once

#include <stdexcept>

namespace zandrix {

// The arithmetic events that stop a request. Underflow and subnormal results are not faults.
enum class Fault { None, InvalidOperation, DivisionByZero, Overflow };

// "Invalid floating point operation", "Floating point division by zero",
// "Floating point overflow" (no full stop); "" for Fault::None.
const char* FaultMessage(Fault fault);

// Thrown by the checked operations and the real-number helpers at the faulting operation;
// the solvers catch it and report the fault as a value.
class ArithmeticFault : public std::runtime_error {
 public:
  explicit ArithmeticFault(Fault kind) : std::runtime_error(FaultMessage(kind)), kind_(kind) {}
  Fault kind() const noexcept { return kind_; }

 private:
  Fault kind_;
};

}  // namespace zandrix
