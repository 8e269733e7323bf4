// The sheet "复制图解" copies and "保存图片…" saves: headed by the problem and the date, dark on
// white under any theme, paged on A4, capped when copied, and saved without ever losing a file;
// and the notes the panel shows below the exact line.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#include <deque>

#include <csignal>

#include "core/calculator.h"
#include "test_desktop.h"
#include "ui/calculator_window.h"
#include "ui/settings.h"
#include "ui/side_panel.h"
#include "ui/solution_sheet.h"

using namespace qingyan::testing;
using qingyan::Solution;
using qingyan::ui::SolutionSheet;

namespace {

// A calculator that answers "compute" with the solutions a test queues, one a press.
std::deque<Solution>& QueuedSolutions() {
  // A function-local static shared by every ScriptedCalculator and test. init clears it, so a
  // test's leftover solutions never answer the next test.
  static std::deque<Solution> queue;
  return queue;
}

// Each Run takes the oldest queued solution and ignores the command and input texts, so a test
// must queue one solution before each press of 计算.
class ScriptedCalculator final : public qingyan::Calculator {
 public:
  qingyan::Outcome Run(std::string_view, const qingyan::InputTexts&) override {
    Solution next = QueuedSolutions().front();
    QueuedSolutions().pop_front();
    return next;
  }
  // Gives an empty figure and maps every quantity to "compute", the only command in kCommands.
  [[nodiscard]] qingyan::Figure InitialFigure() const override { return {}; }
  [[nodiscard]] std::string_view CommandFor(qingyan::QuantityId) const override {
    return "compute";
  }
};

constexpr std::string_view kCommands[] = {"compute"};
// Built once on first call and returned by reference, so every scripted window shares one kind.
// Its factory makes a new ScriptedCalculator on each call.
const qingyan::CalculatorKind& ScriptedKind() {
  static const qingyan::CalculatorKind kind{"scripted",
                                            kCommands,
                                            u"x：未知数",
                                            []() -> std::unique_ptr<qingyan::Calculator> {
                                              return std::make_unique<ScriptedCalculator>();
                                            },
                                            {{.quantity = "x"}}};
  return kind;
}

// Builds by hand the widgets the tests reach by object name: xEdit, computeButton, resetButton and
// a read-only solutionText. The title's part before the dash, 假题, is the heading the PDF test
// expects before any solve.
void SetUpScriptedForm(QWidget& form) {
  form.setWindowTitle(QStringLiteral("假题——青砚星盒"));
  form.resize(200, 200);
  auto* box = new QLineEdit(&form);
  box->setObjectName(QStringLiteral("xEdit"));
  auto* compute = new QPushButton(QStringLiteral("计算"), &form);
  compute->setObjectName(QStringLiteral("computeButton"));
  auto* reset = new QPushButton(QStringLiteral("复位"), &form);
  reset->setObjectName(QStringLiteral("resetButton"));
  auto* output = new QPlainTextEdit(&form);
  output->setObjectName(QStringLiteral("solutionText"));
  output->setReadOnly(true);
}

// Every scripted solution has the single line 解：. The problem defaults to empty, which the heading
// test uses to leave the heading unchanged.
Solution Scripted(std::u16string exactLine, std::vector<std::u16string> notes, bool appends,
                  std::u16string problem = {}) {
  Solution solution;
  solution.lines = {u"解："};
  solution.appends = appends;
  solution.exactLine = std::move(exactLine);
  solution.notes = std::move(notes);
  solution.problem = std::move(problem);
  return solution;
}

// A scripted window that answers each press of 计算 with the next solution.
struct ScriptedWindow {
  // test is declared before window, so it is built first and test.desktop exists when the window's
  // constructor uses it; the window is also destroyed first.
  ScriptedWindow() : window(test.desktop, ScriptedKind(), SetUpScriptedForm) { window.show(); }
  void Solve(Solution solution) {
    // Queue before the click, since the click makes the calculator pop the front of the queue.
    QueuedSolutions().push_back(std::move(solution));
    Click(&window, "computeButton");
  }
  TestDesktop test;
  qingyan::ui::CalculatorWindow window;
};

// What a screen reader reads under 说明, and the empty text when the label is hidden.
QString NotesRead(QWidget* window) {
  // A hidden label reads as empty. A visible one must carry the name 说明 and a description equal to
  // its text, or a marker comes back so the comparison fails readably.
  auto* notes = Child<QLabel>(window, "notesText");
  if (!notes->isVisible()) return {};
  if (notes->accessibleName() != QStringLiteral("说明") ||
      notes->accessibleDescription() != notes->text()) {
    return QStringLiteral("(read apart from shown)");
  }
  return notes->text();
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  // Returns an empty array when the file cannot be opened, so a file that was never written
  // compares unequal to any expected header.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // True only when the file opens and every byte is written; a short write counts as failure.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A text in a PDF's info dictionary: UTF-16, high byte first (none of these bytes is escaped).
QByteArray PdfText(const QString& text) {
  // Each UTF-16 unit becomes two bytes, high first, with no byte-order mark. For example 'x'
  // (0x0078) becomes 0x00 0x78. The heading test searches the raw PDF bytes for this sequence.
  QByteArray bytes;
  for (const QChar c : text) {
    bytes.append(static_cast<char>(c.unicode() >> 8));
    bytes.append(static_cast<char>(c.unicode() & 0xff));
  }
  return bytes;
}

qsizetype PdfPages(const QByteArray& pdf) {
  // The lookahead skips /Pages, the page tree node, so only page objects are counted. fromLatin1
  // maps every byte to one character, so binary streams cannot break the search.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  return QString::fromLatin1(pdf).count(page);
}

QString LogOf(int lines) {
  QStringList log;
  // LogOf(3) gives three lines, numbered 1 to 3, joined by newlines with no trailing one. LogOf(0)
  // gives an empty log.
  for (int i = 1; i <= lines; ++i) log << QStringLiteral("第%1次：插入数据%1，频数为2").arg(i);
  return log.join(QLatin1Char('\n'));
}

SolutionSheet HandBuiltSheet(const QString& log) {
  // Filled in order: problem heading, date, exact line, one note, an empty fifth member and the
  // log. Only the log differs between callers.
  return {QStringLiteral("方差：3,5,7,8,10"),
          QStringLiteral("2026年12月13日"),
          QStringLiteral("精确值：x￣=6.6，s²=5.84，s=√146/5"),
          {QStringLiteral("注意：数据共5个")},
          {},
          log};
}

// Compares whole rows across a's width, so b must be at least as wide; the capped-copy test checks
// the widths are equal first.
bool SameRows(const QImage& a, int aFirst, const QImage& b, int bFirst, int rows) {
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, aFirst + y) != b.pixel(x, bFirst + y)) return false;
    }
  }
  return true;
}

// Solves x²-3x+1=0 (Δ = 5), unlike the side panel test's c = 2, so the answer has square roots.
void SolveQuadratic(QWidget* window) {
  Type(window, "quadraticCoefficientEdit", "1");
  Type(window, "linearCoefficientEdit", "-3");
  Type(window, "constantTermEdit", "1");
  Click(window, "computeButton");
}

}  // namespace

class SolutionSheetTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    UseTemporarySettings();
    // Settings are cleared, so a folder remembered by one save test is not offered in the next.
    // The panel is shown because the notes and figure live in it.
    QSettings settings = qingyan::ui::ProgramSettings();
    settings.clear();
    settings.setValue(QStringLiteral("calculators/panelShown"), true);
    QueuedSolutions().clear();
  }

  void theNotesFollowTheExactLineAndResetClearsThem() {
    ScriptedWindow scripted;
    QWidget* window = &scripted.window;
    QCOMPARE(NotesRead(window), QString());
    // Notes are shown one per line, in the order given.
    scripted.Solve(Scripted(u"精确值：x=1", {u"g取10N/kg", u"注意：质量为负数，不合实际"}, false));
    QCOMPARE(NotesRead(window), QStringLiteral("g取10N/kg\n注意：质量为负数，不合实际"));
    // a line appended to the log without an exact line keeps them
    scripted.Solve(Scripted({}, {}, true));
    QCOMPARE(NotesRead(window), QStringLiteral("g取10N/kg\n注意：质量为负数，不合实际"));
    // an appended line with an exact line brings its own
    scripted.Solve(Scripted(u"精确值：x=2", {u"Δ=b²-4ac=5>0"}, true));
    QCOMPARE(NotesRead(window), QStringLiteral("Δ=b²-4ac=5>0"));
    // a new solution without notes has none
    scripted.Solve(Scripted({}, {}, false));
    QCOMPARE(NotesRead(window), QString());
    scripted.Solve(Scripted(u"精确值：x=3", {u"g取10N/kg"}, false));
    // Reset clears the notes of the solution just solved.
    Click(window, "resetButton");
    QCOMPARE(NotesRead(window), QString());
  }

  // The real windows: a pressed button with every box filled changes no box and says why, with
  // whether the boxes agree (m/v = 10/4 = 2.5, not 5); buoyancy names its g.
  void theRealWindowsSayWhatTheBoxesDoNot() {
    // With every box filled, nothing is computed: no message box, the density box keeps 5, the
    // solution text stays empty, and the notes say why. Here m/v = 10/4 = 2.5, which disagrees
    // with the 5 typed. Buoyancy with density 1000 and force 5000 notes the g it uses.
    TestDesktop test;
    QWidget* density = test.windows.Show("density");
    Type(density, "densityEdit", "5");
    Type(density, "massEdit", "10");
    Type(density, "volumeEdit", "4");
    Click(density, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Child<QLineEdit>(density, "densityEdit")->text(), QStringLiteral("5"));
    QCOMPARE(Output(density, "solutionText"), QString());
    QCOMPARE(NotesRead(density),
             QStringLiteral(
                 "每个框都已填写：请清空要求的量再运算\n按p=m/v，m/v=2.5，与所填的p=5不一致"));

    QWidget* buoyancy = test.windows.Show("buoyancy");
    Type(buoyancy, "liquidDensityEdit", "1000");
    Type(buoyancy, "buoyantForceEdit", "5000");
    Click(buoyancy, "computeButton");
    QCOMPARE(NotesRead(buoyancy), QStringLiteral("g取10N/kg"));
  }

  void theNotesAreNotCutAtLargeFonts() {
    // The 14-point font is set before the window is built. The block destroys the window before
    // the original font is restored.
    const QFont original = QApplication::font();
    QFont large = original;
    large.setPointSize(14);
    QApplication::setFont(large);
    {
      ScriptedWindow scripted;
      scripted.Solve(Scripted(
          u"精确值：x=(3+√5)/2或x=(3-√5)/2",
          {u"Δ=b²-4ac=5>0，方程有两个不相等的实数根", u"g取10N/kg", u"注意：质量为负数，不合实际"},
          false));
      auto* notes = Child<QLabel>(&scripted.window, "notesText");
      QVERIFY(notes->isVisible());
      const QRect room = notes->contentsRect();
      // The wrapped text must fit the label's contents rect in both width and height. The figure
      // view must still get a positive height below the notes.
      const QRect text = notes->fontMetrics().boundingRect(room, Qt::TextWordWrap, notes->text());
      QVERIFY2(text.height() <= room.height() && text.width() <= room.width(),
               qPrintable(QStringLiteral("%1×%2 in %3×%4")
                              .arg(text.width())
                              .arg(text.height())
                              .arg(room.width())
                              .arg(room.height())));
      QVERIFY(Child(&scripted.window, "figureView")->height() > 0);
    }
    QApplication::setFont(original);
  }

  // The PDF's title is the sheet's heading.
  void theSheetIsHeadedByTheProblemOrTheWindowName() {
    QTemporaryDir folder;
    ScriptedWindow scripted;
    const QString path = folder.filePath(QStringLiteral("作业.pdf"));
    // Each call saves to the same .pdf path. Because the dialog answer is the whole name with its
    // suffix, overwriting raises no question from the program, so asked is still empty at the end.
    const auto headingSaved = [&](const QString& heading) {
      scripted.test.messages.AnswerSaveDialog(path);
      Click(&scripted.window, "saveFigureButton");
      return Contents(path).contains(PdfText(heading));
    };
    // Before any solve the heading is the window title up to the dash.
    QVERIFY(headingSaved(QStringLiteral("假题")));
    scripted.Solve(Scripted(u"精确值：x=1", {}, false, u"方程：x=1"));
    QVERIFY(headingSaved(QStringLiteral("方程：x=1")));
    // a solution without a problem leaves it as it was
    scripted.Solve(Scripted({}, {}, true));
    QVERIFY(headingSaved(QStringLiteral("方程：x=1")));
    Click(&scripted.window, "resetButton");
    QVERIFY(headingSaved(QStringLiteral("假题")));
    QVERIFY(scripted.test.messages.asked.empty());
  }

  void theNotesAreOnTheSheet() {
    const QFont font = QApplication::font();
    SolutionSheet sheet = HandBuiltSheet(LogOf(3));
    // Adding one note must grow the sheet by between half and two font lines. With a line height
    // of 20, the growth must lie between 10 and 40 pixels.
    const int without = qingyan::ui::SolutionSheetImage(sheet, font, 1).height();
    sheet.notes << QStringLiteral("g取10N/kg");
    const int with = qingyan::ui::SolutionSheetImage(sheet, font, 1).height();
    const int line = QFontMetrics(font).height();
    QVERIFY2(with >= without + line / 2 && with <= without + 2 * line,
             qPrintable(QStringLiteral("%1 → %2").arg(without).arg(with)));
  }

  void aCopyUnderADarkPaletteIsLight() {
    const QPalette original = QApplication::palette();
    // A dark palette with white text is set for the whole application. The copy must still come
    // out dark on white.
    QPalette dark(QColor(Qt::white), QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, Qt::white);
    QApplication::setPalette(dark);
    {
      TestDesktop test;
      QWidget* window = test.windows.Show("quadratic");
      SolveQuadratic(window);
      Click(window, "copyFigureButton");
      const QImage copy = QGuiApplication::clipboard()->image();
      QVERIFY(!copy.isNull());
      int light = 0;
      int ink = 0;
      // Every second pixel is sampled in both directions. sampled counts them: for a 401×300 copy,
      // (402/2)×(301/2) = 201×150 = 30150. Over three quarters must be light, and ink must be more
      // than 100 pixels yet under a fifth.
      for (int y = 0; y < copy.height(); y += 2) {
        for (int x = 0; x < copy.width(); x += 2) {
          const int grey = qGray(copy.pixel(x, y));
          light += grey > 230 ? 1 : 0;
          ink += grey < 80 ? 1 : 0;
        }
      }
      const int sampled = ((copy.height() + 1) / 2) * ((copy.width() + 1) / 2);
      QCOMPARE(copy.pixelColor(1, 1), QColor(Qt::white));
      QVERIFY2(light > sampled * 3 / 4, qPrintable(QString::number(light)));
      QVERIFY2(ink > 100 && ink < sampled / 5, qPrintable(QString::number(ink)));
    }
    QApplication::setPalette(original);
  }

  // Each row pairs a window kind with the name the save dialog should offer before the time stamp.
  void theOfferedNameIsTheWindowsAndTheTimeInTheLastFolder_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("quadratic") << "quadratic"
                               << "一元二次方程";
    QTest::newRow("pythagorean, 青燕 in its caption") << "pythagorean"
                                                      << "勾股定理";
    QTest::newRow("density") << "density"
                             << "密度 质量 体积";
  }

  void theOfferedNameIsTheWindowsAndTheTimeInTheLastFolder() {
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QTemporaryDir folder;
    // The offered folder is the user's pictures folder, or the home folder when that location is
    // empty.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    {
      TestDesktop test;
      QWidget* window = test.windows.Show(kind);
      test.messages.AnswerSaveDialog(folder.filePath(QStringLiteral("作业")));
      // Times are taken on both sides of the click, so a minute that turns during the save still
      // matches one of the two stamps.
      const QDateTime before = QDateTime::currentDateTime();
      Click(window, "saveFigureButton");
      const QDateTime after = QDateTime::currentDateTime();
      const QFileInfo offered(test.messages.offeredPath);
      QCOMPARE(offered.absolutePath(), pictures.isEmpty() ? QDir::homePath() : pictures);
      const QString stamp = QStringLiteral("-yyyyMMdd-HHmm'.png'");
      QVERIFY2(offered.fileName() == name + before.toString(stamp) ||
                   offered.fileName() == name + after.toString(stamp),
               qPrintable(offered.fileName()));
      QCOMPARE(test.messages.offeredFilters, QStringList({"PNG 图片 (*.png)", "PDF 文档 (*.pdf)"}));
      // The answer 作业 has no suffix and the PNG filter is the default, so 作业.png is written.
      QVERIFY(QFile::exists(folder.filePath(QStringLiteral("作业.png"))));
    }
    // the next run offers the folder saved to
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    Click(window, "saveFigureButton");
    // The second TestDesktop stands for a new run. It must offer the folder last saved to, read
    // from the settings the first run wrote.
    QCOMPARE(QFileInfo(test.messages.offeredPath).absolutePath(), folder.path());
  }

  // Filter 0 is PNG and 1 is PDF. A name without a known suffix gets the filter's suffix, so 报告.v2
  // becomes 报告.v2.pdf. A typed .png or .pdf suffix, in any case, decides the format over the
  // filter.
  void theFilterCompletesTheNameAndDecidesTheFormat_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("header");
    const QByteArray png("\x89PNG\r\n");
    const QByteArray pdf("%PDF-");
    QTest::newRow("png filter, no suffix") << "作业" << 0 << "作业.png" << png;
    QTest::newRow("pdf filter, no suffix") << "mypdf" << 1 << "mypdf.pdf" << pdf;
    QTest::newRow("pdf filter, other dot") << "报告.v2" << 1 << "报告.v2.pdf" << pdf;
    QTest::newRow("typed pdf suffix") << "图解.PDF" << 0 << "图解.PDF" << pdf;
    QTest::newRow("typed png suffix") << "图解.png" << 1 << "图解.png" << png;
  }

  void theFilterCompletesTheNameAndDecidesTheFormat() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, header);
    QTemporaryDir folder;
    TestDesktop test;
    QWidget* window = test.windows.Show("quadratic");
    SolveQuadratic(window);
    test.messages.AnswerSaveDialog(folder.filePath(typed), filter);
    Click(window, "saveFigureButton");
    QVERIFY(test.messages.asked.empty());
    // Exactly one file in the folder shows that nothing else, such as a second name, was written.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(Contents(folder.filePath(written)).left(header.size()), header);
  }

  void anExistingFileIsReplacedOnlyWhenTheUserAgrees() {
    QTemporaryDir folder;
    const QString important = folder.filePath(QStringLiteral("important.png"));
    const QByteArray old("the student's earlier picture");
    QVERIFY(WriteBytes(important, old));
    TestDesktop test;
    QWidget* window = test.windows.Show("quadratic");
    SolveQuadratic(window);
    // The answer important is completed to important.png, which already exists, so the program
    // asks OK or Cancel. Cancel must leave the old bytes and no other file.
    test.messages.AnswerSaveDialog(folder.filePath(QStringLiteral("important")));
    test.messages.answers = {qingyan::ui::MessageAnswer::kCancel};
    Click(window, "saveFigureButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOkCancel);
    // the path as the system writes it: with backslashes on Windows
    QVERIFY2(test.messages.asked[0].prompt.contains(QDir::toNativeSeparators(important)),
             qPrintable(test.messages.asked[0].prompt));
    QCOMPARE(Contents(important), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"important.png"});

    // cppcheck-suppress redundantAssignment ; the click above took the earlier answer
    test.messages.answers = {qingyan::ui::MessageAnswer::kOk};
    // With OK the file is replaced by a PNG, after a second question.
    Click(window, "saveFigureButton");
    QCOMPARE(test.messages.asked.size(), 2u);
    QVERIFY(Contents(important).startsWith("\x89PNG"));

    // the name the dialog returned whole, it asked about itself
    QVERIFY(WriteBytes(important, old));
    // When the dialog returns the full existing name, the program asks nothing itself, so the
    // count stays at 2 while the file is still replaced.
    test.messages.AnswerSaveDialog(important);
    Click(window, "saveFigureButton");
    QCOMPARE(test.messages.asked.size(), 2u);
    QVERIFY(Contents(important).startsWith("\x89PNG"));
  }

  // A disk that takes no more than a few bytes: the write fails as on a full disk, even for
  // root, whom a read-only folder does not stop.
  void aFailedSaveLeavesTheOldFileWhole_data() {
    // The same failure is checked for each format: filter 0 writes PNG, filter 1 writes PDF.
    QTest::addColumn<int>("filter");
    QTest::newRow("png") << 0;
    QTest::newRow("pdf") << 1;
  }

  void aFailedSaveLeavesTheOldFileWhole() {
#ifndef Q_OS_UNIX
    QSKIP("the write is made to fail by a POSIX file size limit");
#else
    QFETCH(int, filter);
    QTemporaryDir folder;
    const QString name = filter == 0 ? QStringLiteral("作业.png") : QStringLiteral("作业.pdf");
    const QString path = folder.filePath(name);
    // The old 300-byte file is written before the 200-byte limit is set, so it is larger than any
    // write the limit allows.
    const QByteArray old(300, 'o');
    QVERIFY(WriteBytes(path, old));
    TestDesktop test;
    QWidget* window = test.windows.Show("quadratic");
    SolveQuadratic(window);
    test.messages.AnswerSaveDialog(path, filter);
    rlimit original{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    small.rlim_cur = 200;
    // SIGXFSZ is ignored so that going over the limit makes the write fail with an error instead
    // of ending the test process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    Click(window, "saveFigureButton");
    // Limit and signal are restored straight after the click, before any check, so a failing
    // QCOMPARE returning early cannot leave them in place.
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previous);
    // The old bytes must be intact and no other file may be left in the folder. One message must
    // name the native path and say the original file was not changed.
    QCOMPARE(Contents(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
    QCOMPARE(test.messages.asked.size(), 1u);
    const QString prompt = test.messages.asked[0].prompt;
    QVERIFY2(prompt.startsWith(QStringLiteral("无法保存图片：") + QDir::toNativeSeparators(path)) &&
                 prompt.contains(QStringLiteral("原有的文件没有改动")),
             qPrintable(prompt));
#endif
  }

  void aSaveIntoAMissingFolderIsReportedAndWritesNothing() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("没有的文件夹/作业.png"));
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    test.messages.AnswerSaveDialog(path);
    Click(window, "saveFigureButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    const QString prompt = test.messages.asked[0].prompt;
    // Here there was no earlier file, so the message must not mention one, and the temporary
    // folder must stay empty.
    QVERIFY2(prompt.startsWith(QStringLiteral("无法保存图片：") + QDir::toNativeSeparators(path)) &&
                 !prompt.contains(QStringLiteral("原有的文件")),
             qPrintable(prompt));
    QVERIFY(QDir(folder.path()).isEmpty());
  }

  void aLongSheetContinuesOnFurtherPages_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("severalPages");
    QTest::newRow("short") << 5 << false;
    QTest::newRow("long") << 300 << true;
  }

  void aLongSheetContinuesOnFurtherPages() {
    QFETCH(int, lines);
    QFETCH(bool, severalPages);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("作业.pdf"));
    // An empty returned string means the write succeeded. Anything else is a message that fails
    // the comparison.
    QCOMPARE(qingyan::ui::WriteSolutionSheet(HandBuiltSheet(LogOf(lines)), path,
                                             qingyan::ui::SheetFormat::kPdf, QApplication::font()),
             QString());
    const qsizetype pages = PdfPages(Contents(path));
    QVERIFY2(severalPages ? pages > 1 : pages == 1, qPrintable(QString::number(pages)));
  }

  // The data analysis of 120 inserts keeps its 平均数 and 极差 blocks: the PDF runs on.
  void aLongDataAnalysisLogGivesSeveralPages() {
    QTemporaryDir folder;
    TestDesktop test;
    QWidget* window = test.windows.Show("dataAnalysis");
    // 120 inserts, each with frequency 1, then the weighted mean; the PDF of this log must run
    // past one page.
    for (int i = 1; i <= 120; ++i) {
      Type(window, "valueEdit", QString::number(i));
      Type(window, "frequencyEdit", QStringLiteral("1"));
      Click(window, "insertButton");
    }
    Click(window, "weightedMeanButton");
    QVERIFY(test.messages.asked.empty());
    const QString path = folder.filePath(QStringLiteral("数据.pdf"));
    test.messages.AnswerSaveDialog(path);
    Click(window, "saveFigureButton");
    QVERIFY(test.messages.asked.empty());
    QVERIFY(PdfPages(Contents(path)) > 1);
  }

  void linesKept_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("room");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");
    // lines 10 high, the "…" line 10: of a room of 100, 90 are for lines, 22.5 for the first
    QTest::newRow("all fit") << 10 << 100.0 << 10 << 0;
    QTest::newRow("one too many") << 11 << 100.0 << 2 << 7;
    QTest::newRow("long") << 50 << 100.0 << 2 << 7;
    QTest::newRow("room for one a side") << 50 << 25.0 << 1 << 1;
    QTest::newRow("two lines never shortened") << 2 << 5.0 << 2 << 0;
  }

  void linesKept() {
    QFETCH(int, count);
    QFETCH(double, room);
    QFETCH(int, head);
    QFETCH(int, tail);
    // Takes each line's height, the room, and the height of the … line. A tail of 0 means every
    // line is kept.
    const auto kept = qingyan::ui::LinesKept(
        std::vector<double>(static_cast<std::size_t>(count), 10.0), room, 10);
    QCOMPARE(static_cast<int>(kept.head), head);
    QCOMPARE(static_cast<int>(kept.tail), tail);
  }

  // Of 2 000 lines the copy keeps the top (problem, exact line, notes, figure, first line) and
  // the bottom (the last lines, where the answers are) of the whole sheet, within two A4 pages'
  // height: the sheet's width × 2 × 267 mm / 180 mm between the margins.
  void theCappedCopyKeepsItsFirstAndLastLines() {
    const QFont font = QApplication::font();
    const SolutionSheet sheet = HandBuiltSheet(LogOf(2000));
    const QImage whole = qingyan::ui::SolutionSheetImage(sheet, font, 1);
    const QImage copy = qingyan::ui::CopiedSheetImage(sheet, font, 1);
    QCOMPARE(copy.width(), whole.width());
    // The cap is two A4 text heights for the sheet's width: 267 mm high by 180 mm wide between
    // margins. A 600-pixel-wide copy may be at most 1780 + 1 rows. It must still exceed twice the
    // width.
    QVERIFY2(copy.height() <= std::ceil(copy.width() * 2 * 267.0 / 180.0) + 1,
             qPrintable(QStringLiteral("%1×%2").arg(copy.width()).arg(copy.height())));
    QVERIFY(copy.height() > copy.width() * 2);
    // down to the foot of the first line of the log: the sheet without a log, one line longer
    const int top = qingyan::ui::SolutionSheetImage(HandBuiltSheet(QString()), font, 1).height();
    QVERIFY(SameRows(copy, 0, whole, 0, top));
    // The last four font lines must match the whole sheet's last rows, so the final answers
    // survive the cut.
    const int bottom = 4 * QFontMetrics(font).height();
    QVERIFY(SameRows(copy, copy.height() - bottom, whole, whole.height() - bottom, bottom));
    // and the middle is left out
    QVERIFY(!SameRows(copy, 0, whole, 0, copy.height()));
    // a short sheet is copied whole
    const SolutionSheet shortSheet = HandBuiltSheet(LogOf(10));
    // A sheet of 10 lines fits under the cap, so its copy is identical to the full image.
    QCOMPARE(qingyan::ui::CopiedSheetImage(shortSheet, font, 1),
             qingyan::ui::SolutionSheetImage(shortSheet, font, 1));
  }
};

QTEST_MAIN(SolutionSheetTest)
#include "solution_sheet_test.moc"
