// The credits window: one line of credits scrolls right to left through a yellow strip
// without end, above a row of aeroplanes, until the window is closed.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace skylore {

class frmMarquee : public QDialog {
    Q_OBJECT
public:
    explicit frmMarquee(QWidget* owner);

    // The credits line's left edge in twips from the strip's inner left edge.
    double labelLeft() const { return labelLeft_; }
    void setLabelLeft(double twips);
    double labelWidth() const; // twips
    double stripWidth() const; // twips, outer

    static const QString kCreditsText;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void Timer1_Timer();

private:
    void Form_Load();

    // The window's controls are its own: tests find them by objectName.
    QWidget* Picture1;
    QLabel* Label1;
    QTimer* Timer1;

    double labelLeft_ = 0;
};

} // namespace skylore
