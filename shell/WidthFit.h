#pragma once

#include <QList>

class QWidget;

// The window is laid out by hand, in twips, for its English captions. Where a language's captions
// are longer, the whole design is widened by one factor, so that paired buttons stay aligned and
// margins keep their proportions; heights stay as designed. A right-to-left window is mirrored,
// as a layout would mirror it.
class WidthFit
{
public:
    // The width a control needs to show its whole caption or title, or 0 for a control whose text
    // is the user's (a folder typed, a file's name) or that shows none.
    static int neededWidth(const QWidget& control);
    // The smallest factor, at least 1, that gives every control of `controls` the width its text
    // needs. Controls placed outside their parent (hidden there on purpose) do not count.
    static double factorFor(const QList<QWidget*>& controls);
    // Widens `window` and each of `controls` by `factor` (each control's left and right edges are
    // scaled, so edges that met still meet), then mirrors them within their parents when the
    // window reads from right to left.
    static void apply(QWidget& window, const QList<QWidget*>& controls, double factor);
};
