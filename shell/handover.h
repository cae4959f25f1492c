#pragma once
// How a second start reaches the game already running on the same settings
// folder, and how that game hears it: a local socket named for the user and
// the folder. Only the carrying is here; whether a lock file's game is
// alive, or its file may be replaced, is judged apart (startguard.h), so
// either can change alone.

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace zandore {

// What a desktop gives a program it starts so that its window may take the
// focus: on Wayland an xdg-activation token, on X11 a startup notification
// id. A second start passes its own on, because the window to focus is the
// running game's.
struct Activation {
    QString waylandToken; // XDG_ACTIVATION_TOKEN
    QString startupId;    // DESKTOP_STARTUP_ID

    // The start's own, from its environment.
    static Activation fromEnvironment();
    // Both taken out of the environment: they are used once, and a program
    // started from here must not reuse them.
    static void clearEnvironment();

    // The request on the socket, one line, and its reading (an unknown or
    // old request still asks for the window, without tokens).
    QByteArray request() const;
    static Activation fromRequest(const QByteArray& line);

    bool operator==(const Activation&) const = default;
};

class HandOver : public QObject {
    Q_OBJECT
public:
    explicit HandOver(QString folder) : folder_(std::move(folder)) {}
    ~HandOver() override;

    // Asks the game that listens to come forward. True only once it has
    // said it heard: a stopped or hung game takes the request into its
    // socket's queue and never reads it, and that is no hand-over.
    bool ask(const Activation& activation, int patienceMs) const;
    // From now on this process hears later starts, and confirms each.
    void listen();
    // Hears no more.
    void close() { server_.close(); }

    // The socket's name for a folder: the same for every start of the same
    // user on the same folder, and short enough for any socket path.
    static QString serverName(const QString& folder);
    // What the game answers a request it heard.
    static constexpr char kHeard[] = "heard\n";

signals:
    // A later start asked for the window, handing on its activation.
    void asked(const zandore::Activation& activation);

private:
    QString folder_;
    QLocalServer server_;
};

} // namespace zandore
