#pragma once
// zandore-sim run as a user runs it, with what it said and its exit code.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zandore::test {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run sim(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ZANDORE_SIM), args);
    Run r;
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace zandore::test
