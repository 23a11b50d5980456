// The outlines under a trip's map: the states' lines and the neighbouring countries' coasts
// and borders, unprojected. The tools prepare them (tools/planner/basemap.mjs); the program
// reads them the first time a map of a trip is drawn, and keeps them for the rest of the run.
#pragma once

#include <QList>
#include <QPointF>

namespace skylore {

struct BaseMap {
    enum Kind { State, Neighbour };
    struct Line {
        Kind kind;
        QList<QPointF> points; // x the longitude, y the latitude, in degrees
    };
    QList<Line> lines;

    static const BaseMap& outlines();
};

} // namespace skylore
