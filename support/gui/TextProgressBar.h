#pragma once

#include <QProgressBar>

// A progress bar on the scale 0 to 100 that shows a free text. It keeps the value it was given,
// fractions and values past 100 included, and shows anything past the top as a full bar.
class TextProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    double barValue() const { return m_value; }
    void setBarValue(double value);

    QString barText() const { return m_text; }
    void setBarText(const QString& text);

    QString text() const override { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
    QString m_text;
};
