#pragma once

#include "MessageBoxes.h"
#include <functional>
#include <QList>
#include <QStringList>

// Records every box shown; questions take their answers from a script (No when it runs out).
class FakeMessageBoxes : public MessageBoxes
{
public:
    enum class Kind { Information, Warning, Question };
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
        QString details = {};
    };

    void inform(const QString& title, const QString& text) override
    {
        record({Kind::Information, title, text});
    }
    void warn(const QString& title, const QString& text) override
    {
        record({Kind::Warning, title, text});
    }
    void informWithDetails(const QString& title, const QString& text,
                           const QString& details) override
    {
        record({Kind::Information, title, text, details});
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
