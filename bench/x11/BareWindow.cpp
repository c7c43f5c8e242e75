// The floor of the start-up and key benchmarks: a bare Qt window, one QWidget
// with a title and nothing on it. Escape closes it; any other key changes its
// colour, so that a key press is answered by one repaint of the window.

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow final : public QWidget
{
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Bare Qt window"));
        setFixedSize(632, 412);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        m_dark = !m_dark;
        update();
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_dark ? QColor(0, 0, 255) : QColor(192, 192, 192));
    }

private:
    bool m_dark = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
