#pragma once
// The table's pictures at the exact device pixels of any scale. The program
// embeds every picture at one and two device pixels a layout pixel; at any
// other scale (a zoom step, a maximised window, a screen of 1.5 device pixels
// a pixel) a picture stretched from those is soft at the edges. This draws it
// anew with the artwork's own code (art/), off the window's thread, and keeps
// what it drew on disk for the next start.
//
// Nothing of it runs until a scale asks for a picture the embedded ones do
// not cover: a start at 100 % draws nothing, reads no cache and starts no
// thread.

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace zandore {

class SharpPictures : public QObject {
    Q_OBJECT

public:
    struct Setup {
        // Where the drawn pictures are kept between runs; empty: nowhere.
        QString cacheFolder;
        // The version of the art the kept pictures must have been drawn by;
        // empty: this build's (artVersion()).
        QString artVersion;
        // How long a new size must stay the newest asked for before it is
        // drawn: a window being resized asks for a new size every frame.
        int settleMs = 150;
        // How many pictures are drawn at the same time; 0: one less than the
        // cores, one at least and two at most.
        int threads = 0;
    };

    explicit SharpPictures(Setup setup, QObject* parent = nullptr);
    // Waits for the picture being drawn, drops the ones waiting.
    ~SharpPictures() override;

    // The language of the pictures' words asked for from now on, a code such
    // as "de"; pictures of another language already held are kept.
    void setLanguage(const QString& code);

    // Whether the embedded pictures are made for `deviceScale` device pixels
    // a layout pixel: 1 and 2.
    static bool embeddedCovers(qreal deviceScale);

    // The high-contrast table's pictures asked for from now on
    // (art::highContrastPalette). The embedded pictures are the normal
    // table's, so these are drawn at every scale, 1 and 2 included, and
    // never stand in for them: a picture asked for while no high-contrast
    // form of it at any scale is held is read from the cache or drawn at
    // once, on the caller's thread; one held at another scale stands in
    // while the exact one is drawn off it.
    void setHighContrast(bool on) { high_ = on; }
    bool highContrast() const { return high_; }

    // The picture `name` for `deviceScale` device pixels a layout pixel.
    // Returns at once, never reading or drawing on the caller's thread: the
    // picture drawn to its exact device pixels (its layout size times the
    // scale, rounded; the pixmap's device pixel ratio is the scale) when it
    // is held, and otherwise `packed`, or the embedded picture nearest the
    // scale when `packed` is null, while the exact one is read from the cache
    // or drawn; `sharper` says when it is there. At a scale the embedded
    // pictures cover, the embedded picture of that scale; beyond eight
    // device pixels a pixel, only the stand-in. A null pixmap for a name the
    // art does not know, when `packed` is null.
    QPixmap picture(const QString& name, qreal deviceScale, const QPixmap& packed = QPixmap());

    // What this renderer has done so far: pictures drawn, and pictures read
    // from the cache.
    int drawnCount() const;
    int loadedCount() const;
    // Whether nothing is waiting to be drawn or read, or on its way.
    bool idle() const;

signals:
    // The picture `name` is now held at `deviceScale`: a repaint shows it.
    void sharper(const QString& name, qreal deviceScale);

private:
    // A size: the pictures of one language at one scale, the scale in steps of
    // 1/10000, which is finer than a device pixel of the largest picture at
    // the largest scale.
    struct Size {
        QString language;
        int scale;
        bool high = false; // in the high-contrast palette
        bool operator<(const Size& o) const
        {
            return std::tie(language, scale, high) < std::tie(o.language, o.scale, o.high);
        }
    };
    struct Held {
        Size size;
        QPixmap pixmap;
        bool kept = false; // on disk, so it may be dropped from memory
    };
    struct Waiting {
        QStringList names; // in the order asked for: the ones on screen first
        qint64 lastAsked = 0; // the number of the last request for it
    };
    struct Shared;

    static QString keyOf(const Size& size, const QString& name);
    QPixmap nearestEmbedded(const QString& name, qreal deviceScale);
    void ask(const Size& size, const QString& name, const QString& key);
    void settle();
    void queue(const Size& size, const QStringList& names);
    void arrived(const Size& size, const QString& name, QImage image);
    void kept(const Size& size, const QString& name);
    // Stops the drawing of a size no longer asked for.
    void drop(const Size& size);
    static void run(const std::shared_ptr<Shared>& shared, SharpPictures* owner);
    // The high-contrast picture of `size` drawn (or read back) here and now.
    QPixmap drawNow(const Size& size, const QString& name, const QString& key);

    Setup setup_;
    QString language_ = QStringLiteral("en");
    bool high_ = false;
    QHash<QString, QPixmap> lastHigh_;      // a high-contrast form of each name, at any scale
    QHash<QString, Held> held_;             // by keyOf
    QHash<QString, QPixmap> embedded_;      // the stand-ins, by name and scale
    QSet<QString> asked_;                   // on their way or held, by keyOf
    std::map<Size, Waiting> waiting_;       // sizes asked for, not yet settled
    std::map<Size, qint64> drawing_;        // settled sizes, with their last request
    // Requests are numbered in the order they come: a size passed through on
    // the way to another is one not asked for since the newest came.
    qint64 asks_ = 0;
    qint64 newest_ = 0;                     // the newest size's first request
    int outstanding_ = 0;                   // pictures queued whose answer has not come
    QTimer settleTimer_;
    std::shared_ptr<Shared> shared_;
    QThreadPool pool_;
};

// The version of the art this build draws: it changes whenever the drawing
// code, the glossary or the table's layout does.
QString artVersion();

// Where the game keeps the pictures it drew: $XDG_CACHE_HOME/Zandor/pictures,
// or ~/.cache/Zandor/pictures when XDG_CACHE_HOME is not set or not a full
// path; empty when neither names a folder.
QString pictureCacheFolder();

// The game's renderer, made on first use, in the language the game speaks.
SharpPictures& sharpPictures();

} // namespace zandore
