#pragma once

#include "MessageBoxes.h"
#include <functional>
#include <optional>
#include <QList>
#include <QStringList>

// Records every box shown; questions take their answers from a script (No when it runs out).
// A report box is left with OK unless `chooseAction` is set.
class FakeMessageBoxes : public MessageBoxes
{
public:
    enum class Kind { Information, Warning, Question };
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
        // The report of a report box; its text is the report's plain text.
        std::optional<MessageReport> report = {};
    };

    void inform(const QString& title, const QString& text) override
    {
        record({Kind::Information, title, text});
    }
    void warn(const QString& title, const QString& text) override
    {
        record({Kind::Warning, title, text});
    }
    bool report(const QString& title, const MessageReport& report) override
    {
        record({Kind::Information, title, report.plainText(), report});
        return chooseAction && !report.action.isEmpty();
    }
    bool askYesNo(const QString& title, const QString& text) override
    {
        record({Kind::Question, title, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Shown& box : shown)
            result << box.text;
        return result;
    }

    QList<Shown> shown;
    QList<bool> answers;
    // Whether a report box's action (its button beside OK) is chosen.
    bool chooseAction = false;
    // Runs while a box is "open", as the user's other clicks could in a real modal loop.
    std::function<void(const Shown&)> onShow;

private:
    void record(const Shown& box)
    {
        shown << box;
        if (onShow)
            onShow(box);
    }
};
