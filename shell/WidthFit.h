#pragma once

#include <QList>
#include <QRect>

class QPushButton;
class QWidget;

// The window is laid out by hand, in twips, for its English captions. Where a language's captions
// are longer, the whole design is widened by one factor, so that paired buttons stay aligned and
// margins keep their proportions; heights stay as designed. A right-to-left window is mirrored,
// as a layout would mirror it.
class WidthFit
{
public:
    // Takes the window's and the controls' present places as the design. Without `widen` the
    // design stands as it is, whatever its captions need: the window's own language.
    WidthFit(QWidget& window, const QList<QWidget*>& controls, bool widen = true);

    // Places the window and the controls as designed, widened by factor() and mirrored when the
    // window reads from right to left. Each control's left and right edges are scaled, so edges
    // that met still meet. Called again (once a skin pads the buttons, say), it starts afresh
    // from the design.
    void fit();
    // The smallest factor, at least 1, that gives every control the width its text needs at
    // present (1 without `widen`). Controls designed outside their parent (hidden there on
    // purpose) do not count.
    double factor() const;

    // The width a control needs to show its whole caption or title, or 0 for a control whose text
    // is the user's (a folder typed, a file's name) or that shows none.
    static int neededWidth(const QWidget& control);
    // What the style (or the skin) keeps around a push button's caption: its frame and padding.
    static int aroundCaption(const QPushButton& button);

private:
    QWidget& m_window;
    QList<QWidget*> m_controls;
    int m_windowWidth;
    bool m_widen;
    QList<QRect> m_design;
};
