// Starts the program: the application, its icon and the one window.

#include "PackagedFonts.h"
#include "frmLotto.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tumblepick"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tumblepick.ico")));
    tumblepick::LoadPackagedFonts();

    tumblepick::frmLotto window;
    window.show();
    return QApplication::exec();
}
