// The control layer the pages are built on: the grid, the sorted list box, the number
// texts and the pictures.
#include "controls/FlexGrid.h"
#include "controls/FlexGridModel.h"
#include "controls/ListBox.h"
#include "controls/ListBoxItems.h"
#include "controls/Pictures.h"
#include "data/booklet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImageReader>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cmath>

using namespace skylore;

class TestControls : public QObject {
    Q_OBJECT

    // A shown grid of `rows` data rows "<name>\t<n>" under an optional header row.
    static std::unique_ptr<FlexGrid> gridOf(const QStringList& names, int fixedRows = 0)
    {
        auto grid = std::make_unique<FlexGrid>(nullptr, "grid", fixedRows, 2, fixedRows, 0);
        view(*grid)->resize(300, 200);
        for (int i = 0; i < names.size(); ++i)
            grid->AddItem(names[i] + '\t' + QString::number(i + 1));
        view(*grid)->show();
        return grid;
    }

    static QTableView* view(const FlexGrid& grid)
    {
        return qobject_cast<QTableView*>(grid.widget());
    }

    static QPoint cellCentre(FlexGrid& grid, int row, int col)
    {
        return view(grid)
            ->visualRect(view(grid)->model()->index(row - grid.FixedRows(), col))
            .center();
    }

private slots:
    void formatString_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<bool>("leftAligned");
        QTest::newRow("alternates")
            << "<Original Airport |<Alternate Airport |<Land Miles"
            << QStringList{"Original Airport ", "Alternate Airport ", "Land Miles"} << true;
        QTest::newRow("finder")
            << "<City                                              |<Miles  |<Direction|<Airport"
            << QStringList{"City" + QString(46, ' '), "Miles  ", "Direction", "Airport"} << true;
        QTest::newRow("no alignment mark") << "Code|Name" << QStringList{"Code", "Name"} << false;
    }

    void formatString()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, headers);
        QFETCH(bool, leftAligned);
        FlexGrid grid(nullptr, "grid", 2, int(headers.size()), 1, 0);
        grid.setFormatString(format);
        grid.AddItem("123\t45");
        view(grid)->show(); // the view takes its rows and its header when first shown
        const QFontMetricsF metrics(view(grid)->font());
        const auto beside = [&](int c) {
            return grid.ColWidth(c) - int(std::ceil(metrics.horizontalAdvance(headers[c]))) * 15;
        };
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(grid.TextMatrix(0, c), headers[c]);
            QCOMPARE(view(grid)->model()->headerData(c, Qt::Horizontal).toString(), headers[c]);
            // The width follows the header text, trailing blanks included, with the same
            // margins beside every column's text.
            QVERIFY(beside(c) > 0);
            QCOMPARE(beside(c), beside(0));
            QCOMPARE(bool(grid.ColAlignment(c) & Qt::AlignLeft), leftAligned);
        }
        if (headers.size() == 4)
            QVERIFY(grid.ColWidth(0) > 4 * grid.ColWidth(1));
    }

    // A column as wide as its header text shows that text, and any cell text as wide, whole and
    // in the same margins: compared with the same texts in a column with room to spare.
    void textAsWideAsItsHeaderShowsWhole()
    {
        const QStringList headers = {"Direction", "Airport"};
        const auto gridOf = [&](bool roomy) {
            auto grid = std::make_unique<FlexGrid>(nullptr, "grid", 1, 2, 1, 0);
            grid->setFormatString("<" + headers.join("|<"));
            grid->AddItem(headers.join('\t'));
            view(*grid)->resize(400, 100);
            view(*grid)->show();
            if (roomy)
                for (int c = 0; c < 2; ++c)
                    grid->setColWidth(c, grid->ColWidth(c) + 1500);
            return grid;
        };
        const auto exactGrid = gridOf(false);
        const auto roomyGrid = gridOf(true);
        QTableView* exact = view(*exactGrid);
        QTableView* roomy = view(*roomyGrid);
        // The first column with ink in it, from the left of a picture.
        const auto inkLeft = [](const QImage& image) {
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 100)
                        return x;
            return -1;
        };
        for (int c = 0; c < 2; ++c) {
            const QRect cell = exact->visualRect(exact->model()->index(0, c));
            const QRect inRoomy(roomy->visualRect(roomy->model()->index(0, c)).topLeft(),
                                cell.size());
            const QImage shown = exact->viewport()->grab(cell).toImage();
            QCOMPARE(shown, roomy->viewport()->grab(inRoomy).toImage());
            // The section's own border at its right end is no part of the text.
            QHeaderView* header = exact->horizontalHeader();
            const QRect section(header->sectionViewportPosition(c), 0, header->sectionSize(c) - 2,
                                header->height());
            const QImage title = header->grab(section).toImage();
            QCOMPARE(title, roomy->horizontalHeader()
                                ->grab({roomy->horizontalHeader()->sectionViewportPosition(c), 0,
                                        section.width(), section.height()})
                                .toImage());
            // A blank before the text, in the header as in the cell.
            QVERIFY(inkLeft(shown) > 0);
            QVERIFY(inkLeft(title) > 0);
        }
    }

    void copyTakesTheCurrentRow()
    {
        auto grid = gridOf({"Newark NJ", "Boston MA"}, 1);
        grid->setCurrentCell(2, 1);
        view(*grid)->setFocus();
        QTest::keySequence(view(*grid), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Boston MA\t2"));
    }

    void newRowsShowFromTheFirst()
    {
        QStringList many;
        for (int i = 0; i < 60; ++i)
            many << QString("Town %1").arg(i);
        auto grid = gridOf(many, 1);
        view(*grid)->scrollToBottom();
        QVERIFY(view(*grid)->verticalScrollBar()->value() > 0);
        grid->setRows(1);
        for (const QString& name : many.mid(0, 40))
            grid->AddItem(name + "\t1");
        QCoreApplication::processEvents();
        QCOMPARE(view(*grid)->rowAt(0), 0);
        QCOMPARE(view(*grid)->visualRect(view(*grid)->model()->index(0, 0)).top(), 0);
    }

    void addItemSplitsAtTab_data()
    {
        QTest::addColumn<QString>("rowString");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("one per column")
            << "Abbeville\t30\tNE" << QStringList{"Abbeville", "30", "NE"};
        QTest::newRow("fewer fields") << "Abbeville" << QStringList{"Abbeville", "", ""};
        QTest::newRow("more fields") << "a\tb\tc\td" << QStringList{"a", "b", "c"};
        QTest::newRow("empty field") << "a\t\tc" << QStringList{"a", "", "c"};
    }

    void addItemSplitsAtTab()
    {
        QFETCH(QString, rowString);
        QFETCH(QStringList, cells);
        FlexGridModel model(2, 3, 1, 0);
        model.addItem(rowString);
        QCOMPARE(model.rows(), 3);
        QCOMPARE(model.rowCount(), 2); // the fixed row is the header's
        for (int c = 0; c < 3; ++c)
            QCOMPARE(model.text(2, c), cells[c]);
    }

    // What the view and the screen reader read of a model alone: the fixed row as the header,
    // the rows after it as rows, each column aligned by its mark in the format string.
    void modelHeaderAndAlignment_data()
    {
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("align");
        QTest::newRow("left, over a number") << "<City "
                                             << "123"
                                             << "City " << int(Qt::AlignLeft);
        QTest::newRow("right") << ">Miles"
                               << "Abbeville"
                               << "Miles" << int(Qt::AlignRight);
        QTest::newRow("centre") << "^Dir"
                                << "NE"
                                << "Dir" << int(Qt::AlignHCenter);
        QTest::newRow("no mark, a number") << "Code"
                                           << "123"
                                           << "Code" << int(Qt::AlignRight);
        QTest::newRow("no mark, a word") << "Code"
                                         << "ABE"
                                         << "Code" << int(Qt::AlignLeft);
    }

    void modelHeaderAndAlignment()
    {
        QFETCH(QString, segment);
        QFETCH(QString, cell);
        QFETCH(QString, header);
        QFETCH(int, align);
        FlexGridModel model(1, 1, 1, 0);
        QCOMPARE(model.setHeader(0, segment), header);
        model.addItem(cell);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), header);
        const QModelIndex shown = model.viewIndex(1, 0);
        QCOMPARE(shown.row(), 0);
        QCOMPARE(model.data(shown, Qt::AccessibleTextRole).toString(), cell);
        QCOMPARE(model.data(shown, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
                 align);
    }

    // Rows, columns and fixed columns keep the current cell inside the grid, and never cut
    // the fixed row.
    void modelKeepsCurrentCellInside_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QPoint>("rowsCols");
        QTest::addColumn<QPoint>("current"); // row, col
        QTest::addColumn<QString>("text");
        QTest::newRow("rows cut") << 1 << "rows 2" << QPoint(2, 3) << QPoint(1, 2) << "c";
        QTest::newRow("rows cut to none, header kept")
            << 1 << "rows 0" << QPoint(1, 3) << QPoint(1, 2) << "";
        QTest::newRow("rows cut to none") << 0 << "rows 0" << QPoint(0, 3) << QPoint(0, 2) << "";
        QTest::newRow("columns cut") << 0 << "cols 1" << QPoint(4, 1) << QPoint(3, 0) << "a";
        QTest::newRow("fixed column") << 1 << "fixedcols 1" << QPoint(5, 3) << QPoint(4, 1) << "b";
        QTest::newRow("cleared") << 0 << "clear" << QPoint(4, 3) << QPoint(3, 2) << "";
    }

    void modelKeepsCurrentCellInside()
    {
        QFETCH(int, fixedRows);
        QFETCH(QString, change);
        QFETCH(QPoint, rowsCols);
        QFETCH(QPoint, current);
        QFETCH(QString, text);
        FlexGridModel model(fixedRows, 3, fixedRows, 0);
        for (int i = 0; i < 4; ++i)
            model.addItem("a\tb\tc");
        model.setCurrentCell(fixedRows + 3, 2);
        const QStringList word = change.split(' ');
        if (word[0] == "rows")
            model.setRows(word[1].toInt());
        else if (word[0] == "cols")
            model.setCols(word[1].toInt());
        else if (word[0] == "fixedcols")
            model.setFixedCols(word[1].toInt());
        else if (word[0] == "clear")
            model.clear();
        QCOMPARE(QPoint(model.rows(), model.cols()), rowsCols);
        QCOMPARE(QPoint(model.row(), model.col()), current);
        QCOMPARE(model.text(model.row(), model.col()), text);
    }

    void rowsClearAndWidths()
    {
        auto grid = gridOf({"Alpha", "Beta", "Gamma"}, 1);
        grid->setFormatString("<Name|<No");
        QCOMPARE(grid->Rows(), 4);
        grid->setRows(2); // keeps the header and the first data row
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(1, 0), QString("Alpha"));
        QCOMPARE(view(*grid)->model()->rowCount(), 1);
        grid->setRows(1);
        QCOMPARE(view(*grid)->model()->rowCount(), 0);
        QCOMPARE(grid->TextMatrix(0, 0), QString("Name"));

        auto plain = gridOf({"Alpha", "Beta"});
        plain->Clear();
        QCOMPARE(plain->Rows(), 2);
        QCOMPARE(plain->TextMatrix(1, 0), QString());
        plain->setRows(0);
        QCOMPARE(plain->Rows(), 0);
        plain->setColWidth(1, 600);
        QCOMPARE(plain->ColWidth(1), 600);
        QCOMPARE(view(*plain)->columnWidth(1), 40);
    }

    // A grid on a page not shown yet takes its rows when first shown; what it then shows
    // (highlight, current cell, column widths) is what it would show had it been shown
    // from the start, whatever was done to it meanwhile.
    void firstShownAsIfShownAllAlong_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("rows added after the rows were cut") // the Load of a grid
            << QStringList{"rows 1", "add", "add", "add"};
        QTest::newRow("current cell set after the rows were added")
            << QStringList{"rows 1", "add", "add", "cell 2 1"};
        QTest::newRow("widths and format") << QStringList{"format", "add", "width 1 900"};
        QTest::newRow("cleared") << QStringList{"add", "cell 2 0", "clear"};
        QTest::newRow("untouched") << QStringList{};
    }

    void firstShownAsIfShownAllAlong()
    {
        QFETCH(QStringList, steps);
        FlexGrid shown(nullptr, "shown", 2, 2, 1, 0);
        FlexGrid hidden(nullptr, "hidden", 2, 2, 1, 0);
        view(shown)->show();
        for (FlexGrid* grid : {&shown, &hidden}) {
            for (const QString& step : steps) {
                const QStringList word = step.split(' ');
                if (word[0] == "rows")
                    grid->setRows(word[1].toInt());
                else if (word[0] == "add")
                    grid->AddItem("Albany NY\t" + QString::number(grid->Rows()));
                else if (word[0] == "cell")
                    grid->setCurrentCell(word[1].toInt(), word[2].toInt());
                else if (word[0] == "format")
                    grid->setFormatString("<City |>Miles");
                else if (word[0] == "width")
                    grid->setColWidth(word[1].toInt(), word[2].toInt());
                else if (word[0] == "clear")
                    grid->Clear();
            }
        }
        view(hidden)->show();
        const auto cell = [](const QModelIndex& index) {
            return QPoint(index.column(), index.row());
        };
        const auto highlighted = [&](const FlexGrid& grid) {
            QList<QPoint> cells;
            for (const QModelIndex& index : view(grid)->selectionModel()->selectedIndexes())
                cells.append(cell(index));
            return cells;
        };
        QCOMPARE(highlighted(hidden), highlighted(shown));
        QCOMPARE(cell(view(hidden)->currentIndex()), cell(view(shown)->currentIndex()));
        QCOMPARE(view(hidden)->model()->rowCount(), view(shown)->model()->rowCount());
        for (int c = 0; c < 2; ++c)
            QCOMPARE(view(hidden)->columnWidth(c), view(shown)->columnWidth(c));
    }

    void fixedColsMovesCurrentCell()
    {
        auto grid = gridOf({"Alpha", "Beta"});
        grid->setCurrentCell(1, 0);
        grid->setFixedCols(1);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->Text(), QString("2"));
        grid->setFixedCols(0);
        QCOMPARE(grid->Col(), 0);
        QCOMPARE(grid->Text(), QString("Beta"));
        QCOMPARE(grid->Row(), 1);
    }

    void clickMakesCellCurrent()
    {
        auto grid = gridOf({"Alpha", "Beta", "Gamma"});
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);
        QTest::mouseClick(view(*grid)->viewport(), Qt::LeftButton, {}, cellCentre(*grid, 2, 1));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 1);
        QCOMPARE(grid->MouseRow(), 2);
        QCOMPARE(grid->Text(), QString("3"));

        // Below the last row: a Click still arrives, the current cell stays.
        QTest::mouseClick(view(*grid)->viewport(), Qt::LeftButton, {}, {150, 190});
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(grid->MouseRow(), -1);
        QCOMPARE(grid->Row(), 2);
    }

    void doubleClickIsOneClick()
    {
        // As the desktop delivers it: the second press arrives as a double-click.
        auto grid = gridOf({"Alpha", "Beta", "Gamma"});
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);
        const QPoint at = cellCentre(*grid, 1, 0);
        QTest::mouseClick(view(*grid)->viewport(), Qt::LeftButton, {}, at);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, view(*grid)->viewport()->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(view(*grid)->viewport(), &twice);
        QTest::mouseRelease(view(*grid)->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid->Text(), QString("Beta"));
    }

    void enterClicksTheCurrentCell()
    {
        auto grid = gridOf({"Alpha", "Beta", "Charlie"});
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);
        QTest::keyClicks(view(*grid), "c");
        QTest::keyClick(view(*grid), Qt::Key_Return);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid->MouseRow(), 2);
        QTest::keyClick(view(*grid), Qt::Key_Up);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(clicks.count(), 1); // moving is not clicking
    }

    void typingFindsFirstRow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("highlighted");
        QTest::newRow("first letter") << "b" << 1 << QStringList{"Beta"};
        QTest::newRow("more letters") << "br" << 2 << QStringList{"Bravo"};
        QTest::newRow("case ignored") << "GAM" << 4 << QStringList{"Gamma"};
        QTest::newRow("no match stays") << "z" << 0 << QStringList{};
        QTest::newRow("a match, then none") << "bz" << 1 << QStringList{};
    }

    // Only a row that starts with what was typed is highlighted.
    void typingFindsFirstRow()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QStringList, highlighted);
        auto grid = gridOf({"Alpha", "Beta", "Bravo", "Charlie", "Gamma"});
        grid->setCurrentCell(0, 0);
        view(*grid)->setFocus();
        QTest::keyClicks(view(*grid), typed);
        QCOMPARE(grid->Row(), row);
        QStringList texts;
        for (const QModelIndex& index : view(*grid)->selectionModel()->selectedIndexes())
            texts << index.data().toString();
        QCOMPARE(texts, highlighted);
    }

    void typingStartsOverAfterAPause()
    {
        auto grid = gridOf({"Alpha", "Beta", "Charlie"});
        QTest::keyClicks(view(*grid), "b");
        QCOMPARE(grid->Row(), 1);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(view(*grid), "c");
        QCOMPARE(grid->Row(), 2);
    }

    void sortedListOrder()
    {
        // Case ignored, a blank before any letter; equal items keep their order.
        ListBoxItems list(true);
        const QStringList added = {"Mccook NE",        "MT Pleasant UT",  "Clarksburg WV",
                                   "Mountain Home AR", "Clarks Point AK", "Mcallen TX",
                                   "mccook NE"};
        for (const QString& item : added)
            list.add(item);
        QStringList shown;
        for (int i = 0; i < list.count(); ++i)
            shown << list.text(i);
        QCOMPARE(shown, (QStringList{"Clarks Point AK", "Clarksburg WV", "Mcallen TX", "Mccook NE",
                                     "mccook NE", "Mountain Home AR", "MT Pleasant UT"}));

        ListBoxItems unsorted(false);
        unsorted.add("b");
        QCOMPARE(unsorted.add("a"), 1);
        QCOMPARE(unsorted.text(0), QString("b"));
    }

    void listSelectionAndRemoval()
    {
        ListBox list(nullptr, "list", true);
        list.AddItem("a");
        list.AddItem("b");
        QSignalSpy clicks(&list, &ListBox::Click);
        list.setListIndex(1);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(list.ListIndex(), 1);
        list.RemoveItem(1);
        QCOMPARE(list.ListIndex(), -1); // nothing takes the removed item's highlight
        QCOMPARE(clicks.count(), 1);
    }

    void everyPictureIsCarried_data()
    {
        // Indexed pictures: at most 256 colours, fewer where the artwork keeps to a few.
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("colours");
        QTest::newRow("start page") << usaPicture() << QSize(665, 419) << 256;
        for (int state = 0; state < 50; ++state)
            QTest::addRow("state map %d", state) << imgMap(state) << QSize(325, 205) << 16;
        for (int page = 0; page < data::kBookletViews; ++page)
            QTest::addRow("booklet page %d", page)
                << imgcoc(page) << QSize(data::kBookletPictureWidth, data::kBookletPictureHeight)
                << 16;
        QTest::newRow("booklet back") << ":/booklet/back.png" << QSize(32, 32) << 16;
        QTest::newRow("booklet forward") << ":/booklet/forward.png" << QSize(32, 32) << 16;
        QTest::newRow("blank ticket") << imgtktBlank() << QSize(381, 165) << 16;
        QTest::newRow("sample ticket") << sampleTicketPicture() << QSize(381, 165) << 16;
        for (int section = 0; section < 14; ++section)
            QTest::addRow("ticket section %c", 'A' + section)
                << ticketSectionPicture(section) << QSize(388, 96) << 256;
        QTest::newRow("important points") << imgTKTPoints() << QSize(388, 96) << 256;
        QTest::newRow("program icon") << programIcon() << QSize(32, 32) << 256;
        QTest::newRow("credits aeroplane") << ":/icons/plane.png" << QSize(32, 32) << 16;
    }

    void everyPictureIsCarried()
    {
        // Each picture, and its twin for high-density screens, is built into the program at
        // its size and colour depth, and the kit shows it at its size on any screen.
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(int, colours);
        const QString twin = QString(resource).replace(".png", "@2x.png");
        for (const auto& [file, expected] : {std::pair{resource, size}, {twin, size * 2}}) {
            QImageReader reader(file);
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(file + ": " + reader.errorString()));
            QCOMPARE(image.size(), expected);
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            QVERIFY2(image.colorCount() <= colours, qPrintable(file));
        }
        QCOMPARE(picture(resource).deviceIndependentSize().toSize(), size);
    }

    void decodedAheadIsThePicture_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("start page, opaque") << usaPicture();
        QTest::newRow("program icon, transparent") << programIcon();
    }

    void decodedAheadIsThePicture()
    {
        // Decoded on another thread, the picture is the one a pixmap read from the file
        // holds, pixel for pixel.
        QFETCH(QString, resource);
        QPixmapCache::clear();
        decodeAhead(resource);
        const QImage ahead = picture(resource).toImage();
        const QImage file = QPixmap(resource).toImage();
        QCOMPARE(ahead.size(), file.size());
        QCOMPARE(ahead.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(TestControls)
#include "test_controls.moc"
