#include "ApplicationIdentity.h"

#include "ProgramInfo.h"

#include <QGuiApplication>

namespace tumblepick {

void SetApplicationIdentity()
{
    // The application name is also the class of the window's WM_CLASS, which
    // the desktop entry's StartupWMClass names.
    QGuiApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(ProgramVersion));
    QGuiApplication::setOrganizationDomain(QString::fromLatin1(OrganisationDomain));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
}

} // namespace tumblepick
