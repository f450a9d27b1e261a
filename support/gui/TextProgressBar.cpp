#include "TextProgressBar.h"

#include <algorithm>
#include <cmath>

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
