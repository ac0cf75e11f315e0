/*
 * Checks that a WaitCursor keeps the wait shape on QGuiApplication's override cursor stack for as
 * long as it lives, with each test leaving that process-wide stack empty for the next.
 */
#include "WaitCursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <optional>

namespace {

Qt::CursorShape OverrideShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::BitmapCursor;  // BitmapCursor: no override
}

TEST(WaitCursorTest, CoversTheApplicationUntilItsScopeEndsAndNestedScopesKeepIt) {
  // An optional lets the outer wait end through reset() while the test is still running to look at
  // the result.
  std::optional<WaitCursor> outer;
  outer.emplace();
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  {
    const WaitCursor inner;
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  }
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);  // the outer scope still waits
  outer.reset();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, AnOverrideSetBeforeComesBack) {
  QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
  {
    const WaitCursor wait;
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  }
  EXPECT_EQ(OverrideShape(), Qt::PointingHandCursor);
  // Pops the test's own pointing hand, which the WaitCursor must have left in place.
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(WaitCursorTest, AnExceptionEndsTheWait) {
  try {
    const WaitCursor wait;
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
