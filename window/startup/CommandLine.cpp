#include "CommandLine.h"

#include "ProgramInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace tumblepick {

namespace {

// QGuiApplication's and QApplication's own options, and those the X11
// platform takes. They are accepted here, hidden from --help, and left in
// argv, where QApplication removes them.
struct ToolkitOption
{
    const char* name;
    bool takesValue;
};

constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", false},
    {"im", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, bytes.size(), stream);
    std::fflush(stream);
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[])
{
    // A core application only, for the program name in the usage line: it
    // needs no display. It is gone again before the window's application.
    QCoreApplication reader(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes lottery quick picks for six games, shows them over the flag "
                       "picture and prints a pick sheet on the default printer."));
    // Qt's options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const ToolkitOption& each : ToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(each.name));
        if (each.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString tryHelp = QStringLiteral("Try '%1 --help' for more information.\n")
                                .arg(QString::fromLatin1(ProgramName));
    if (!parser.parse(QCoreApplication::arguments())) {
        Print(stderr,
              QStringLiteral("%1: %2\n").arg(QString::fromLatin1(ProgramName), parser.errorText()) +
                  tryHelp);
        return UsageErrorStatus;
    }
    // --help-all would add Qt's GUI options, which only a GUI application
    // knows; the hidden ones accepted above are listed in the manual page.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QString::fromLatin1(ProgramName),
                                                    QString::fromLatin1(ProgramVersion)));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("%1: unexpected argument '%2'\n")
                              .arg(QString::fromLatin1(ProgramName),
                                   parser.positionalArguments().constFirst()) +
                          tryHelp);
        return UsageErrorStatus;
    }
    return std::nullopt;
}

} // namespace tumblepick
