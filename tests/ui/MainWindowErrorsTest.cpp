// Exceptions that no handler dealt with end in the error box once, and the program goes on.
// Widget tests run under the program's application object, so these run as in the program.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "AboutBox.h"
#include "UserFeedback.h"

namespace {

class RecordingObserver : public UserFeedback::Observer {
 public:
  void Error(const QString& text) override { errors << text; }
  void Message(const QString& text) override { messages << text; }
  QStringList errors;
  QStringList messages;
};

class Thrower : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User)
      throw std::runtime_error("Unable to write to /x/Zandrix.ini");
    if (event->type() == QEvent::User + 1)
      throw 42;
    return QObject::event(event);
  }
};

class EscapedExceptionTest : public ::testing::Test {
 protected:
  void SetUp() override { UserFeedback::SetObserver(&feedback); }
  void TearDown() override { UserFeedback::SetObserver(nullptr); }
  RecordingObserver feedback;
};

TEST_F(EscapedExceptionTest, EscapingAnEventHandlerEndsInTheErrorBoxAndTheLoopGoesOn) {
  Thrower thrower;
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
  bool later = false;
  QTimer::singleShot(0, [&] {
    later = true;
    QCoreApplication::quit();
  });
  QCoreApplication::exec();

  EXPECT_EQ(feedback.errors, (QStringList{"Unable to write to /x/Zandrix.ini.", "Unknown error."}));
  EXPECT_TRUE(later);
}

// A window's own handler, reached by a click as a user makes it: the about box's link, whose
// opener the test makes throw. The box stays open and answers the next click.
TEST_F(EscapedExceptionTest, AThrowingClickHandlerShowsTheErrorBoxOnceAndTheWindowAnswersOn) {
  struct Case {
    const char* name;
    std::function<void()> fault;
    QString error;
  } cases[] = {
      {"standard exception", [] { throw std::runtime_error("no mail program"); },
       "no mail program."},
      {"anything else", [] { throw 42; }, "Unknown error."},
  };
  const AboutBox::UrlOpener saved = AboutBox::Opener();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    feedback.errors.clear();
    feedback.messages.clear();
    AboutBox box;
    box.show();
    auto* email = box.findChild<QLabel*>(QStringLiteral("Email"));
    ASSERT_NE(email, nullptr);
    AboutBox::Opener() = [&c](const QUrl&) -> bool {
      c.fault();
      return true;
    };
    QTest::mouseClick(email, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(feedback.errors, QStringList{c.error});
    AboutBox::Opener() = [](const QUrl&) { return false; };
    QTest::mouseClick(email, Qt::LeftButton, {}, QPoint(2, 5));
    EXPECT_EQ(feedback.messages, QStringList{"failed to create e-mail"});
    EXPECT_TRUE(box.isVisible());
  }
  AboutBox::Opener() = saved;
}

}  // namespace
