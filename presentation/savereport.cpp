#include "presentation/savereport.h"

#include "players/recordstore.h"
#include "presentation/messages.h"

#include <QCoreApplication>
#include <QDir>

namespace zandore {

namespace {

QString recordsText(const char* text) { return QCoreApplication::translate("RecordMessages", text); }

QString nativeName(const QString& file) { return QDir::toNativeSeparators(file); }

} // namespace

QString recordsTitle() { return QCoreApplication::translate("zandore::OptionsWindow", "Slot_Zandore"); }

bool SaveReporter::report(Kind kind, const QString& file, bool saved, const QString& why, QWidget* parent)
{
    if (saved) {
        told_.remove(file);
        return true;
    }
    if (told_.contains(file))
        return false;
    told_.insert(file);
    messages_.show(parent, failureText(kind, file, why), MessageIcon::Warning,
                   kind == Kind::Game ? QString::fromLatin1(kAppTitle) : recordsTitle());
    return false;
}

// Each box names the file when there is one; without one, the reason says
// what is missing, and a blank line would only puzzle.
QString SaveReporter::failureText(Kind kind, const QString& file, const QString& why)
{
    switch (kind) {
    case Kind::Records:
        //: %1 is the file's name, %2 the reason it could not be saved.
        return !file.isEmpty()
            ? recordsText(QT_TRANSLATE_NOOP("RecordMessages", "The player records could not be saved to\r%1\r%2\r"
                                                              "The game goes on, but what was not saved is lost when it ends."))
                  .arg(nativeName(file), why)
            //: %1 is the reason the records could not be saved.
            : recordsText(QT_TRANSLATE_NOOP("RecordMessages", "The player records could not be saved.\r%1\r"
                                                              "The game goes on, but what was not saved is lost when it ends."))
                  .arg(why);
    case Kind::Setting:
        //: %1 is the file's name, %2 the reason the setting could not be saved.
        return !file.isEmpty()
            ? recordsText(QT_TRANSLATE_NOOP("RecordMessages", "The setting could not be saved to\r%1\r%2\r"
                                                              "It holds until the game ends."))
                  .arg(nativeName(file), why)
            //: %1 is the reason the setting could not be saved.
            : recordsText(QT_TRANSLATE_NOOP("RecordMessages", "The setting could not be saved.\r%1\rIt holds until the game ends."))
                  .arg(why);
    case Kind::Game:
        //: %1 is the history file's name, %2 the reason.
        return !file.isEmpty()
            ? QCoreApplication::translate("HistoryKeeper",
                                          "The game just played could not be kept in the history file\r%1\r%2\r"
                                          "The game goes on, and each next game is tried again.")
                  .arg(nativeName(file), why)
            //: %1 is the reason.
            : QCoreApplication::translate("HistoryKeeper",
                                          "The game just played could not be kept in the history\r%1\r"
                                          "The game goes on, and each next game is tried again.")
                  .arg(why);
    }
    return why;
}

void tellSetAside(RecordStore& store, MessageBoxes& messages, QWidget* parent)
{
    const QString kept = store.takeSetAsideNotice();
    if (!kept.isEmpty())
        messages.show(parent, setAsideMessage(store.fileName(), kept, store.setAsideTooLarge()), MessageIcon::Warning,
                      recordsTitle());
}

void tellUnusable(const RecordStore& store, MessageBoxes& messages, QWidget* parent)
{
    const QString why = store.whyUnusable();
    if (why.isEmpty())
        return;
    const QString file = store.fileName();
    //: %1 is the file's name, %2 the reason it cannot be used.
    const QString text = !file.isEmpty()
        ? recordsText(QT_TRANSLATE_NOOP("RecordMessages", "The player records file\r%1\rcannot be used.\r%2\r"
                                                          "The game starts with empty records, and nothing can be saved "
                                                          "until this is put right."))
              .arg(nativeName(file), why)
        //: %1 is the reason the records cannot be kept.
        : recordsText(QT_TRANSLATE_NOOP("RecordMessages", "The player records cannot be kept.\r%1\r"
                                                          "The game starts with empty records, and nothing can be saved "
                                                          "until this is put right."))
              .arg(why);
    messages.show(parent, text, MessageIcon::Warning, recordsTitle());
}

} // namespace zandore
