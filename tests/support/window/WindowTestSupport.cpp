// The window tests' recorders and scene.

#include "WindowTestSupport.h"

#include "ScrollBar.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <cmath>

namespace tumblepick::test {

// Puts recording lambdas in the places where the program calls its message box, offer box, save
// dialog and end, and hands the earlier functions back on destruction. Each constructor keeps the
// function it displaced, so recorders of one kind have to be destroyed in the reverse order of
// their making. The lambdas hold this, so a recorder must outlive the code that may call it; Scene
// declares its window last, so the window goes first. The free functions find controls by object
// name, press them and measure where widgets stand.
BoxRecorder::BoxRecorder()
{
    m_previous = SetMessageBoxFunction(
        [this](const QString& text, const QString& title, int style, QWidget*) {
            boxes.append({text, title, style, QString()});
            return MsgBoxOk;
        });
    m_previousOffer = SetOfferBoxFunction([this](const QString& text, const QString& title,
                                                 int style, const QString& offer, QWidget*) {
        boxes.append({text, title, style, offer});
        // With answers holding one value, the first offer box gets that value and the second gets
        // MsgBoxOk.
        return answers.isEmpty() ? MsgBoxOk : answers.takeFirst();
    });
}

BoxRecorder::~BoxRecorder()
{
    SetMessageBoxFunction(m_previous);
    SetOfferBoxFunction(m_previousOffer);
}

SaveDialogRecorder::SaveDialogRecorder()
{
    m_previous =
        SetSaveDialogFunction([this](const QString& caption, const QString& startPath,
                                     const QString& filter, const QString& suffix, QWidget*) {
            asked.append({caption, startPath, filter, suffix});
            return paths.isEmpty() ? QString() : paths.takeFirst();
        });
}

SaveDialogRecorder::~SaveDialogRecorder()
{
    SetSaveDialogFunction(m_previous);
}

EndRecorder::EndRecorder()
{
    m_previous = SetProgramEndFunction([this] { ++ends; });
}

EndRecorder::~EndRecorder()
{
    SetProgramEndFunction(m_previous);
}

void ActiveWindowTest::init()
{
    m_scene = std::make_unique<Scene>();
    // Qt Test calls init() before each data row, and a failure here keeps the test function from
    // running on a window without focus.
    QVERIFY(m_scene->ShowActive());
}

void ActiveWindowTest::cleanup()
{
    // Must happen before the next init(). Otherwise the new Scene would install its recorders
    // first, and the old one, destroyed by the assignment, would then put the earlier functions
    // back over them.
    m_scene.reset();
}

bool Scene::ShowActive()
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void Scene::Run(QRadioButton* game, int count, bool printingOn)
{
    // The game comes before the count because the top of the count depends on it: 20 for opt6 but
    // 5 for optKeno.
    game->click();
    Find<ScrollBar>(window, Control::hsbHowMany)->setValue(count);
    // False leaves the switch as it stands instead of turning it off, so a test can set the switch
    // itself and then call Run.
    if (printingOn)
        Find<QAction>(window, Control::mnuPrintOn)->trigger();
    // click() does nothing on a disabled button, so a window that still shows results has to be
    // cleared before the next Run.
    Find<QPushButton>(window, Control::cmdDoQuickPick)->click();
}

QString ObjectNameOf(Control control)
{
    return QString::fromStdString(NameOf(control));
}

void NoSuchControl(const char* type, const QString& name)
{
    qFatal("The window has no %s named \"%s\"", type, qPrintable(name));
}

ClientArea* ClientOf(const frmLotto& window)
{
    return Find<ClientArea>(window, "client");
}

void DeliverLateClick(const frmLotto& window, const QString& name)
{
    if (auto* action = window.findChild<QAction*>(name)) {
        // Unlike trigger(), emitting the signal neither checks whether the item is enabled nor
        // toggles its mark.
        Q_EMIT action->triggered(action->isChecked());
        return;
    }
    if (auto* option = qobject_cast<QRadioButton*>(Find<QAbstractButton>(window, name))) {
        // Emits the signal without checking the button, so isChecked() keeps its old value while
        // the handler runs.
        Q_EMIT option->toggled(true);
        return;
    }
    Q_EMIT Find<QAbstractButton>(window, name)->clicked(false);
}

bool IsEnabled(const frmLotto& window, Control control)
{
    const QString name = ObjectNameOf(control);
    if (const auto* action = window.findChild<QAction*>(name))
        return action->isEnabled();
    const auto* widget = window.findChild<QWidget*>(name);
    return widget != nullptr && widget->isEnabled();
}

QList<QRadioButton*> OptionButtonsOf(const frmLotto& window)
{
    QList<QRadioButton*> buttons;
    // Uses findChild, so a missing button leaves a null entry and the others keep their positions.
    for (const Control option : OptionButtons)
        buttons.append(window.findChild<QRadioButton*>(ObjectNameOf(option)));
    return buttons;
}

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    // The option is filled by hand because QScrollBar's own initStyleOption() is protected.
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

QRect TwipsOf(const QWidget& widget, const TwipScale& scale)
{
    const QRect px = widget.geometry();
    return QRect(static_cast<int>(std::lround(scale.ToTwipsX(px.x()))),
                 static_cast<int>(std::lround(scale.ToTwipsY(px.y()))),
                 static_cast<int>(std::lround(scale.ToTwipsX(px.width()))),
                 static_cast<int>(std::lround(scale.ToTwipsY(px.height()))));
}

QString TwipsMismatch(const QWidget& widget, const QRect& twips, const TwipScale& scale)
{
    const QRect px = widget.geometry();
    // Compares right and bottom edges, not width and height, because rounding both edges can move
    // a size by more than half a pixel. At 12 twips per pixel, 100 twips wide at 100 becomes
    // pixels 8 to 17: each edge is off by 4, within the 6 allowed, but the width is 108, off by 8.
    const double edges[4][2] = {
        {scale.ToTwipsX(px.x()), static_cast<double>(twips.x())},
        {scale.ToTwipsY(px.y()), static_cast<double>(twips.y())},
        {scale.ToTwipsX(px.x() + px.width()), static_cast<double>(twips.x()) + twips.width()},
        {scale.ToTwipsY(px.y() + px.height()), static_cast<double>(twips.y()) + twips.height()},
    };
    const double halfPixel[4] = {scale.PerPixelX() / 2, scale.PerPixelY() / 2,
                                 scale.PerPixelX() / 2, scale.PerPixelY() / 2};
    for (int i = 0; i < 4; ++i) {
        // The small addition keeps an edge exactly half a pixel away from failing through
        // floating-point error.
        if (std::fabs(edges[i][0] - edges[i][1]) > halfPixel[i] + 1e-9) {
            return QStringLiteral("%1 stands at pixels (%2, %3) %4 x %5, not at twips (%6, %7) "
                                  "%8 x %9")
                .arg(widget.objectName())
                .arg(px.x())
                .arg(px.y())
                .arg(px.width())
                .arg(px.height())
                .arg(twips.x())
                .arg(twips.y())
                .arg(twips.width())
                .arg(twips.height());
        }
    }
    return QString();
}

} // namespace tumblepick::test
