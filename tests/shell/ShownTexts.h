#pragma once

#include "ReportLine.h"
#include "TextProgressBar.h"
#include "WidthFit.h"
#include <functional>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

// What a person sees or hears of a window or box: every text of it and of its shown controls,
// with where it stands; and which of those texts do not fit the room they are given.
class ShownTexts
{
public:
    struct Text
    {
        QString where;
        QString text;
        const QWidget* widget = nullptr;
    };

    // Window titles, captions, titles, labels, bar texts, tooltips, accessible names and
    // descriptions, header and item texts. Not what the user types (line edits' contents).
    static QList<Text> of(QWidget& top)
    {
        QList<Text> texts;
        const auto add = [&texts](const QWidget* widget, const char* what, const QString& text) {
            if (!text.trimmed().isEmpty())
                texts.append({name(widget) + QLatin1Char('.') + QLatin1String(what), text, widget});
        };
        add(&top, "windowTitle", top.windowTitle());
        for (QWidget* widget : shown(top)) {
            add(widget, "toolTip", widget->toolTip());
            add(widget, "accessibleName", widget->accessibleName());
            add(widget, "accessibleDescription", widget->accessibleDescription());
            if (const auto* bar = qobject_cast<const TextProgressBar*>(widget))
                add(widget, "barText", bar->barText());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                add(widget, "text", button->text());
            else if (const auto* label = qobject_cast<const QLabel*>(widget))
                add(widget, "text", label->text());
            else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
                add(widget, "title", frame->title());
            else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    add(widget, "item", combo->itemText(i));
            } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
                for (int i = 0; header->model() && i < header->count(); ++i)
                    add(widget, "section",
                        header->model()->headerData(i, header->orientation()).toString());
            } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
                const QAbstractItemModel* model = view->model();
                for (int row = 0; model && row < model->rowCount(); ++row) {
                    for (int column = 0; column < model->columnCount(); ++column) {
                        const QModelIndex index = model->index(row, column);
                        add(widget, "item", index.data(Qt::DisplayRole).toString());
                        add(widget, "itemToolTip", index.data(Qt::ToolTipRole).toString());
                    }
                }
            }
        }
        return texts;
    }

    // The texts that are wider than their control's room, each with where it is and the widths.
    // Lines of a report that wrap or give way in the middle fit by their nature.
    static QStringList cut(QWidget& top)
    {
        QStringList cut;
        for (QWidget* widget : shown(top)) {
            int needed = 0;
            int room = widget->width();
            if (qobject_cast<const ReportLine*>(widget))
                continue;
            if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
                // The caption is drawn inside the button's frame and padding, and cut at them.
                needed =
                    button->text().isEmpty()
                        ? 0
                        : button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() +
                              WidthFit::aroundCaption(*button);
            } else if (qobject_cast<const TextProgressBar*>(widget) ||
                       qobject_cast<const QGroupBox*>(widget))
                needed = WidthFit::neededWidth(*widget);
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                needed = button->text().isEmpty() ? 0 : button->sizeHint().width();
            else if (const auto* label = qobject_cast<const QLabel*>(widget))
                needed =
                    label->wordWrap() || label->text().isEmpty() ? 0 : label->sizeHint().width();
            else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
                if (header->orientation() != Qt::Horizontal || !header->model())
                    continue;
                const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin);
                for (int i = 0; i < header->count(); ++i) {
                    const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                    const int width = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
                    if (!header->isSectionHidden(i) && width > header->sectionSize(i))
                        cut << QStringLiteral("%1 section %2 \"%3\": %4 > %5")
                                   .arg(name(widget))
                                   .arg(i)
                                   .arg(text)
                                   .arg(width)
                                   .arg(header->sectionSize(i));
                }
                continue;
            }
            if (needed > room)
                cut << QStringLiteral("%1: %2 > %3").arg(name(widget)).arg(needed).arg(room);
        }
        return cut;
    }

    // Characters of `text` that no font, the widget's own or a fallback, has a glyph for.
    static QString missingGlyphs(const QString& text, const QFont& font)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        QString missing;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0))
                missing += run.rawFont().familyName() + QLatin1Char(' ');
        }
        return missing;
    }

    // The shown widgets of `top`, itself included; a control set outside its parent, where the
    // design hides it, is not shown.
    static QList<QWidget*> shown(QWidget& top)
    {
        QList<QWidget*> widgets{&top};
        for (QWidget* widget : top.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&top) || widget->isWindow())
                continue;
            const QWidget* parent = widget->parentWidget();
            if (parent && !parent->rect().intersects(widget->geometry()))
                continue;
            widgets << widget;
        }
        return widgets;
    }

    static QString name(const QWidget* widget)
    {
        return widget->objectName().isEmpty()
                   ? QString::fromLatin1(widget->metaObject()->className())
                   : widget->objectName();
    }
};
