// The game in each language it ships and in the tests' pseudo-language
// (every text wrapped in ⟦ ⟧ and about 40 % longer): each window of the
// program opened in turn, every text on it and every name a screen reader
// speaks looked at. In the pseudo-language a text without its brackets
// escaped translation; in every language a text wider than its control does
// not fit.

#include "presentation/language.h"
#include "shell/help.h"
#include "shell/startup.h"
#include "tests/shell/toplevel.h"
#include "shell/statisticswindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zandore;
using namespace zandore::test;

namespace {

// The code the test rows use for the pseudo-language. Looker compares its language with it to
// decide whether the bracket check applies.
const QString kPseudo = QStringLiteral("xx");

// Two letters in a row: a word a player reads, not a figure or a sign.
bool hasWords(const QString& text)
{
    // A character that is neither a non-word character, a digit nor an underscore is a letter, and
    // two of them in a row make a word: "OK" matches, "120 %" and "%1" do not. The Unicode option
    // makes accented letters count as letters too.
    static const QRegularExpression words(QStringLiteral("[^\\W\\d_]{2,}"), QRegularExpression::UseUnicodePropertiesOption);
    return words.match(text).hasMatch();
}

// Gathers faults in a list instead of stopping at the first, so one run names everything wrong in
// a language. window() walks a window and hands each visible control to control(), and both pass
// their texts to read(). The bracket check works only in the pseudo-language, the width checks in
// every language.
class Looker {
public:
    explicit Looker(QString language) : pseudo_(language == kPseudo) {}

    // A text the player reads in `where`.
    void read(const QString& where, const QString& text)
    {
        // An opening bracket anywhere in the text is enough, so a sentence put together around a
        // translated part passes.
        if (pseudo_ && hasWords(text) && !text.contains(QChar(0x27E6)))
            faults_ << QStringLiteral("%1: \"%2\" is not translated").arg(where, text.left(80));
    }

    // The window must be shown and laid out before this is called, since control() compares texts
    // with the sizes the controls have at that moment.
    void window(QWidget* w)
    {
        const QString name = w->objectName();
        read(name + QLatin1String(" title"), w->windowTitle());
        for (QWidget* c : w->findChildren<QWidget*>()) {
            // Asks whether the control would show whenever `w` does, so one hidden on purpose is
            // left out. This also skips closed menus, which is why menus and their entries are
            // read separately below.
            if (!c->isVisibleTo(w))
                continue;
            // A control without an object name goes by its class name, so that a fault still says
            // roughly where it is.
            const QString where = name + QLatin1Char('/') + (c->objectName().isEmpty() ? QLatin1String(c->metaObject()->className()) : c->objectName());
            control(where, c);
        }
        for (QMenu* m : w->findChildren<QMenu*>())
            read(name + QLatin1String(" menu"), m->title());
        for (QAction* a : w->findChildren<QAction*>())
            if (!a->text().isEmpty() && !a->isSeparator())
                read(name + QLatin1String(" menu entry ") + a->objectName(), a->text());
    }

    QStringList faults() const { return faults_; }

private:
    // Tooltip and spoken texts are read for every kind of control; then the first matching type
    // decides the rest. Labels and buttons are also measured, while group titles and column
    // headings are only read.
    void control(const QString& where, QWidget* c)
    {
        read(where + QLatin1String(" tooltip"), c->toolTip());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c)) {
            const QString spoken = a->text(QAccessible::Name);
            read(where + QLatin1String(" spoken name"), spoken);
            read(where + QLatin1String(" spoken description"), a->text(QAccessible::Description));
            // Only a button that can take the keyboard focus must have a name; for other controls
            // an empty one is no fault.
            if (spoken.isEmpty() && c->focusPolicy() != Qt::NoFocus && qobject_cast<QAbstractButton*>(c))
                faults_ << where + QLatin1String(" has no name for a screen reader");
        }
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty()) {
            read(where, l->text());
            // A plain caption's letters against the room inside the label; rich
            // and wrapped text against what the label asks for.
            int widest = 0;
            // A caption with line breaks is as wide as its longest line, not as the whole string.
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                widest = std::max(widest, l->fontMetrics().horizontalAdvance(line));
            const bool plain = l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()));
            // Wrapped text is judged by height, the others by width. Wrapped and rich text may
            // exceed the label by one pixel: in a label 40 high, 41 passes and 42 is a fault.
            // Plain text gets no such allowance: a contents width of 100 with a margin of 2 leaves
            // 96, and 97 is a fault.
            const auto [need, room] = l->wordWrap() ? std::pair(l->heightForWidth(l->width()), l->height() + 1)
                                      : plain       ? std::pair(widest, l->contentsRect().width() - 2 * l->margin())
                                                    : std::pair(l->sizeHint().width(), l->width() + 1);
            if (need > room)
                faults_ << QStringLiteral("%1: \"%2\" does not fit (%3 pixels needed, %4 there)").arg(where, l->text().left(60)).arg(need).arg(room);
        } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
            read(where, b->text());
            // Drops the mnemonic marks, which take no room of their own: "&Play" becomes "Play",
            // and "A && B" becomes "A & B", because an ampersand followed by another one stays.
            const QString shown = QString(b->text()).remove(QRegularExpression(QStringLiteral("&(?!&)")));
            int need = b->fontMetrics().horizontalAdvance(shown) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            // A check box or radio button also needs room for its indicator, which the size hint
            // includes. One pixel less is accepted, so a hint of 81 fits a width of 80.
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))
                need = b->sizeHint().width() - 1;
            if (need > b->width())
                faults_ << QStringLiteral("%1: \"%2\" does not fit (%3 pixels needed, %4 there)").arg(where, shown).arg(need).arg(b->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(c)) {
            read(where, g->title());
        } else if (auto* t = qobject_cast<QTableWidget*>(c)) {
            // A column without a header item of its own returns null here and is passed over.
            for (int i = 0; i < t->columnCount(); ++i)
                if (QTableWidgetItem* h = t->horizontalHeaderItem(i))
                    read(where + QLatin1String(" column"), h->text());
        }
    }

    bool pseudo_;
    QStringList faults_;
};

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        // Set before any Program is built, so that settings and records go to the temporary folder
        // and not to those of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    // Runs after each data row, a failed one included, so the next row does not start in the
    // language of the last.
    void cleanup() { speakLanguage(QStringLiteral("en")); }
    void everyWindowReadsInTheLanguage_data();
    void everyWindowReadsInTheLanguage();
    void helpReadsInTheLanguage_data() { everyWindowReadsInTheLanguage_data(); }
    void helpReadsInTheLanguage();
    void desktopChoosesTheLanguage_data();
    void desktopChoosesTheLanguage();
    void returnsPutThePercentSignAfterTheFigure_data();
    void returnsPutThePercentSignAfterTheFigure();

private:
    QTemporaryDir config_;
};

void TestLanguages::everyWindowReadsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* code : {"en", "de", "fr", "es", "xx"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestLanguages::everyWindowReadsInTheLanguage()
{
    QFETCH(QString, language);
    speakLanguage(language);
    // Outside the pseudo-language nothing else in this test would show that the wrong language is
    // in use, as the width checks could pass in English just as well.
    QCOMPARE(gameLanguage(), language);
    Program program;
    program.start();
    QVERIFY(QTest::qWaitForWindowExposed(&program.window));
    Looker look(language);
    // The table with the first-run card over it, as a new player sees it
    // (only the first start in a folder shows it by itself).
    if (!program.firstRunCard())
        program.showFirstRunCard();
    QVERIFY(program.firstRunCard() && program.firstRunCard()->isVisible());
    look.window(&program.window);
    // The table area's rectangle in the window's coordinates, to be compared with the card's
    // geometry, which is relative to its parent.
    const QRect table(program.window.tableArea()->mapTo(&program.window, QPoint(0, 0)), program.window.tableArea()->size());
    QVERIFY2(table.contains(program.firstRunCard()->geometry()), "the first-run card reaches past the table");
    program.firstRunCard()->dismiss();
    // Each window the menus open, looked at and closed.
    const std::pair<const char*, const char*> windows[] = {
        {"mnudetails", "frmzandoreoptions"}, {"mnuabout", "aboutzandore"}, {"mnupay", "paysheet"},
        {"mnuAutoPlay", "autoplay"},         {"mnuHistory", "history"},    {"mnuStatistics", "statistics"},
        {"mnuRealityCheck", "realitycheck"}, {"mnuLimits", "limits"},
    };
    // Each pair holds the object names of a menu entry and of the window it opens. Object names
    // are not translated, so the same list serves every language.
    for (const auto& [entry, name] : windows) {
        auto* action = program.window.findChild<QAction*>(QLatin1String(entry));
        QVERIFY2(action, entry);
        action->trigger();
        QWidget* w = nullptr;
        // The lookup is repeated until the window is there or the time runs out, and the
        // assignment inside leaves `w` pointing to the window found.
        QTRY_VERIFY2((w = visibleTopLevel(QLatin1String(name))), name);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Statistics sets its sentences, and its height, once its figures come.
        if (auto* statistics = qobject_cast<StatisticsWindow*>(w))
            QTRY_VERIFY(statistics->settled());
        look.window(w);
        w->close();
        QTRY_VERIFY(!visibleTopLevel(QLatin1String(name)));
        // Carries out pending deleteLater() calls now, so that a window deleting itself on close
        // is gone before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QStringList faults = look.faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::helpReadsInTheLanguage()
{
    QFETCH(QString, language);
    speakLanguage(language);
    Looker look(language);
    look.read(QStringLiteral("Help"), helpText());
    QVERIFY2(look.faults().isEmpty(), qPrintable(look.faults().join(QLatin1Char('\n'))));
    if (language != QLatin1String("en")) {
        // Copied before the switch to English, because helpText() follows the current language.
        // Equal texts would mean the help had stayed in English.
        const QString translated = helpText();
        speakLanguage(QStringLiteral("en"));
        QVERIFY(helpText() != translated);
    }
}

void TestLanguages::desktopChoosesTheLanguage_data()
{
    // The first four columns are environment variables, with an empty value meaning unset, and the
    // last is the language expected. Territory, encoding and modifier do not matter: "de_AT@euro"
    // gives "de".
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << "en";
    QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8") << "fr";
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray() << QByteArray("es_MX.UTF-8") << QByteArray("fr_FR") << "es";
    QTest::newRow("LC_ALL over both") << QByteArray() << QByteArray("de_AT@euro") << QByteArray("es_ES") << QByteArray("fr_FR") << "de";
    QTest::newRow("LANGUAGE first") << QByteArray("es:de") << QByteArray("de_DE") << QByteArray() << QByteArray() << "es";
    QTest::newRow("LANGUAGE's first the game speaks") << QByteArray("it:pt:fr") << QByteArray() << QByteArray() << QByteArray("de_DE") << "fr";
    QTest::newRow("LANGUAGE speaks none, LANG does") << QByteArray("it") << QByteArray() << QByteArray() << QByteArray("de_DE") << "de";
    QTest::newRow("a language the game does not speak") << QByteArray() << QByteArray() << QByteArray() << QByteArray("it_IT.UTF-8") << "en";
    // LC_ALL outranks LANG even when it names no language of the game, so the answer is English
    // and not the German further down.
    QTest::newRow("C") << QByteArray() << QByteArray("C") << QByteArray() << QByteArray("de_DE") << "en";
    QTest::newRow("English over German") << QByteArray("en_GB") << QByteArray() << QByteArray() << QByteArray("de_DE") << "en";
}

void TestLanguages::desktopChoosesTheLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, spoken);
    const std::pair<const char*, QByteArray> vars[] = {{"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    // An empty value removes the variable, so that neither the previous row nor the surrounding
    // environment shows through.
    for (const auto& [name, value] : vars)
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    QCOMPARE(desktopLanguage({"en", "de", "fr", "es"}), spoken);
    // The other variables stay as the row set them; LANGUAGE comes before them and so brings later
    // lookups back to English.
    qputenv("LANGUAGE", "en");
}

void TestLanguages::returnsPutThePercentSignAfterTheFigure_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("count"); // of a text with plural forms; -1 for one without
    // Context and source are the key of the lookup and must match the program's text to the
    // letter, the run of spaces included. On a miss translate() returns the source itself, and the
    // Options text would then fail with its sign before the figure.
    const struct {
        const char* context;
        const char* source;
        int count;
    } texts[] = {
        {"zandore::OptionsWindow", "Returned To Player     % %1", -1},
        {"zandore::PaySheet", "%1 %", -1},
        {"zandore::HistoryWindow", "%1 %", -1},
        {"zandore::StatisticsWindow",
         "%1 spots: %2 % over %3 flute(s); the odds give %4 %, and 95 % of players would see %5 %–%6 %.", 64},
    };
    // English keeps the sign before the figure in Options, as it always has.
    for (const char* code : {"de", "fr", "es"})
        for (const auto& t : texts)
            QTest::addRow("%s %s", code, t.context) << QString::fromLatin1(code) << QString::fromLatin1(t.context)
                                                    << QString::fromUtf8(t.source) << t.count;
}

// The figure, the language's space, then the sign: "120 %", never "% 120".
void TestLanguages::returnsPutThePercentSignAfterTheFigure()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, count);
    speakLanguage(language);
    const QString raw = QCoreApplication::translate(qPrintable(context), source.toUtf8().constData(), nullptr, count);
    QString text = raw;
    // Puts 101 to 106 in place of %1 to %6, so "%1 %" becomes "101 %" and the percent signs still
    // left are real ones. A placeholder the text lacks changes nothing.
    for (int i = 1; i <= 6; ++i)
        text.replace(QStringLiteral("%%1").arg(i), QString::number(100 + i));
    static const QRegularExpression sign(QStringLiteral("%"));
    // A digit, one space (plain, no-break or narrow no-break) and the sign.
    static const QRegularExpression after(QStringLiteral("\\d[ \\x{a0}\\x{202f}]%"));
    int signs = 0;
    for (auto m = sign.globalMatch(text); m.hasNext(); ++signs) {
        const qsizetype at = m.next().capturedStart();
        // The match is anchored two characters before the sign, where the figure's last digit must
        // stand. In "101 %" the sign is at 4 and the match starts at 2, on the "1"; in "% 101" the
        // sign is at 0 and fails the first condition.
        QVERIFY2(at >= 2 && after.match(text, at - 2, QRegularExpression::NormalMatch,
                                         QRegularExpression::AnchorAtOffsetMatchOption).hasMatch(),
                 qPrintable(QStringLiteral("\"%1\": a sign not after its figure and a space").arg(raw)));
    }
    // A text that had lost its percent sign would pass the loop without a single check.
    QVERIFY(signs > 0);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
