/*
 * Sorts the arguments before the window's application exists and decides whether the program ends
 * at once or goes on. HandleCommandLine turns argv into strings, and ReadArguments reduces them to
 * a Request of flags and leftovers. Help takes precedence over the version, and either gives exit
 * status 0 without the leftovers being reported. Otherwise the leftovers are named on stderr and
 * an empty optional lets the start continue. One table of toolkit options serves both the reading
 * and the long help, so the two agree on which options are known.
 */
#include "CommandLine.h"

#include "ProgramInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace tumblepick {

namespace {

// QGuiApplication's and QApplication's own options, and those the X11
// platform takes. They are left in argv, where QApplication removes them,
// and listed by --help-all.
struct ToolkitOption
{
    // Without dashes, since ReadArguments strips them before comparing.
    const char* name;
    const char* valueName; // nullptr for an option without a value
    const char* description;
};

// A valueName decides whether ReadArguments skips the following argument, so a wrong one would
// swallow an argument or report a value as ignored. Names must differ from the program's own
// options, which are tested first.
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", "name", "Qt platform plugin to use; xcb unless told otherwise."},
    {"platformpluginpath", "folder", "Folder to look for platform plugins in."},
    {"platformtheme", "name", "Qt platform theme to use."},
    {"plugin", "name", "Further Qt plugin to load, such as an input device."},
    {"qwindowgeometry", "geometry", "Geometry for the first window."},
    {"qwindowicon", "file", "Icon for the first window."},
    {"qwindowtitle", "title", "Title for the first window."},
    {"reverse", nullptr, "Lays the window out from right to left."},
    {"session", "id", "Session to restore."},
    {"style", "name", "Qt widget style to draw the controls with."},
    {"stylesheet", "file", "Qt style sheet to apply."},
    {"widgetcount", nullptr, "Prints at the end how many widgets were made."},
    {"display", "display", "X display to open, instead of DISPLAY."},
    {"geometry", "geometry", "Geometry for the first window."},
    {"name", "name", "Name to look up X resources by."},
    {"title", "title", "Title for the first window."},
    {"visual", "visual", "X visual to use."},
    {"ncols", "count", "Colours to allocate on an 8-bit display."},
    {"cmap", nullptr, "Private colour map on an 8-bit display."},
    {"im", "server", "X input method server to use."},
    {"nograb", nullptr, "Never grabs the mouse or the keyboard."},
    {"dograb", nullptr, "Grabs even under a debugger."},
    {"sync", nullptr, "Talks to the X server synchronously, for debugging."},
};

// Matches the whole name, case included, and returns a pointer into the static table, or nullptr
// for an unknown name.
const ToolkitOption* FindToolkitOption(const QString& name)
{
    for (const ToolkitOption& each : ToolkitOptions) {
        if (name == QLatin1String(each.name))
            return &each;
    }
    return nullptr;
}

// The flags are independent and more than one may be set; HandleCommandLine settles which one
// counts.
struct Request
{
    bool help = false;
    bool helpAll = false;
    bool version = false;
    QStringList ignored; // as typed
};

// One or two dashes alike, as Qt takes its own options; a value is the next
// argument, never after "=".
Request ReadArguments(const QStringList& arguments)
{
    Request request;
    bool onlyOperands = false;
    // Starts at 1 because the first entry is the program's own name; an empty list skips the loop.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The length test makes an empty argument and a lone "-" operands, not options.
        if (onlyOperands || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            request.ignored << argument;
            continue;
        }
        // A bare "--" is not reported itself, but everything after it is, even "--help".
        if (argument == QLatin1String("--")) {
            onlyOperands = true;
            continue;
        }
        // Drops two dashes at most: "-help" and "--help" both give "help", while "---help" gives
        // "-help", which matches nothing.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (name == QLatin1String("h") || name == QLatin1String("help") ||
            name == QLatin1String("?")) {
            request.help = true;
        } else if (name == QLatin1String("help-all")) {
            request.helpAll = true;
        } else if (name == QLatin1String("v") || name == QLatin1String("version")) {
            request.version = true;
        } else if (const ToolkitOption* option = FindToolkitOption(name)) {
            // The value is skipped unread: in "-title --help" the second word is the title, not a
            // request for help. At the end of the list the extra step merely ends the loop.
            if (option->valueName != nullptr)
                ++i; // Qt takes the value, or, at the end, does without.
        } else {
            // An unknown option is not assumed to have a value, so "--foo bar" leaves two ignored
            // entries.
            request.ignored << argument;
        }
    }
    return request;
}

// Writes the bytes as they are, not as a format string, so a "%" typed by the user does no harm.
// The flush puts the text out before the caller goes on.
void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

// For reading only: quotes inside an argument are not escaped. The arguments a b and c become 'a
// b' 'c'.
QString Quoted(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << QLatin1Char('\'') + argument + QLatin1Char('\'');
    return quoted.join(QLatin1Char(' '));
}

// The parser only lays out the text here and never parses argv. argc is this function's own copy,
// so the reference QCoreApplication takes to it leaves the caller's count alone.
QString HelpText(int argc, char* argv[], bool withToolkitOptions)
{
    // A core application only, for the program name in the usage line: it
    // needs no display, and is gone again before the window's application.
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes quick picks for six lottery games and shows them in one window over the\n"
        "flag picture. With printing switched on in the menu, a run also makes a pick\n"
        "sheet, which Print sends to the default printer; a sheet the printer does not\n"
        "take can be saved as a PDF file where the user chooses. Nothing else is written\n"
        "and no settings are kept.\n"
        "\n"
        "Arguments other than these options are ignored: the window opens all the same."));
    parser.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                           QStringLiteral("Prints this help and ends.")));
    parser.addOption(QCommandLineOption(
        QStringLiteral("help-all"),
        QStringLiteral("Prints this help with the Qt options the program passes on, and ends.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Prints the program's version and ends.")));
    if (withToolkitOptions) {
        for (const ToolkitOption& each : ToolkitOptions) {
            QCommandLineOption option(QString::fromLatin1(each.name),
                                      QString::fromLatin1(each.description));
            // With a value name the help shows a placeholder after the option; without one it is
            // listed as a plain switch.
            if (each.valueName != nullptr)
                option.setValueName(QString::fromLatin1(each.valueName));
            parser.addOption(option);
        }
    }
    return parser.helpText();
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Request request = ReadArguments(arguments);
    // Both help flags share this branch, and the longer text wins when both are given.
    if (request.help || request.helpAll) {
        Print(stdout, HelpText(argc, argv, request.helpAll));
        return 0;
    }
    if (request.version) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(ProgramName),
                                                    QString::fromLatin1(ProgramVersion)));
        return 0;
    }
    if (!request.ignored.isEmpty()) {
        // The three-argument arg() fills all places in one pass, so a "%1" inside an ignored
        // argument is printed as typed.
        Print(stderr, QStringLiteral("%1: ignoring %2 %3\n")
                          .arg(QString::fromLatin1(ProgramName),
                               request.ignored.size() == 1 ? QStringLiteral("the argument")
                                                           : QStringLiteral("the arguments"),
                               Quoted(request.ignored)));
    }
    return std::nullopt;
}

} // namespace tumblepick
