/*
 * Reads the raw arguments before QApplication exists, and answers help, version and unusable
 * command lines on stdout or stderr with an exit status; otherwise it returns nothing and main
 * goes on. Qt's own window options are registered with the parser only so that they count as
 * known, and those listed with a value use up their value. The arguments themselves are left
 * untouched for QApplication to read.
 */
#include "shell/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "generated/version.h"

namespace qingyan {
namespace {

constexpr char kProgram[] = "qingyan-xinghe";

// The options QGuiApplication and QApplication take from the command line themselves.
constexpr const char* kQtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger", "dialogs", "fontengine"};
// Registered without a value name, so the parser does not take the next argument as their value.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

// Usage and OptionOf both read the same record, so the help text and the parsed names cannot drift
// apart.
struct ProgramOption {
  const char* shortName;
  const char* longName;
  const char* description;
};
constexpr ProgramOption kHelp = {"h", "help", "显示本说明并退出"};
constexpr ProgramOption kVersion = {"v", "version", "显示版本号并退出"};

QCommandLineOption OptionOf(const ProgramOption& option) {
  return {{QLatin1String(option.shortName), QLatin1String(option.longName)},
          QString::fromUtf8(option.description)};
}

QString Usage() {
  QString usage = QStringLiteral(
                      "用法：%1 [选项]\n"
                      "青砚星盒：中学数学、物理计算器。不带选项时打开“选择计算模式”菜单。\n\n"
                      "选项：\n")
                      .arg(QLatin1String(kProgram));
  for (const ProgramOption& option : {kHelp, kVersion}) {
    const QString names = QStringLiteral("-%1, --%2")
                              .arg(QLatin1String(option.shortName), QLatin1String(option.longName));
    // Pads the names to 16 columns so the descriptions line up: "-h, --help" is 10 characters and
    // gets 6 spaces.
    usage += QStringLiteral("  %1%2\n")
                 .arg(names.leftJustified(16), QString::fromUtf8(option.description));
  }
  usage += QStringLiteral("\nQt 的窗口选项（如 -platform、-style）也可使用。\n");
  return usage;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toUtf8().constData(), stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[]) {
  QStringList arguments;
  // argv[0] stays first because QCommandLineParser::parse skips the first element as the program
  // name.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // As Qt writes its own options: -platform, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = OptionOf(kHelp);
  const QCommandLineOption version = OptionOf(kVersion);
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    // A value name makes the option take a value, so "-style fusion" uses up "fusion" instead of
    // leaving it as a positional argument.
    parser.addOption(QCommandLineOption(QLatin1String(name), {}, QStringLiteral("value")));
  }
  for (const char* name : kQtFlags) parser.addOption(QCommandLineOption(QLatin1String(name)));

  // The program takes no positional arguments, so any of them is treated as an error, just as a
  // failed parse is.
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
    QString problem;
    // Unknown options are reported first, then extra arguments, and otherwise the parser's own
    // text, for example an option missing its value.
    if (!parser.unknownOptionNames().isEmpty()) {
      problem = QStringLiteral("未知的选项 %1").arg(parser.unknownOptionNames().join(' '));
    } else if (!parser.positionalArguments().isEmpty()) {
      problem = QStringLiteral("多余的参数 %1").arg(parser.positionalArguments().join(' '));
    } else {
      problem = parser.errorText();
    }
    Print(stderr, QStringLiteral("%1：%2\n\n").arg(QLatin1String(kProgram), problem) + Usage());
    // Exit status 2 for a command line that is not understood; help and version exit with 0.
    return 2;
  }
  // Help is checked first, so "-h -v" prints only the usage.
  if (parser.isSet(help)) {
    Print(stdout, Usage());
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2.%3.%4\n")
                      .arg(QLatin1String(kProgram))
                      .arg(version::kMajor)
                      .arg(version::kMinor)
                      .arg(version::kRevision));
    return 0;
  }
  return std::nullopt;
}

}  // namespace qingyan
