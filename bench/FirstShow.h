// Tells the measuring parent, on standard output, the moment a window has been shown and
// painted once, then quits. The parent stops its clock at that line, so the start-up it
// measures leaves out the tearing down that follows.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <cstdio>

class QuitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !painted_) {
            painted_ = true;
            // Queued: the painting of the whole window and its flush to the screen finish
            // first.
            QTimer::singleShot(0, qApp, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};
