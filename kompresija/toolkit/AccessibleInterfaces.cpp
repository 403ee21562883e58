#include "AccessibleInterfaces.h"

#include "CodeTreeView.h"
#include "DialogLabel.h"
#include "LineField.h"
#include "LineFieldAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace toolkit {
namespace {

// A value static: static text whose name is the naming label's text and
// the value.
class ValueStaticAccessible : public QAccessibleWidget {
public:
    explicit ValueStaticAccessible(DialogLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const DialogLabel*>(widget())->AccessibleText();
        return QAccessibleWidget::text(kind);
    }
};

// Other objects, plain labels among them, get Qt's own interfaces.
QAccessibleInterface* AccessibleInterfaceOf(const QString&, QObject* object) {
    if (auto* field = qobject_cast<LineField*>(object)) return new LineFieldAccessible(field);
    if (QAccessibleInterface* tree = CodeTreeAccessibleFor(object)) return tree;
    auto* label = dynamic_cast<DialogLabel*>(object);
    if (label != nullptr && label->IsValue()) return new ValueStaticAccessible(label);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleInterfaceOf);
        return true;
    }();
    (void)installed;
}

}  // namespace toolkit
