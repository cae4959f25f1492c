#pragma once
// The language the game speaks and how figures are written in it.
//
// Every text a player reads or hears goes through Qt's translation system:
// tr() in QObject classes, QCoreApplication::translate("Context", ...) or
// Q_DECLARE_TR_FUNCTIONS elsewhere, and QT_TRANSLATE_NOOP for texts kept in
// tables. The English source texts are the game's own English, so a game run
// without a translation reads exactly as it always has; the English
// translation holds only the plural forms of the texts that count ("%n
// games").
//
// The language is chosen as the application object is made, before any
// window: the one asked for on the command line, or else the desktop's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first that is set), when the
// game has a translation for it; English otherwise.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace zandore {

// The ISO 639 code of the language the game speaks: "en" unless start-up
// chose another.
QString gameLanguage();

// Asks for a language for this run over the desktop's; called before the
// application object is made. An empty code leaves the choice to the desktop.
void askLanguage(const QString& code);

// The language the desktop asks for, from the environment's variables in
// their order of precedence: the first of LANGUAGE's list the game speaks,
// or the language of the first of LC_ALL, LC_MESSAGES and LANG that is set.
// "en" when none names a language the game has.
QString desktopLanguage(const QStringList& shipped);

// The languages the game carries a translation for, English first.
QStringList shippedLanguages();
// The shipped language a locale or language name ("de", "de_AT.UTF-8")
// names, or an empty string.
QString shippedLanguageFor(const QString& name);

// Puts the game into `code` (and Qt's own dialogs, where Qt has a
// translation), replacing the language before. English when the game has no
// translation for it. Start-up does this on its own; tests call it to play a
// window in each language.
void speakLanguage(const QString& code);

// The locale a dialog writes its figures in: in English the C locale, whose
// digits are as bare as QString::number writes them, as they always were; in
// another language, that language's, so a German table reads 1.234,5.
QLocale figureLocale();
// The same, with the thousands of a large figure grouped in English too
// ("1,234"), where the game has always grouped them.
QLocale groupedFigureLocale();
// The count that chooses a plural form, for a figure that may pass an int.
int pluralCount(int64_t n);
// The locale a dialog writes dates and times in: in English the desktop's,
// as it always was; in another language, that language's.
QLocale timeLocale();

} // namespace zandore
