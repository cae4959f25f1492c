/*
 * Turns link text or file paths into URLs and has an opener show them. webLink and localDocument
 * answer an invalid QUrl for what they refuse, and openLink reports that as a failure, so their
 * result can be passed on unchecked. The wait cursor is up while the opener works, and both
 * outcomes end with the stack of override cursors emptied.
 */
#include "shell/url.h"

#include "presentation/messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "shell/version.h"

namespace zandore {

namespace {

void restoreDefaultPointer()
{
    // Override cursors stack, so a single restore would only uncover the one below.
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

QUrl localDocument(const QStringList& paths)
{
    for (const QString& path : paths) {
        const QFileInfo f(path);
        // The canonical path resolves symbolic links and the /.. that aboutDocument puts in its
        // first path.
        if (f.isFile() && f.isReadable())
            return QUrl::fromLocalFile(f.canonicalFilePath());
    }
    return {};
}

QUrl aboutDocument()
{
    const QString prefix = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    return localDocument({QDir(prefix).filePath(QLatin1String(kInstalledReadme)), QLatin1String(kSourceReadme)});
}

void executelink(const QString& link, LinkOpener& opener, MessageBoxes& messages, QWidget* parent)
{
    openLink(webLink(link), link, opener, messages, parent);
}

void openLink(const QUrl& url, const QString& link, LinkOpener& opener, MessageBoxes& messages, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int code = 0;
    bool opened = false;
    // An invalid url never reaches the opener and is reported with code 0.
    if (url.isValid()) {
        opened = opener.open(url);
        if (!opened)
            code = opener.lastError();
    }
    if (!opened) {
        // The player must not stare at an hourglass while reading the error.
        restoreDefaultPointer();
        //: %1 is the link, %2 the error's number.
        messages.show(parent,
                      QCoreApplication::translate("LinkOpener", "error Opening Link to %1\r\n\r\n%2")
                          .arg(link, QString::number(code)),
                      MessageIcon::None, QCoreApplication::translate("LinkOpener", "ExecuteLink"));
    }
    restoreDefaultPointer();
}

} // namespace zandore
