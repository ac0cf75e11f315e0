#pragma once

#include <arb.h>

namespace zandrix::exact {

// An Arb real ball that clears itself; the enclosures of roots are held in these.
class Ball {
 public:
  Ball() { arb_init(value_); }
  ~Ball() { arb_clear(value_); }
  Ball(const Ball&) = delete;
  Ball& operator=(const Ball&) = delete;
  arb_ptr get() { return value_; }
  arb_srcptr get() const { return value_; }

 private:
  arb_t value_;
};

}  // namespace zandrix::exact
