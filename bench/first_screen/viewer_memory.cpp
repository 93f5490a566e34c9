// The viewer started as Hoofline32 starts, then driven through 1,000 horse reports typed into
// the name field (the first 1,000 names of HORSE.IDX, each ending with Enter); prints the
// process's private memory after the first report and after the last, then ends.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/first_screen/private_memory.h"
#include "common/environs.h"
#include "viewer/database/horses.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/viewer_app.h"

namespace {

std::vector<QString> FirstNames(const std::string& dataRoot, int count) {
  hoofline::Horses horses;
  horses.HorseOpen(dataRoot);
  std::vector<QString> names;
  for (std::int64_t n = 1; n <= horses.MainCount() && static_cast<int>(names.size()) < count; ++n) {
    std::string name = hoofline::UnpackName(horses.HorseRead(n).PackedName(), 16, 24, 24);
    name.erase(name.find_last_not_of(' ') + 1);
    names.push_back(QString::fromStdString(name));
  }
  return names;
}

template <typename Widget>
Widget* Find(const char* name) {
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() == name && w->isVisible()) return qobject_cast<Widget*>(w);
  }
  return nullptr;
}

// One report: the name typed, Enter, and the wait until GLASS holds 24 more lines.
bool Report(const QString& name) {
  auto* glass = Find<hoofline::GlassView>("GLASS");
  auto* edit = Find<QLineEdit>("NameEdit");
  if (glass == nullptr || edit == nullptr) return false;
  const std::size_t before = glass->HeldLineCount();
  edit->setFocus();
  QTest::keyClicks(edit, name);
  QTest::keyClick(edit, Qt::Key_Return);
  return QTest::qWaitFor([&] { return glass->HeldLineCount() == before + 24 && edit->hasFocus(); },
                         5000);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Hoofline32");
  QApplication::setQuitOnLastWindowClosed(false);
  const hoofline::ViewerStart start = hoofline::ViewerStartFromEnvironment(argv[0]);
  const std::vector<QString> names =
      FirstNames(hoofline::DefaultDataRoot(hoofline::UserProfile()), 1000);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (Find<QLineEdit>("NameEdit") == nullptr || !Find<QLineEdit>("NameEdit")->hasFocus()) return;
    poll.stop();
    long afterOne = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (!Report(names[i])) {
        std::fprintf(stderr, "report %zu (%s) did not reach GLASS\n", i + 1,
                     names[i].toStdString().c_str());
        std::_Exit(1);
      }
      if (i == 0) afterOne = hoofline::bench::PrivateDirtyKb();
    }
    const long afterAll = hoofline::bench::PrivateDirtyKb();
    std::printf("private kB after 1 report: %ld, after %zu: %ld, growth %ld\n", afterOne,
                names.size(), afterAll, afterAll - afterOne);
    std::fflush(nullptr);
    std::_Exit(0);
  });
  poll.start(50);
  return hoofline::RunViewer(start);
}
