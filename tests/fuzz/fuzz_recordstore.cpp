// libFuzzer target for the record store. Each input is the records file:
// all six slots are loaded, one is saved with values taken from the input,
// and everything is loaded again. The saved slot must read back exactly, the
// other five as before, and nothing of the input may be lost on disk.

#include "players/recordstore.h"
#include "tests/players/storecheck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zandore;

namespace {

QString folder;

void fail(const char* what)
{
    std::fprintf(stderr, "record store fuzzer: %s\n", what);
    std::abort();
}

void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool sameRecord(const AppState& a, const AppState& b)
{
    for (const RecordKey& key : kRecordKeys) {
        if (key.narrow && a.*key.narrow != b.*key.narrow)
            return false;
        if (key.wide && a.*key.wide != b.*key.wide)
            return false;
        if (key.text && a.*key.text != b.*key.text)
            return false;
    }
    return true;
}

// A number from the input's bytes, reaching the ends of the range often.
int32_t numberFrom(const QByteArray& in, int at)
{
    if (in.isEmpty())
        return 0;
    const auto byte = [&](int i) { return uint32_t(uchar(in[(at + i) % in.size()])); };
    switch (byte(0) % 4) {
    case 0: return INT32_MAX - int32_t(byte(1) % 8);
    case 1: return INT32_MIN + int32_t(byte(1) % 8);
    default: return int32_t(byte(1) | byte(2) << 8 | byte(3) << 16 | byte(4) << 24);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The folder tests/fuzz/run made (and removes); else one in memory where
    // there is room, since every save syncs its file to disk.
    char shm[] = "/dev/shm/zandore-fuzz-XXXXXX";
    char tmp[] = "/tmp/zandore-fuzz-XXXXXX";
    char* base = std::getenv("ZANDORE_FUZZ_HOME");
    if (!base) {
        base = mkdtemp(shm);
        if (!base)
            base = mkdtemp(tmp);
        if (!base)
            fail("no temporary folder");
        static const QString made = QString::fromLocal8Bit(base);
        std::atexit([] { QDir(made).removeRecursively(); });
    }
    setenv("XDG_CONFIG_HOME", base, 1);
    folder = QString::fromLocal8Bit(base) + QStringLiteral("/Zandor");
    QDir().mkpath(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    const QString file = folder + QStringLiteral("/Zandor.ini");
    {
        QFile f(file);
        check(f.open(QIODevice::WriteOnly), "cannot write the input");
        f.write(input);
    }

    RecordStore store;
    check(store.fileName() == file, "the store is elsewhere");
    std::array<AppState, kPlayerSlots + 1> before{};
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        store.loadrecord(before[std::size_t(slot)], slot);
        check(store.readslotname(slot).toStdString() == before[std::size_t(slot)].currentplayer, "name read twice differs");
    }

    const int slot = 1 + int(size % kPlayerSlots);
    AppState mine = before[std::size_t(slot)];
    mine.playerslot = std::to_string(slot);
    mine.bank = numberFrom(input, 1);
    mine.games = numberFrom(input, 7);
    mine.reelspeed = int16_t(numberFrom(input, 3));
    // A name from the input's last bytes puts the writer's escaping to work.
    mine.currentplayer = QString::fromUtf8(input.right(int(size % 23))).toStdString();
    if (!store.saverecord(mine))
        fail(qPrintable(QStringLiteral("save failed: ") + store.saveError()));

    const QByteArray after = readAll(file);
    if (!store.setAsideFile().isEmpty())
        check(readAll(store.setAsideFile()) == input, "the file set aside is not the input");
    else if (!store.backupFile().isEmpty())
        check(readAll(store.backupFile()) == input, "the copy is not the input");
    else
        check(test::onlyValuesChangedOrLinesAdded(input, after), "the save lost text it did not write");

    RecordStore next;
    for (int n = 1; n <= kPlayerSlots; ++n) {
        AppState back;
        const int failed = next.loadrecord(back, n);
        if (n == slot) {
            check(failed == 0, "a saved key does not read back");
            // Stored as written; loaded with the record's floors applied.
            AppState loaded = mine;
            normaliseRecord(loaded);
            check(sameRecord(back, loaded), "the saved record reads back otherwise");
        } else {
            check(sameRecord(back, before[std::size_t(n)]), "another record changed");
        }
    }
    check(next.setAsideFile().isEmpty(), "the store's own file was set aside");
    // Saving what was just read changes nothing.
    check(next.saverecord(mine), "the second save failed");
    check(readAll(file) == after, "the second save changed the file");
    return 0;
}
