/*
 * Opens a link with the desktop's handler. When that fails, it starts x-www-browser with the
 * target.
 */
#include "window/desktop_link_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace bagquote {

bool DesktopLinkOpener::open(const QString& target) {
    if (QDesktopServices::openUrl(QUrl(target))) {
        return true;
    }
    return QProcess::startDetached(QStringLiteral("x-www-browser"), QStringList{target});
}

}  // namespace bagquote
