#include "WidthFit.h"

#include "TextProgressBar.h"
#include <cmath>
#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

int WidthFit::neededWidth(const QWidget& control)
{
    if (const auto* bar = qobject_cast<const TextProgressBar*>(&control)) {
        // The bar's own text is drawn across it, a little in from each end.
        const QFontMetrics metrics = bar->fontMetrics();
        return bar->barText().isEmpty()
                   ? 0
                   : metrics.horizontalAdvance(bar->barText()) + 2 * metrics.averageCharWidth();
    }
    // A push button's caption with the style's margins and frame; not its size hint, which holds
    // a least width even for "...".
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty())
            return 0;
        const QStyle* style = button->style();
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
               2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    // A frame's minimum width is what its title takes, with the indent and the gap the style
    // gives it.
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title().isEmpty() ? 0 : frame->minimumSizeHint().width();
    return 0;
}

double WidthFit::factorFor(const QList<QWidget*>& controls)
{
    double factor = 1.0;
    for (const QWidget* control : controls) {
        const QRect place = control->geometry();
        if (place.right() < 0 || place.width() <= 0)
            continue;
        const int needed = neededWidth(*control);
        if (needed > place.width())
            factor = std::max(factor, double(needed) / place.width());
    }
    // Rounding each edge may take a pixel from a control: a hundredth more makes up for it.
    return factor > 1.0 ? factor + 0.01 : factor;
}

void WidthFit::apply(QWidget& window, const QList<QWidget*>& controls, double factor)
{
    const auto scaled = [factor](int x) { return int(std::lround(x * factor)); };
    if (factor > 1.0) {
        window.setFixedWidth(scaled(window.width()));
        for (QWidget* control : controls) {
            const QRect place = control->geometry();
            const int left = scaled(place.left());
            control->setGeometry(left, place.top(), scaled(place.left() + place.width()) - left,
                                 place.height());
        }
    }
    if (window.layoutDirection() != Qt::RightToLeft)
        return;
    // Every parent has its final width now.
    for (QWidget* control : controls) {
        const QRect place = control->geometry();
        const int parentWidth = control->parentWidget()->width();
        control->move(parentWidth - place.left() - place.width(), place.top());
    }
}
