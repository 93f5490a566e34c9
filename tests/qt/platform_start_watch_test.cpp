// The watch over the platform's start: the window library's fatal message ends the program with
// the plain message and status 1; every other message still reaches the handler from before.
#include "platform/qt/platform_start_watch.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "tests/support/scoped_variable.h"

namespace hoofline {
namespace {

std::vector<std::string> received;

void Receive(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  received.push_back(message.toStdString());
}

TEST(PlatformStartWatchTest, OtherMessagesGoOnToTheHandlerFromBeforeWhichIsPutBack) {
  received.clear();
  const QtMessageHandler before = qInstallMessageHandler(&Receive);
  {
    PlatformStartWatch watch("Hoofline needs a graphical display (DISPLAY=:5 cannot be used)");
    qWarning("a warning while the platform starts");
    qInfo("a note while the platform starts");
    watch.Started();
    qWarning("a warning once it has started");
  }
  EXPECT_EQ(qInstallMessageHandler(before), &Receive);
  EXPECT_EQ(received, (std::vector<std::string>{"a warning while the platform starts",
                                                "a note while the platform starts",
                                                "a warning once it has started"}));
}

TEST(PlatformStartWatchDeathTest, TheWindowLibrarysFatalMessageEndsWithThePlainOneAndStatus1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* debugPlugins;  // QT_DEBUG_PLUGINS
    const char* output;        // a pattern of standard error
  } cases[] = {
      {nullptr, "^Hoofline needs a graphical display \\(DISPLAY=:5 cannot be used\\)\n$"},
      // Asked for, the window library's own account comes first.
      {"1",
       "no platform plugin.*\nHoofline needs a graphical display \\(DISPLAY=:5 cannot be "
       "used\\)\n$"},
  };
  for (const Case& c : cases) {
    const fixture::ScopedVariable debug("QT_DEBUG_PLUGINS", c.debugPlugins);
    EXPECT_EXIT(
        {
          PlatformStartWatch watch(
              "Hoofline needs a graphical display (DISPLAY=:5 cannot be used)");
          qFatal("no platform plugin could be initialized");
        },
        testing::ExitedWithCode(1), c.output)
        << (c.debugPlugins ? c.debugPlugins : "-");
  }
}

}  // namespace
}  // namespace hoofline
