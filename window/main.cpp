// Starts the program: the application, its icon and the one window.

#include "CupsDestination.h"
#include "frmLotto.h"

#include <QApplication>
#include <QIcon>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tumblepick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tumblepick.ico")));

    // Sheets go to the default CUPS queue.
    tumblepick::frmLotto window(std::make_unique<tumblepick::CupsDestination>());
    window.show();
    return QApplication::exec();
}
