// The second floor of the start-up benchmark: the program's window as plain
// Qt makes it. The same menu bar, the flag and the fifteen controls with
// their captions in the window's font, at their places, made of Qt's own
// widgets the straightforward way: no font configuration read beside Qt's
// start, no glyphs drawn ahead, nothing kept. Escape closes it. The bare
// window shows what any Qt window costs; this one shows what Qt costs for a
// window with this text and these controls.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <tuple>
#include <utility>

namespace {

// The program's places are in twips, 15 to a pixel at 96 dots an inch.
QRect Twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

class FlagArea final : public QWidget
{
public:
    explicit FlagArea(QWidget* parent) : QWidget(parent), m_flag(QStringLiteral(":/flag.bmp"))
    {
        setFixedSize(632, 412);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        painter.drawPixmap(0, 0, m_flag);
    }

private:
    QPixmap m_flag;
};

class CaptionsFloor final : public QMainWindow
{
public:
    CaptionsFloor()
    {
        setWindowTitle(QStringLiteral("Captions floor"));
        QMenu* program = menuBar()->addMenu(QStringLiteral("Tumblepick"));
        QMenu* printing = program->addMenu(QStringLiteral("Printing Options"));
        printing->addAction(QStringLiteral("Printing Off"))->setCheckable(true);
        printing->addAction(QStringLiteral("Printing On"))->setCheckable(true);
        program->addSeparator();
        program->addAction(QStringLiteral("E&xit"));
        menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("&About Tumblepick"));

        auto* client = new FlagArea(this);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        client->setFont(font);
        (new QLabel(QStringLiteral("What Type Quick Pick?"), client))
            ->setGeometry(Twips(240, 120, 2535, 375));
        (new QLabel(QStringLiteral("How Many Games?"), client))
            ->setGeometry(Twips(4920, 120, 2055, 375));
        const std::pair<const char*, int> options[] = {
            {"The Big Game", 720}, {"&Lotto", 1320},  {"Cash &5", 1920},
            {"&Keno", 2520},       {"Pick &4", 3120}, {"Pick &3", 3720},
        };
        for (const auto& [caption, top] : options)
            (new QRadioButton(QString::fromLatin1(caption), client))
                ->setGeometry(Twips(240, top, 2055, 375));
        (new QLineEdit(QStringLiteral("1"), client))->setGeometry(Twips(7200, 120, 495, 360));
        (new QScrollBar(Qt::Horizontal, client))->setGeometry(Twips(4920, 600, 2775, 255));
        const std::tuple<const char*, int, int, int> commands[] = {
            {"Do &Quick Picks", 480, 4320, 1695},
            {"&Print", 480, 4920, 1695},
            {"&Clear", 120, 5520, 1095},
            {"E&xit", 1440, 5520, 1095},
        };
        for (const auto& [caption, left, top, width] : commands)
            (new QPushButton(QString::fromLatin1(caption), client))
                ->setGeometry(Twips(left, top, width, 495));
        setCentralWidget(client);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            close();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // As in the program: the menu bar stays in the window and never asks the
    // session bus whether the desktop would show it instead.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    CaptionsFloor window;
    window.show();
    return QApplication::exec();
}
