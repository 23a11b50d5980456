// What screen readers and UI-automation tools see: every control a user works with has
// a name, and the help texts are its description.
#include "MainWindowFixture.h"

#include "controls/Announcer.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "tutorial/BookletPage.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace skylore;
using namespace skylore::testing;

namespace {

bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::EditableText:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// Collects the names of the interactive elements, and "role objectName" of those
// without a name.
void walk(QAccessibleInterface* node, QStringList& named, QStringList& unnamed, int depth = 0)
{
    if (!node || depth > 12)
        return;
    const QAccessible::Role role = node->role();
    // A list's or grid's rows and cells speak their own texts; scroll bars are Qt's own.
    if (role == QAccessible::ScrollBar || role == QAccessible::ListItem ||
        role == QAccessible::Cell || role == QAccessible::ColumnHeader)
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    if (interactive(role) && name.isEmpty()) {
        const QObject* object = node->object();
        unnamed << QStringLiteral("%1 %2").arg(int(role)).arg(object ? object->objectName()
                                                                     : QStringLiteral("?"));
    } else if (interactive(role)) {
        named << name;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), named, unnamed, depth + 1);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void everyInteractiveControlHasAName()
    {
        MainWindowFixture fixture;
        QStringList named;
        QStringList unnamed;
        for (int page = 0; page < fixture.find<SSTab>("SSTab1")->Tabs(); ++page) {
            fixture.find<SSTab>("SSTab1")->setTab(page);
            walk(QAccessible::queryAccessibleInterface(&fixture.window()), named, unnamed);
        }
        unnamed.removeDuplicates();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
        // The walk reaches into every page.
        for (const char* control : {"Help", "Select First city", "Alternate Airports",
                                    "Next two pages", "N. Reissue Information", "Airport Finder"})
            QVERIFY2(named.contains(control), control);
    }

    // A label that shows a value, or a picture whose content changes, presents what it shows
    // now and is labelled by its heading. (Qt announces a label's new text, or a new name, by
    // itself; the offscreen platform has no accessibility bridge to hear it.)
    void valuesReadAsShown()
    {
        MainWindowFixture fixture;
        frmMain& w = fixture.window();

        w.findChild<SSTab*>("SSTab1")->setTab(1);
        // An empty value (the total, the ticket section's title before a section is chosen)
        // reads nothing of its own, and its heading still labels it.
        for (const char* value : {"lblTTLMiles", "lblTktSelection"}) {
            QAccessibleInterface* empty =
                QAccessible::queryAccessibleInterface(fixture.find<QLabel>(value));
            QCOMPARE(empty->text(QAccessible::Name), QString());
            QVERIFY2(!empty->relations(QAccessible::Label).isEmpty(), value);
        }
        selectListItem(fixture.find<ListBox>("lstCities"), 0);
        auto* grid = fixture.find<FlexGrid>("MSFlxCityMile");
        clickCell(grid, 0, 0);
        clickCell(grid, 1, 0);
        w.findChild<SSTab*>("SSTab1")->setTab(4);
        fixture.find<QPushButton>("cmdTktC")->click();
        w.findChild<SSTab*>("SSTab1")->setTab(3);
        fixture.find<QToolButton>("cmdFWD")->click();
        w.findChild<SSTab*>("SSTab1")->setTab(5);
        selectListItem(fixture.find<ListBox>("lstMaps"), 4);
        w.findChild<QLabel*>("lblHelp")->setText("A help text");

        auto* total = fixture.find<QLabel>("lblTTLMiles");
        auto* title = fixture.find<QLabel>("lblTktSelection");
        const auto textOf = [&fixture](const char* heading) {
            return fixture.find<QLabel>(heading)->text();
        };
        struct Shown {
            QWidget* widget;
            QString name;
            QString heading;
        };
        const Shown shown[] = {
            {total, total->text(), "Trip Total:"},
            {title, title->text(), textOf("lblTktClick")},
            {fixture.find<QWidget>("imgTicketSection"), "Section C of the ticket, enlarged", {}},
            {fixture.find<QWidget>("picCOC"), "Contract of Carriage booklet, pages 1 and 2", {}},
            {fixture.find<QWidget>("imgState"), "Map of California", textOf("lblMaps")},
            {w.findChild<QLabel*>("lblHelp"), "A help text", {}},
        };
        for (const Shown& each : shown) {
            const QByteArray what = each.widget->objectName().toLatin1();
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(each.widget);
            QVERIFY2(!each.name.isEmpty(), what);
            QCOMPARE(node->text(QAccessible::Name), each.name);
            if (each.heading.isEmpty())
                continue;
            const auto labels = node->relations(QAccessible::Label);
            QVERIFY2(!labels.isEmpty(), what);
            QAccessibleInterface* heading = labels.first().first;
            QCOMPARE(heading->text(QAccessible::Name), each.heading);
            // A screen reader drops a label that encloses what it labels (Orca reads it only
            // as the context it enters), so the heading must stand beside the value.
            for (QAccessibleInterface* up = node->parent(); up; up = up->parent())
                QVERIFY2(up->object() != heading->object(), what);
        }
        QVERIFY(total->text().toInt() > 0);
    }

    // A picture of text reads, after its help text, the words it shows: every heading of the
    // booklet view, every important point, as the artwork tool's texts give them, and none of
    // the marks those texts are written in.
    void picturesOfTextCarryTheirText()
    {
        MainWindowFixture fixture;
        frmMain& w = fixture.window();
        const auto source = [](const char* name) {
            QFile file(QStringLiteral(SKYLORE_SOURCE_DIR "/%1").arg(name));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", name);
            return QString::fromUtf8(file.readAll()).split('\n');
        };
        const auto expectWords = [](QWidget* picture, const QString& help,
                                    const QStringList& words) {
            const QString description =
                QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Description);
            QVERIFY2(description.startsWith(help + "\n\n"), qPrintable(description));
            for (const QString& word : words)
                QVERIFY2(description.contains(word), qPrintable(word));
            for (const char* mark : {"## ", "_", "\n%", "|", "\n- "})
                QVERIFY2(!description.contains(mark), mark);
        };

        QMap<int, QStringList> headings; // booklet view -> its headings
        int view = -1;
        for (const QString& line : source("tools/artwork/text/booklet.txt")) {
            if (line.startsWith("@page "))
                view = line.mid(6).toInt();
            else if (line.startsWith("## "))
                headings[view] << line.mid(3).trimmed();
        }
        QCOMPARE(headings.firstKey(), 0);
        w.findChild<SSTab*>("SSTab1")->setTab(3);
        auto* forward = fixture.find<QToolButton>("cmdFWD");
        for (int page = 0; page < 12; ++page) {
            QVERIFY(w.findChild<BookletPage*>()->page() == page);
            expectWords(fixture.find<QWidget>("picCOC"),
                        "This is the Contract of Carriage booklet.", headings.value(page));
            forward->click();
        }

        QStringList points;
        for (const QString& line : source("tools/artwork/text/points.txt"))
            if (!line.isEmpty() && !line.startsWith('#'))
                points << (line.startsWith("- ") ? line.mid(2) : line).trimmed();
        const QString sectionHelp = "In this area you will see an enlargement of the airline "
                                    "ticket section you have selected.";
        w.findChild<SSTab*>("SSTab1")->setTab(4);
        fixture.find<QPushButton>("cmdTKTPoints")->click();
        expectWords(fixture.find<QWidget>("imgTicketSection"), sectionHelp, points);

        QMap<QString, QStringList> sections; // letter -> the lines its picture shows
        QString letter;
        for (const QString& line : source("resources/ticket/sections.txt")) {
            if (line.startsWith("@section "))
                letter = line.mid(9).trimmed();
            else if (!line.isEmpty() && !line.startsWith('#'))
                sections[letter] << line;
        }
        QCOMPARE(sections.size(), 14);
        for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
            fixture.find<QPushButton>(qPrintable("cmdTkt" + section.key()))->click();
            expectWords(fixture.find<QWidget>("imgTicketSection"), sectionHelp, section.value());
        }
    }

    // A grid names its columns to a screen reader: by its header texts without the blanks that
    // widen them, or by names of their own where it shows no header.
    void gridColumnsNamed_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("destinations")
            << 1 << "MSFlxCityMile" << QStringList{"Destination", "Miles"};
        QTest::newRow("alternates")
            << 2 << "MSFlxGridAlternate"
            << QStringList{"Original Airport", "Alternate Airport", "Land Miles"};
        QTest::newRow("decoder") << 5 << "MSFlxGridDecode" << QStringList{"Code", "Airport"};
        QTest::newRow("finder") << 5 << "MSFlxGridAF"
                                << QStringList{"City", "Miles", "Direction", "Airport"};
    }

    void gridColumnsNamed()
    {
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(QStringList, names);
        MainWindowFixture fixture;
        fixture.find<SSTab>("SSTab1")->setTab(page);
        // Every grid has a row to show once a departure or a state is chosen.
        selectListItem(fixture.find<ListBox>("lstCities"), 0);
        selectListItem(fixture.find<ListBox>("lstMaps"), 4);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(
                                               fixture.find<FlexGrid>(qPrintable(grid))->widget())
                                               ->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), names.size());
        QStringList read;
        for (int col = 0; col < table->columnCount(); ++col) {
            const auto headers = table->cellAt(0, col)->tableCellInterface()->columnHeaderCells();
            read << (headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name));
        }
        QCOMPARE(read, names);
    }

    // A result that shows away from the focus is said as a notification: what it is, then
    // what follows it.
    void resultsAnnounced_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("detail");
        const QString aberdeen = "lstCities=0 MSFlxCityMile@0 MSFlxCityMile@1";
        QTest::newRow("leg added") << 1 << "pageMileage"
                                   << "lstCities=0 MSFlxCityMile@0"
                                   << "Aberdeen SD  -  Minneapolis MN  =  257"
                                   << "Trip Total: 257";
        QTest::newRow("leg removed") << 1 << "pageMileage" << aberdeen + " lstSegments=0 cmdRemove"
                                     << "Removed Aberdeen SD  -  Minneapolis MN  =  257"
                                     << "Trip Total: 118";
        QTest::newRow("trip cleared") << 1 << "pageMileage" << aberdeen + " cmdClearMileage"
                                      << "Trip cleared"
                                      << "";
        QTest::newRow("booklet turned") << 3 << "pageContract"
                                        << "cmdFWD"
                                        << "Contract of Carriage booklet, pages 1 and 2"
                                        << "";
        QTest::newRow("booklet turned back") << 3 << "pageContract"
                                             << "cmdFWD cmdFWD cmdBack"
                                             << "Contract of Carriage booklet, pages 1 and 2"
                                             << "";
        QTest::newRow("ticket section") << 4 << "pageTicketTutorial"
                                        << "cmdTktC"
                                        << "C. Ticket Number"
                                        << "This is the ticket number, unique to every ticket.";
        QTest::newRow("important points") << 4 << "pageTicketTutorial"
                                          << "cmdTKTPoints"
                                          << "Important points to remember"
                                          << "Important points to know about an Airline Ticket";
        QTest::newRow("state chosen") << 5 << "pageAirportFinder"
                                      << "lstMaps=4"
                                      << "801 towns"
                                      << "";
    }

    void resultsAnnounced()
    {
        QFETCH(int, tab);
        QFETCH(QString, page);
        QFETCH(QString, action);
        QFETCH(QString, said);
        QFETCH(QString, detail);
        MainWindowFixture fixture;
        fixture.find<SSTab>("SSTab1")->setTab(tab);
        // Buttons to click, a list and the position to select in it ("lstMaps=4"), or a grid
        // and the row to click ("MSFlxCityMile@0").
        for (const QString& step : action.split(' ')) {
            if (step.contains('@'))
                clickCell(fixture.find<FlexGrid>(qPrintable(step.section('@', 0, 0))),
                          step.section('@', 1).toInt(), 0);
            else if (step.contains('='))
                selectListItem(fixture.find<ListBox>(qPrintable(step.section('=', 0, 0))),
                               step.section('=', 1).toInt());
            else
                fixture.find<QAbstractButton>(qPrintable(step))->click();
        }
        auto* announcer = fixture.find<QWidget>(qPrintable(page))->findChild<Announcer*>();
        QVERIFY(announcer);
        QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->text(QAccessible::Name), said);
        const QString description = notice->text(QAccessible::Description);
        QVERIFY2(detail.isEmpty() ? description.isEmpty() : description.startsWith(detail),
                 qPrintable(description));
        QCOMPARE(notice->parent()->object(), announcer->page());
    }

    // The booklet takes the focus and reads its text line by line: the arrow keys move the
    // caret from line to line, and the line at the caret is what a screen reader says.
    void bookletReadByLine()
    {
        MainWindowFixture fixture;
        fixture.find<SSTab>("SSTab1")->setTab(3);
        auto* booklet = fixture.find<QWidget>("picCOC");
        QVERIFY(booklet->focusPolicy() & Qt::TabFocus);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(booklet)->textInterface();
        QVERIFY(text);
        const QStringList lines = text->text(0, text->characterCount()).split('\n');
        QVERIFY(lines.size() > 3);
        const auto lineAtCaret = [text] {
            int start = 0;
            int end = 0;
            return text
                ->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .remove('\n');
        };
        QCOMPARE(lineAtCaret(), lines[0]);
        QTest::keyClick(booklet, Qt::Key_Down);
        QTest::keyClick(booklet, Qt::Key_Down);
        QCOMPARE(lineAtCaret(), lines[2]);
        QTest::keyClick(booklet, Qt::Key_Up);
        QCOMPARE(lineAtCaret(), lines[1]);
        QTest::keyClick(booklet, Qt::Key_End);
        QCOMPARE(lineAtCaret(), lines.last());
        QTest::keyClick(booklet, Qt::Key_Down);
        QCOMPARE(lineAtCaret(), lines.last());
        QTest::keyClick(booklet, Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), 0);
        // A turned page is read from its top.
        QTest::keyClick(booklet, Qt::Key_End);
        fixture.find<QAbstractButton>("cmdFWD")->click();
        QCOMPARE(text->cursorPosition(), 0);
    }

    void helpTextsAreDescriptions()
    {
        MainWindowFixture fixture;
        fixture.find<SSTab>("SSTab1")->setTab(1);
        QAccessibleInterface* remove =
            QAccessible::queryAccessibleInterface(fixture.find<QWidget>("cmdRemove"));
        QCOMPARE(remove->text(QAccessible::Name), QString("Remove Highlighted City Pair"));
        QVERIFY(remove->text(QAccessible::Description).startsWith("When enabled, clicking"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
