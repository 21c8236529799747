#pragma once
// The item list's 319 entries as a table for View > Item List: the entry's number, its item (the
// catalogue's label, "(empty)", or what an item the catalogue lacks is) and its flag byte in hex.

#include "model/item_list.h"

#include <QAbstractTableModel>

namespace ardentide::ui {

class ItemListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kNumber, kItem, kFlag, kColumnCount };

    explicit ItemListModel(const ItemListEntries& entries, QObject* parent = nullptr);

    const ItemListEntries& entries() const { return entries_; }
    // Gives entry row (0 for entry 1) the bytes of catalogue entry index (0 empties it).
    void putItem(int row, int index);

    // What an entry's item column says.
    static QString ItemText(ItemListEntry entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ItemListEntries entries_;
};

} // namespace ardentide::ui
