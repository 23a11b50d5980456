// How a grid is shown and worked: a table view of a FlexGridModel, which it takes only when
// first shown, with the grid's own clicks, keys and look. Row numbers count the fixed rows;
// the current cell is the model's. The pages work a grid through FlexGrid, never through
// this view.
#pragma once

#include <QElapsedTimer>
#include <QTableView>

namespace skylore {

class FlexGridModel;

class FlexGridView : public QTableView {
    Q_OBJECT
public:
    FlexGridView(QWidget* parent, FlexGridModel* model);

    // Row under the pointer at the last click (or the current row when Enter clicked),
    // -1 when the click hit no data row.
    int mouseRow() const { return mouseRow_; }
    // Highlights the model's current cell, as every change of it from outside the view does.
    void showCurrentCell();
    void showCurrentRowCentred();
    // The width in twips a column needs to show the text whole, in the cell's margins.
    int twipsToShow(const QString& text) const;
    void applyColumnWidth(int col);
    void applyColumnWidths();

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;

private:
    void connectRows();
    void setCurrentCell(int row, int col);
    void findTypedText(const QString& typed);
    void copyCurrentRow() const;
    // Pixels a column needs beside its text: the cell margins and the grid line.
    int cellPadding() const;

    FlexGridModel* model_;
    int mouseRow_ = -1;
    bool pressed_ = false;
    QString typed_;
    QElapsedTimer typedAt_;
    bool geometriesPending_ = false;
    bool rowsConnected_ = false;
    bool currentCellSelected_ = false;
};

} // namespace skylore
