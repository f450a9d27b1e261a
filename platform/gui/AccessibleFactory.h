#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Gives the program's own accessible interfaces to the widgets that need one: every combo box
// (named by its name, see NamedComboBoxAccessible) and every option's line edit (see
// OptionLineEditAccessible). Qt asks it before its own widget interfaces.
class AccessibleFactory
{
public:
    // Installs it once; later calls do nothing. It must come before the first widget it serves
    // is asked for, since Qt keeps each widget's interface for the widget's life.
    static void install();

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
