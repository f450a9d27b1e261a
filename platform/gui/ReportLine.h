#pragma once

#include <QLabel>

class QTextLayout;

// One line of a report box that never runs out of the box: it either wraps, at spaces where it
// can and anywhere where it must (a long name has no spaces), or gives way in the middle, as a
// folder does, keeping both ends. Its text stays whole for screen readers and the tooltip.
class ReportLine : public QLabel
{
    Q_OBJECT
public:
    enum class Fit { Wrap, ElideMiddle };

    ReportLine(const QString& text, Fit fit, QWidget* parent = nullptr);

    Fit fit() const { return m_fit; }
    // The width the whole text takes on one line.
    int naturalWidth() const;
    // What the line shows at its present width, line by line.
    QStringList shownLines() const;

    bool hasHeightForWidth() const override { return m_fit == Fit::Wrap; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out at `width` and returns its height.
    int layOut(QTextLayout& layout, int width) const;
    int sideMargins() const;
    QRect textArea() const;

    Fit m_fit;
};
