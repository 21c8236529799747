#pragma once
// View > Item List: the item list's 319 entries as stored, and below them a list of the whole
// catalogue that puts an item into the selected entry ("(empty)" empties it). OK hands the entries
// to the window, which saves them with the rest; Cancel drops the changes.

#include "fields/editor_form.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;

namespace ardentide::ui {

class ItemListModel;
class ListBox;

class ItemListDialog : public QDialog {
    Q_OBJECT
public:
    // itemListOrder: the Item Editor's choice (ItemListMode), which the dialog warns of when a
    // save would rewrite the whole list.
    ItemListDialog(const ItemListEntries& entries, int itemListOrder, QWidget* parent = nullptr);

    const ItemListEntries& entries() const;
    QTableView* view() const { return view_; }
    ListBox* picker() const { return picker_; }
    // The filter above the entries: only the entries whose item contains its text stay shown.
    QLineEdit* filter() const { return filter_; }

private:
    void ShowCurrentEntry();
    void PutItem(int index);
    void Filter(const QString& text);

    ItemListModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    ListBox* picker_ = nullptr;
    QLineEdit* filter_ = nullptr;
};

} // namespace ardentide::ui
