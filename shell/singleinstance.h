#pragma once
// One game per settings folder. Two games on one store would each save over
// the other's records and write both histories into one file, so a second
// start hands over to the running game: it asks that game to bring its window
// to the front, then ends.
//
// A lock file in the settings folder says which process runs the game; a lock
// left by a game that crashed is noticed (its process is gone, or the file is
// empty or unreadable) and taken over.
// The request travels as handover.h carries it.

#include "shell/handover.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace zandore {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `folder`: the settings folder; empty when there is none (nothing can be
    // saved then, so nothing needs guarding).
    explicit SingleInstance(const QString& folder);
    ~SingleInstance() override;

    // What this start was given to take the focus with, handed on when
    // another game runs. Read before the application object is made: Qt's X11
    // backend takes DESKTOP_STARTUP_ID out of the environment as it starts.
    void setActivation(const Activation& activation) { activation_ = activation; }

    enum class Role {
        First,   // this process runs the game, and hears later starts
        Handed,  // another game runs and was asked to come forward
        Unguarded, // no lock can be taken here (no folder, or a read-only one)
        Elsewhere, // the lock names another host: its game may run there
        Unanswered, // a process of this host holds the lock but does not answer
        Stuck,     // the lock is stale but cannot be removed
    };
    Role claim();
    // Takes the lock whoever holds it, when the player chose to start
    // anyway: First, or Stuck when the file cannot be replaced (a game that
    // runs keeps it locked).
    Role takeOver();
    // What the lock file said when claim() could not take it.
    qint64 holderPid() const { return holderPid_; }
    QString holderHost() const { return holderHost_; }

    static QString lockFileName(const QString& folder);
    QString lockFile() const { return lockFileName(folder_); }

signals:
    // A later start asked for the window, handing on its activation.
    void raiseRequested(const zandore::Activation& activation);

private:
    bool askFirstToRaise(int patienceMs, HandOver::Reach reach) const;
    void listen();

    QString folder_;
    Activation activation_ = Activation::fromEnvironment();
    qint64 holderPid_ = 0;
    QString holderHost_;
    std::unique_ptr<QLockFile> lock_;
    HandOver handOver_{folder_};
};

} // namespace zandore
