#pragma once

#include <chrono>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

// A progress bar on the scale 0 to 100 that shows a free text. It keeps the value it was given,
// fractions and values past 100 included, and shows anything past the top as a full bar.
//
// What it shows changes many times a second; what a screen reader hears of it (the value, and
// the text as the description) is paced: a change of its subject (the file a run works on) at
// once, anything else at most every few seconds, and never two announcements within a couple of
// seconds, so that the reader can still speak of anything else.
class TextProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    double barValue() const { return m_value; }
    void setBarValue(double value);

    QString barText() const { return m_text; }
    void setBarText(const QString& text);
    // Said after the text to a screen reader only: what a number on the bar counts, say.
    void setSpokenNote(const QString& note);
    // What the bar is about; a screen reader hears of its change as soon as it may.
    void setSubject(const QString& subject);

    QString text() const override { return m_text; }
    // The least time between two announcements, and between those of the same subject.
    void setPacing(std::chrono::milliseconds least, std::chrono::milliseconds sameSubject);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int shownValue() const;
    QString description() const;
    void scheduleAnnouncement();
    void announce();

    double m_value = 0;
    QString m_text;
    QString m_note;
    QString m_subject;
    QString m_announcedSubject;
    std::chrono::milliseconds m_least{2000};
    std::chrono::milliseconds m_sameSubject{5000};
    // Invalid until the first announcement.
    QElapsedTimer m_sinceAnnouncement;
    QTimer m_announcement;
};
