/*
 * Shortens each path before the style draws it, measuring it against the width the style gives the
 * text.
 */
#include "PathItemDelegate.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>

QString PathItemDelegate::elidedPath(const QString& path, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // The cut falls after the later of '/' and the native separator; with neither, both searches
    // give -1 and the cut is 0, so the whole path counts as the name.
    const qsizetype cut =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QDir::separator())) + 1;
    const QString name = path.mid(cut);
    const int nameWidth = metrics.horizontalAdvance(name);
    if (cut > 0 && nameWidth < width) {
        const QString folder =
            metrics.elidedText(path.left(cut), Qt::ElideMiddle, width - nameWidth);
        // When the folder part comes back empty, the name is shortened on its own below.
        if (!folder.isEmpty())
            return folder + name;
    }
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}

void PathItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    if (item.features.testFlag(QStyleOptionViewItem::HasDisplay)) {
        // The style draws the text inside this rectangle, less a margin on either side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        // For example, a text rectangle 200 pixels wide with a margin of 3 leaves 194 pixels for
        // the path.
        const int width =
            style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget).width() - 2 * margin;
        item.text = elidedPath(item.text, item.fontMetrics, width);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
}
