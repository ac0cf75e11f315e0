#pragma once

#include "DecimalRounding.h"

namespace zandrix::exact {

// Where a sought number lies against a rational point, as far as a test can tell: Unknown
// when it cannot (enclosures too wide at the working precision).
enum class Side : unsigned char { Below, On, Above, Unknown };

// The side that an exact sign tells, positive meaning the number lies above the point.
constexpr Side SideOfSign(int sign) {
  return sign > 0 ? Side::Above : (sign < 0 ? Side::Below : Side::On);
}

// A borrowed test of where a number lies: a callable taking a Point and giving a Side, which
// must outlive the reference. Lets tests of different types share one list without a copy or
// an allocation.
class SideTest {
 public:
  SideTest() = default;
  template <typename Test>
  explicit SideTest(const Test& test)
      : test_(&test), call_([](const void* t, const Point& point) {
          return (*static_cast<const Test*>(t))(point);
        }) {}

  Side operator()(const Point& point) const { return call_(test_, point); }

 private:
  const void* test_ = nullptr;
  Side (*call_)(const void*, const Point&) = nullptr;
};

}  // namespace zandrix::exact
