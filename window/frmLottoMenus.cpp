// Builds the menu bar: "Tumblepick" with the printing switch and "E&xit",
// and "Help" with the About box. No menu item has a shortcut key.

#include "frmLotto.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace tumblepick {

void frmLotto::createMenus()
{
    // The menu bar stays in the window, so the client area below it keeps
    // its size whatever the desktop does with menus. Said before the bar is
    // made, so that the bar is never the desktop's and does not ask the
    // session bus whether the desktop shows menus of its own, a round trip
    // at every start.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

    m_mnuTumblepick = menuBar()->addMenu(QStringLiteral("Tumblepick"));
    m_mnuTumblepick->setObjectName(QStringLiteral("mnuTumblepick"));

    m_mnuPrintOptions = m_mnuTumblepick->addMenu(QStringLiteral("Printing Options"));
    m_mnuPrintOptions->setObjectName(QStringLiteral("mnuPrintOptions"));
    // Both items carry a check mark of their own; the handlers set both, so
    // exactly one is checked. Printing starts switched off.
    m_mnuPrintOff = m_mnuPrintOptions->addAction(QStringLiteral("Printing Off"));
    m_mnuPrintOff->setObjectName(QStringLiteral("mnuPrintOff"));
    m_mnuPrintOff->setCheckable(true);
    m_mnuPrintOff->setChecked(true);
    m_mnuPrintOn = m_mnuPrintOptions->addAction(QStringLiteral("Printing On"));
    m_mnuPrintOn->setObjectName(QStringLiteral("mnuPrintOn"));
    m_mnuPrintOn->setCheckable(true);
    m_mnuPrintOn->setChecked(false);

    m_mnuSeparator = m_mnuTumblepick->addSeparator();
    m_mnuSeparator->setObjectName(QStringLiteral("mnuSeparator"));

    m_mnuExit = m_mnuTumblepick->addAction(QStringLiteral("E&xit"));
    m_mnuExit->setObjectName(QStringLiteral("mnuExit"));

    m_mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_mnuAbout = m_mnuHelp->addAction(QStringLiteral("&About Tumblepick"));
    m_mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void frmLotto::connectMenus()
{
    // A checkable QAction toggles its own mark before triggered() arrives; the
    // handlers then set both marks, so the outcome is theirs alone.
    connect(m_mnuPrintOff, &QAction::triggered, this, &frmLotto::mnuPrintOff_Click);
    connect(m_mnuPrintOn, &QAction::triggered, this, &frmLotto::mnuPrintOn_Click);
    connect(m_mnuExit, &QAction::triggered, this, &frmLotto::mnuExit_Click);
    connect(m_mnuAbout, &QAction::triggered, this, &frmLotto::mnuAbout_Click);
}

} // namespace tumblepick
