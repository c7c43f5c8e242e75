// ShowSet over a label array held in memory: where each set's label stands,
// how big it is, what it says and which elements a run creates.

#include "ResultLabels.h"

#include "Captions.h"
#include "FakeLabels.h"

#include <QTest>

using namespace tumblepick;
using tumblepick::test::FakeLabels;

Q_DECLARE_METATYPE(tumblepick::GameKind)

namespace {

// A different set for every index, in a non-ascending draw order, so a label
// showing the wrong set's caption is caught.
Set SetFor(GameKind game, int index)
{
    Set set;
    const int size = SetSize(game);
    const bool digits = RuleOf(game).digits;
    for (int k = 0; k < size; ++k) {
        const int n = digits ? (index + 7 * k) % 10 : 1 + (index * 3 + (size - k) * 2) % 50;
        set.push_back(static_cast<std::int16_t>(n));
    }
    return set;
}

// Shows sets 0 to lastIndex as one run would.
void ShowRun(FakeLabels& labels, GameKind game, int lastIndex)
{
    for (int i = 0; i <= lastIndex; ++i)
        ShowSet(labels, static_cast<std::int16_t>(i), game, SetFor(game, i));
}

// The controls and sheet as "&Clear" needs them, doing nothing: only what it
// leaves in the labels matters here.
class QuietWindow final : public CommandHost, public PendingSheet
{
public:
    void SetEnabled(Control, bool) override {}
    std::int16_t MaxID() const override { return maxID; }
    void SetMaxID(std::int16_t value) override { maxID = value; }
    void SetChecked(Control, bool) override {}
    void EndDoc() override {}
    void KillDoc() override {}

    std::int16_t maxID = 0;
};

} // namespace

class ResultLabelsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void singleSetCreatesNoElement_data();
    void singleSetCreatesNoElement();
    void fullRunCreatesEachElementOnceInOrder_data();
    void fullRunCreatesEachElementOnceInOrder();
    void runAfterKenoAndClearHasOrdinaryLabels();
};

void ResultLabelsTest::layout_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // Every index of an ordinary run: two columns of ten.
    for (int i = 0; i < 20; ++i) {
        const int left = i < 10 ? 2640 : 6100;
        const int top = 1080 + 480 * (i % 10);
        QTest::addRow("Lotto %d", i) << GameKind::Lotto << i << left << top << 3255 << 375;
    }
    // The column ends and the turn to the second column for the other games.
    for (const GameKind game :
         {GameKind::BigGame, GameKind::Cash5, GameKind::Pick4, GameKind::Pick3}) {
        const char* name = game == GameKind::BigGame ? "The Big Game"
                           : game == GameKind::Cash5 ? "Cash 5"
                           : game == GameKind::Pick4 ? "Pick 4"
                                                     : "Pick 3";
        QTest::addRow("%s 0", name) << game << 0 << 2640 << 1080 << 3255 << 375;
        QTest::addRow("%s 9", name) << game << 9 << 2640 << 5400 << 3255 << 375;
        QTest::addRow("%s 10", name) << game << 10 << 6100 << 1080 << 3255 << 375;
        QTest::addRow("%s 19", name) << game << 19 << 6100 << 5400 << 3255 << 375;
    }
    // Keno: one column of five double-size labels.
    const int kenoTops[] = {1080, 2040, 3000, 3960, 4920};
    for (int i = 0; i < 5; ++i)
        QTest::addRow("Keno %d", i) << GameKind::Keno << i << 2640 << kenoTops[i] << 6510 << 750;
}

void ResultLabelsTest::layout()
{
    QFETCH(GameKind, game);
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);

    FakeLabels labels;
    ShowRun(labels, game, index);

    QVERIFY2(labels.faults.isEmpty(), qPrintable(labels.faults.join(u", ")));
    QCOMPARE(labels.elements.size(), index + 1);
    const auto shown = labels.elements.value(static_cast<std::int16_t>(index));
    QCOMPARE(shown.left, left);
    QCOMPARE(shown.top, top);
    QCOMPARE(shown.width, width);
    QCOMPARE(shown.height, height);
    QVERIFY(shown.visible);
    QCOMPARE(shown.text, SetCaption(game, SetFor(game, index)));
    // The description is the window's to set; it knows the count of the run.
    QVERIFY(shown.description.isEmpty());

    // Showing a later set moves none of the earlier labels, and each keeps
    // its own caption.
    for (int i = 0; i < index; ++i) {
        const auto earlier = labels.elements.value(static_cast<std::int16_t>(i));
        QVERIFY(earlier.visible);
        QCOMPARE(earlier.text, SetCaption(game, SetFor(game, i)));
        QCOMPARE(earlier.width, width);
        QCOMPARE(earlier.height, height);
    }
}

void ResultLabelsTest::singleSetCreatesNoElement_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("Lotto") << GameKind::Lotto << 3255 << 375;
    QTest::newRow("Keno") << GameKind::Keno << 6510 << 750;
}

void ResultLabelsTest::singleSetCreatesNoElement()
{
    QFETCH(GameKind, game);
    QFETCH(int, width);
    QFETCH(int, height);

    FakeLabels labels;
    ShowRun(labels, game, 0);

    QVERIFY(labels.log.isEmpty());
    QCOMPARE(labels.elements.size(), 1);
    const auto element0 = labels.elements.value(0);
    QVERIFY(element0.visible);
    QCOMPARE(element0.left, 2640);
    QCOMPARE(element0.top, 1080);
    QCOMPARE(element0.width, width);
    QCOMPARE(element0.height, height);
}

void ResultLabelsTest::fullRunCreatesEachElementOnceInOrder_data()
{
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("lastIndex");
    QTest::newRow("The Big Game, 20 sets") << GameKind::BigGame << 19;
    QTest::newRow("Keno, 5 sets") << GameKind::Keno << 4;
}

void ResultLabelsTest::fullRunCreatesEachElementOnceInOrder()
{
    QFETCH(GameKind, game);
    QFETCH(int, lastIndex);

    FakeLabels labels;
    ShowRun(labels, game, lastIndex);

    QStringList expected;
    for (int i = 1; i <= lastIndex; ++i)
        expected << QStringLiteral("create %1").arg(i);
    QCOMPARE(labels.log, expected);
    QVERIFY2(labels.faults.isEmpty(), qPrintable(labels.faults.join(u", ")));
}

void ResultLabelsTest::runAfterKenoAndClearHasOrdinaryLabels()
{
    FakeLabels labels;
    QuietWindow window;
    ShowRun(labels, GameKind::Keno, 4);
    window.maxID = 5;
    ClearResults(window, labels, window);
    ShowRun(labels, GameKind::Pick4, 10);

    for (std::int16_t i = 0; i < 11; ++i) {
        const auto label = labels.elements.value(i);
        QCOMPARE(label.width, 3255);
        QCOMPARE(label.height, 375);
        QCOMPARE(label.left, i < 10 ? 2640 : 6100);
        QCOMPARE(label.top, 1080 + 480 * (i % 10));
    }
    QVERIFY2(labels.faults.isEmpty(), qPrintable(labels.faults.join(u", ")));
}

QTEST_GUILESS_MAIN(ResultLabelsTest)
#include "ResultLabelsTest.moc"
