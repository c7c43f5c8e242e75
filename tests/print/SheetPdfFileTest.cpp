// Saving a sheet as a PDF file: what is written, the name and paper offered,
// and that a save that fails (a folder's name, a read-only folder, a full
// disk) says so and leaves nothing half-written. ctest runs it inside
// tests/support/with-small-disks, which provides the last two where the
// machine lets it make a mount namespace.

#include "SheetPdfFile.h"

#include "FakeDestination.h"
#include "PdfReadBack.h"
#include "PickSheet.h"
#include "Printer.h"
#include "ProgramTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::ReadPdfWords;

namespace {

// The sheet of a two-set Lotto run, held by a printer that sends nothing.
struct TwoSetSheet
{
    TwoSetSheet()
    {
        PrintHeader(printer.Document());
        PrintSet(printer.Document(), GameKind::Lotto, 1, {4, 11, 23, 30, 38, 49});
        PrintSet(printer.Document(), GameKind::Lotto, 2, {7, 2, 45, 19, 33, 28});
    }
    Printer printer{test::SheetLog::NothingSent()};
};

QString Words(const QByteArray& pdf)
{
    QString error;
    const auto read = ReadPdfWords(pdf, &error);
    if (!read)
        return QStringLiteral("unreadable: ") + error;
    QStringList words;
    for (const auto& word : read->words)
        words << word.text;
    return words.join(QLatin1Char(' '));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SheetPdfFileTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void savesTheSheetAsThePrinterWouldHaveIt();
    void replacesAnEarlierFileWhole();
    void failedSaveSaysWhyAndLeavesNothing_data();
    void failedSaveSaysWhyAndLeavesNothing();
    void offersADatedNameAndTheLocalesPaper();
};

void SheetPdfFileTest::savesTheSheetAsThePrinterWouldHaveIt()
{
    TwoSetSheet sheet;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));

    const SaveResult result = SaveSheetPdf(sheet.printer.Document(), LocalePaper(), path);

    QVERIFY2(result.saved, qPrintable(result.error));
    const QString words = Words(Contents(path));
    QVERIFY2(words.contains(SheetGreeting), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("[Game 2")), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("45")), qPrintable(words));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("sheet.pdf")});
}

void SheetPdfFileTest::replacesAnEarlierFileWhole()
{
    TwoSetSheet sheet;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier file");
    earlier.close();

    QVERIFY(SaveSheetPdf(sheet.printer.Document(), LocalePaper(), path).saved);
    QVERIFY(Contents(path).startsWith("%PDF-"));
}

void SheetPdfFileTest::failedSaveSaysWhyAndLeavesNothing_data()
{
    // folder: a small disk's environment variable, or none for a new folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("name of a folder") << QString() << QStringLiteral("taken") << "folder";
    // The system's own reason, never "Unknown error".
    QTest::newRow("read-only folder")
        << "TUMBLEPICK_READONLY_DIR" << QStringLiteral("sheet.pdf") << "Read-only file system";
    QTest::newRow("full disk") << "TUMBLEPICK_FULL_DIR" << QStringLiteral("sheet.pdf")
                               << "No space left on device";
    // The write is cut short, which Qt itself cannot explain.
    QTest::newRow("disk full half-way")
        << "TUMBLEPICK_NEARLY_FULL_DIR" << QStringLiteral("sheet.pdf") << "No space left on device";
}

void SheetPdfFileTest::failedSaveSaysWhyAndLeavesNothing()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, why);

    QTemporaryDir scratch;
    if (folder.isEmpty()) {
        // The name is taken by a folder already.
        folder = scratch.path();
        QVERIFY(QDir(folder).mkdir(name));
    } else {
        // Where the helper could make no disks it says why, and the case skips.
        const QString missing = qEnvironmentVariable("TUMBLEPICK_NO_SMALL_DISKS");
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing));
        folder = qEnvironmentVariable(qPrintable(folder));
        if (folder.isEmpty())
            QFAIL("no small disk: run this test through tests/support/with-small-disks");
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

    TwoSetSheet sheet;
    const QString path = QDir(folder).filePath(name);
    const SaveResult result = SaveSheetPdf(sheet.printer.Document(), LocalePaper(), path);

    QVERIFY(!result.saved);
    QVERIFY2(result.error.startsWith(QStringLiteral("The pick sheet could not be saved as ")),
             qPrintable(result.error));
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    QVERIFY2(result.error.contains(why), qPrintable(result.error));
    // Whatever was there stays; no partial file and no temporary file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void SheetPdfFileTest::offersADatedNameAndTheLocalesPaper()
{
    QCOMPARE(SuggestedSheetFileName(QDateTime(QDate(2026, 12, 22), QTime(14, 32, 59))),
             QStringLiteral("tumblepick-sheet-2026-12-22-1432.pdf"));
    QCOMPARE(SuggestedSheetFileName(QDateTime(QDate(2027, 1, 5), QTime(9, 5))),
             QStringLiteral("tumblepick-sheet-2027-01-05-0905.pdf"));

    QCOMPARE(LocalePaper(QLocale(QLocale::English, QLocale::UnitedStates)).size.id(),
             QPageSize::Letter);
    QCOMPARE(LocalePaper(QLocale(QLocale::German, QLocale::Germany)).size.id(), QPageSize::A4);
    QCOMPARE(LocalePaper(QLocale(QLocale::English, QLocale::UnitedKingdom)).size.id(),
             QPageSize::A4);

    QVERIFY(QFileInfo(SuggestedSheetFolder()).isDir());
}

QTEST_MAIN(SheetPdfFileTest)
#include "SheetPdfFileTest.moc"
