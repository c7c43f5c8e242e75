// The printer service with its real destination, through a private CUPS
// scheduler started for this test: what reaches the queue, what the user is
// told when the queue or the scheduler will not take the sheet, and that the
// sheet is never lost on the way. The paper comes from the queue, and the
// sheet is printed whole on it or not sent at all.

#include "CupsDestination.h"
#include "ForeignText.h"
#include "ModuleDestination.h"
#include "PickSheet.h"
#include "Printer.h"
#include "PrivateCups.h"
#include "ProgramTexts.h"
#include "ReportSpy.h"
#include "SheetText.h"
#include "TestWaits.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QTest>

using namespace tumblepick;
using tumblepick::test::HandOverWaitMs;
using tumblepick::test::PrivateCups;
using tumblepick::test::ReportSpy;

// Each case writes a sheet into a Printer, hands it over with EndDoc, waits for the report in a
// ReportSpy and then looks at what the private scheduler's backend received. All cases share that
// scheduler and its tumblesheet queue, and finished jobs pile up, so a case counts the jobs
// beforehand and reads the last one afterwards. A case that stops, removes or reconfigures
// something puts it back before checking the outcome, since a failed check returns at once.
// Refused sheets stay in the Printer's document and are sent again through KeptSheetGoes.
Q_DECLARE_METATYPE(tumblepick::HandOverKind)

namespace {

// A sheet as a run with printing on writes it: the header and two Pick 3 sets.
QStringList WriteSheet(Printer& printer)
{
    PrintHeader(printer.Document());
    PrintSet(printer.Document(), GameKind::Pick3, 1, Set{1, 2, 3});
    PrintSet(printer.Document(), GameKind::Pick3, 2, Set{7, 0, 9});
    QStringList lines;
    for (const QString& line : SheetText(printer.Document())) {
        if (!line.trimmed().isEmpty()) {
            // Runs of spaces are folded to one, here and in SimplifiedLines, because text read
            // back from a printed page need not keep the sheet's column spacing.
            lines.append(line.simplified());
        }
    }
    return lines;
}

// A Keno sheet of five sets, the widest sheet a run writes: each set's
// first line ends 58 cells from the left edge.
QStringList WriteKenoSheet(Printer& printer)
{
    PrintHeader(printer.Document());
    for (std::int16_t set = 1; set <= 5; ++set) {
        Set numbers;
        for (std::int16_t n = 0; n < 22; ++n) {
            // Odd sets run 79, 77 and so on down to 37, even sets 80, 78 down to 38. All 22
            // numbers have two digits, so every set fills its lines to the same width, and
            // neighbouring sets differ, so a line of one cannot pass for a line of the next.
            numbers.push_back(static_cast<std::int16_t>(80 - 2 * n - (set % 2)));
        }
        PrintSet(printer.Document(), GameKind::Keno, set, numbers);
    }
    QStringList lines;
    for (const QString& line : SheetText(printer.Document())) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line.simplified());
        }
    }
    return lines;
}

// Brings the text of a printed job into the form that WriteSheet and WriteKenoSheet return, so
// that lines can be compared whole.
QStringList SimplifiedLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) {
            lines.append(line.simplified());
        }
    }
    return lines;
}

} // namespace

class CupsPrintTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sheetArrivesAsOneJob();
    void paperComesFromTheQueue_data();
    void paperComesFromTheQueue();
    void paperComesFromTheDriver_data();
    void paperComesFromTheDriver();
    void queueWithoutPaperTakesTheLocales_data();
    void queueWithoutPaperTakesTheLocales();
    void kenoSheetFitsNarrowPaper();
    void paperTooNarrowKeepsTheSheet();
    void refusedSheetStaysPending_data();
    void refusedSheetStaysPending();
    void stoppedQueueHoldsTheSheet();
    void stoppedSchedulerThenRestarted();
    void sheetGoesThroughTheLoadedModule();
    void missingModuleKeepsTheSheet();
    void givenUpOnBeforeTheModuleLoadsMakesNoJob();

private:
    bool SetPaper(const QString& media);
    // The page size of a fresh sheet sent to the default queue, as pdfinfo
    // gives it, or what went wrong.
    QString PrintedPageSize();
    // Sends a fresh sheet and waits for the one report about it.
    bool SendSheet(Printer& printer, ReportSpy& reports, QStringList* lines = nullptr);
    // Sends the kept sheet again; empty once it was printed, is no longer
    // pending and its job has arrived, otherwise what went wrong.
    QString KeptSheetGoes(Printer& printer, ReportSpy& reports, int jobsBefore);

    std::unique_ptr<PrivateCups> m_cups;
};

void CupsPrintTest::initTestCase()
{
    QString why;
    m_cups = PrivateCups::Started(&why);
    QVERIFY2(m_cups, qPrintable(why));
}

void CupsPrintTest::cleanupTestCase()
{
    if (m_cups) {
        QVERIFY2(m_cups->Stop(), qPrintable(m_cups->Error()));
    }
}

// True means only that a report came, not that the sheet was printed; the caller reads the outcome
// from the spy. The lines may be left null by a caller that does not compare text.
bool CupsPrintTest::SendSheet(Printer& printer, ReportSpy& reports, QStringList* lines)
{
    // The text is taken before EndDoc, while the document surely still holds the sheet; once it is
    // handed over it is no longer pending.
    const QStringList written = WriteSheet(printer);
    if (lines) {
        *lines = written;
    }
    printer.EndDoc();
    return reports.Wait(HandOverWaitMs);
}

// Expects a Printer whose last hand-over was refused and the number of jobs from before that
// attempt. Needing just one job more than that number shows that the sheet sent now is the one
// that arrived.
QString CupsPrintTest::KeptSheetGoes(Printer& printer, ReportSpy& reports, int jobsBefore)
{
    // The spy keeps the reports of earlier attempts, so success is one printed report more than
    // before, not a count of one.
    const int printed = static_cast<int>(reports.printed.count());
    // Nothing is written first: EndDoc hands over the document still pending from the refused
    // attempt.
    printer.EndDoc();
    if (!reports.Wait(HandOverWaitMs))
        return QStringLiteral("no report of the kept sheet");
    if (reports.printed.count() != printed + 1)
        return QStringLiteral("the kept sheet was not printed: ") + reports.LastReason();
    if (printer.Document().IsPending())
        return QStringLiteral("the kept sheet is still pending");
    // The printed report tells that the queue took the sheet; the backend may receive the job
    // later, so its arrival is waited for separately.
    if (!m_cups->WaitForJobs(jobsBefore + 1, HandOverWaitMs))
        return QStringLiteral("the kept sheet's job never reached the backend");
    return QString();
}

void CupsPrintTest::sheetArrivesAsOneJob()
{
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    QStringList lines;
    QVERIFY(SendSheet(printer, reports, &lines));
    QVERIFY2(reports.printed.count() == 1, qPrintable(reports.LastReason()));
    QVERIFY(!printer.Document().IsPending());

    QVERIFY2(m_cups->WaitForJobs(before + 1, HandOverWaitMs), "the job never reached the backend");
    // The wait above ends as soon as one job has arrived. This pause gives a second, unwanted job
    // time to show up before the exact count.
    QTest::qWait(500);
    const QStringList jobs = m_cups->Jobs();
    QCOMPARE(jobs.size(), before + 1);

    const QStringList printed = SimplifiedLines(m_cups->JobText(jobs.last()));
    // Two lines of header and one for each of the two Pick 3 sets.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.contains(WindowTitle));
    QVERIFY(lines.contains(SheetGreeting));
    for (const QString& line : lines) {
        QVERIFY2(printed.contains(line),
                 qPrintable(QStringLiteral("\"%1\" is not on the printed "
                                           "sheet:\n%2")
                                .arg(line, printed.join(QLatin1Char('\n')))));
    }
}

// Page sizes are in points, 72 to the inch. A4 is 210 mm wide, and 210 / 25.4 * 72 gives 595.3,
// hence 595; Letter is 8.5 * 72 = 612 by 11 * 72 = 792, and Legal is 14 * 72 = 1008 high.
void CupsPrintTest::paperComesFromTheQueue_data()
{
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("A4") << QStringLiteral("iso_a4_210x297mm") << QStringLiteral("595 x 842 pts");
    QTest::newRow("Letter") << QStringLiteral("na_letter_8.5x11in")
                            << QStringLiteral("612 x 792 pts");
    QTest::newRow("Legal") << QStringLiteral("na_legal_8.5x14in")
                           << QStringLiteral("612 x 1008 pts");
}

void CupsPrintTest::paperComesFromTheQueue()
{
    QFETCH(QString, media);
    QFETCH(QString, pageSize);
    // The default set here stays on the queue after the row, until the next row or a later case
    // replaces or removes it.
    QVERIFY2(m_cups->Admin(QStringLiteral("lpadmin"),
                           {QStringLiteral("-p"), QStringLiteral("tumblesheet"),
                            QStringLiteral("-o"), QStringLiteral("media-default=") + media}),
             qPrintable(m_cups->Error()));
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    QVERIFY(SendSheet(printer, reports));
    QVERIFY2(reports.printed.count() == 1, qPrintable(reports.LastReason()));
    QVERIFY(m_cups->WaitForJobs(before + 1, HandOverWaitMs));
    // Sizes in whole points, as the page is written; pdfinfo may add a name.
    const QString printed = m_cups->JobPageSize(m_cups->Jobs().last());
    QVERIFY2(printed.startsWith(pageSize), qPrintable(printed));
}

// A failure comes back as a sentence in place of the size. The callers test how the string begins,
// so such a sentence fails the test and is printed as its reason.
QString CupsPrintTest::PrintedPageSize()
{
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    if (!SendSheet(printer, reports))
        return QStringLiteral("no report of the sheet");
    if (reports.printed.count() != 1)
        return QStringLiteral("not printed: ") + reports.LastReason();
    if (!m_cups->WaitForJobs(before + 1, HandOverWaitMs))
        return QStringLiteral("the job never reached the backend");
    return m_cups->JobPageSize(m_cups->Jobs().last());
}

void CupsPrintTest::paperComesFromTheDriver_data()
{
    // Queues with a PPD and no media option: the default page size is the
    // driver's alone.
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("A4 driver") << QStringLiteral("tumblesheet-a4")
                               << QStringLiteral("595 x 842 pts");
    QTest::newRow("Letter driver")
        << QStringLiteral("tumblesheet-letter") << QStringLiteral("612 x 792 pts");
}

void CupsPrintTest::paperComesFromTheDriver()
{
    QFETCH(QString, queue);
    QFETCH(QString, pageSize);
    // The destination is given no queue name, so the driver's queue is tried by making it the
    // default for one sheet.
    QVERIFY2(m_cups->Admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}),
             qPrintable(m_cups->Error()));
    const QString printed = PrintedPageSize();
    // The usual default is restored before the size is checked, or a wrong size would send the
    // later cases to this queue.
    QVERIFY2(m_cups->Admin(QStringLiteral("lpadmin"),
                           {QStringLiteral("-d"), QStringLiteral("tumblesheet")}),
             qPrintable(m_cups->Error()));
    QVERIFY2(printed.startsWith(pageSize), qPrintable(printed));
}

void CupsPrintTest::queueWithoutPaperTakesTheLocales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pageSize");
    // With no paper named by the queue, the locale decides: A4 in Germany, Letter in the United
    // States.
    QTest::newRow("Germany") << QLocale(QLocale::German, QLocale::Germany)
                             << QStringLiteral("595 x 842 pts");
    QTest::newRow("United States")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("612 x 792 pts");
}

void CupsPrintTest::queueWithoutPaperTakesTheLocales()
{
    // A raw queue with no media default names no paper at all.
    QFETCH(QLocale, locale);
    QFETCH(QString, pageSize);
    // The -R option deletes the setting instead of giving it another value. It runs for each row,
    // because the case ends by setting Letter again.
    QVERIFY2(m_cups->Admin(QStringLiteral("lpadmin"),
                           {QStringLiteral("-p"), QStringLiteral("tumblesheet"),
                            QStringLiteral("-R"), QStringLiteral("media-default")}),
             qPrintable(m_cups->Error()));
    // The default locale holds for the whole process, so it is changed just for the one sheet and
    // reset before anything is checked.
    QLocale::setDefault(locale);
    const QString printed = PrintedPageSize();
    QLocale::setDefault(QLocale::system());
    QVERIFY2(SetPaper(QStringLiteral("na_letter_8.5x11in")), qPrintable(m_cups->Error()));
    QVERIFY2(printed.startsWith(pageSize), qPrintable(printed));
}

// On false, the scheduler's Error() holds the reason, which the callers print.
bool CupsPrintTest::SetPaper(const QString& media)
{
    return m_cups->Admin(QStringLiteral("lpadmin"),
                         {QStringLiteral("-p"), QStringLiteral("tumblesheet"), QStringLiteral("-o"),
                          QStringLiteral("media-default=") + media});
}

void CupsPrintTest::kenoSheetFitsNarrowPaper()
{
    // A5 is 5.8 inches wide, a quarter inch of it unprintable on each side:
    // narrower than a Keno line of 12-point print.
    QVERIFY2(SetPaper(QStringLiteral("iso_a5_148x210mm")), qPrintable(m_cups->Error()));
    // A Keno line is 74 mm long in 6-point print, so about 148 mm in 12-point print. A5 leaves 148
    // mm less two quarter inches, some 135 mm, so the sheet fits only if it is printed smaller, at
    // a little under 11 points.
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    const QStringList lines = WriteKenoSheet(printer);
    printer.EndDoc();
    QVERIFY(reports.Wait(HandOverWaitMs));
    // The paper is set back as soon as the report is in, so a failed check below does not leave A5
    // to the next cases.
    QVERIFY2(SetPaper(QStringLiteral("na_letter_8.5x11in")), qPrintable(m_cups->Error()));
    QVERIFY2(reports.printed.count() == 1, qPrintable(reports.LastReason()));

    QVERIFY(m_cups->WaitForJobs(before + 1, HandOverWaitMs));
    const QString job = m_cups->Jobs().last();
    // A5 in points: 148 / 25.4 * 72 is 419.5, rounded to 420, and 210 mm gives 595.
    QVERIFY2(m_cups->JobPageSize(job).startsWith(QLatin1String("420 x 595 pts")),
             qPrintable(m_cups->JobPageSize(job)));
    // Every line whole, its last numbers included.
    const QStringList printed = SimplifiedLines(m_cups->JobText(job));
    // Two header lines, and three for each of the five sets: 2 + 5 * 3 = 17.
    QCOMPARE(lines.size(), 17);
    for (const QString& line : lines) {
        QVERIFY2(printed.contains(line),
                 qPrintable(QStringLiteral("\"%1\" is not on the printed sheet:\n%2")
                                .arg(line, printed.join(QLatin1Char('\n')))));
    }
}

void CupsPrintTest::paperTooNarrowKeepsTheSheet()
{
    // A 58 mm roll takes 45 mm of print across; a Keno line of 6-point print
    // is 74 mm long.
    QVERIFY2(SetPaper(QStringLiteral("custom_58x210mm_58x210mm")), qPrintable(m_cups->Error()));
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    WriteKenoSheet(printer);
    printer.EndDoc();
    // The answer is kept and checked only after the paper has been set back, so that a missing
    // report does not leave the narrow roll on the queue.
    const bool reported = reports.Wait(HandOverWaitMs);
    QVERIFY2(SetPaper(QStringLiteral("na_letter_8.5x11in")), qPrintable(m_cups->Error()));

    QVERIFY(reported);
    QCOMPARE(reports.notPrinted.count(), 1);
    // The sheet is refused before it becomes a job: printing it cut off at the edge or in still
    // smaller print would not count as success.
    QCOMPARE(reports.LastFailure().kind, HandOverKind::CannotRender);
    const QString said = reports.LastReason();
    QVERIFY2(said.contains(QLatin1String("does not fit across this printer's paper")) &&
                 said.contains(ForeignName(QStringLiteral("tumblesheet"))),
             qPrintable(said));
    QCOMPARE(reports.notPrinted.last().at(1).toBool(), true);
    QVERIFY(printer.Document().IsPending());
    // A job needs a moment to reach the backend, so the count is compared only after a pause;
    // checked at once, it could miss a job sent by mistake.
    QTest::qWait(500);
    QCOMPARE(m_cups->Jobs().size(), before);

    // On the queue's usual paper the same sheet goes.
    const QString unsent = KeptSheetGoes(printer, reports, before);
    QVERIFY2(unsent.isEmpty(), qPrintable(unsent));
}

// Each row names the command that breaks the queue, the advice that the message must contain, and
// the command that repairs it. The advice is only a part of the message, so the wording around it
// is free to change.
void CupsPrintTest::refusedSheetStaysPending_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<HandOverKind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QStringList>("undoArguments");
    // The advice quoted to the user is also the command that undoes the refusal, so the retry
    // shows that following it works.
    QTest::newRow("the queue rejects jobs")
        << QStringLiteral("cupsreject") << QStringList{QStringLiteral("tumblesheet")}
        << HandOverKind::NotAccepting << QStringLiteral("cupsaccept tumblesheet")
        << QStringLiteral("cupsaccept") << QStringList{QStringLiteral("tumblesheet")};
    // Deleting the default queue leaves the scheduler with no default. No single command brings
    // the queue back, so the undo is left empty and the scheduler is started again.
    QTest::newRow("no default printer")
        << QStringLiteral("lpadmin")
        << QStringList{QStringLiteral("-x"), QStringLiteral("tumblesheet")}
        << HandOverKind::NoDefaultPrinter << QStringLiteral("lpoptions -d") << QString()
        << QStringList();
}

void CupsPrintTest::refusedSheetStaysPending()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(HandOverKind, kind);
    QFETCH(QString, reason);
    QFETCH(QString, undo);
    QFETCH(QStringList, undoArguments);
    QVERIFY2(m_cups->Admin(program, arguments), qPrintable(m_cups->Error()));

    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    QStringList lines;
    QVERIFY(SendSheet(printer, reports, &lines));
    // Copied before the repair and the second attempt, so the checks below are about the refusal
    // itself.
    const HandOverResult failure = reports.LastFailure();
    const QString said = failure.message;

    // Put the scheduler back before checking, so one failure does not spoil
    // the cases after it; an empty undo starts the scheduler afresh.
    const bool undone = undo.isEmpty() ? m_cups->Start() : m_cups->Admin(undo, undoArguments);
    QVERIFY2(undone, qPrintable(m_cups->Error()));

    QCOMPARE(reports.notPrinted.count(), 1);
    QCOMPARE(failure.kind, kind);
    QVERIFY2(said.contains(reason), qPrintable(said));
    QVERIFY(printer.Document().IsPending());
    QTest::qWait(500);
    QCOMPARE(m_cups->Jobs().size(), before);

    // Nothing was lost: once the queue takes jobs again, the same sheet goes.
    const QString unsent = KeptSheetGoes(printer, reports, before);
    QVERIFY2(unsent.isEmpty(), qPrintable(unsent));
    const QStringList printed = SimplifiedLines(m_cups->JobText(m_cups->Jobs().last()));
    // The last line is the second set, so finding it shows that the kept sheet was sent to its
    // end.
    QVERIFY(printed.contains(lines.last()));
}

// A stopped queue still accepts jobs, so this is no refusal: the sheet leaves the Printer and the
// scheduler holds it. The user gets a notice with the command that starts the queue again.
void CupsPrintTest::stoppedQueueHoldsTheSheet()
{
    QVERIFY2(m_cups->Admin(QStringLiteral("cupsdisable"), {QStringLiteral("tumblesheet")}),
             qPrintable(m_cups->Error()));
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    QVERIFY(SendSheet(printer, reports));
    // The notice, the list of waiting jobs and the backend's count are all taken while the queue
    // is stopped, and are checked only after it runs again, so a failure cannot leave it stopped.
    const HandOverResult notice = reports.LastNotice();
    // lpstat -o lists the jobs not yet finished, which shows that the sheet is in the queue
    // although the backend has seen nothing.
    const QString waiting = m_cups->Query(QStringLiteral("lpstat"), {QStringLiteral("-o")});
    QTest::qWait(500);
    const qsizetype whileStopped = m_cups->Jobs().size();
    QVERIFY2(m_cups->Admin(QStringLiteral("cupsenable"), {QStringLiteral("tumblesheet")}),
             qPrintable(m_cups->Error()));

    QVERIFY2(reports.queued.count() == 1, qPrintable(reports.LastReason()));
    QCOMPARE(notice.kind, HandOverKind::Queued);
    QCOMPARE(notice.printer, QStringLiteral("tumblesheet"));
    QVERIFY2(notice.message.startsWith(QLatin1String("The printer is stopped")) &&
                 notice.message.contains(QLatin1String("cupsenable tumblesheet")),
             qPrintable(notice.message));
    // Unlike a refused sheet, this one must not stay pending: a further EndDoc would print it
    // twice.
    QVERIFY(!printer.Document().IsPending());
    QVERIFY2(waiting.contains(QLatin1String("tumblesheet-")), qPrintable(waiting));
    QCOMPARE(whileStopped, before);
    // The queued job is the sheet: it comes out once the queue runs again.
    QVERIFY(m_cups->WaitForJobs(before + 1, HandOverWaitMs));
}

void CupsPrintTest::stoppedSchedulerThenRestarted()
{
    // With the scheduler gone, connecting fails outright, which is a different failure from a
    // queue that refuses.
    QVERIFY2(m_cups->Stop(), qPrintable(m_cups->Error()));
    Printer printer(std::make_unique<CupsDestination>());
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    const bool reported = SendSheet(printer, reports, &lines);
    // Measured before the restart, so the time the scheduler needs to start is not counted.
    const qint64 took = clock.elapsed();
    // Restarted before any check on the report, because the cases that follow need a running
    // scheduler.
    QVERIFY2(m_cups->Start(), qPrintable(m_cups->Error()));

    QVERIFY(reported);
    QCOMPARE(reports.notPrinted.count(), 1);
    const QString said = reports.LastReason();
    QCOMPARE(reports.LastFailure().kind, HandOverKind::NoPrintingSystem);
    QVERIFY2(said.contains(QLatin1String("Nothing takes connections")) &&
                 said.contains(ForeignText(m_cups->Socket())),
             qPrintable(said));
    // A connection that nobody takes has to be reported promptly, not after a long run of retries
    // or a timeout.
    QVERIFY2(took < 3000, qPrintable(QStringLiteral("the failure took %1 ms").arg(took)));
    QVERIFY(printer.Document().IsPending());

    // The same Printer and document go on with the restarted scheduler, so the earlier failure
    // must not have left the destination unusable.
    const QString unsent = KeptSheetGoes(printer, reports, before);
    QVERIFY2(unsent.isEmpty(), qPrintable(unsent));
    const QStringList printed = SimplifiedLines(m_cups->JobText(m_cups->Jobs().last()));
    QVERIFY(printed.contains(lines.first()));
}

// The program's way: the CUPS destination from its module, loaded on the
// first hand-over.
void CupsPrintTest::sheetGoesThroughTheLoadedModule()
{
    Printer printer(std::make_unique<ModuleDestination>(QStringLiteral(TUMBLEPICK_CUPS_MODULE_FILE),
                                                        "tumblepick_cups_destination"));
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    QStringList lines;
    QVERIFY(SendSheet(printer, reports, &lines));
    QVERIFY2(reports.printed.count() == 1, qPrintable(reports.LastReason()));
    QVERIFY(m_cups->WaitForJobs(before + 1, HandOverWaitMs));
    const QStringList printed = SimplifiedLines(m_cups->JobText(m_cups->Jobs().last()));
    QVERIFY(printed.contains(lines.last()));
}

// The module is looked for only at the hand-over, so building the Printer with a wrong path
// succeeds. The failure arrives as an ordinary report that names the file, and the sheet stays
// pending.
void CupsPrintTest::missingModuleKeepsTheSheet()
{
    const QString missing = m_cups->Dir() + QStringLiteral("/no-such-module.so");
    Printer printer(std::make_unique<ModuleDestination>(missing, "tumblepick_cups_destination"));
    ReportSpy reports(&printer);
    QVERIFY(SendSheet(printer, reports));
    QCOMPARE(reports.notPrinted.count(), 1);
    QCOMPARE(reports.LastFailure().kind, HandOverKind::Unexpected);
    QVERIFY2(reports.LastReason().contains(missing), qPrintable(reports.LastReason()));
    QVERIFY(printer.Document().IsPending());
}

// The program that ends while the module is still being loaded for its first
// hand-over: the module's destination is given up on as soon as it exists,
// and no job is made.
void CupsPrintTest::givenUpOnBeforeTheModuleLoadsMakesNoJob()
{
    auto module = std::make_unique<ModuleDestination>(QStringLiteral(TUMBLEPICK_CUPS_MODULE_FILE),
                                                      "tumblepick_cups_destination");
    // The Printer takes ownership below, so this plain pointer is the only way left to reach the
    // destination; it is valid for as long as the Printer lives.
    ModuleDestination* destination = module.get();
    Printer printer(std::move(module));
    ReportSpy reports(&printer);
    const int before = static_cast<int>(m_cups->Jobs().size());
    WriteSheet(printer);
    // Called before EndDoc, when no hand-over has loaded the module yet, so the order has to be
    // remembered and passed on once the real destination exists.
    destination->Abandon();
    printer.EndDoc();
    QVERIFY(reports.Wait(HandOverWaitMs));
    // Giving up still produces one report, so whoever waits for the outcome is not left hanging.
    QCOMPARE(reports.notPrinted.count(), 1);
    QTest::qWait(500);
    QCOMPARE(static_cast<int>(m_cups->Jobs().size()), before);
    // The backend's count alone would miss a job that was made but is still waiting, so the queue
    // has to be empty as well.
    QVERIFY2(m_cups->Query(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty(),
             "a job was made");
}

QTEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
