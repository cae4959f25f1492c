#pragma once
// A private settings folder for the player records, and ways to put bytes in
// the records file and read its text back exactly as stored.

#include "players/recordstore.h"
#include "players/recordkeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace zandore::test {

// A player's record, every field given, as a save takes it.
inline AppState record(int16_t reelspeed, int32_t invested, int32_t wager, int32_t total, int32_t bank, int32_t games,
                       const std::string& name, const std::string& slot = "1")
{
    AppState a;
    a.reelspeed = reelspeed;
    a.amountinvested = invested;
    a.wager = wager;
    a.total = total;
    a.bank = bank;
    a.games = games;
    a.currentplayer = name;
    a.playerslot = slot;
    return a;
}

class StoreFixture {
public:
    // Must run before anything in the process opens the settings store: the
    // store's folder is fixed at first use.
    bool start()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        if (!dir_->isValid())
            return false;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_->path()));
        return RecordStore().fileName() == expectedFile();
    }

    // The folder that stands for the user's configuration folder.
    QString root() const { return dir_->path(); }
    QString expectedFile() const { return dir_->path() + QStringLiteral("/Zandor/Zandor.ini"); }
    QString folder() const { return dir_->path() + QLatin1Char('/') + QLatin1String(kSettingsName); }

    // Back to an empty store: no file, nothing set aside.
    void clear()
    {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    // The settings reader notices a rewritten file by its size and time; give
    // every file a time of its own so two texts of equal length never look
    // like the same file.
    // False when the file could not be written so.
    [[nodiscard]] bool write(const QByteArray& bytes)
    {
        QFile f(expectedFile());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return false;
        f.close();
        return f.open(QIODevice::ReadWrite)
            && f.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + 60 * ++stamp_), QFileDevice::FileModificationTime);
    }

    [[nodiscard]] bool writeRecord(int slot, const QList<QPair<QString, QString>>& keys)
    {
        QByteArray text = "[" + recordSection(slot).toUtf8() + "]\n";
        for (const auto& [key, value] : keys)
            text += key.toUtf8() + "=" + value.toUtf8() + "\n";
        return write(text);
    }

    QByteArray bytes() const
    {
        QFile f(expectedFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The text stored for a key, read from the file itself, not through the
    // settings reader. Empty QString (null) when there is no such line.
    QString raw(int slot, const QString& key) const
    {
        const QString text = QString::fromUtf8(bytes());
        QString section;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.size() - 2);
            else if (section == recordSection(slot) && line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        }
        return {};
    }

    QStringList setAsideFiles() const
    {
        return QDir(folder()).entryList({QStringLiteral("Zandor.ini.unreadable-*")}, QDir::Files, QDir::Name);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    int stamp_ = 0;
};

} // namespace zandore::test
