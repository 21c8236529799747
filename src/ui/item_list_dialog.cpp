#include "item_list_dialog.h"

#include "fields/field_table.h"
#include "item_list_model.h"
#include "list_box.h"
#include "model/item_search.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace ardentide::ui {
namespace {

constexpr int kVisibleRows = 16;

QString OrderCaption(int order) {
    const Field* options = FindControl("optItem");
    if (options == nullptr || order < 0 ||
        order >= static_cast<int>(options->elementCaptions.size()))
        return {};
    return QCoreApplication::translate(options->caption.context,
                                       options->elementCaptions[static_cast<std::size_t>(order)]);
}

} // namespace

ItemListDialog::ItemListDialog(const ItemListEntries& entries, int itemListOrder, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmItemList"));
    setWindowTitle(tr("Item List"));
    model_ = new ItemListModel(entries, this);

    auto* layout = new QVBoxLayout(this);
    if (itemListOrder != kKeepItems) {
        auto* note = new QLabel(tr("On saving, the Item Editor's choice \"%1\" rewrites the whole "
                                   "list, these entries included.")
                                    .arg(OrderCaption(itemListOrder)),
                                this);
        note->setObjectName(QStringLiteral("itemListOrderNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }

    // The filter finds entries by their item's name, as the lists of the window find an item.
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("itemListFilter"));
    filter_->setClearButtonEnabled(true);
    filter_->setPlaceholderText(tr("Part of an item's name"));
    filter_->setAccessibleName(tr("Find entries"));
    auto* filterRow = new QFormLayout;
    auto* filterCaption = new QLabel(tr("&Find:"), this);
    filterCaption->setBuddy(filter_);
    filterRow->addRow(filterCaption, filter_);
    layout->addLayout(filterRow);

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("itemListView"));
    view_->setAccessibleName(tr("Item list"));
    view_->setModel(model_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setTabKeyNavigation(false); // Tab leaves the table for the list of items
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    QHeaderView* header = view_->horizontalHeader();
    header->setSectionResizeMode(ItemListModel::kNumber, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ItemListModel::kItem, QHeaderView::Stretch);
    header->setSectionResizeMode(ItemListModel::kFlag, QHeaderView::ResizeToContents);
    view_->setMinimumHeight(header->sizeHint().height() +
                            kVisibleRows * view_->verticalHeader()->defaultSectionSize());
    // Wide enough for every item's text whole, in any language, beside the other two columns.
    int widestItem = view_->fontMetrics().horizontalAdvance(ItemListModel::ItemText({255, 0xFF}));
    for (int index = 0; index < kItemCatalogueSize; ++index)
        widestItem = std::max(widestItem, view_->fontMetrics().horizontalAdvance(
                                              ItemListModel::ItemText(EntryHolding(index))));
    const int cellPadding = 2 * view_->fontMetrics().averageCharWidth();
    view_->setMinimumWidth(header->sectionSizeHint(ItemListModel::kNumber) +
                           header->sectionSizeHint(ItemListModel::kFlag) + widestItem +
                           3 * cellPadding + view_->verticalScrollBar()->sizeHint().width() +
                           2 * view_->frameWidth());
    layout->addWidget(view_, 1);

    // Delete empties the selected entry, as picking "(empty)" does.
    auto* clear = new QAction(tr("Empty the entry"), view_);
    clear->setShortcut(QKeySequence::Delete);
    clear->setShortcutContext(Qt::WidgetShortcut);
    view_->addAction(clear);
    connect(clear, &QAction::triggered, this, [this] { PutItem(0); });

    picker_ = new ListBox(this);
    picker_->setObjectName(QStringLiteral("itemListPicker"));
    picker_->setFindsByName(true);
    for (int index = 0; index < kItemCatalogueSize; ++index) {
        const std::string_view label = ItemLabel(index);
        picker_->addItem(
            index == 0 ? ItemListModel::ItemText({})
                       : QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
    }
    auto* form = new QFormLayout;
    auto* caption = new QLabel(tr("&Item:"), this);
    caption->setBuddy(picker_);
    // A list is otherwise read by its selected entry, which says nothing of what it is for.
    picker_->setAccessibleName(tr("Item"));
    form->addRow(caption, picker_);
    layout->addLayout(form);
    connect(picker_, &QComboBox::activated, this, &ItemListDialog::PutItem);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    connect(filter_, &QLineEdit::textChanged, this, &ItemListDialog::Filter);
    // Enter in the filter goes to the first entry it leaves, and is no OK of the dialog.
    auto* toFirst = new QAction(filter_);
    toFirst->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    toFirst->setShortcutContext(Qt::WidgetShortcut);
    filter_->addAction(toFirst);
    connect(toFirst, &QAction::triggered, this, [this] {
        for (int row = 0; row < model_->rowCount(); ++row) {
            if (!view_->isRowHidden(row)) {
                view_->setCurrentIndex(model_->index(row, ItemListModel::kItem));
                view_->setFocus();
                return;
            }
        }
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ItemListDialog::ShowCurrentEntry);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ItemListDialog::ShowCurrentEntry);
    view_->setCurrentIndex(model_->index(0, ItemListModel::kItem));
    ShowCurrentEntry();
    view_->setFocus();
}

const ItemListEntries& ItemListDialog::entries() const {
    return model_->entries();
}

// The list of items shows what the selected entry holds; an entry that holds nothing the list
// can pick (item 0 with a flag, an item the catalogue lacks) shows its own text, nothing selected.
void ItemListDialog::ShowCurrentEntry() {
    const int row = view_->currentIndex().row();
    picker_->setEnabled(row >= 0);
    if (row < 0)
        return;
    const ItemListEntry entry = model_->entries()[static_cast<std::size_t>(row)];
    const std::optional<int> index = CatalogueIndexOf(entry);
    const int shown = IsEmpty(entry) ? 0 : index && *index > 0 ? *index : kNoSelection;
    picker_->setNoSelectionText(ItemListModel::ItemText(entry));
    picker_->setCurrentIndex(shown);
    picker_->setAccessibleDescription(tr("The item of entry %1").arg(row + 1));
}

void ItemListDialog::Filter(const QString& text) {
    std::vector<bool> holds(kItemCatalogueSize, text.isEmpty());
    for (const int index : ItemsContaining(text.toStdString()))
        holds[static_cast<std::size_t>(index)] = true;
    int first = -1;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const std::optional<int> index =
            CatalogueIndexOf(model_->entries()[static_cast<std::size_t>(row)]);
        const bool shown =
            text.isEmpty() || (index && *index > 0 && holds[static_cast<std::size_t>(*index)]);
        view_->setRowHidden(row, !shown);
        if (shown && first < 0)
            first = row;
    }
    // The current entry stays where it is shown; else the first entry shown becomes it.
    if (first >= 0 && view_->isRowHidden(view_->currentIndex().row()))
        view_->setCurrentIndex(model_->index(first, ItemListModel::kItem));
}

void ItemListDialog::PutItem(int index) {
    model_->putItem(view_->currentIndex().row(), index);
}

} // namespace ardentide::ui
