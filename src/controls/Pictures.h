// The program's pictures, carried as resources.
#pragma once

#include <QPixmap>
#include <QString>

namespace skylore {

// The picture, decoded once and then shared.
QPixmap picture(const QString& resource);
// Starts decoding a picture on another core, for a window that shows it as soon as it
// opens; picture() then takes the result, waiting for it if need be.
void decodeAhead(const QString& resource);

// The picture holders: resource paths of the pictures other controls copy.
QString imgUSA();
QString imgMap(int state);
QString imgcoc(int page);
QString imgtktBlank();
QString imgTktSection(int section); // A (0) to N (13)
QString imgTKTPoints();
QString imgTktSample();
QString programIcon();

} // namespace skylore
