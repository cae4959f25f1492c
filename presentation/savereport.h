#pragma once
// The one place a failed save is told, for every file the game writes: the
// records, the settings and limits beside them, and each player's history.
// A file that cannot be saved is told once, with the reason, until a save of
// that file works again; a warning after every game or every click would
// stop play, and two flows failing on one disk would say it twice.

#include <QSet>
#include <QString>

class QWidget;

namespace zandore {

class MessageBoxes;
class RecordStore;

class SaveReporter {
public:
    explicit SaveReporter(MessageBoxes& messages) : messages_(messages) {}

    // What a file holds, for the words that say it could not be saved: the
    // player records, a setting (the players' limits among them) or a game
    // for the history.
    enum class Kind { Records, Setting, Game };

    // The outcome of a save of `file`: a success lets the next failure be
    // told; a failure is told with `why`, unless told already. Returns
    // `saved`.
    bool report(Kind kind, const QString& file, bool saved, const QString& why, QWidget* parent);

    static QString failureText(Kind kind, const QString& file, const QString& why);

private:
    MessageBoxes& messages_;
    QSet<QString> told_;
};

// Tells the player, once, where a records file in which nothing could be read
// was kept.
void tellSetAside(RecordStore& store, MessageBoxes& messages, QWidget* parent);
// Tells the player that the records file cannot be used and why, when it
// cannot; for the start, before anything is played that could not be saved.
void tellUnusable(const RecordStore& store, MessageBoxes& messages, QWidget* parent);

// The title of the boxes about the player records.
QString recordsTitle();

} // namespace zandore
