#pragma once

#include <QTreeView>

class QMimeData;

// The list control: details view with one column that fills it, a drop target for files that
// only ever copies, and the events the window handles (drag-over, drop, key press,
// double-click). A long path gives way in the middle; the whole of it shows as a tooltip.
class FileListView : public QTreeView
{
    Q_OBJECT
public:
    explicit FileListView(QWidget* parent = nullptr);

    // The row the list reports as its current selection, or -1.
    int selectedRow() const;
    void selectRow(int row);

signals:
    // Set `accept` to false to refuse the drag; asked again at the drop.
    void dragOver(const QMimeData* data, bool& accept);
    void dropped(const QMimeData* data);
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void doubleClickedAnywhere();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Answers a drag or a drop: "copy" when the window takes it, else refused.
    bool welcome(QDropEvent* event);
};
