#include "FlexGridView.h"

#include "Announcer.h"
#include "FlexGridModel.h"
#include "Fonts.h"
#include "Twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>

#include <cmath>

namespace skylore {

namespace {

constexpr int kRowHeight = 240; // twips

// The name of the style the program draws with, under any proxy of it.
QString baseStyleName(const QStyle* style)
{
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        return baseStyleName(proxy->baseStyle());
    return style->name();
}

// The blank a cell keeps on either side of its text, as the style draws item texts.
int cellTextMargin(const QStyle* style, const QWidget* widget)
{
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The grid's own look within the program's style. A cell keeps one blank pixel either side of
// its text, where the style would keep three: a column set by its header text takes the
// margins on top of the text, and with the style's wider ones the Finder's four columns would
// no longer fit its grid beside the scroll bar. A header text keeps the cells' margins beside
// it, and only beside it: the header row is one text line high, and the style's own header
// margin, above and below too, would cut it off.
class GridStyle : public QProxyStyle {
public:
    explicit GridStyle(QObject* owner)
        : QProxyStyle(QStyleFactory::create(baseStyleName(QApplication::style())))
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override
    {
        if (element != SE_HeaderLabel)
            return QProxyStyle::subElementRect(element, option, widget);
        const int margin = cellTextMargin(this, widget);
        return option->rect.adjusted(margin, 0, -margin, 0);
    }
};

} // namespace

FlexGridView::FlexGridView(QWidget* parent, FlexGridModel* model)
    : QTableView(parent), model_(model)
{
    model_->setParent(this);
    // The view is given its rows when it is first shown: see connectRows().
    setFont(windowFont("Arial", 8.25));
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(pixels(kRowHeight));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFixedHeight(pixels(kRowHeight));
    auto* look = new GridStyle(this);
    setStyle(look);
    horizontalHeader()->setStyle(look);
    // Only ever hidden: showing a header that shows already would measure it at once.
    if (model_->fixedRows() == 0)
        horizontalHeader()->hide();
    viewport()->setMouseTracking(true);
    sayCurrentItemOnEntry(this);
}

int FlexGridView::cellPadding() const
{
    const int gridLine = showGrid() ? 1 : 0;
    return 2 * cellTextMargin(style(), this) + gridLine;
}

int FlexGridView::twipsToShow(const QString& text) const
{
    // The text's own width, trailing blanks included, with the cell's margins and grid line
    // around it.
    const QFontMetricsF metrics(font());
    return int(twipsFromPixels(int(std::ceil(metrics.horizontalAdvance(text))) + cellPadding()));
}

void FlexGridView::applyColumnWidth(int col)
{
    if (rowsConnected_)
        setColumnWidth(col, pixels(model_->colWidth(col)));
}

void FlexGridView::applyColumnWidths()
{
    if (!rowsConnected_)
        return;
    for (int c = 0; c < model_->cols(); ++c)
        setColumnWidth(c, pixels(model_->colWidth(c)));
}

void FlexGridView::connectRows()
{
    // Connecting a view to its model makes some fifty signal connections, looked up by
    // name, and every row added afterwards updates the view: a grid on a page not shown yet
    // keeps its rows to itself until it is first shown.
    if (rowsConnected_)
        return;
    rowsConnected_ = true;
    setModel(model_);
    applyColumnWidths();
    // The highlight the view would have had, had it been connected all along.
    if (currentCellSelected_)
        showCurrentCell();
}

void FlexGridView::showCurrentCell()
{
    const QModelIndex index = model_->viewIndex(model_->row(), model_->col());
    // Rows added later leave the highlight as it is; every reset of the rows shows the
    // current cell again.
    currentCellSelected_ = index.isValid();
    if (!rowsConnected_)
        return;
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void FlexGridView::showCurrentRowCentred()
{
    scrollTo(currentIndex(), PositionAtCenter);
}

void FlexGridView::setCurrentCell(int row, int col)
{
    model_->setCurrentCell(row, col);
    showCurrentCell();
}

void FlexGridView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex hit = indexAt(event->position().toPoint());
    pressed_ = event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton) {
        mouseRow_ = model_->gridRow(hit);
        if (hit.isValid())
            setCurrentCell(model_->gridRow(hit), std::max(hit.column(), model_->fixedCols()));
    }
    // Focus and scrolling come from the view; the current cell is ours.
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    event->accept();
}

void FlexGridView::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        Q_EMIT Click();
    }
    event->accept();
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click: its first click has raised Click already, and
    // one double-click is one Click, so the release that follows raises none.
    pressed_ = false;
    event->accept();
}

// A drag does not select a run of rows: the current row moves by click and key alone.
void FlexGridView::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void FlexGridView::updateGeometries()
{
    // Laying out the header measures its texts in bold, a font the grid may never draw: a grid
    // on a page not shown yet lays itself out when it is first shown.
    if (!isVisible()) {
        geometriesPending_ = true;
        return;
    }
    geometriesPending_ = false;
    QTableView::updateGeometries();
}

void FlexGridView::showEvent(QShowEvent* event)
{
    connectRows();
    if (geometriesPending_)
        updateGeometries();
    QTableView::showEvent(event);
}

void FlexGridView::keyPressEvent(QKeyEvent* event)
{
    // Enter works the current cell as a click on it does, for those who use the keyboard.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        mouseRow_ = model_->row() < model_->rows() ? model_->row() : -1;
        Q_EMIT Click();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copyCurrentRow();
        return;
    }
    const QString text = event->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typing) {
        QTableView::keyPressEvent(event);
        const QModelIndex current = currentIndex();
        if (current.isValid())
            model_->setCurrentCell(model_->gridRow(current), current.column());
        return;
    }
    if (!typedAt_.isValid() || typedAt_.elapsed() > QApplication::keyboardInputInterval())
        typed_.clear();
    typedAt_.start();
    typed_ += text;
    findTypedText(typed_);
}

void FlexGridView::copyCurrentRow() const
{
    const int row = model_->row();
    if (row < model_->fixedRows() || row >= model_->rows())
        return;
    // A whole row, as a spreadsheet or a mail takes it: one cell per column.
    QGuiApplication::clipboard()->setText(model_->rowTexts(row).join('\t'));
}

void FlexGridView::findTypedText(const QString& typed)
{
    for (int r = model_->fixedRows(); r < model_->rows(); ++r) {
        if (model_->text(r, 0).startsWith(typed, Qt::CaseInsensitive)) {
            setCurrentCell(r, std::max(model_->col(), model_->fixedCols()));
            scrollTo(model_->viewIndex(r, 0), PositionAtTop);
            return;
        }
    }
    // The current cell stays where it was, but a highlighted row that does not start with
    // what was typed would read as the answer.
    if (rowsConnected_)
        selectionModel()->clearSelection();
}

} // namespace skylore
