#include "SheetOutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>

namespace skylore {

SheetOutput* loadSheetOutput(const QString& path, QString* error)
{
    const QString module = QStringLiteral("The module for printing and SVG");
    // Checked here, so that the message names the file looked for, not one of the names the
    // loader would try next.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("%1 is missing: there is no file %2.").arg(module, path);
        return nullptr;
    }
    QPluginLoader loader(path);
    // The id is read from the file without running any of its code.
    if (loader.metaData().value(QLatin1String("IID")).toString() !=
        QLatin1String(SkyloreSheetOutput_iid)) {
        *error =
            QStringLiteral("%1, %2, does not fit this version of Skylore - USA.").arg(module, path);
        return nullptr;
    }
    auto* output = qobject_cast<SheetOutput*>(loader.instance());
    if (!output)
        *error =
            QStringLiteral("%1, %2, cannot be loaded: %3.").arg(module, path, loader.errorString());
    return output;
}

SheetOutput* sheetOutput(QString* error)
{
    // Only the module beside the program is loaded, never one found on a search path
    // (QT_PLUGIN_PATH, LD_LIBRARY_PATH or the current folder).
    static SheetOutput* output = nullptr;
    if (!output)
        output = loadSheetOutput(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/" SKYLORE_SHEETS_MODULE),
                                 error);
    return output;
}

} // namespace skylore
