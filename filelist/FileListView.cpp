/*
 * Sets up a tree view as a flat, read-only list with single row selection that only takes drops.
 * Drags, drops, key presses and double-clicks are passed on as signals, so the receivers decide
 * what each one does.
 */
#include "FileListView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>

FileListView::FileListView(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

int FileListView::selectedRow() const
{
    // Returns -1 when there is no selection model or nothing is selected; otherwise the row of the
    // first selected index.
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FileListView::selectRow(int row)
{
    // With no model, or a row out of range such as -1, the selection is cleared and nothing
    // becomes selected.
    if (!model() || row < 0 || row >= model()->rowCount()) {
        if (selectionModel())
            selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    // The row becomes current and the whole row is selected, replacing any earlier selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

void FileListView::handleDragOver(QDragMoveEvent* event)
{
    // The drag is accepted unless a receiver of dragOver sets accept to false, so with no receiver
    // connected every drag is accepted.
    bool accept = true;
    emit dragOver(event->mimeData(), accept);
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileListView::dragEnterEvent(QDragEnterEvent* event)
{
    handleDragOver(event);
}

void FileListView::dragMoveEvent(QDragMoveEvent* event)
{
    handleDragOver(event);
}

void FileListView::dropEvent(QDropEvent* event)
{
    // Every drop is accepted here; the receivers of dropped decide what to take from its data.
    event->acceptProposedAction();
    emit dropped(event->mimeData());
}

void FileListView::keyPressEvent(QKeyEvent* event)
{
    // The signal goes out before the tree view handles the key, so receivers see the key while the
    // selection is still as it was.
    emit keyDown(event->key(), event->modifiers());
    QTreeView::keyPressEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first so the click has updated the selection; the signal then goes out
    // on every double-click, whether or not it lands on a row.
    QTreeView::mouseDoubleClickEvent(event);
    emit doubleClickedAnywhere();
}
