#include "item_list_model.h"

namespace ardentide::ui {

ItemListModel::ItemListModel(const ItemListEntries& entries, QObject* parent)
    : QAbstractTableModel(parent), entries_(entries) {}

void ItemListModel::putItem(int row, int index) {
    if (row < 0 || row >= rowCount())
        return;
    ItemListEntry& entry = entries_[static_cast<std::size_t>(row)];
    const ItemListEntry now = EntryHolding(index);
    if (entry == now)
        return;
    entry = now;
    emit dataChanged(this->index(row, kItem), this->index(row, kFlag));
}

QString ItemListModel::ItemText(ItemListEntry entry) {
    if (IsEmpty(entry))
        return tr("(empty)");
    if (const std::optional<int> index = CatalogueIndexOf(entry)) {
        const std::string_view label = ItemLabel(*index);
        return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
    }
    return tr("Unknown: item %1 of the second bank").arg(entry.item);
}

int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int ItemListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ItemListEntry entry = entries_[static_cast<std::size_t>(index.row())];
    const QString flag = QString::fromStdString(FlagHex(entry.flag));
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case kNumber:
            return index.row() + 1;
        case kItem:
            return ItemText(entry);
        case kFlag:
            return flag;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // A screen reader that reads one cell hears the whole entry.
        return tr("Entry %1: %2, flag %3").arg(index.row() + 1).arg(ItemText(entry), flag);
    case Qt::TextAlignmentRole:
        return index.column() == kItem ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ItemListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case kNumber:
        return tr("No.");
    case kItem:
        return tr("Item");
    case kFlag:
        return tr("Flag");
    }
    return {};
}

} // namespace ardentide::ui
