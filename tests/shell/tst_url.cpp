/*
 * Runs executelink with a fake opener and fake messages, and checks both what reaches the opener
 * and what the player is told. An accepted link is opened once and brings a message only when the
 * opener fails; a refused one stops before the opener and brings the same message with code 0.
 * Override cursors belong to the whole application, so both tests end by checking that none is
 * left.
 */
#include "tests/fakes/fakelinks.h"
#include "shell/url.h"
#include "tests/fakes/fakes.h"

#include <QApplication>
#include <QTest>

using namespace zandore;
using namespace zandore::test;

class TestUrl : public QObject {
    Q_OBJECT
private slots:
    void executelink_data();
    void executelink();
    void refusedLinkNeverReachesTheOpener_data();
    void refusedLinkNeverReachesTheOpener();
};

void TestUrl::executelink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("failureShown");

    QTest::newRow("https opened") << "https://zandore.example.org" << true << 0 << false;
    QTest::newRow("http with path opened") << "http://zandore.example.org/slots?x=1" << true << 0 << false;
    // The opener's answer decides, not its code: a failure with code 0 is still shown.
    QTest::newRow("opener fails") << "https://zandore.example.org" << false << 0 << true;
    QTest::newRow("opener fails with a code") << "http://zandore.example.org/" << false << 1155 << true;
}

// The hourglass is up while the opener runs, gone while the player reads a
// failure, and every override cursor is gone at the end, including ones that
// were there before.
void TestUrl::executelink()
{
    QFETCH(QString, link);
    QFETCH(bool, answer);
    QFETCH(int, code);
    QFETCH(bool, failureShown);

    FakeLinkOpener opener;
    opener.answer = answer;
    opener.code = code;
    FakeMessages messages;
    // Starts as true, so the last check passes only if a message really came up and found no
    // override cursor.
    bool pointerDuringMessage = true;
    messages.onShow = [&](const ShownMessage&) { pointerDuringMessage = QApplication::overrideCursor() != nullptr; };

    // Override cursors form a stack and one restore takes off only the top one. With two here and
    // the hourglass above them, a single restore would leave the pointer changed.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    // Qualified, because the slot of the same name would hide the function.
    zandore::executelink(link, opener, messages, nullptr);

    QCOMPARE(opener.opened.size(), std::size_t(1));
    QCOMPARE(opener.opened[0], QUrl(link));
    QCOMPARE(opener.pointerAtOpen[0], int(Qt::WaitCursor));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    if (!failureShown) {
        QVERIFY(messages.shown.empty());
        return;
    }
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].text, "error Opening Link to " + link + "\r\n\r\n" + QString::number(code));
    QCOMPARE(messages.shown[0].icon, MessageIcon::None);
    QCOMPARE(messages.shown[0].title, QStringLiteral("ExecuteLink"));
    QVERIFY(!pointerDuringMessage);
}

// Refused are other schemes, links with no scheme or no host, and web links with a blank anywhere,
// even in front.
void TestUrl::refusedLinkNeverReachesTheOpener_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("mailto") << "mailto:someone@example.org";
    QTest::newRow("ftp") << "ftp://zandore.example.org/";
    QTest::newRow("bare path") << "/usr/bin/xterm";
    QTest::newRow("bare host") << "zandore.example.org";
    QTest::newRow("no host") << "https://";
    QTest::newRow("blank inside") << "https://zandore.example.org/a b";
    QTest::newRow("leading blank") << " https://zandore.example.org";
    QTest::newRow("command after a blank") << "https://zandore.example.org/;rm -rf ~";
    QTest::newRow("empty") << "";
}

void TestUrl::refusedLinkNeverReachesTheOpener()
{
    QFETCH(QString, link);
    FakeLinkOpener opener;
    opener.code = 99; // must not be reported: the opener was never asked
    FakeMessages messages;

    zandore::executelink(link, opener, messages, nullptr);

    QVERIFY(opener.opened.empty());
    QCOMPARE(messages.shown.size(), std::size_t(1));
    // The link is quoted as it was given, blanks included, and the code reads 0 instead of the
    // fake's 99.
    QCOMPARE(messages.shown[0].text, "error Opening Link to " + link + "\r\n\r\n0");
    QCOMPARE(messages.shown[0].title, QStringLiteral("ExecuteLink"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

QTEST_MAIN(TestUrl)
#include "tst_url.moc"
