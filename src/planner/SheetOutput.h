// Printing with a preview and SVG files need Qt Print Support and Qt SVG. Linked into the
// program, both libraries would be mapped and relocated at every start-up, though most runs
// never print; so the two live in a module of their own beside the program (sheets/), loaded
// the first time a trip is printed or saved as SVG.
#pragma once

#include <QSizeF>
#include <QString>

#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace skylore {

class SheetOutput {
public:
    using PaintPage = std::function<void(QPagedPaintDevice&)>;
    using PaintSvg = std::function<void(QPainter&)>;

    struct Svg {
        QString title;
        QString description;
        QSizeF size; // in user units, at 96 dots per inch
    };

    // A letter page at high resolution, shown in a preview the user prints from; the preview
    // asks for the page as often as it redraws.
    virtual void printWithPreview(QWidget* parent, const PaintPage& paint) = 0;
    // The print dialog, then the pages printed; false where the user cancels.
    virtual bool printWithDialog(QWidget* parent, const PaintPage& paint) = 0;
    // The drawing as an SVG document on the device, which is open for writing.
    virtual void writeSvg(QIODevice& device, const Svg& svg, const PaintSvg& paint) = 0;

protected:
    ~SheetOutput() = default;
};

// The module's output, loaded on the first call and kept for the run; nullptr, with the
// reason in words, where the module cannot be loaded.
SheetOutput* sheetOutput(QString* error);

} // namespace skylore

// The module's one entry point, looked up by this name.
extern "C" skylore::SheetOutput* skylore_sheet_output();
