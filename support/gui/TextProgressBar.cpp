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
    m_text = text;
    update();
}
