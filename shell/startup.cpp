#include "shell/startup.h"

#include "players/recordkeys.h"
#include "shell/fixedsize.h"
#include "presentation/style.h"
#include "shell/placement.h"
#include "shell/singleinstance.h"
#include "shell/startguard.h"
#include "shell/version.h"
#include "shell/x11activation.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>

namespace zandore {

Program::Program() : Program(std::make_unique<SystemServices>()) {}

Program::Program(std::unique_ptr<SystemServices> own) : Program(own->bundle())
{
    own_ = std::move(own);
}

Program::Program(ProgramServices s)
    : services(s)
    , store(s.store)
    , settings(s.settings)
    , history(s.history)
    , soundSwitch(s.sound)
    , table(s.draws, s.picks, s.clock)
    , window(Services{soundSwitch, s.messages, s.clock}, table)
    , saves(s.messages)
    , records(table, s.store, s.history, saves)
    , historyKeeper(s.history, s.messages, saves)
    , menus(window, table, s.messages, s.links)
    , sitting(table, s.clock, s.settings)
    , sittingWindows(window, menus, table, sitting, s.settings, s.messages, saves)
{
    menus.setOptionsOpener([this] { openOptions(); });
    menus.setHistoryStore(&history);
    menus.setFirstRunCardOpener([this] { showFirstRunCard(); });
    menus.setHandler("mnuSound", [this] { switchSound(menus.mnuSound()->isChecked()); });
    menus.setChoiceHandler("mnuVolume", [this](int percent) { switchVolume(percent); });
    menus.setHandler("mnuReducedMotion", [this] { switchMotion(menus.mnuReducedMotion()->isChecked()); });
    menus.setHandler("mnuHighContrast", [this] { switchContrast(menus.mnuHighContrast()->isChecked()); });
    if (s.desktop)
        QObject::connect(s.desktop, &DesktopPreferences::changed, &window, [this] {
            applyMotion();
            applyContrast();
        });
    // The keeper keeps the credit as the menu's tick says, however it is set.
    QObject::connect(menus.mnuKeepCredit(), &QAction::toggled, &records, &RecordKeeper::setKeepCredit);
    menus.setHandler("mnuKeepCredit", [this] { switchKeepCredit(menus.mnuKeepCredit()->isChecked()); });
    QObject::connect(&table, &TableCoordinator::gameEnded, &window, [this](const GameRecord& r) { keepGame(r); });
    QObject::connect(&records, &RecordKeeper::detailsCleared, &menus, [this] { menus.refreshHistory(); });
    QObject::connect(&window, &Zandore::placeSettled, &window, [this] { keepPlace(); });
}

void Program::keepPlace()
{
    const WindowPlace now = window.place();
    if (keptPlace_ ? *keptPlace_ == now : window.atFirstPlace())
        return;
    using S = SettingId;
    const QRect& r = now.normal;
    // Last first: a key new to its group goes in at the group's head, so the
    // group reads x, y, width, height, maximized, fullscreen.
    const bool saved = settings.set({{S::WindowFullScreen, now.fullScreen},
                                     {S::WindowMaximized, now.maximized},
                                     {S::WindowHeight, r.height()},
                                     {S::WindowWidth, r.width()},
                                     {S::WindowY, r.y()},
                                     {S::WindowX, r.x()}});
    if (saved)
        keptPlace_ = now;
    // A store that cannot be used was told at the start; the window's place
    // is no reason to say it again.
    else if (!settings.fileName().isEmpty())
        reportSettings(saved);
}

void Program::switchSound(bool on)
{
    applySound(on);
    const bool saved = settings.setSound(on);
    reportSettings(saved);
}

void Program::switchVolume(int percent)
{
    soundSwitch.setVolume(percent);
    menus.showChoice("mnuVolume", soundSwitch.volume());
    const bool saved = settings.setVolume(soundSwitch.volume());
    reportSettings(saved);
}

void Program::reportSettings(bool saved)
{
    saves.report(SaveReporter::Kind::Setting, settings.fileName(), saved, settings.error(), &window);
}

void Program::switchMotion(bool reduced)
{
    motionChosen_ = reduced;
    applyMotion();
    const bool saved = settings.set(SettingId::Motion, reduced ? 1 : 0);
    reportSettings(saved);
}

bool Program::reducedMotion() const
{
    return followed(motionChosen_, services.desktop ? services.desktop->look().reducedMotion : std::nullopt);
}

bool Program::highContrast() const
{
    return followed(contrastChosen_, services.desktop ? services.desktop->look().highContrast : std::nullopt);
}

void Program::switchContrast(bool high)
{
    contrastChosen_ = high;
    applyContrast();
    const bool saved = settings.set(SettingId::Contrast, high ? 1 : 0);
    reportSettings(saved);
}

void Program::applyContrast()
{
    const bool high = highContrast();
    window.setHighContrast(high);
    menus.mnuHighContrast()->setChecked(high);
}

void Program::applyMotion()
{
    const bool reduced = reducedMotion();
    window.setReducedMotion(reduced);
    menus.mnuReducedMotion()->setChecked(reduced);
}

void Program::switchKeepCredit(bool on)
{
    const bool saved = settings.setKeepCredit(on);
    reportSettings(saved);
    records.saveIfKept(&window);
}

void Program::applySound(bool on)
{
    soundSwitch.setOn(on);
    if (!soundUnavailable_)
        menus.mnuSound()->setChecked(on);
    prepareSoundWhenDue();
}

void Program::firstFrameShown()
{
    firstFrameShown_ = true;
    prepareSoundWhenDue();
    // Its answers come later, through changed().
    if (services.desktop)
        services.desktop->ask();
}

// Making the sound service loads Qt Multimedia with the sound server's
// libraries and starts its loader thread: work the first frame need not wait
// for, and that a player with the sound off need not do at all. A cue raised
// before then (the start-up's own) plays once its sound has loaded.
void Program::prepareSoundWhenDue()
{
    if (!firstFrameShown_ || !soundSwitch.isOn() || !services.prepareSound || soundUnavailable_)
        return;
    if (const SoundModule* module = services.prepareSound(); module && module->unavailable())
        soundUnavailable(*module);
}

void Program::soundUnavailable(const SoundModule& module)
{
    soundUnavailable_ = true;
    const QString file = QDir::toNativeSeparators(module.file());
    QString why;
    switch (module.state()) {
    case SoundModule::State::Missing:
        //: %1 is the sound module's file name.
        why = QCoreApplication::translate("Program", "The game's sound module\r%1\ris missing, so the game plays without sound.");
        break;
    case SoundModule::State::Altered:
        //: %1 is the sound module's file name.
        why = QCoreApplication::translate("Program", "The game's sound module\r%1\ris not the one this game was built with: an "
                                                     "interrupted install or a faulty disk may have damaged it. It was not "
                                                     "loaded, so the game plays without sound.");
        break;
    case SoundModule::State::Crashed:
        //: %1 is the sound module's file name.
        why = QCoreApplication::translate("Program", "The game ended while loading its sound module\r%1\rat its last start, "
                                                     "so it is not loaded again, and the game plays without sound.");
        break;
    default:
        //: %1 is the sound module's file name.
        why = QCoreApplication::translate("Program", "The game's sound module\r%1\rcould not be loaded, so the game plays "
                                                     "without sound.");
        break;
    }
    QAction* entry = menus.mnuSound();
    entry->setChecked(false);
    entry->setEnabled(false);
    //: The Sound entry of the Game menu when the sound cannot be played.
    entry->setText(QCoreApplication::translate("Program", "&Sound (unavailable)"));
    entry->setToolTip(why.arg(file).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    entry->setStatusTip(entry->toolTip());
    const bool off = services.messages.ask(
        &window,
        why.arg(file) + QLatin1Char('\r')
            + QCoreApplication::translate("Program", "Installing the game again brings the sound back. Turning the sound "
                                                     "off stops this message at later starts."),
        MessageIcon::Warning, QString(), QCoreApplication::translate("Program", "Turn Sound Off"),
        QCoreApplication::translate("Program", "OK"));
    if (off) {
        soundSwitch.setOn(false);
        const bool saved = settings.setSound(false);
        reportSettings(saved);
    }
}

namespace {

// Tells once when the window's first whole frame has been painted: the
// window paints first and its children after it, within one pass that ends
// with the frame on screen, so the moment is just after the pass.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, std::function<void()> shown) : QObject(&window), shown_(std::move(shown))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                shown_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> shown_;
};

} // namespace

void Program::keepGame(const GameRecord& record)
{
    historyKeeper.keep(table.slot(), record, &window);
    records.saveIfKept(&window);
    menus.addToHistory(record);
}

void Program::finish()
{
    records.saveIfKept(&window);
    keepPlace();
}

void Program::openOptions()
{
    window.setEnabled(false);
    // Not a child of the main window: a child would be disabled with it.
    auto* options = new OptionsWindow(records, services.messages, &window, window.windowIcon());
    // The options may have made another player the active one.
    QObject::connect(options, &QObject::destroyed, &window, [this] { menus.refreshHistory(); });
    attachToOwner(*options, window);
    // Window-modal: a desktop that draws the disabled table above the
    // options at a click would hide them while the keys still go there.
    options->setWindowModality(Qt::WindowModal);
    keepFixedSize(*options);
    options->open();
}

void Program::start()
{
    new FirstFrame(window, [this] { firstFrameShown(); });
    // Before the load handler plays its first cue.
    applySound(settings.sound());
    soundSwitch.setVolume(settings.volume());
    menus.showChoice("mnuVolume", soundSwitch.volume());
    motionChosen_ = settings.chosen(SettingId::Motion);
    applyMotion();
    // Before the first frame: a player who chose high contrast sees its
    // pictures from the start, never the normal ones first.
    contrastChosen_ = settings.chosen(SettingId::Contrast);
    applyContrast();

    menus.mnuKeepCredit()->setChecked(settings.keepCredit());
    using S = SettingId;
    const std::vector<int> kept = settings.values({S::WindowX, S::WindowY, S::WindowWidth, S::WindowHeight,
                                                   S::WindowMaximized, S::WindowFullScreen});
    if (kept[2] > 0 && kept[3] > 0) {
        keptPlace_ = WindowPlace{QRect(kept[0], kept[1], kept[2], kept[3]), kept[4] != 0, kept[5] != 0};
        window.setOpeningPlace(*keptPlace_);
    }
    window.load([this](AppState& a) { records.readFirst(a); });
    sitting.setRealityCheck(settings.realityCheck());
    sitting.start();
    tellSetAside(store, services.messages, &window);
    tellUnusable(store, services.messages, &window);
    // A store that was there at this start, whatever it holds, is a player's
    // who has been here before: the mark is not even read then.
    if (store.isNew() && !settings.value(SettingId::FirstRunSeen))
        showFirstRunCard();
}

void Program::showFirstRunCard()
{
    if (card_)
        return;
    card_ = new FirstRunCard(window, *window.tableArea(), *menus.mnuKeepCredit());
    QObject::connect(card_, &FirstRunCard::closed, &window, [this] {
        if (settings.value(SettingId::FirstRunSeen))
            return;
        const bool saved = settings.set(SettingId::FirstRunSeen, 1);
        reportSettings(saved);
    });
    QObject::connect(&table, &TableCoordinator::availabilityChanged, card_, [card = card_.data()](Availability now) {
        if (now != Availability::Free && now != Availability::LimitReached)
            card->dismiss();
    });
    card_->open();
}

void nameApplication()
{
    QApplication::setOrganizationName(QLatin1String(kSettingsName));
    QApplication::setApplicationName(QLatin1String(kSettingsName));
    QApplication::setApplicationVersion(QLatin1String(kVersion));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QLatin1String(kAppId));
    style::installFontSubstitutes();
}

void comeForward(QWidget& window, const Activation& activation)
{
    // Qt's Wayland backend activates a window only with a token, which it
    // takes from the environment when asked to activate, and then drops.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && !activation.waylandToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activation.waylandToken.toUtf8());
    bringForward(window);
    activateForStartup(window, activation.startupId);
    // Used or not, a token is good for one activation only.
    if (wayland)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}

int runGame(QApplication& app, const Activation& launched)
{
    const QString records = RecordStore().fileName();
    SingleInstance instance(records.isEmpty() ? QString() : QFileInfo(records).absolutePath());
    instance.setActivation(launched);
    QtMessageBoxes boxes;
    if (const std::optional<int> ended = admitStart(instance, boxes))
        return *ended;
    // A crash may have cut a save short; this start is the one to notice.
    removeSaveLeftovers(records);
    Program program;
    QObject::connect(&instance, &SingleInstance::raiseRequested, &program.window,
                     [&program](const Activation& a) { comeForward(program.window, a); });
    program.start();
    const int code = app.exec();
    program.finish();
    return code;
}

} // namespace zandore
