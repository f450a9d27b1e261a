#pragma once

#include <cmath>
#include <QRegularExpression>
#include <QTranslator>

// A made-up language, made at run time from whatever text is asked for: every text comes back
// between ‹ and ›, padded with ~ to 40 % more than its length (a translation is longer than
// English, often by that much). A text shown without the marks did not come through translation.
class PseudoTranslator : public QTranslator
{
public:
    static QString pseudo(const QString& source)
    {
        const int padding = std::max(1, int(std::ceil(source.size() * 0.4)) - 2);
        return QStringLiteral("‹") + source + QString(padding, QLatin1Char('~')) +
               QStringLiteral("›");
    }

    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // Qt reads the writing direction from this one; it stays a direction.
        if (qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
            return QStringLiteral("LTR");
        return pseudo(QString::fromUtf8(sourceText));
    }

    // What of `text` came from no translation: the letters left once every marked part (inner
    // ones first: a translated text may quote another) and every part the user gave are gone.
    static QString untranslated(QString text, const QStringList& given)
    {
        static const QRegularExpression marked(QStringLiteral("‹[^‹›]*›"));
        for (QString before; before != text;) {
            before = text;
            text.remove(marked);
        }
        for (const QString& part : given)
            text.remove(part);
        QString letters;
        for (const QChar c : text)
            if (c.isLetter())
                letters += c;
        return letters;
    }
};
