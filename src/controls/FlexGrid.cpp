#include "FlexGrid.h"

#include "FlexGridModel.h"
#include "FlexGridView.h"

namespace skylore {

FlexGrid::FlexGrid(QWidget* parent, const char* name, int rows, int cols, int fixedRows,
                   int fixedCols)
    : QObject(parent), model_(new FlexGridModel(rows, cols, fixedRows, fixedCols)),
      view_(new FlexGridView(parent, model_))
{
    setObjectName(name);
    view_->setObjectName(name);
    connect(view_, &FlexGridView::Click, this, &FlexGrid::Click);
}

FlexGrid::~FlexGrid()
{
    // A grid without a parent window owns its control; otherwise the window does.
    if (view_ && !view_->parentWidget())
        delete view_;
}

int FlexGrid::Rows() const
{
    return model_->rows();
}

void FlexGrid::setRows(int rows)
{
    model_->setRows(rows);
    view_->showCurrentCell();
    // The rows that come next are new ones: they show from the first, not from wherever the
    // rows they replace were scrolled to.
    view_->scrollToTop();
}

int FlexGrid::Cols() const
{
    return model_->cols();
}

void FlexGrid::setCols(int cols)
{
    model_->setCols(cols);
    view_->applyColumnWidths();
    view_->showCurrentCell();
}

int FlexGrid::ColWidth(int col) const
{
    return model_->colWidth(col);
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= model_->cols())
        return;
    model_->setColWidth(col, twips);
    view_->applyColumnWidth(col);
}

void FlexGrid::setFormatString(const QString& format)
{
    const QStringList segments = format.split('|');
    if (segments.size() > Cols())
        setCols(int(segments.size()));
    if (Rows() == 0)
        setRows(1);
    // The header, and any cell text no wider, shows whole.
    for (int c = 0; c < segments.size(); ++c)
        setColWidth(c, view_->twipsToShow(model_->setHeader(c, segments[c])));
    model_->refresh();
}

void FlexGrid::setColumnNames(const QStringList& names)
{
    model_->setColumnNames(names);
}

QString FlexGrid::ColumnName(int col) const
{
    return model_->columnName(col);
}

void FlexGrid::AddItem(const QString& rowString)
{
    model_->addItem(rowString);
}

void FlexGrid::Clear()
{
    model_->clear();
    view_->showCurrentCell();
}

int FlexGrid::FixedRows() const
{
    return model_->fixedRows();
}

int FlexGrid::FixedCols() const
{
    return model_->fixedCols();
}

void FlexGrid::setFixedCols(int fixedCols)
{
    model_->setFixedCols(fixedCols);
    view_->showCurrentCell();
}

int FlexGrid::Row() const
{
    return model_->row();
}

int FlexGrid::Col() const
{
    return model_->col();
}

void FlexGrid::setCurrentCell(int row, int col)
{
    model_->setCurrentCell(row, col);
    view_->showCurrentCell();
}

QString FlexGrid::Text() const
{
    return model_->text(model_->row(), model_->col());
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    return model_->text(row, col);
}

Qt::Alignment FlexGrid::ColAlignment(int col) const
{
    return model_->colAlignment(col);
}

void FlexGrid::centreCurrentRow()
{
    view_->showCurrentRowCentred();
}

int FlexGrid::MouseRow() const
{
    return view_->mouseRow();
}

QWidget* FlexGrid::widget() const
{
    return view_;
}

} // namespace skylore
