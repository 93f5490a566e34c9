// F2 and the PRINT label: the text screen printed, as a PDF file when no printer is installed.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QtTest/QTest>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/printer_setup_dialog.h"
#include "tests/qt/gui_fixture.h"
#include "tests/support/file_helpers.h"
#include "viewer/qt/clickable_label.h"
#include "viewer/qt/glass_view.h"
#include "viewer/qt/main_form.h"
#include "viewer/qt/name_edit.h"
#include "viewer/qt/qt_hard_copy_printer.h"

namespace hoofline::gui_test {
namespace {

class HardCopyTest : public ViewerTest {
 protected:
  // Where the tests of links and part files put files before a print: the prints folder, and a
  // folder elsewhere in the profile for what a link points to.
  struct PrintFolders {
    std::string prints;
    std::string elsewhere;
  };

  // ALPHA's report on screen, and both folders made.
  PrintFolders ShowAlphaWithPrintFolders() {
    Start();
    ShowHorse("ALPHA");
    PrintFolders folders{folders_->Prints(), folders_->Profile() + "/elsewhere"};
    std::filesystem::create_directories(folders.prints);
    std::filesystem::create_directories(folders.elsewhere);
    return folders;
  }
};

// The PDF's text laid out as on the page (pdftotext from poppler-utils).
QString PdfText(const QString& file) {
  QProcess pdftotext;
  pdftotext.start("pdftotext", {"-layout", file, "-"});
  if (!pdftotext.waitForFinished(30000)) return {};
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(HardCopyTest, F2WritesThePagesAsAPdfNamedAfterTheTitle) {
  Start();
  ShowHorse("ALPHA");
  Press(form_.get(), Qt::Key_F2);
  const QString file = QString::fromStdString(folders_->Prints() + "/ALPHA.pdf");
  ASSERT_TRUE(QFile::exists(file));
  const QString text = PdfText(file);
  // The rows, with the box lines printed as "-".
  // (pdftotext's layout may widen the gaps between words.)
  EXPECT_TRUE(text.simplified().contains("28 05Jan24- 5Aqu fast 6.0 1+ 1.0 - 20 -jockey one C25"))
      << text.toStdString();
  EXPECT_TRUE(text.section('\n', 0, 0).contains("ALPHA"));  // the title on top
  EXPECT_TRUE(text.contains("trainer one")) << text.toStdString();
  EXPECT_FALSE(text.contains(QChar(0x2502)));  // no box-drawing character on paper
  // A brief notice says where it went, and the keyboard stays with the name field.
  EXPECT_TRUE(form_->printNotice()->isVisible());
  EXPECT_TRUE(form_->printNotice()->text().contains(file))
      << form_->printNotice()->text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), form_->nameEdit());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(HardCopyTest, BeforeAnyReportTheNoticeIsPrintedUnderAnEmptyTitle) {
  Start();
  Press(form_.get(), Qt::Key_F2);
  const QString file = QString::fromStdString(folders_->Prints() + "/Hoofline.pdf");
  ASSERT_TRUE(QFile::exists(file));
  const QString text = PdfText(file);
  EXPECT_TRUE(text.contains("* IMPORTANT SYMBOL ADJUSTMENT FOR OFF/SYNTHETIC TRACKS *"));
  EXPECT_TRUE(text.contains("--------------------------------------------------"))
      << text.toStdString();
}

TEST_F(HardCopyTest, PrintLabelIsTealWhilePrintingAndMoneyGreenAfter) {
  QColor whilePrinting;
  adjustSettings_ = [&](ViewerSettings& settings) {
    // Asked while the hard copy starts: the label's colour then is the one shown while printing.
    settings.printerInstalled = [&] {
      whilePrinting = form_->label("HardCopyLabel")->background();
      return false;
    };
  };
  Start();
  ShowHorse("BRAVO");
  Click(form_->label("HardCopyLabel"));
  EXPECT_EQ(whilePrinting, QColor(0, 128, 128));
  EXPECT_EQ(form_->label("HardCopyLabel")->background(), QColor(192, 220, 192));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(folders_->Prints() + "/BRAVO.pdf")));
}

TEST_F(HardCopyTest, AFolderThatCannotBeMadeIsReported) {
  Start();
  // A file where the prints folder should be.
  std::filesystem::create_directories(folders_->Profile() + "/QuillmoorData/Hoofline");
  QFile blocker(QString::fromStdString(folders_->Prints()));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  Press(form_.get(), Qt::Key_F2);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains("could not be made")) << messages_.at(0).toStdString();
  EXPECT_FALSE(form_->printNotice()->isVisible());
}

// pdfinfo's "Page size:" line.
QString PdfPageSize(const QString& file) {
  QProcess pdfinfo;
  pdfinfo.start("pdfinfo", {file});
  if (!pdfinfo.waitForFinished(30000)) return {};
  for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
    if (line.startsWith("Page size:")) return line.mid(10).simplified();
  }
  return {};
}

TEST_F(HardCopyTest, F1SetsUpThePaperWithoutPrintingAndF2UsesIt) {
  Start();
  ShowHorse("ALPHA");
  bool shown = false;
  auto watch = WhenModal<PrinterSetupDialog>([&](PrinterSetupDialog* dialog) {
    shown = true;
    EXPECT_EQ(dialog->windowTitle(), "Printer Setup");
    dialog->paperBox()->setCurrentIndex(dialog->paperBox()->findText("A4"));
    dialog->SetLandscape(true);
    dialog->accept();
  });
  Press(form_.get(), Qt::Key_F1);
  ASSERT_TRUE(WaitUntil([&] { return watch.ran(); }));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(WaitForNameField());
  // Nothing printed, no file written, nothing asked.
  EXPECT_FALSE(std::filesystem::exists(folders_->Prints()));
  EXPECT_TRUE(messages_.isEmpty());

  Press(form_.get(), Qt::Key_F2);
  const QString file = QString::fromStdString(folders_->Prints() + "/ALPHA.pdf");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_TRUE(PdfPageSize(file).startsWith("842 x 595")) << PdfPageSize(file).toStdString();

  // Cancelled, the set-up changes nothing.
  auto cancel = WhenModal<PrinterSetupDialog>([&](PrinterSetupDialog* dialog) {
    dialog->SetLandscape(false);
    Press(dialog, Qt::Key_Escape);
  });
  Press(form_.get(), Qt::Key_F1);
  ASSERT_TRUE(WaitUntil([&] { return cancel.ran(); }));
  EXPECT_TRUE(WaitForNameField());
  EXPECT_EQ(form_->printer().pageLayout().orientation(), QPageLayout::Landscape);
}

// A disk that fills up while the PDF is written: the writes fail past a file size limit.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(HardCopyTest, AFullDiskIsReportedAndLeavesNoPartialFile) {
  Start();
  ShowHorse("ALPHA");
  const QString file = QString::fromStdString(folders_->Prints() + "/ALPHA.pdf");
  {
    const FileSizeLimit full(2000);
    Press(form_.get(), Qt::Key_F2);
  }
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains(file)) << messages_.at(0).toStdString();
  EXPECT_TRUE(messages_.at(0).contains("nothing was printed")) << messages_.at(0).toStdString();
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(std::filesystem::is_empty(folders_->Prints())) << "a part of the file was left";
  EXPECT_FALSE(form_->printNotice()->isVisible());
  EXPECT_TRUE(WaitForNameField());

  // With room again the same key prints.
  Press(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_TRUE(form_->printNotice()->text().contains(file));
}

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// An older hard copy of the same name, in the prints folder.
std::string OlderPdf(const ViewerFolders& folders, mode_t mode) {
  std::filesystem::create_directories(folders.Prints());
  std::string path = folders.Prints() + "/ALPHA.pdf";
  std::ofstream(path) << "%PDF-1.4 the older hard copy %%EOF";
  ::chmod(path.c_str(), mode);
  return path;
}

// A print that fails part way (a full disk) leaves an older PDF of the same name as it was,
// mode and all; the next print that succeeds replaces it.
TEST_F(HardCopyTest, AFailedPrintKeepsTheOlderPdfAndASuccessfulOneReplacesIt) {
  Start();
  ShowHorse("ALPHA");
  const std::string file = OlderPdf(*folders_, 0604);
  {
    const FileSizeLimit full(2000);
    Press(form_.get(), Qt::Key_F2);
  }
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains("nothing was printed")) << messages_.at(0).toStdString();
  EXPECT_EQ(test::ReadWholeFile(file), "%PDF-1.4 the older hard copy %%EOF");
  EXPECT_EQ(ModeOf(file), 0604u);
  EXPECT_EQ(test::FolderEntries(folders_->Prints()), std::vector<std::string>{"ALPHA.pdf"});
  EXPECT_FALSE(form_->printNotice()->isVisible());

  Press(form_.get(), Qt::Key_F2);
  EXPECT_EQ(messages_.size(), 1);
  EXPECT_TRUE(form_->printNotice()->text().contains(QString::fromStdString(file)));
  EXPECT_TRUE(PdfText(QString::fromStdString(file)).contains("trainer one"));
  EXPECT_EQ(ModeOf(file), 0604u) << "the replaced file's mode is kept";
  EXPECT_EQ(test::FolderEntries(folders_->Prints()), std::vector<std::string>{"ALPHA.pdf"});
}

// Sets the umask for one test and puts the old one back.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

// A new hard copy has the mode any new file of the user gets.
TEST_F(HardCopyTest, ANewPdfHasTheModeOfANewFile) {
  Start();
  ShowHorse("ALPHA");
  const std::string file = folders_->Prints() + "/ALPHA.pdf";
  for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    std::filesystem::remove_all(folders_->Prints());
    const Umask umask(mask);
    Press(form_.get(), Qt::Key_F2);
    EXPECT_EQ(ModeOf(file), 0666 & ~mask) << "umask " << mask;
  }
  EXPECT_TRUE(messages_.isEmpty());
}

// What stands in the hard copy's place decides as a write into it would: a read-only PDF is
// not printed over.
TEST_F(HardCopyTest, AReadOnlyPdfIsNotPrintedOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write a read-only file";
  Start();
  ShowHorse("ALPHA");
  const std::string file = OlderPdf(*folders_, 0444);
  Press(form_.get(), Qt::Key_F2);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_.at(0).contains("The file " + QString::fromStdString(file) +
                                       " could not be written."))
      << messages_.at(0).toStdString();
  EXPECT_EQ(test::ReadWholeFile(file), "%PDF-1.4 the older hard copy %%EOF");
  EXPECT_EQ(test::FolderEntries(folders_->Prints()), std::vector<std::string>{"ALPHA.pdf"});
}

// A link in the hard copy's place: its target is written, the link kept.
TEST_F(HardCopyTest, APdfLinkIsPrintedThroughAndKept) {
  const auto [prints, elsewhere] = ShowAlphaWithPrintFolders();
  const std::string file = prints + "/ALPHA.pdf";
  std::ofstream(elsewhere + "/kept.pdf") << "older";
  std::filesystem::create_symlink(elsewhere + "/kept.pdf", file);
  Press(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_TRUE(PdfText(QString::fromStdString(file)).contains("trainer one"));
  EXPECT_EQ(test::FolderEntries(prints), std::vector<std::string>{"ALPHA.pdf"});
  EXPECT_EQ(test::FolderEntries(elsewhere), std::vector<std::string>{"kept.pdf"});
}

// A viewer killed mid-print leaves its hidden part file. The next print of that name removes
// the leftovers of that name that are the user's regular files, and nothing else: not the part
// files of another PDF, not a link or a folder named like a part file (nor what the link
// points to), not a name that only resembles one.
TEST_F(HardCopyTest, ThePartFilesAKilledViewerLeftAreRemovedByTheNextPrintOfThatName) {
  const auto [prints, elsewhere] = ShowAlphaWithPrintFolders();
  std::ofstream(elsewhere + "/pages") << "the link's target";
  const std::vector<std::string> leftovers = {".ALPHA.pdf.part-1x7kq0", ".ALPHA.pdf.part-0"};
  const std::vector<std::string> kept = {
      ".BRAVO.pdf.part-1x7kq0",    // another PDF's
      ".ALPHA.pdf.bak.part-1x7k",  // the part file of "ALPHA.pdf.bak"
      "ALPHA.pdf.part-1x7kq0",     // not hidden
      ".ALPHA.pdf.part-",          // no suffix
      ".ALPHA.pdf.part-1X7KQ0",    // a suffix never made
      ".ALPHA.pdf.partial",       ".alpha.pdf.part-1x7kq0", "notes.txt",
  };
  const std::string folder = prints + "/";
  for (const std::string& name : leftovers) std::ofstream(folder + name) << "%PDF-1.4 half";
  for (const std::string& name : kept) std::ofstream(folder + name) << "kept";
  std::filesystem::create_symlink(elsewhere + "/pages", prints + "/.ALPHA.pdf.part-link");
  std::filesystem::create_directory(prints + "/.ALPHA.pdf.part-folder");

  Press(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_TRUE(PdfText(QString::fromStdString(prints + "/ALPHA.pdf")).contains("trainer one"));
  std::vector<std::string> expected = kept;
  expected.insert(expected.end(), {"ALPHA.pdf", ".ALPHA.pdf.part-link", ".ALPHA.pdf.part-folder"});
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(test::FolderEntries(prints), expected);
  for (const std::string& name : kept)
    EXPECT_EQ(test::ReadWholeFile(folder + name), "kept") << name;
  EXPECT_TRUE(std::filesystem::is_symlink(prints + "/.ALPHA.pdf.part-link"));
  EXPECT_EQ(test::ReadWholeFile(elsewhere + "/pages"), "the link's target");
}

// A part file of that name that belongs to another user is not this viewer's and is kept
// (only root can make one to show it).
TEST_F(HardCopyTest, AnotherUsersPartFileIsKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const std::string prints = ShowAlphaWithPrintFolders().prints;
  const std::string theirs = prints + "/.ALPHA.pdf.part-1x7kq0";
  std::ofstream(theirs) << "theirs";
  ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
  Press(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(test::FolderEntries(prints),
            (std::vector<std::string>{".ALPHA.pdf.part-1x7kq0", "ALPHA.pdf"}));
  EXPECT_EQ(test::ReadWholeFile(theirs), "theirs");
}

// Through a link in the PDF's place the part files are beside the file it points to, and the
// leftovers there are removed; the prints folder's are of another name and kept.
TEST_F(HardCopyTest, ThroughALinkTheLeftoversBesideItsTargetAreRemoved) {
  const auto [prints, elsewhere] = ShowAlphaWithPrintFolders();
  std::ofstream(elsewhere + "/kept.pdf") << "older";
  std::ofstream(elsewhere + "/.kept.pdf.part-9zz") << "half";
  std::ofstream(elsewhere + "/.ALPHA.pdf.part-9zz") << "another name here";
  std::ofstream(prints + "/.kept.pdf.part-9zz") << "another folder";
  std::filesystem::create_symlink(elsewhere + "/kept.pdf", prints + "/ALPHA.pdf");
  Press(form_.get(), Qt::Key_F2);
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_EQ(test::FolderEntries(elsewhere),
            (std::vector<std::string>{".ALPHA.pdf.part-9zz", "kept.pdf"}));
  EXPECT_EQ(test::FolderEntries(prints),
            (std::vector<std::string>{".kept.pdf.part-9zz", "ALPHA.pdf"}));
}

// A document begun and never ended (the printer dropped mid-way) leaves the older PDF and no
// part of the new one.
TEST_F(HardCopyTest, ADocumentNeverEndedLeavesTheOlderPdf) {
  Start();
  const std::string file = OlderPdf(*folders_, 0644);
  QPrinter printer;
  {
    QtHardCopyPrinter pdf(printer, QString::fromStdString(folders_->Prints()));
    ASSERT_TRUE(pdf.BeginDoc("ALPHA"));
    pdf.SetFont("Courier New", 10, false);
    pdf.TextOut(0, 0, "never ended");
    EXPECT_EQ(test::FolderEntries(folders_->Prints()).size(), 2u)
        << "the pages go to a file of their own";
  }
  EXPECT_EQ(test::ReadWholeFile(file), "%PDF-1.4 the older hard copy %%EOF");
  EXPECT_EQ(test::FolderEntries(folders_->Prints()), std::vector<std::string>{"ALPHA.pdf"});
}

TEST(PrintFileName, KeepsNameCharactersAndReplacesTheRest) {
  struct Case {
    const char* title;
    const char* file;
  };
  const Case cases[] = {
      {"ALPHA", "ALPHA"},  {"O'BRIEN'S DREAM", "O'BRIEN'S DREAM"}, {"", "Hoofline"},
      {"   ", "Hoofline"}, {"../../etc/passwd", "_.._etc_passwd"}, {"A/B\\C:D", "A_B_C_D"},
      {"..", "Hoofline"},
  };
  for (const Case& c : cases) EXPECT_EQ(PrintFileName(c.title), c.file) << c.title;
  EXPECT_EQ(PrintFileName(std::string(150, 'X')).size(), 100);
}

}  // namespace
}  // namespace hoofline::gui_test
