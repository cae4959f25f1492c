// Times the record store and the options window on large stores and prints
// the figures: a 10 MB file of 100,000 keys besides the six records, a full
// history, and a stored name of 1,000,000 characters. Runs offscreen in a
// folder of its own.

#include "players/history.h"
#include "players/recordkeys.h"
#include "presentation/savereport.h"
#include "shell/optionswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zandore;

namespace {

struct QuietMessages : MessageBoxes {
    void show(QWidget*, const QString&, MessageIcon, const QString&) override {}
};

// The options window works on the table's record; no game is played here.
struct NoChance : Random {
    double fraction() override { return 0.5; }
};

double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// The median of nine runs: one alone swings with the disk's cache.
double medianMs(const std::function<void()>& f)
{
    std::vector<double> runs;
    for (int i = 0; i < 9; ++i)
        runs.push_back(ms(f));
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

QByteArray records(const QByteArray& name)
{
    QByteArray text;
    for (int n = 1; n <= kPlayerSlots; ++n)
        text += "[player" + QByteArray::number(n) + "]\nreelspeed=10\namountinvested=500\nwager=100\ntotal=80\n"
                "bank=480\ngames=9\ncurrentplayer=" + (n == 1 ? name : "Ann") + "\n\n";
    return text;
}

// The options window's whole opening: a save, six names, a record.
double openWindow(const AppState& app, RecordStore& store)
{
    QuietMessages messages;
    NoChance random;
    SteadyClock clock;
    TableCoordinator table(random, random, clock);
    HistoryStore history;
    SaveReporter saves(messages);
    RecordKeeper keeper(table, store, history, saves);
    table.setRecord(app);
    double took = 0;
    auto* w = new OptionsWindow(keeper, messages, nullptr);
    took = ms([&] { w->open(); });
    took += ms([&] { w->close(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return took;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication qapp(argc, argv);
    const QString file = config.path() + QStringLiteral("/Zandor/Zandor.ini");
    QDir().mkpath(config.path() + QLatin1Char('/') + QLatin1String(kSettingsName));

    QByteArray big = records("Bo") + "[extra]\n";
    for (int i = 0; big.size() < 10'000'000; ++i)
        big += "key" + QByteArray::number(i).rightJustified(6, '0') + "=" + QByteArray(90, 'v') + "\n";
    write(file, big);
    std::printf("big_store_mb=%.1f\n", big.size() / 1e6);
    {
        RecordStore store;
        AppState app;
        app.playerslot = "1";
        std::printf("big_first_read_ms=%.1f\n", ms([&] { store.readRecord(app, 1); }));
        std::printf("big_six_names_ms=%.2f\n", ms([&] {
                        for (int n = 1; n <= kPlayerSlots; ++n)
                            store.readslotname(n);
                    }));
        std::printf("big_save_ms=%.1f\n", medianMs([&] {
                        app.bank += 5;
                        store.saverecord(app);
                    }));
        std::printf("big_save_unchanged_ms=%.1f\n", ms([&] { store.saverecord(app); }));
        app.bank += 5;
        std::printf("big_options_open_close_ms=%.1f\n", openWindow(app, store));
    }

    // A game's line added to a full history, as after every game.
    {
        HistoryStore history;
        GameRecord game;
        game.time = QDateTime::currentDateTime();
        game.spots = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        game.bet = 10;
        game.flutes.assign(10, FluteRecord{.hits = 4, .wild = true, .extraballs = false});
        for (int i = 0; i < HistoryStore::kKept; ++i)
            history.append(1, game);
        std::printf("history_append_ms=%.1f\n", medianMs([&] { history.append(1, game); }));
    }

    write(file, records(QByteArray(1'000'000, 'm')));
    {
        RecordStore store;
        AppState app;
        app.playerslot = "1";
        std::printf("long_name_read_ms=%.1f\n", ms([&] { store.readRecord(app, 1); }));
        std::printf("long_name_options_open_close_ms=%.1f\n", openWindow(app, store));
    }
    return 0;
}
