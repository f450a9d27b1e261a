/*
 * Draws a QLabel's plain text itself so that it never runs past the widget's edge. A Wrap line is
 * broken with QTextLayout at the widget's width and reports its height for that width; an
 * ElideMiddle line keeps to one line and gives way in the middle. layOut serves heightForWidth,
 * shownLines and paintEvent alike, so the height measured and the lines drawn come from the same
 * breaking.
 */
#include "ReportLine.h"

#include <algorithm>
#include <cmath>
#include <QPainter>
#include <QTextLayout>

ReportLine::ReportLine(const QString& text, Fit fit, QWidget* parent)
    : QLabel(text, parent), m_fit(fit)
{
    // Plain text, so any markup characters in a name show as they are.
    setTextFormat(Qt::PlainText);
    setToolTip(text);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Only wrapping lines tell the layout that their height depends on their width.
    policy.setHeightForWidth(fit == Fit::Wrap);
    setSizePolicy(policy);
}

int ReportLine::sideMargins() const
{
    const QMargins margins = contentsMargins();
    // QLabel's indent is negative when unset; that counts as none.
    return margins.left() + margins.right() + 2 * margin() + std::max(indent(), 0);
}

int ReportLine::naturalWidth() const
{
    return fontMetrics().horizontalAdvance(text()) + sideMargins() + 1;
}

int ReportLine::layOut(QTextLayout& layout, int width) const
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // At least one pixel wide, so a zero or negative width still gives lines rather than none.
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, height));
        // Each line goes one line spacing below the last; the total is rounded up.
        height += fontMetrics().lineSpacing();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

int ReportLine::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int vertical = margins.top() + margins.bottom() + 2 * margin();
    if (m_fit == Fit::ElideMiddle)
        return fontMetrics().height() + vertical;
    QTextLayout layout(text());
    return layOut(layout, width - sideMargins()) + vertical;
}

QSize ReportLine::sizeHint() const
{
    const int width = naturalWidth();
    return {width, heightForWidth(width)};
}

QSize ReportLine::minimumSizeHint() const
{
    // Narrow enough for any box; what does not fit wraps or gives way.
    const int width = fontMetrics().averageCharWidth() * 8 + sideMargins();
    // A wrapping line asks for at least one line of height; an eliding one gives its fixed height.
    return {width, m_fit == Fit::Wrap ? fontMetrics().height() : heightForWidth(width)};
}

QRect ReportLine::textArea() const
{
    return contentsRect().adjusted(margin() + std::max(indent(), 0), margin(), -margin(),
                                   -margin());
}

QStringList ReportLine::shownLines() const
{
    const int width = textArea().width();
    // At any width the eliding line shows exactly one string.
    if (m_fit == Fit::ElideMiddle)
        return {fontMetrics().elidedText(text(), Qt::ElideMiddle, width)};
    QTextLayout layout(text());
    layOut(layout, width);
    QStringList lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Each shown line is the stretch of text that the layout put on it.
        lines << text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

void ReportLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = textArea();
    if (m_fit == Fit::ElideMiddle) {
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop,
                         fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
        return;
    }
    QTextLayout layout(text());
    layOut(layout, area.width());
    layout.draw(&painter, area.topLeft());
}
