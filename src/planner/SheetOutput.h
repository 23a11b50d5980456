// Printing with a preview and SVG files need Qt Print Support and Qt SVG. Linked into the
// program, both libraries would be mapped and relocated at every start-up, though most runs
// never print; so the two live in a Qt plugin of their own beside the program (sheets/),
// loaded the first time a trip is printed or saved as SVG.
#pragma once

#include <QObject>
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

    virtual ~SheetOutput() = default;

    // A letter page at high resolution, shown in a preview the user prints from; the preview
    // asks for the page as often as it redraws.
    virtual void printWithPreview(QWidget* parent, const PaintPage& paint) = 0;
    // The print dialog, then the pages printed; false where the user cancels.
    virtual bool printWithDialog(QWidget* parent, const PaintPage& paint) = 0;
    // The drawing as an SVG document on the device, which is open for writing.
    virtual void writeSvg(QIODevice& device, const Svg& svg, const PaintSvg& paint) = 0;
};

// The module's output, loaded from the program's own folder on the first call and kept for
// the run; nullptr, with the reason in a sentence, where the module is missing, cannot be
// loaded or was built for another version of the program.
SheetOutput* sheetOutput(QString* error);
// The same for the module at `path`, loaded on every call.
SheetOutput* loadSheetOutput(const QString& path, QString* error);

} // namespace skylore

// The interface's id, with its version: whoever changes SheetOutput counts the version up, so
// that a module left from another build is refused instead of being called with another
// layout.
#define SkyloreSheetOutput_iid "com.skylore.usa.SheetOutput/2"
Q_DECLARE_INTERFACE(skylore::SheetOutput, SkyloreSheetOutput_iid)
