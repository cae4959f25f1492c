#include "shell/url.h"

#include "presentation/messages.h"

#include <QApplication>
#include <QDesktopServices>

namespace zandore {

namespace {

void restoreDefaultPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

bool QtLinkOpener::open(const QUrl& url) { return QDesktopServices::openUrl(url); }

QUrl webLink(const QString& link)
{
    if (link.isEmpty() || link.trimmed() != link)
        return {};
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return {};
    return url;
}

void executelink(const QString& link, LinkOpener& opener, MessageBoxes& messages, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QUrl url = webLink(link);
    int code = 0;
    bool opened = false;
    if (url.isValid()) {
        opened = opener.open(url);
        if (!opened)
            code = opener.lastError();
    }
    if (!opened) {
        // The player must not stare at an hourglass while reading the error.
        restoreDefaultPointer();
        messages.show(parent, QStringLiteral("error Opening Link to ") + link + QStringLiteral("\r\n\r\n") + QString::number(code),
                      MessageIcon::None, QStringLiteral("ExecuteLink"));
    }
    restoreDefaultPointer();
}

} // namespace zandore
