// The program's pictures, carried as resources, each with a twin drawn at twice the size that
// high-density screens get.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <functional>

namespace skylore {

// The picture, decoded once and then shared.
QPixmap picture(const QString& resource);
// Starts decoding a picture on another core, for a window that shows it as soon as it
// opens; picture() then takes the result, waiting for it if need be.
void decodeAhead(const QString& resource);
// An icon that is made the first time it is drawn or measured: a control on a page not
// shown yet, or one that never shows, costs the start-up nothing for its icon.
QIcon iconOnDemand(std::function<QIcon()> make);
// The icon of one of the program's pictures, read when first drawn.
QIcon pictureIcon(const QString& resource);

// Resource paths of the pictures the main window of the first edition held in hidden picture
// holders, named as those holders were; the pages that show them ask here.
QString imgMap(int state);
QString imgcoc(int page);
QString imgtktBlank();
QString imgTKTPoints();

// The program's other pictures: resource paths.
QString usaPicture();                      // the start page's picture
QString ticketSectionPicture(int section); // an enlarged ticket section, A (0) to N (13)
QString sampleTicketPicture();
QString bookletBackArrow();    // the booklet's Back button
QString bookletForwardArrow(); // the booklet's Forward button
QString planePicture();        // the credits window's planes
QString programIcon();

} // namespace skylore
