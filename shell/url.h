#pragma once
// Opening a web address in the user's browser. The opener sits behind an
// interface so the failure path can be exercised without a browser.

#include <QString>
#include <QUrl>

class QWidget;

namespace zandore {

class MessageBoxes;

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the request was handed to the browser.
    virtual bool open(const QUrl& url) = 0;
    // The error code to report after a failed open; 0 when the facility has
    // none to give.
    virtual int lastError() const { return 0; }
};

// The desktop's own URL handler. It reports success or failure only, so its
// error code is always 0.
class QtLinkOpener : public LinkOpener {
public:
    bool open(const QUrl& url) override;
};

// `link` as an absolute http or https address with a host, or an invalid QUrl.
// Anything else (other schemes, relative paths, stray blanks) is refused so a
// link can never name a local file or program.
QUrl webLink(const QString& link);

// The first of `paths` that is a readable file, as a file: URL; an invalid
// QUrl when there is none.
QUrl localDocument(const QStringList& paths);

// The document the about window's link shows: the README installed beside
// the program (prefix/share/doc/zandore), else the repository's when run
// from a build tree.
QUrl aboutDocument();

// Asks the opener to show `url`, as executelink does; `shown` names it in
// the error an unopened link reports.
void openLink(const QUrl& url, const QString& shown, LinkOpener& opener, MessageBoxes& messages, QWidget* parent);

// Asks the opener to show `link`, with the hourglass up meanwhile. A refused
// or failed link is reported in a message box; the pointer always ends as the
// default arrow, whatever override cursors were active before.
void executelink(const QString& link, LinkOpener& opener, MessageBoxes& messages, QWidget* parent);

} // namespace zandore
