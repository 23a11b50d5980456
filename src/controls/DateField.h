// A date typed as people write it ("7 Nov 2027", "2027-11-07", "11/7/2027") or picked from a
// calendar; Up and Down step it a day. A text box rather than a sectioned date editor: typing a
// whole date over the old one sets that date, and a screen reader reads the date as shown.
#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace skylore {

class DateField : public QWidget {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    QDate date() const { return date_; }
    // Shows the date; no signal.
    void setDate(QDate date);
    // The text box, which takes the focus and carries the accessible name.
    QLineEdit* editor() const { return edit_; }

signals:
    // The user has set another date.
    void dateEdited(QDate date);
    // The user has left a text that is no date; the field shows its date again.
    void refused(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitText();
    void step(int days);
    void pickFromCalendar();

    QLineEdit* edit_;
    QToolButton* calendarButton_;
    QDate date_;
};

} // namespace skylore
