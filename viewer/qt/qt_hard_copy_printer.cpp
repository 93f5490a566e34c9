#include "viewer/qt/qt_hard_copy_printer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPrinter>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "common/cp437.h"
#include "platform/qt/font_mapping.h"

namespace hoofline {

QString PrintFileName(const std::string& title) {
  QString name;
  for (unsigned char c : title) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == ' ' || c == '-' || c == '.' || c == '\'';
    name += kept ? QChar(c) : QChar('_');
  }
  name = name.trimmed();
  while (name.startsWith('.')) name.remove(0, 1);
  name = name.left(100).trimmed();
  return name.isEmpty() ? QStringLiteral("Hoofline") : name;
}

QtHardCopyPrinter::QtHardCopyPrinter(QPrinter& printer) : printer_(printer) {}

QtHardCopyPrinter::QtHardCopyPrinter(QPrinter& printer, const QString& pdfFolder)
    : printer_(printer), pdfFolder_(pdfFolder) {}

namespace {

// The file a hard copy named `path` replaces: the file a link in its place points to (the
// hard copy goes through the link, as a write into the file would), else `path` itself.
QString ReplacedFile(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) {
    QString target = info.canonicalFilePath();
    if (!target.isEmpty()) return target;
  }
  return path;
}

// Whether a hard copy may replace `path`: nothing there yet, or a regular file the user may
// write (a read-only PDF stays as it is, as a write into it would fail).
bool MayReplace(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0) return errno == ENOENT;
  return S_ISREG(info.st_mode) && ::access(name.constData(), W_OK) == 0;
}

// A new empty hidden file beside `target` (".NAME.part-XXXXXX") for the pages while they are
// written; made as any new file of the user is (the umask and the folder's default ACL apply).
// Empty when none can be made.
QString NewPartFile(const QString& target) {
  const QFileInfo info(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
    QString path = info.dir().filePath('.' + info.fileName() + ".part-" + suffix);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

// Whether `name` is that of a part file NewPartFile makes for the file `prefix` begins with
// (".NAME.part-"): the prefix, then a suffix of digits and lower-case letters.
bool IsPartName(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// Removes the part files of `target` a viewer killed while it printed left beside it. Only one
// viewer runs per user and it prints one document at a time, so a part file of that name that
// is a regular file of this user is being written by nobody. Links (never followed), folders,
// other users' files and every other name are left alone.
void RemoveLeftoverParts(const QString& target) {
  const QFileInfo info(target);
  const std::string prefix = QFile::encodeName('.' + info.fileName() + ".part-").toStdString();
  const int folderFd =
      ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) return;
  DIR* folder = ::fdopendir(folderFd);
  if (folder == nullptr) {
    ::close(folderFd);
    return;
  }
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    if (!IsPartName(name, prefix)) continue;
    struct stat status {};
    if (::fstatat(folderFd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) leftovers.push_back(name);
  }
  // Removed once the listing is read, so the removals do not disturb it.
  for (const std::string& name : leftovers) ::unlinkat(folderFd, name.c_str(), 0);
  ::closedir(folder);  // closes folderFd too
}

// Puts the whole part file in the place of `target` in one step: on disk first, and with the
// mode of the file it replaces, if there is one.
bool ReplaceWithPart(const QString& part, const QString& target) {
  const QByteArray partName = QFile::encodeName(part);
  const QByteArray targetName = QFile::encodeName(target);
  const int fd = ::open(partName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat old {};
  bool ready = true;
  if (::stat(targetName.constData(), &old) == 0) ready = ::fchmod(fd, old.st_mode & 07777) == 0;
  ready = ready && ::fsync(fd) == 0;
  ::close(fd);
  return ready && ::rename(partName.constData(), targetName.constData()) == 0;
}

}  // namespace

QtHardCopyPrinter::~QtHardCopyPrinter() {
  if (painter_.isActive()) painter_.end();
  if (!partFile_.isEmpty()) QFile::remove(partFile_);
}

bool QtHardCopyPrinter::BeginDoc(const std::string& title) {
  errorText_.clear();
  outputFile_.clear();
  if (!partFile_.isEmpty()) QFile::remove(partFile_);  // a document never ended
  partFile_.clear();
  printer_.setResolution(kResolution);
  printer_.setDocName(QString::fromUtf8(Cp437ToUtf8(title)));
  if (!pdfFolder_.isEmpty()) {
    if (!QDir().mkpath(pdfFolder_)) {
      errorText_ = QStringLiteral("The folder %1 could not be made.").arg(pdfFolder_);
      if (onFailed) onFailed(errorText_);
      return false;
    }
    outputFile_ = QDir(pdfFolder_).filePath(PrintFileName(title) + ".pdf");
    replacedFile_ = ReplacedFile(outputFile_);
    RemoveLeftoverParts(replacedFile_);
    if (MayReplace(replacedFile_)) partFile_ = NewPartFile(replacedFile_);
    if (!partFile_.isEmpty()) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setOutputFileName(partFile_);
    }
  }
  const bool noFile = !pdfFolder_.isEmpty() && partFile_.isEmpty();
  if (noFile || !painter_.begin(&printer_)) {
    errorText_ = pdfFolder_.isEmpty()
                     ? QStringLiteral("The printer %1 could not start the document.")
                           .arg(printer_.printerName())
                     : QStringLiteral("The file %1 could not be written.").arg(outputFile_);
    outputFile_.clear();
    if (!partFile_.isEmpty()) QFile::remove(partFile_);
    partFile_.clear();
    if (onFailed) onFailed(errorText_);
    return false;
  }
  return true;
}

int QtHardCopyPrinter::PageHeight() {
  return printer_.height();
}

void QtHardCopyPrinter::SetFont(const std::string& name, int points, bool bold) {
  font_ = QFont(MappedPointFont(QString::fromStdString(name), points, bold), &printer_);
  painter_.setFont(font_);
}

void QtHardCopyPrinter::TextOut(int x, int y, const std::string& text) {
  const QFontMetrics metrics(font_, &printer_);
  painter_.drawText(QPoint(x, y + metrics.ascent()), QString::fromUtf8(Cp437ToUtf8(text)));
}

void QtHardCopyPrinter::NewPage() {
  printer_.newPage();
}

namespace {

// A PDF file is whole when it is a regular file that ends with its end-of-file marker: a write
// that failed part way (a full disk) leaves it short of that, or empty.
bool WholePdf(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  if (size <= 0) return false;
  constexpr qint64 kTail = 1024;
  if (!file.seek(std::max<qint64>(0, size - kTail))) return false;
  return file.read(kTail).contains("%%EOF");
}

}  // namespace

void QtHardCopyPrinter::EndDoc() {
  const bool ended = painter_.end();
  const bool replaced = !outputFile_.isEmpty() && ended && WholePdf(partFile_) &&
                        ReplaceWithPart(partFile_, replacedFile_);
  if (!partFile_.isEmpty() && !replaced) QFile::remove(partFile_);
  partFile_.clear();
  if (!outputFile_.isEmpty() && !replaced) {
    // No half-written file is left behind to be taken for a hard copy, and an older PDF of
    // that name is kept.
    errorText_ = QStringLiteral(
                     "The file %1 could not be written whole (is the disk full?); "
                     "nothing was printed.")
                     .arg(outputFile_);
    outputFile_.clear();
    if (onFailed) onFailed(errorText_);
    return;
  }
  if (!ended) {
    errorText_ =
        QStringLiteral("The printer %1 could not finish the document.").arg(printer_.printerName());
    if (onFailed) onFailed(errorText_);
    return;
  }
  if (onFinished) onFinished(outputFile_);
}

}  // namespace hoofline
