// Times the record store and the options window on large stores and prints
// the figures: a 10 MB file of 100,000 keys besides the six records, and a
// stored name of 1,000,000 characters. Runs offscreen in a folder of its own.

#include "players/optionswindow.h"
#include "presentation/identity.h"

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

struct NoHost : OptionsHost {
    void setTitle(const QString&) override {}
    void showCredit(const QString&) override {}
    void enable() override {}
    void enableAndShow() override {}
};

double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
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
double openWindow(AppState& app, RecordStore& store)
{
    QuietMessages messages;
    NoHost host;
    double took = 0;
    auto* w = new OptionsWindow(app, store, messages, host);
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
        // The median of several saves: one alone swings with the disk's cache.
        std::vector<double> saves;
        for (int i = 0; i < 9; ++i) {
            app.bank += 5;
            saves.push_back(ms([&] { store.saverecord(app); }));
        }
        std::sort(saves.begin(), saves.end());
        std::printf("big_save_ms=%.1f\n", saves[saves.size() / 2]);
        std::printf("big_save_unchanged_ms=%.1f\n", ms([&] { store.saverecord(app); }));
        app.bank += 5;
        std::printf("big_options_open_close_ms=%.1f\n", openWindow(app, store));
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
