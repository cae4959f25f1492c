#pragma once
// The language the game speaks, as chosen at start-up (shell/language.*),
// and how figures are written in it.
//
// Every text a player reads or hears goes through Qt's translation system:
// tr() in QObject classes, QCoreApplication::translate("Context", ...) or
// Q_DECLARE_TR_FUNCTIONS elsewhere, and QT_TRANSLATE_NOOP for texts kept in
// tables. The English source texts are the game's own English, so a game run
// without a translation reads exactly as it always has.

#include <QLocale>
#include <QString>

namespace zandore {

// The ISO 639 code of the language the game speaks: "en" unless start-up
// chose another.
QString gameLanguage();
void setGameLanguage(const QString& code);

// The locale a dialog writes its figures in: in English the C locale, whose
// digits are as bare as QString::number writes them, as they always were; in
// another language, that language's, so a German table reads 1.234,5.
QLocale figureLocale();
// The locale a dialog writes dates and times in: in English the desktop's,
// as it always was; in another language, that language's.
QLocale timeLocale();

} // namespace zandore
