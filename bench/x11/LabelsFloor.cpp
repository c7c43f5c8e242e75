// The floor of the run benchmark: a plain Qt window that shows the flag
// picture and, on Enter, makes twenty boxed labels over it where the program
// puts a Lotto run of twenty, each with six random numbers; the next Enter
// deletes them again. Escape closes it. Nothing is kept or reused: this is
// what Qt costs when the labels are simply made.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QWidget>
#include <vector>

namespace {

QString Caption()
{
    QStringList numbers;
    for (int i = 0; i < 6; ++i)
        numbers << QStringLiteral(" %1").arg(QRandomGenerator::global()->bounded(1, 50));
    return numbers.join(QStringLiteral("  - "));
}

class LabelsFloor final : public QWidget
{
public:
    LabelsFloor() : m_flag(QStringLiteral(":/flag.bmp"))
    {
        setWindowTitle(QStringLiteral("Labels floor"));
        setFixedSize(632, 412);
        QFont font;
        font.setFamilies({QStringLiteral("System"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans Condensed")});
        font.setPointSizeF(9.75);
        font.setBold(true);
        setFont(font);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            close();
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (m_labels.empty())
                MakeLabels();
            else
                DeleteLabels();
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        painter.drawPixmap(0, 0, m_flag);
    }

private:
    void MakeLabels()
    {
        for (int i = 0; i < 20; ++i) {
            auto* label = new QLabel(Caption(), this);
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, Qt::white);
            palette.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(palette);
            label->setAutoFillBackground(true);
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setIndent(3);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            // 2640 and 6100 twips across, 1080 + 480 each down, at 15 to a pixel.
            label->setGeometry(i < 10 ? 176 : 407, 72 + 32 * (i % 10), 217, 25);
            label->show();
            m_labels.push_back(label);
        }
    }

    void DeleteLabels()
    {
        for (QLabel* label : m_labels)
            delete label;
        m_labels.clear();
    }

    QPixmap m_flag;
    std::vector<QLabel*> m_labels;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    LabelsFloor window;
    window.show();
    return QApplication::exec();
}
