// The grid of the Mileage, Alternate Airports and Airport Finder pages, as the pages work it:
// a table of text cells with fixed (header) rows and columns, per-column widths in twips, a
// current cell, and the operations the pages rely on: Rows, Cols, ColWidth, FormatString,
// AddItem, Clear, FixedRows and FixedCols; the current cell's Row, Col and Text (moved with
// setCurrentCell, and centred with centreCurrentRow), any cell's TextMatrix, a column's
// ColAlignment, and the MouseRow of the last click; the signal Click. Ctrl+C copies the
// current row, its cells joined by TAB.
// Row numbers count the fixed rows, as the pages expect: with one fixed row the
// first data row is row 1. Widths are twips alone: the view that shows the grid, and its
// pixels, stay behind this class.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <string_view>

class QWidget;

namespace skylore {

class FlexGridModel;
class FlexGridView;

// The built-in tables hold plain ASCII, so their texts join a row as Latin-1 without a
// string of their own.
inline QLatin1StringView cellText(const char* text)
{
    return QLatin1StringView(text);
}
inline QLatin1StringView cellText(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}
inline QStringView cellText(const QString& text)
{
    return text;
}

// One grid row as AddItem takes it: the cell texts joined by TAB, made in one allocation,
// since a loader at start-up adds some eight hundred rows.
template <typename... Cells> QString rowString(const Cells&... cells)
{
    QString row;
    row.reserve((cellText(cells).size() + ...) + qsizetype(sizeof...(cells)) - 1);
    int column = 0;
    ((row += QLatin1StringView(column++ ? "\t" : ""), row += cellText(cells)), ...);
    return row;
}

class FlexGrid : public QObject {
    Q_OBJECT
public:
    // The grid and its control both carry the name, so that either is found by it.
    FlexGrid(QWidget* parent, const char* name, int rows, int cols, int fixedRows, int fixedCols);
    ~FlexGrid() override;

    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int ColWidth(int col) const; // twips
    void setColWidth(int col, int twips);
    void setFormatString(const QString& format);
    // Names the columns for a screen reader, where the grid shows no header row.
    void setColumnNames(const QStringList& names);
    // The column's header text without its padding, or the name it was given.
    QString ColumnName(int col) const;
    void AddItem(const QString& rowString);
    void Clear();

    int FixedRows() const;
    int FixedCols() const;
    void setFixedCols(int fixedCols);

    int Row() const;
    int Col() const;
    void setCurrentCell(int row, int col);
    QString Text() const;
    QString TextMatrix(int row, int col) const;
    Qt::Alignment ColAlignment(int col) const;
    // Scrolls the current row to the middle of the grid.
    void centreCurrentRow();

    // Row under the pointer at the last click (or the current row when Enter clicked),
    // -1 when the click hit no data row.
    int MouseRow() const;

    // The control itself, for what a page does with any control: place it, name it by its
    // heading, give it the focus or a place in the tab order.
    QWidget* widget() const;

signals:
    void Click();

private:
    FlexGridModel* model_;
    QPointer<FlexGridView> view_;
};

} // namespace skylore
