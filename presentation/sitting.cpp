#include "presentation/sitting.h"

#include "players/gamerecord.h"
#include "players/limits.h"
#include "presentation/language.h"
#include "presentation/tablecoordinator.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimer>

namespace zandore {

namespace {

QString minutesText(int64_t n)
{
    //: %1 is a number of minutes, written with its thousands grouped.
    return QCoreApplication::translate("zandore::Sitting", "%1 minute(s)", nullptr, pluralCount(n)).arg(sittingNumber(n));
}

QString gamesText(int64_t n)
{
    //: %1 is a number of games, written with its thousands grouped.
    return QCoreApplication::translate("zandore::Sitting", "%1 game(s)", nullptr, pluralCount(n)).arg(sittingNumber(n));
}

QString figuresText(const SittingFigures& f)
{
    //: A sitting's coins: %1 wagered, %2 won, %3 the net result (won less wagered).
    return QCoreApplication::translate("zandore::Sitting", "wagered %1, won %2, net %3")
        .arg(sittingNumber(f.wagered), sittingNumber(f.won), sittingNumber(f.net()));
}

} // namespace

QString sittingNumber(int64_t n)
{
    // English groups its thousands with a comma, as it always has; another
    // language writes them its own way. The minus sign is a true one in all.
    const QString digits = groupedFigureLocale().toString(qulonglong(n < 0 ? -(n + 1) + 1ULL : n));
    return n < 0 ? QChar(0x2212) + digits : digits;
}

QString sittingText(const SittingFigures& f, int64_t nowMs)
{
    const int64_t minutes = f.elapsedMs(nowMs) / kMinuteMs;
    //: The strip below the table. A sitting is the player's session at the table: %1:%2 its hours and minutes,
    //: %3 the games played (this number chooses the plural form), %4 the coins wagered, %5 won, %6 the net result.
    return QCoreApplication::translate("zandore::Sitting", "Sitting %1:%2   %3 game(s)   wagered %4   won %5   net %6", nullptr,
                                       pluralCount(f.games))
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(sittingNumber(f.games), sittingNumber(f.wagered), sittingNumber(f.won), sittingNumber(f.net()));
}

QString lastGameText(const SittingFigures& f)
{
    if (!f.lastGameLost())
        return {};
    //: Beside the strip when the last game paid back less than it cost: %1 coins won, %2 its cost, %3 the net.
    return QCoreApplication::translate("zandore::Sitting", "last game: won %1 for %2, net %3")
        .arg(sittingNumber(f.lastWon), sittingNumber(f.lastCost), sittingNumber(f.lastWon - f.lastCost));
}

QString playedText(const SittingFigures& f, int64_t nowMs)
{
    //: %1 is the time played ("30 minutes"), %2 the games played ("64 games"), %3 the coins ("wagered 640, won 585,
    //: net -55").
    return QCoreApplication::translate("zandore::Sitting", "You have played for %1: %2, %3.")
        .arg(minutesText(f.elapsedMs(nowMs) / kMinuteMs), gamesText(f.games), figuresText(f));
}

Sitting::Sitting(TableCoordinator& table, Clock& clock, Settings& settings, QObject* parent)
    : QObject(parent), table_(table), clock_(clock), settings_(settings)
{
    connect(&table_, &TableCoordinator::gameEnded, this, &Sitting::gameEnded);
    connect(&table_, &TableCoordinator::recordChanged, this, &Sitting::recordChanged);
    connect(&table_, &TableCoordinator::playRefused, this, &Sitting::playRefused);
    // A limit reached, or lifted by a new sitting, is the table's to publish.
    connect(this, &Sitting::changed, &table_, &TableCoordinator::refreshAvailability);
    table_.setGate(this);
    // The strip's clock shows minutes, so the timer wakes the game only as
    // a minute of the sitting turns (armTick), never in between.
    tick_ = new QTimer(this);
    tick_->setObjectName(QStringLiteral("sittingtick"));
    tick_->setSingleShot(true);
    tick_->setTimerType(Qt::PreciseTimer);
    connect(tick_, &QTimer::timeout, this, &Sitting::tick);
    armTick();
}

void Sitting::armTick()
{
    // A tick that came a little early finds the same text and comes back for
    // the few milliseconds left.
    const int64_t intoMinute = figures_.elapsedMs(nowMs()) % kMinuteMs;
    tick_->start(int(kMinuteMs - intoMinute));
}

Sitting::~Sitting() { table_.setGate(nullptr); }

int64_t Sitting::nowMs() const { return clock_.nowUs() / 1000; }

void Sitting::start()
{
    slot_ = table_.slot();
    figures_ = SittingFigures{};
    figures_.startMs = nowMs();
    reached_ = LimitReached::None;
    nextCheckMs_ = nextCheckMs(figures_, checkMinutes_, nowMs());
    shown_ = text();
    armTick();
    emit changed();
}

void Sitting::recordChanged()
{
    // A name, a quick credit or a new speed is the same player's sitting.
    if (table_.slot() != slot_)
        start();
}

void Sitting::gameEnded(const GameRecord& record)
{
    figures_.addGame(record.wagered(), record.won);
    shown_ = text();
    emit changed();
}

void Sitting::tick()
{
    if (text() != shown_) {
        shown_ = text();
        emit changed();
    }
    armTick();
}

// ---------------------------------------------------------------- reality check

void Sitting::setRealityCheck(int minutes)
{
    checkMinutes_ = qMax(0, minutes);
    nextCheckMs_ = nextCheckMs(figures_, checkMinutes_, nowMs());
}

// The next check counts from the answer, so a box left open past the next
// multiple does not bring another after the very next game.
void Sitting::keepPlaying()
{
    checkShowing_ = false;
    nextCheckMs_ = nextCheckMs(figures_, checkMinutes_, nowMs());
    table_.resumeAutoPlay(true);
}

void Sitting::stopPlaying()
{
    checkShowing_ = false;
    nextCheckMs_ = nextCheckMs(figures_, checkMinutes_, nowMs());
    table_.stopAutoPlay();
}

// ----------------------------------------------------------------------- limits

SittingLimits Sitting::limits() const
{
    const int slot = table_.slot();
    auto it = inForce_.find(slot);
    if (it == inForce_.end())
        it = inForce_.emplace(slot, readLimits(settings_, slot)).first;
    return it->second;
}

SittingLimits Sitting::storedLimits() const { return readLimits(settings_, table_.slot()); }

bool Sitting::setLimits(const SittingLimits& wanted)
{
    const SittingLimits now = limitsNow(limits(), wanted);
    inForce_[table_.slot()] = now;
    const bool saved = writeLimits(settings_, table_.slot(), wanted);
    emit changed();
    return saved;
}

QString Sitting::limitText() const
{
    const SittingLimits l = limits();
    //: %1 is the limit, a number of minutes the player set, written with its thousands grouped.
    const QString which = reached_ == LimitReached::Time
        ? tr("Your time limit of %1 minute(s) for this sitting has been reached.", nullptr, pluralCount(l.minutes))
              .arg(sittingNumber(l.minutes))
        //: %1 is the limit, a number of coins the player set, written with its thousands grouped.
        : tr("Your loss limit of %1 coin(s) for this sitting has been reached.", nullptr, pluralCount(l.loss))
              .arg(sittingNumber(l.loss));
    //: PLAY names the table's play buttons.
    const QString closed = tr("PLAY and auto-play are closed for the rest of the sitting.");
    return which + QLatin1Char('\r') + closed + QLatin1Char('\r') + playedText(figures_, nowMs());
}

LimitReached Sitting::reachedNow() const
{
    return reached_ != LimitReached::None ? reached_ : limitReached(limits(), figures_, nowMs());
}

bool Sitting::closedNow()
{
    reached_ = reachedNow();
    return reached_ != LimitReached::None;
}

bool Sitting::mayStart() const { return reachedNow() == LimitReached::None; }

void Sitting::playRefused(PlayResult why)
{
    if (why == PlayResult::LimitReached && closedNow())
        emit limitBox(limitText());
}

PlayGate::After Sitting::afterGame()
{
    // A limit reached says it all, the figures included; a check due then
    // would only say them twice.
    if (closedNow()) {
        emit limitBox(limitText());
        return After::Stop;
    }
    if (nextCheckMs_ < 0 || nowMs() < nextCheckMs_)
        return After::Go;
    nextCheckMs_ = nextCheckMs(figures_, checkMinutes_, nowMs());
    checkShowing_ = true;
    emit realityCheckDue(playedText(figures_, nowMs()));
    return After::Hold;
}

} // namespace zandore
