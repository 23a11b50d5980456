// The booklet's page cursor apart from its widgets: the page it turns to, the ends it stops
// at, and which way it can still turn.
#include "core/BookletCursor.h"

#include <QTest>

using namespace skylore;

class TestBookletCursor : public QObject {
    Q_OBJECT

private slots:
    void atTheCover()
    {
        const BookletCursor cursor;
        QCOMPARE(cursor.page(), 0);
        QVERIFY(!cursor.canGoBack());
        QVERIFY(cursor.canGoForward());
    }

    void turning_data()
    {
        // Turns from the cover, "f" forward and "b" back; the page after them, whether the
        // last turn moved, and which way the cursor can turn then.
        QTest::addColumn<QString>("turns");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("back at the cover stays") << "b" << 0 << false << false << true;
        QTest::newRow("forward from the cover") << "f" << 1 << true << true << true;
        QTest::newRow("back to the cover") << "fb" << 0 << true << false << true;
        QTest::newRow("to the last page") << QString(11, 'f') << 11 << true << true << false;
        QTest::newRow("forward at the last page stays")
            << QString(12, 'f') << 11 << false << true << false;
        QTest::newRow("back from the last page")
            << QString(11, 'f') + "b" << 10 << true << true << true;
        QTest::newRow("far past both ends")
            << QString(20, 'f') + QString(20, 'b') << 0 << false << false << true;
    }

    void turning()
    {
        QFETCH(QString, turns);
        QFETCH(int, page);
        QFETCH(bool, moved);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        BookletCursor cursor;
        bool lastMoved = false;
        for (const QChar turn : turns)
            lastMoved = turn == 'f' ? cursor.forward() : cursor.back();
        QCOMPARE(cursor.page(), page);
        QCOMPARE(lastMoved, moved);
        QCOMPARE(cursor.canGoBack(), back);
        QCOMPARE(cursor.canGoForward(), forward);
    }
};

QTEST_APPLESS_MAIN(TestBookletCursor)
#include "test_booklet_cursor.moc"
