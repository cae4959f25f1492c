/*
 * Ends a launcher's startup notification and asks the window manager to activate a window, by xcb
 * client messages on Qt's own connection. activateForStartup first sends the pieces
 * startupRemovePieces cuts, then a request stamped with the time startupTime reads from the same
 * id.
 */
#include "shell/x11activation.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace zandore {

namespace {

constexpr int kPiece = 20; // the data of a client message of 8-bit format

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // Waits for the server's reply; the 0 lets it create an atom it does not know yet. The caller
    // owns the reply and must free it.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// The value of a key in a startup message: quoted, with \ and " escaped, so a
// blank in it does not end it.
QByteArray quoted(const QByteArray& value)
{
    QByteArray out = "\"";
    for (char ch : value) {
        if (ch == '"' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + '"';
}

} // namespace

quint32 startupTime(const QString& startupId)
{
    static const QRegularExpression time(QStringLiteral("_TIME(\\d+)$"));
    const QRegularExpressionMatch m = time.match(startupId);
    bool ok = false;
    // toUInt fails beyond 32 bits, so _TIME4294967296 gives 0, as an id without a time does.
    const quint32 t = m.hasMatch() ? m.captured(1).toUInt(&ok) : 0;
    return ok ? t : 0;
}

QList<QByteArray> startupRemovePieces(const QString& startupId)
{
    // The terminating zero belongs to the message.
    QByteArray message = "remove: ID=" + quoted(startupId.toUtf8());
    message += '\0';
    QList<QByteArray> pieces;
    for (int at = 0; at < message.size(); at += kPiece) {
        QByteArray piece = message.mid(at, kPiece);
        // A plain 10-byte id makes 11 + 12 + 1 = 24 bytes: one full piece, then 4 bytes and 16
        // zeros. activateForStartup copies kPiece bytes from each piece, so none may be shorter.
        piece.append(kPiece - piece.size(), '\0');
        pieces << piece;
    }
    return pieces;
}

void activateForStartup(QWidget& window, const QString& startupId)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || startupId.isEmpty())
        return;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t client = xcb_window_t(window.winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!c || !client || !screen)
        return;

    const xcb_atom_t begin = atom(c, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(c, "_NET_STARTUP_INFO");
    bool first = true;
    for (const QByteArray& piece : startupRemovePieces(startupId)) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 8;
        e.window = client;
        // Only the first piece has the BEGIN type, which tells the receiver where a message
        // starts.
        e.type = first ? begin : more;
        std::memcpy(e.data.data8, piece.constData(), kPiece);
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&e));
        first = false;
    }

    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = client;
    e.type = atom(c, "_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 1; // asked for by an application
    e.data.data32[1] = startupTime(startupId);
    e.data.data32[2] = XCB_WINDOW_NONE;
    // Window managers listen for such requests on the root window, under these masks.
    xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    // xcb buffers requests; without the flush they could stay unsent.
    xcb_flush(c);
}

} // namespace zandore
