// Says a result to a screen reader where it appears away from the keyboard focus: a leg added
// to the trip, a page turned, a section chosen. Qt 6.4 has no announcement event; Orca speaks a
// notification as it shows, so each announcement shows one, a notice without a widget that
// belongs to the page which shows the result. The focus stays where the user works.
#pragma once

#include <QObject>
#include <QString>

class QAbstractItemView;
class QWidget;

namespace skylore {

class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* page);

    // The text, then the detail that follows it after a pause.
    void announce(const QString& text, const QString& detail = {});
    // What was said last, as a screen reader reads the notice.
    QString lastAnnouncement() const { return text_; }
    QString lastDetail() const { return detail_; }
    QWidget* page() const;

private:
    QString text_;
    QString detail_;
};

// Entering a list or grid says its current item, as moving within it does: Qt reports the
// view itself last, and a screen reader then names the view and its size, but not where the
// next arrow key starts from.
void sayCurrentItemOnEntry(QAbstractItemView* view);

} // namespace skylore
