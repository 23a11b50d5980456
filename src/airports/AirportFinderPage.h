// The Airport Finder page: the state list, the state's map, the towns of the state
// with the airport that serves each, and the IATA code decoder.
#pragma once

#include "controls/HelpText.h"

#include <QWidget>

class QLabel;

namespace skylore {

class Announcer;
class FlexGrid;
class ListBox;
class PictureBox;

class AirportFinderPage : public QWidget {
    Q_OBJECT
public:
    explicit AirportFinderPage(QWidget* parent = nullptr);

    // Start-up loaders: the decoder table and the state list.
    void LoadDecode();
    void LoadStates();

    // Shows a town as a user finds it: its state selected as a click selects it, then the
    // town's row (`index` in the state's block) the grid's current row, in view. With index
    // -1 (a town the Finder does not list) the state alone.
    void showTown(int position, int index);
    // Shows a code as a user finds it in the decoder: its row current and in view.
    void showDecodeRow(int row);

    HelpTexts helpTexts() const;

private slots:
    // Selecting a state shows its map and its towns under the header string.
    void lstMaps_Click();

private:
    // The state loaders; each holds the blocks of a range of list positions.
    void LoadAFA(); // Alabama to Arkansas
    void LoadAFB(); // California and Colorado
    void LoadAFC(); // Connecticut to Wyoming
    void loadStateBlock();

    QLabel* lblSelState;
    ListBox* lstMaps;
    QLabel* lblDecode;
    FlexGrid* MSFlxGridDecode;
    QLabel* lblMaps;
    PictureBox* imgState;
    QLabel* lblAF;
    FlexGrid* MSFlxGridAF;
    Announcer* announcer_;
};

} // namespace skylore
