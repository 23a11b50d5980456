#include "FlexGridModel.h"

#include "Palette.h"

#include <algorithm>

namespace skylore {

namespace {

constexpr int kDefaultColWidth = 960; // twips

bool looksNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

Qt::Alignment toQt(FlexGridModel::Align align, const QString& text)
{
    using Align = FlexGridModel::Align;
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::General:
        break;
    }
    return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

} // namespace

FlexGridModel::FlexGridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), fixedRows_(fixedRows), fixedCols_(fixedCols), row_(fixedRows),
      col_(fixedCols)
{
    Q_ASSERT(fixedRows <= 1); // the header carries the one fixed row
    setCols(cols);
    setRows(rows);
}

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, rows() - fixedRows_);
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_;
}

QString FlexGridModel::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= cols_)
        return {};
    return cells_[row].value(col);
}

QStringList FlexGridModel::rowTexts(int row) const
{
    return row >= 0 && row < rows() ? cells_[row] : QStringList();
}

int FlexGridModel::colWidth(int col) const
{
    return col >= 0 && col < cols_ ? widths_[col] : 0;
}

Qt::Alignment FlexGridModel::colAlignment(int col) const
{
    if (col < 0 || col >= cols_)
        return {};
    return toQt(align_[col], text(rows() - 1, col));
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    const QString cell = text(index.row() + fixedRows_, index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell;
    case Qt::TextAlignmentRole:
        return int(toQt(align_[index.column()], cell));
    case Qt::BackgroundRole:
        if (index.column() < fixedCols_)
            return kButtonFace;
        return {};
    default:
        return {};
    }
}

QString FlexGridModel::columnName(int col) const
{
    // A header text carries blanks that widen its column, which are no part of its name.
    if (fixedRows_ > 0)
        return text(0, col).trimmed();
    return columnNames_.value(col);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section >= cols_)
        return {};
    if (role == Qt::AccessibleTextRole)
        return columnName(section);
    if (fixedRows_ == 0)
        return {};
    if (role == Qt::DisplayRole)
        return text(0, section);
    if (role == Qt::TextAlignmentRole)
        return int(toQt(align_[section], {}));
    return {};
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex& index) const
{
    if (index.column() < fixedCols_)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void FlexGridModel::setRows(int rows)
{
    rows = std::max(rows, fixedRows_);
    beginResetModel();
    cells_.resize(rows);
    for (QStringList& row : cells_)
        row.resize(cols_);
    endResetModel();
    row_ = std::clamp(row_, fixedRows_, std::max(fixedRows_, rows - 1));
}

void FlexGridModel::setCols(int cols)
{
    cols = std::max(cols, fixedCols_);
    beginResetModel();
    cols_ = cols;
    align_.resize(cols, Align::General);
    widths_.resize(cols, kDefaultColWidth);
    for (QStringList& row : cells_)
        row.resize(cols);
    endResetModel();
    col_ = std::clamp(col_, fixedCols_, std::max(fixedCols_, cols - 1));
}

void FlexGridModel::setColWidth(int col, int twips)
{
    if (col >= 0 && col < cols_)
        widths_[col] = twips;
}

QString FlexGridModel::setHeader(int col, const QString& segment)
{
    if (col < 0 || col >= cols_ || cells_.empty())
        return {};
    QString text = segment;
    Align align = Align::General;
    if (text.startsWith('<'))
        align = Align::Left;
    else if (text.startsWith('^'))
        align = Align::Centre;
    else if (text.startsWith('>'))
        align = Align::Right;
    if (align != Align::General)
        text.remove(0, 1);
    align_[col] = align;
    cells_[0][col] = text;
    return text;
}

void FlexGridModel::addItem(const QString& rowString)
{
    // Cut at each TAB into a row of the grid's width at once: a loader at start-up adds some
    // eight hundred rows, and a split that grows its list and is then cut to size costs twice.
    QStringList row(cols_);
    const QStringView text(rowString);
    qsizetype start = 0;
    for (QString& cell : row) {
        const qsizetype tab = text.indexOf(u'\t', start);
        cell = text.sliced(start, (tab < 0 ? text.size() : tab) - start).toString();
        if (tab < 0)
            break;
        start = tab + 1;
    }
    const int viewRow = rowCount();
    beginInsertRows({}, viewRow, viewRow);
    cells_.push_back(std::move(row));
    endInsertRows();
}

void FlexGridModel::clear()
{
    beginResetModel();
    for (QStringList& row : cells_)
        row.fill(QString());
    endResetModel();
}

void FlexGridModel::setFixedCols(int fixedCols)
{
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
    refresh();
    col_ = fixedCols_;
}

void FlexGridModel::setCurrentCell(int row, int col)
{
    row_ = row;
    col_ = col;
}

QModelIndex FlexGridModel::viewIndex(int row, int col) const
{
    return index(row - fixedRows_, col);
}

int FlexGridModel::gridRow(const QModelIndex& index) const
{
    return index.isValid() ? index.row() + fixedRows_ : -1;
}

void FlexGridModel::refresh()
{
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1));
}

} // namespace skylore
