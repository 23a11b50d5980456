#include "StartPage.h"

#include "controls/Controls.h"
#include "controls/PictureBox.h"
#include "controls/Pictures.h"
#include "data/product.h"

#include <QLabel>

namespace skylore {

namespace {
constexpr TwipsRect kImgUSA{135, 555, 9975, 6285};
constexpr TwipsRect kLblFirstTab{240, 2610, 9885, 825};
constexpr TwipsRect kLblCopyright{120, 4320, 10140, 585};
} // namespace

StartPage::StartPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("pageStart");
    imgUSA = new PictureBox(this);
    imgUSA->setObjectName("imgUSA");
    placeAt(imgUSA, kImgUSA);
    const QString edition = QString::fromUtf8(data::kProductTitle) + " Edition";
    // The page shows first: its picture decodes on another core while the window is built.
    decodeAhead(usaPicture());
    imgUSA->showPicture(usaPicture(), edition);

    LabelLook title;
    title.font = windowFont("Arial", 27);
    title.text = kMaroon;
    title.align = Qt::AlignHCenter;
    title.transparent = true;
    lblFirstTab = makeLabel(this, "lblFirstTab", kLblFirstTab, edition, title);

    LabelLook notice;
    notice.font = windowFont("System", 9.75, true);
    notice.text = kDeepBlue;
    notice.align = Qt::AlignHCenter;
    notice.transparent = true;
    lblCopyright = makeLabel(this, "lblCopyright", kLblCopyright, QString(), notice);
}

void StartPage::showCopyright()
{
    lblCopyright->setText(QString::fromUtf8(data::kCopyrightNotice));
}

} // namespace skylore
