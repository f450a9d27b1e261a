/*
 * Gives each result mark its small icon, drawn in code when the first icon is asked for and reused
 * after that; no mark gives an empty icon.
 */
#include "ResultIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon ResultIcons::of(ResultMark mark)
{
    // Drawn once each, on first use: the list asks for them at every repaint.
    static const QIcon converted = drawn(ResultMark::Converted);
    static const QIcon failed = drawn(ResultMark::Failed);
    static const QIcon notReached = drawn(ResultMark::NotReached);
    switch (mark) {
    case ResultMark::None:
        return {};
    case ResultMark::Converted:
        return converted;
    case ResultMark::Failed:
        return failed;
    case ResultMark::NotReached:
        return notReached;
    }
    return {};
}

QIcon ResultIcons::drawn(ResultMark mark)
{
    QIcon icon;
    // Sharp at the usual size and on screens of twice the density.
    for (const int size : {16, 32}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shapes are given on a 16-unit grid; at size 32 the scale is 2, so the point (13, 4)
        // lands at (26, 8).
        painter.scale(size / 16.0, size / 16.0);
        QPainterPath path;
        QColor colour;
        switch (mark) {
        case ResultMark::None:
            // None draws nothing and returns before any pixmap is added.
            return {};
        case ResultMark::Converted:
            colour = QColor(0x1b, 0x7f, 0x2a);
            path.moveTo(3, 8.5);
            path.lineTo(6.5, 12);
            path.lineTo(13, 4);
            break;
        case ResultMark::Failed:
            colour = QColor(0xc0, 0x1c, 0x28);
            path.moveTo(4, 4);
            path.lineTo(12, 12);
            path.moveTo(12, 4);
            path.lineTo(4, 12);
            break;
        case ResultMark::NotReached:
            colour = QColor(0x6d, 0x6d, 0x6d);
            path.moveTo(4, 8);
            path.lineTo(12, 8);
            break;
        }
        // The 2.4-unit pen with round caps and joins is scaled with the rest, so the strokes
        // thicken on the larger pixmap.
        painter.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        // Painting ends before the pixmap goes into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}
