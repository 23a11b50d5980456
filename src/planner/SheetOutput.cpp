#include "SheetOutput.h"

#include <QCoreApplication>
#include <QLibrary>

namespace skylore {

SheetOutput* sheetOutput(QString* error)
{
    // Only the module beside the program is loaded, never one found on a search path.
    static QLibrary module(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" SKYLORE_SHEETS_MODULE));
    static SheetOutput* output = nullptr;
    if (!output) {
        using Entry = decltype(&skylore_sheet_output);
        if (const auto entry = reinterpret_cast<Entry>(module.resolve("skylore_sheet_output")))
            output = entry();
        else
            *error = QStringLiteral("the module for printing and SVG could not be loaded (%1)")
                         .arg(module.errorString());
    }
    return output;
}

} // namespace skylore
