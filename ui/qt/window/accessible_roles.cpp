/*
 * Supplies Qt with accessible interfaces for the widgets whose default role or text does not suit
 * the lesson. Once installed, the factory is asked by Qt when a widget needs an interface, and
 * picks one by class name or by type.
 */
#include "ui/qt/window/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

#include "ui/qt/stage/stage.h"
#include "ui/qt/stage/stage_accessible.h"

namespace hirei {
namespace {

// Replaces only the value, which is always the box's current text; other texts, the name among
// them, come from the base class.
class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* LessonAccessibles(const QString& class_name, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("hirei::LessonWindow")) return new QAccessibleWidget(widget, QAccessible::Window);
    if (auto* stage = dynamic_cast<Stage*>(widget)) return NewStageAccessible(stage);
    if (class_name == QLatin1String("hirei::GraphPane")) return new QAccessibleWidget(widget, QAccessible::Chart);
    // Qt names a list by its item; both lists keep the names the layout
    // gives them.
    if (auto* box = qobject_cast<QComboBox*>(object)) return new ListBoxAccessible(box);
    // Null means "not ours": Qt then looks further and ends at its own interface for the widget.
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(LessonAccessibles);
}

}  // namespace hirei
