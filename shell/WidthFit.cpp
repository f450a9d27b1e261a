#include "WidthFit.h"

#include "TextProgressBar.h"
#include <cmath>
#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

int WidthFit::aroundCaption(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button.autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return button.width() - contents.width();
}

int WidthFit::neededWidth(const QWidget& control)
{
    if (const auto* bar = qobject_cast<const TextProgressBar*>(&control)) {
        // The bar's own text is drawn across it, a little in from each end.
        const QFontMetrics metrics = bar->fontMetrics();
        return bar->barText().isEmpty()
                   ? 0
                   : metrics.horizontalAdvance(bar->barText()) + 2 * metrics.averageCharWidth();
    }
    // A push button's caption, with what the style (or the skin's padding and border) keeps
    // around it, and a character's width to spare; not its size hint, which holds a least
    // width even for "...".
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        if (button->text().isEmpty())
            return 0;
        const QFontMetrics metrics = button->fontMetrics();
        return metrics.size(Qt::TextShowMnemonic, button->text()).width() + aroundCaption(*button) +
               metrics.averageCharWidth();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text().isEmpty() ? 0 : button->sizeHint().width();
    // A frame's minimum width is what its title takes, with the indent and the gap the style
    // gives it.
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return frame->title().isEmpty() ? 0 : frame->minimumSizeHint().width();
    return 0;
}

WidthFit::WidthFit(QWidget& window, const QList<QWidget*>& controls, bool widen)
    : m_window(window), m_controls(controls), m_windowWidth(window.width()), m_widen(widen)
{
    for (const QWidget* control : controls)
        m_design << control->geometry();
}

double WidthFit::factor() const
{
    double factor = 1.0;
    for (qsizetype i = 0; i < m_controls.size() && m_widen; ++i) {
        const QRect& place = m_design[i];
        if (place.right() < 0 || place.width() <= 0)
            continue;
        const int needed = neededWidth(*m_controls[i]);
        if (needed > place.width())
            factor = std::max(factor, double(needed) / place.width());
    }
    // Rounding each edge may take a pixel from a control: a hundredth more makes up for it.
    return factor > 1.0 ? factor + 0.01 : factor;
}

void WidthFit::fit()
{
    const double factor = this->factor();
    const auto scaled = [factor](int x) { return int(std::lround(x * factor)); };
    m_window.setFixedWidth(scaled(m_windowWidth));
    for (qsizetype i = 0; i < m_controls.size(); ++i) {
        const QRect& place = m_design[i];
        const int left = scaled(place.left());
        m_controls[i]->setGeometry(left, place.top(), scaled(place.left() + place.width()) - left,
                                   place.height());
    }
    if (m_window.layoutDirection() != Qt::RightToLeft)
        return;
    // Every parent has its width now; right to left, each control stands as far from its
    // parent's right edge as the design has it from the left.
    for (QWidget* control : m_controls) {
        const QRect place = control->geometry();
        control->move(control->parentWidget()->width() - place.left() - place.width(), place.top());
    }
}
