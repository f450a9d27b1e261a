#include "AccessibleFactory.h"

#include "NamedComboBoxAccessible.h"
#include "OptionLineEdit.h"
#include "OptionLineEditAccessible.h"
#include <QAccessible>
#include <QComboBox>

void AccessibleFactory::install()
{
    // Qt installs a factory only once however often it is given.
    QAccessible::installFactory(&AccessibleFactory::create);
}

QAccessibleInterface* AccessibleFactory::create(const QString& className, QObject* object)
{
    // Qt asks class by class, the most derived first, so a subclass of QComboBox reaches here as
    // "QComboBox" when no factory knows it better.
    if (className == QLatin1String(QComboBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new NamedComboBoxAccessible(box);
    }
    if (className == QLatin1String(OptionLineEdit::staticMetaObject.className())) {
        if (auto* box = qobject_cast<OptionLineEdit*>(object))
            return new OptionLineEditAccessible(box);
    }
    return nullptr;
}
