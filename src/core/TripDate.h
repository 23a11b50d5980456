// The trip's date as people type and read it: "7 Nov 2027" shown, and the forms typed in the
// United States and in files taken as well.
#pragma once

#include <QDate>
#include <QString>

namespace skylore {

// "7 Nov 2027": English month names whatever the system's language, as the rest of the
// program's texts.
QString tripDateText(QDate date);

// The date a whole text names, or an invalid date: "07 Nov 2027", "7 November 2027",
// "Nov 7, 2027", "2027-11-07", "11/7/2027" (month first, as written in the United States),
// blanks and case ignored.
QDate parseTripDate(const QString& text);

} // namespace skylore
