// The plugin that prints and writes SVG for the planner (SheetOutput.h says why it is apart).
// It knows nothing of trips: the program hands it the drawing.
#include "SheetOutput.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QSvgGenerator>

namespace {

class Sheets final : public QObject, public skylore::SheetOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SkyloreSheetOutput_iid)
    Q_INTERFACES(skylore::SheetOutput)

public:
    void printWithPreview(QWidget* parent, const PaintPage& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QPrintPreviewDialog preview(&printer, parent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter* target) { paint(*target); });
        preview.exec();
    }

    bool printWithDialog(QWidget* parent, const PaintPage& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        paint(printer);
        return true;
    }

    void writeSvg(QIODevice& device, const Svg& svg, const PaintSvg& paint) override
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setTitle(svg.title);
        generator.setDescription(svg.description);
        generator.setSize(svg.size.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), svg.size));
        generator.setResolution(96);
        QPainter painter(&generator);
        paint(painter);
    }
};

} // namespace

#include "SheetModule.moc"
