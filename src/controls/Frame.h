// A captioned frame: an etched rectangle with its caption set into the top edge, drawn in
// the window's own grey. Qt's group box fills its inside with a lighter shade under the
// Fusion style, which the labels and buttons placed in it do not match, so it draws itself.
// The caption is a label of its own rather than a title, so that it can label a control
// inside the frame: a screen reader reads a label that is an ancestor, as a group box is,
// only as the context it enters, apart from the control (Orca says "Trip Total: panel",
// then "118 label"), while a sibling label is read with the control ("Trip Total: 118").
#pragma once

#include <QWidget>

class QLabel;

namespace skylore {

class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);

    QString title() const;
    // The control inside the frame that the caption names for a screen reader.
    void setBuddy(QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCaption();

    QLabel* caption_;
};

} // namespace skylore
