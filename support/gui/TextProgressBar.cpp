#include "TextProgressBar.h"

#include <algorithm>
#include <cmath>
#include <QStyleOptionProgressBar>
#include <QStylePainter>

TextProgressBar::TextProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

void TextProgressBar::setBarValue(double value)
{
    m_value = value;
    const double shown = std::isfinite(value) ? std::clamp(value, 0.0, 100.0) : 0.0;
    setValue(static_cast<int>(std::lround(shown)));
}

void TextProgressBar::setBarText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    // The AT-SPI value of a bar is a number; what the bar says reaches a screen reader as its
    // description. Setting it sends the one event of the change.
    setAccessibleDescription(text);
}

// Right to left, Qt's own styles draw the text over the empty part in the colour meant for the
// filled part, white on white; the bar is drawn without it and the text put on here instead:
// the text colour over the empty part, the highlighted one over the part filled from the right.
void TextProgressBar::paintEvent(QPaintEvent* event)
{
    if (layoutDirection() != Qt::RightToLeft || invertedAppearance() || m_text.isEmpty()) {
        QProgressBar::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.textVisible = false;
    painter.drawControl(QStyle::CE_ProgressBar, option);
    const QRect area = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
    const int filled = int(std::lround(area.width() * double(value() - minimum()) /
                                       std::max(1, maximum() - minimum())));
    const QRect filledPart(area.right() - filled + 1, area.top(), filled, area.height());
    const QTextOption centred(Qt::AlignAbsolute | Qt::AlignHCenter | Qt::AlignVCenter);
    painter.setClipRegion(QRegion(area).subtracted(filledPart));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, m_text, centred);
    painter.setClipRect(filledPart);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(area, m_text, centred);
}
