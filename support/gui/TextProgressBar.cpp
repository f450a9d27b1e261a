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
    m_announcement.setSingleShot(true);
    connect(&m_announcement, &QTimer::timeout, this, &TextProgressBar::announce);
}

void TextProgressBar::setPacing(std::chrono::milliseconds least,
                                std::chrono::milliseconds sameSubject)
{
    m_least = least;
    m_sameSubject = sameSubject;
}

int TextProgressBar::shownValue() const
{
    const double shown = std::isfinite(m_value) ? std::clamp(m_value, 0.0, 100.0) : 0.0;
    return static_cast<int>(std::lround(shown));
}

QString TextProgressBar::description() const
{
    return m_note.isEmpty() ? m_text : m_text + QLatin1String(" (") + m_note + QLatin1Char(')');
}

void TextProgressBar::setBarValue(double value)
{
    const int before = shownValue();
    m_value = value;
    if (shownValue() != before)
        update();
    scheduleAnnouncement();
}

void TextProgressBar::setBarText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
    scheduleAnnouncement();
}

void TextProgressBar::setSpokenNote(const QString& note)
{
    m_note = note;
    scheduleAnnouncement();
}

void TextProgressBar::setSubject(const QString& subject)
{
    m_subject = subject;
    scheduleAnnouncement();
}

void TextProgressBar::scheduleAnnouncement()
{
    // The AT-SPI value of a bar is a number; what the bar says reaches a screen reader as its
    // description. Each that changes sends one event.
    const bool news = !m_sinceAnnouncement.isValid() || shownValue() != value() ||
                      description() != accessibleDescription() || m_subject != m_announcedSubject;
    if (!news) {
        m_announcement.stop();
        return;
    }
    // Never at once: what else changes at this moment (the text after the subject, say) goes
    // with it.
    const auto wait = m_subject != m_announcedSubject ? m_least : m_sameSubject;
    const qint64 left = m_sinceAnnouncement.isValid()
                            ? std::max<qint64>(0, wait.count() - m_sinceAnnouncement.elapsed())
                            : 0;
    if (!m_announcement.isActive() || m_announcement.remainingTime() > left)
        m_announcement.start(int(left));
}

void TextProgressBar::announce()
{
    m_announcement.stop();
    m_announcedSubject = m_subject;
    m_sinceAnnouncement.start();
    setAccessibleDescription(description());
    setValue(shownValue());
}

// The bar shows the value it was last given, which a screen reader may not have heard yet; right
// to left, Qt's own styles draw the text over the empty part in the colour meant for the filled
// part, white on white, so the text is put on here instead: the text colour over the empty part,
// the highlighted one over the part filled from the right.
void TextProgressBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.progress = shownValue();
    if (layoutDirection() != Qt::RightToLeft || invertedAppearance() || m_text.isEmpty()) {
        painter.drawControl(QStyle::CE_ProgressBar, option);
        return;
    }
    option.textVisible = false;
    painter.drawControl(QStyle::CE_ProgressBar, option);
    const QRect area = style()->subElementRect(QStyle::SE_ProgressBarLabel, &option, this);
    const int filled = int(std::lround(area.width() * double(option.progress - minimum()) /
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
