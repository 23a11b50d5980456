// A print module left from another version of the program: a plugin like the real one, with
// an older interface id, which the program must refuse rather than call.
#include <QObject>
#include <QtPlugin>

class StaleSheets : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.skylore.usa.SheetOutput/0")
};

#include "StaleSheetModule.moc"
