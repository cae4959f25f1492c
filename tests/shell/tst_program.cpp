// The program as start-up wires it: the real services, store and menus.

#include "shell/startup.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace zandore;

namespace {

OptionsWindow* openOptionsWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* o = qobject_cast<OptionsWindow*>(w); o && o->isVisible())
            return o;
    return nullptr;
}

QWidget* visibleTopLevel(const char* objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(objectName) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

    void secondaryWindowsBelongToMain_data();
    void secondaryWindowsBelongToMain();
    void optionsFromMenuDisablesMainUntilClosed();

private:
    QTemporaryDir config_;
};

void TestProgram::secondaryWindowsBelongToMain_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::newRow("Options") << "mnudetails" << "frmzandoreoptions";
    QTest::newRow("About") << "mnuabout" << "aboutzandore";
    QTest::newRow("Payout Schedule") << "mnupay" << "paysheet";
}

// A window manager keeps a window above another only when it is a dialog that
// names that window as its transient parent; a plain window can fall behind
// the disabled main window and leave the player stuck.
void TestProgram::secondaryWindowsBelongToMain()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    Program program;
    program.start();
    program.window.findChild<QAction*>(entry)->trigger();

    QWidget* w = visibleTopLevel(window.toLatin1().constData());
    QVERIFY2(w, qPrintable(window + QLatin1String(" did not open")));
    QCOMPARE(w->windowType(), Qt::Dialog);
    QVERIFY(w->windowHandle());
    QCOMPARE(w->windowHandle()->transientParent(), program.window.windowHandle());
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    w->close();
}

void TestProgram::optionsFromMenuDisablesMainUntilClosed()
{
    Program program;
    program.start();
    program.window.mnudetails()->trigger();

    OptionsWindow* options = openOptionsWindow();
    QVERIFY(options);
    QVERIFY(!program.window.isEnabled());
    QVERIFY(options->isEnabled());

    // It writes into the real window while open: the credit at once.
    const int32_t bank = program.window.app().bank;
    options->findChild<QAbstractButton*>(QStringLiteral("quickmoney"))->click();
    QCOMPARE(program.window.app().bank, bank + 500);
    QCOMPARE(program.window.findChild<Panel3D*>(QStringLiteral("credit"))->caption(), QString::number(bank + 500));

    options->close();
    QVERIFY(program.window.isEnabled());
}

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
