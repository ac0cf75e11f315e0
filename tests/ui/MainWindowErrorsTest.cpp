// The program's application object: an exception escaping any event handler ends in the error
// box and the event loop carries on. Runs under GuardedApplication, hence its own main().
#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <stdexcept>

#include "GuardedApplication.h"
#include "UserFeedback.h"

namespace {

class RecordingObserver : public UserFeedback::Observer {
 public:
  void Error(const QString& text) override { errors << text; }
  QStringList errors;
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

TEST(GuardedApplicationTest, EscapingExceptionsEndInTheErrorBoxAndTheLoopGoesOn) {
  RecordingObserver feedback;
  UserFeedback::SetObserver(&feedback);
  Thrower thrower;
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::Type(QEvent::User + 1)));
  bool later = false;
  QTimer::singleShot(0, [&] {
    later = true;
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  UserFeedback::SetObserver(nullptr);

  EXPECT_EQ(feedback.errors, (QStringList{"Unable to write to /x/Zandrix.ini.", "Unknown error."}));
  EXPECT_TRUE(later);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  GuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
