// What a grid holds, apart from how it is shown: the cells, fixed rows and columns, the
// column widths in twips and alignments, and the current cell. Rows are counted as the grid
// operations count them, fixed rows included; to the view the model offers only the rows
// after the fixed one, whose texts the header shows instead, so the header stays put on
// scrolling.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

namespace skylore {

class FlexGridModel : public QAbstractTableModel {
public:
    enum class Align { General, Left, Centre, Right };

    FlexGridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int rows() const { return int(cells_.size()); }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    int row() const { return row_; }
    int col() const { return col_; }
    // Empty outside the grid.
    QString text(int row, int col) const;
    QStringList rowTexts(int row) const;
    int colWidth(int col) const; // twips; 0 outside the grid
    // As the column's texts are drawn: a column without an alignment mark puts numbers right.
    Qt::Alignment colAlignment(int col) const;

    // The grid keeps its first rows, never fewer than the fixed ones; the current row stays
    // within them.
    void setRows(int rows);
    void setCols(int cols);
    void setColWidth(int col, int twips);
    // One segment of a format string: an alignment mark, then the column's header text.
    // Returns the header text. The views see the change at the next refresh().
    QString setHeader(int col, const QString& segment);
    // Alignments or header texts changed: the views repaint everything.
    void refresh();
    // What a screen reader calls the columns of a grid that shows no header; a header's own
    // texts name the columns of a grid that shows one.
    void setColumnNames(const QStringList& names) { columnNames_ = names; }
    QString columnName(int col) const;
    void addItem(const QString& rowString);
    // Empties every cell; the rows and columns stay.
    void clear();
    // The current cell moves to the first column that is not fixed, in the same row.
    void setFixedCols(int fixedCols);
    // Sets the current cell without showing it: the view shows it as it sees fit.
    void setCurrentCell(int row, int col);

    // The view's index of a grid cell, invalid for a fixed row or a cell outside the grid;
    // and the grid row of a view index, -1 for an invalid one.
    QModelIndex viewIndex(int row, int col) const;
    int gridRow(const QModelIndex& index) const;

private:
    std::vector<QStringList> cells_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<Align> align_;
    std::vector<int> widths_; // twips
    QStringList columnNames_;
    int row_ = 0;
    int col_ = 0;
};

} // namespace skylore
