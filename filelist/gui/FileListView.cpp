#include "FileListView.h"

#include "PathItemDelegate.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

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
    // The one column always fills the list, and a path too long for it gives way in the middle:
    // the file name at its end is what tells the entries apart.
    header()->setSectionResizeMode(QHeaderView::Stretch);
    header()->setSectionsMovable(false);
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new PathItemDelegate(this));
}

int FileListView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FileListView::selectRow(int row)
{
    if (!model() || row < 0 || row >= model()->rowCount()) {
        if (selectionModel())
            selectionModel()->clearSelection();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
}

// Whatever the source proposes (a Shift-drag proposes a move), the list only ever copies: a
// file manager answered "move" deletes the originals once the drop is done. A source that offers
// nothing but a move cannot be answered "copy" and is refused.
bool FileListView::welcome(QDropEvent* event)
{
    bool accept = event->possibleActions().testFlag(Qt::CopyAction);
    if (accept)
        emit dragOver(event->mimeData(), accept);
    event->setDropAction(accept ? Qt::CopyAction : Qt::IgnoreAction);
    event->setAccepted(accept);
    return accept;
}

void FileListView::dragEnterEvent(QDragEnterEvent* event)
{
    welcome(event);
}

void FileListView::dragMoveEvent(QDragMoveEvent* event)
{
    welcome(event);
}

void FileListView::dropEvent(QDropEvent* event)
{
    if (welcome(event))
        emit dropped(event->mimeData());
}

void FileListView::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(event->key(), event->modifiers());
    QTreeView::keyPressEvent(event);
}

void FileListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    emit doubleClickedAnywhere();
}

// Arrived at from the keyboard, the list shows where it is: its first entry becomes the current
// one (not selected, so Delete still needs a choice), and the list and its current entry are
// outlined in the highlight colour whatever the style draws.
void FileListView::focusInEvent(QFocusEvent* event)
{
    QTreeView::focusInEvent(event);
    if (model() && selectionModel() && !currentIndex().isValid() && model()->rowCount() > 0)
        selectionModel()->setCurrentIndex(model()->index(0, 0), QItemSelectionModel::NoUpdate);
    viewport()->update();
}

void FileListView::focusOutEvent(QFocusEvent* event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void FileListView::paintEvent(QPaintEvent* event)
{
    QTreeView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    const QColor accent = palette().color(QPalette::Highlight);
    painter.setPen(QPen(accent, 2));
    painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        const QRect row = visualRect(current);
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DashLine));
        painter.drawRect(QRect(2, row.top(), viewport()->width() - 5, row.height() - 1));
    }
}
