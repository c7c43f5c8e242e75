// Starts the program: the application, its icon and the one window.

#include "ProgramDestination.h"
#include "frmLotto.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tumblepick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tumblepick.ico")));

    tumblepick::frmLotto window(tumblepick::ProgramDestination());
    window.show();
    return QApplication::exec();
}
