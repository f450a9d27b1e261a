#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;

// Draws a list entry, a full path, so that its file name stays readable when the column is too
// narrow: the folders give way in the middle, the name stays whole.
class PathItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The path as it fits `width` pixels: whole when it fits; else the folder part shortened in
    // its middle before the whole name; a name too long on its own shortened in its middle, so
    // that its start and its extension show.
    static QString elidedPath(const QString& path, const QFontMetrics& metrics, int width);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
