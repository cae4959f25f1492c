#pragma once
// zandore-sim run as a user runs it, with what it said and its exit code.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace zandore::test {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// `into` runs on the process before it starts: where its output goes, or
// what it may use.
inline Run sim(const QStringList& args, const std::function<void(QProcess&)>& into = {})
{
    QProcess p;
    if (into)
        into(p);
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
