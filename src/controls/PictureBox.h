// A picture control that holds its picture from the moment it is given one, and decodes it
// when it first comes into view: a page that is not shown yet costs the start-up nothing,
// and whoever looks at it sees the picture as if it had been there all along.
#pragma once

#include <QLabel>

namespace skylore {

class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    // The resource of the picture it holds, and what the picture shows in words, which is
    // what a screen reader reads for it; an empty resource clears it. A picture of text also
    // gives its text, which a screen reader reads after the box's own description.
    void showPicture(const QString& resource, const QString& whatItShows,
                     const QString& textItHolds = {});
    QString pictureResource() const { return resource_; }
    QString textItHolds() const { return text_; }
    // The picture as shown, decoded now if it was not yet.
    QPixmap shownPicture();

    // A picture of text that a screen reader user reaches with Tab and reads line by line
    // with the arrow keys, as the eye reads it.
    void setReadByLine();
    // The offset of the line being read in the text it holds.
    int readingAt() const { return readingAt_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void decodePending();
    void readFrom(int offset);

    QString resource_;
    QString text_;
    bool pending_ = false;
    int readingAt_ = 0;
};

} // namespace skylore
