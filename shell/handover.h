#pragma once
// How a second start reaches the game already running on the same settings
// folder, and how that game hears it. Where the desktop has a session bus,
// as the desktop's own programs do: the game owns a name of its own there and
// answers org.freedesktop.Application's Activate, whose platform data carry
// the activation. Beside it, and alone where there is no bus (a start over
// ssh, a bare X server), a socket of the user's own in the temporary folder,
// with a line for a request and a line for the answer. Only the carrying is
// here; whether a lock file's game is alive, or its file may be replaced, is
// judged apart (startguard.h), so either can change alone.
//
// Both ways use what every Qt program on a desktop loads anyway (Qt D-Bus,
// the system's socket calls), so the game links no network library for
// them.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace zandore {

class HandOverBus;
class HandOverSocket;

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
    // Activate's platform data, under the names the freedesktop interface
    // gives them ("activation-token", "desktop-startup-id"), and its reading
    // (anything else in it is ignored).
    QVariantMap platformData() const;
    static Activation fromPlatformData(const QVariantMap& data);

    bool operator==(const Activation&) const = default;
};

class HandOver : public QObject {
    Q_OBJECT
public:
    explicit HandOver(QString folder);
    ~HandOver() override;

    // Where a request is carried: on the bus, then, when the game is not
    // there, on its socket; or on the socket alone, where every game hears.
    enum class Reach { Everywhere, Socket };
    // Asks the game that listens to come forward. True only once it has
    // said it heard: a stopped or hung game leaves the request unanswered in
    // the bus's or the socket's queue, and that is no hand-over.
    bool ask(const Activation& activation, int patienceMs, Reach reach = Reach::Everywhere) const;
    // From now on this process hears later starts, and confirms each.
    void listen();
    // Hears no more.
    void close();

    // The name the game owns on the session bus for a folder: the game's
    // application id and a digest of the folder, so that games on two
    // settings folders (two values of XDG_CONFIG_HOME) each have their own.
    static QString busName(const QString& folder);
    // Where the game answers on the bus: the application id as a path.
    static QString objectPath();
    // The socket's file for a folder: the same for every start of the same
    // user on the same folder, and short enough for any socket path.
    static QString socketPath(const QString& folder);
    // What the game answers a request it heard on the socket.
    static constexpr char kHeard[] = "heard\n";

signals:
    // A later start asked for the window, handing on its activation.
    void asked(const zandore::Activation& activation);

private:
    QString folder_;
    std::unique_ptr<HandOverSocket> socket_;
    std::unique_ptr<HandOverBus> bus_;
};

} // namespace zandore
