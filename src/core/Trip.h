// The trip of the Mileage page as a list model: it alone owns the legs, their order and the
// total, and the trip list only shows it. Each row is one leg; the display text of a row is
// the leg's trip line, "Aberdeen SD  -  Minneapolis MN  =  257".
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace skylore {

class Trip : public QAbstractListModel {
    Q_OBJECT
public:
    struct Leg {
        QString departure;
        QString destination;
        qint16 miles = 0;

        bool operator==(const Leg&) const = default;
    };

    // What a view may ask of a row besides its line (Qt::DisplayRole).
    enum Role {
        DepartureRole = Qt::UserRole + 1, // QString
        DestinationRole,                  // QString
        MilesRole,                        // int
    };

    explicit Trip(QObject* parent = nullptr);

    // The line of a leg in the trip list.
    static QString line(const Leg& leg);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(legs_.size()); }
    const Leg& leg(int position) const { return legs_[position]; }
    qint64 totalMiles() const;
    // The total as the trip total shows it: empty for a new or cleared trip, otherwise the
    // plain decimal text of the miles, so removing every leg one by one leaves "0".
    QString totalText() const;

    // Adds a leg where its line sorts in the list order, after any equal line, and returns
    // that position.
    int add(const Leg& leg);
    // Takes out the legs at the given positions (each from 0 to size() - 1, in any order;
    // others are ignored) and their miles from the total.
    void remove(const QList<int>& positions);
    void clear();

signals:
    // The total's text has changed, or may have.
    void totalChanged();

private:
    QList<Leg> legs_;
    bool cleared_ = true;
};

} // namespace skylore
