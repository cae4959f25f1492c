/*
 * Looks only at two environment variables and one path and never connects, so asking cannot itself
 * start a bus.
 */
#include "shell/sessionbus.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace zandore {

bool sessionHasBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace zandore
