#include "WaitCursor.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace {

using zandrix::BeginWait;
using zandrix::EndWait;

Qt::CursorShape OverrideShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::BitmapCursor;  // BitmapCursor: no override
}

class WaitCursorTest : public ::testing::Test {
 protected:
  void TearDown() override {
    zandrix::SetScreenCursor(zandrix::kDefaultCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
};

TEST_F(WaitCursorTest, WaitCursorCoversTheApplicationUntilEndWait) {
  BeginWait(zandrix::kWaitCursor);
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  EndWait();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(zandrix::ScreenCursor(), zandrix::kDefaultCursor);
}

TEST_F(WaitCursorTest, SettingTheCursorInForceStacksNothing) {
  zandrix::SetScreenCursor(zandrix::kWaitCursor);
  zandrix::SetScreenCursor(zandrix::kWaitCursor);
  zandrix::SetScreenCursor(zandrix::kDefaultCursor);
  // One restore undid it all: the same cursor twice did not stack two overrides.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WaitCursorTest, OneSlotOnlySoASecondBeginWaitOverwritesIt) {
  BeginWait(zandrix::kWaitCursor);
  BeginWait(zandrix::kWaitCursor);  // keeps the wait cursor as the one to go back to
  EndWait();
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  EXPECT_EQ(zandrix::ScreenCursor(), zandrix::kWaitCursor);
}

TEST_F(WaitCursorTest, EndWaitGoesBackToTheCursorInForceAtBeginWait) {
  zandrix::SetScreenCursor(-21);  // hand point
  BeginWait(zandrix::kWaitCursor);
  EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
  EndWait();
  EXPECT_EQ(OverrideShape(), Qt::PointingHandCursor);
}

}  // namespace
