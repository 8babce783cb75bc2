/*
 * Lets screen readers find the decorations the stage paints, as children placed before its control
 * widgets. StageAccessible registers an interface for each decoration that has a name or text when
 * it is built, and keeps the ids. Those interfaces copy nothing: they look their item up in the
 * stage at every question, so moves and new texts show at once. AnnounceNewText goes from the
 * stage's interface to a label's and tells listeners that its name changed.
 */
#include "ui/qt/stage/stage_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

#include "ui/qt/stage/stage.h"

namespace hirei {
namespace {

// A decoration the stage paints: no widget of its own, so screen readers
// learn of it from the stage. A picture, a shape or the dot is a graphic
// with its name and description; a label is static text, named by its text.
class DecorationAccessible : public QAccessibleInterface {
public:
    DecorationAccessible(Stage* stage, std::size_t index) : stage_(stage), index_(index) {}

    // Turns false once the stage is destroyed. The other methods use stage_ without a check, so
    // this has to be asked first.
    bool isValid() const override { return !stage_.isNull(); }
    // With no object behind it, Qt can't find this interface from a QObject; it is registered by
    // hand and reached by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return stage_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(stage_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        const Decorations::Item& item = Item();
        const Element& e = *item.element;
        // A fixed accessible name wins over the painted text, so a label is named by its text when
        // it has no such name.
        if (t == QAccessible::Name)
            return e.accessible_name != nullptr ? QString::fromUtf8(e.accessible_name) : item.text;
        if (t == QAccessible::Description && e.description != nullptr) return QString::fromUtf8(e.description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect screen = Item().screen;
        // The item's rectangle is relative to the stage, while accessibility clients expect
        // desktop coordinates; the size needs no change.
        return {stage_->mapToGlobal(screen.topLeft()), screen.size()};
    }
    QAccessible::Role role() const override {
        return Item().element->kind == ElementKind::Label ? QAccessible::StaticText : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        // A hidden decoration stays in the list of children and is marked invisible, so the
        // numbers of the others don't shift.
        state.invisible = !stage_->isVisible() || !Item().shown;
        return state;
    }

    const Element* element() const { return Item().element; }

private:
    // Fetched anew at each call; index_ must therefore stay valid in items(), and the items must
    // keep their order.
    const Decorations::Item& Item() const { return stage_->decorations().items()[index_]; }

    QPointer<Stage> stage_;
    // The position in items(), not the child number: if item 1 has nothing to announce, item 2
    // becomes child 1 but keeps index 2 here.
    std::size_t index_;
};

// The stage: the decorations it paints that have something to announce,
// bottom of the stack first, then the controls.
class StageAccessible : public QAccessibleWidget {
public:
    explicit StageAccessible(Stage* stage) : QAccessibleWidget(stage, QAccessible::Client) {
        const auto& items = stage->decorations().items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Decided once, from the names and texts at this moment, so child numbers stay fixed
            // for the life of the interface.
            if (items[i].element->accessible_name == nullptr && items[i].text.isEmpty()) continue;
            decorations_.push_back(QAccessible::registerAccessibleInterface(new DecorationAccessible(stage, i)));
        }
    }
    ~StageAccessible() override {
        // Qt's accessibility cache owns the registered interfaces and would keep them after the
        // stage's interface is gone.
        for (const QAccessible::Id id : decorations_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Painted() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index < Painted()) return QAccessible::accessibleInterface(decorations_[static_cast<std::size_t>(index)]);
        // Controls are numbered after the decorations: with 5 decorations, child 6 is control 1.
        return QAccessibleWidget::child(index - Painted());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < Painted(); ++i) {
            if (QAccessible::accessibleInterface(decorations_[static_cast<std::size_t>(i)]) == child) return i;
        }
        const int widget = QAccessibleWidget::indexOfChild(child);
        // Not found must stay -1: with 5 decorations, adding it to the count would give 4, the
        // last decoration. Control 2 correctly becomes 7.
        return widget < 0 ? -1 : Painted() + widget;
    }
    // The controls lie above the decorations, the later ones above the earlier.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
        for (int i = Painted() - 1; i >= 0; --i) {
            QAccessibleInterface* decoration = child(i);
            if (decoration->rect().contains(x, y)) return decoration;
        }
        return nullptr;
    }

    // The interface of the decoration of an element, if it has one.
    QAccessibleInterface* Of(const Element& element) const {
        for (const QAccessible::Id id : decorations_) {
            // The cast holds because the constructor fills decorations_ with ids of
            // DecorationAccessible alone.
            auto* decoration = static_cast<DecorationAccessible*>(QAccessible::accessibleInterface(id));
            // Compared by address, so the caller must pass the very element the item points to,
            // not a copy.
            if (decoration->element() == &element) return decoration;
        }
        return nullptr;
    }

private:
    int Painted() const { return static_cast<int>(decorations_.size()); }

    // In the order of items(), so a place in this list is the child number.
    std::vector<QAccessible::Id> decorations_;
};

}  // namespace

QAccessibleInterface* NewStageAccessible(Stage* stage) { return new StageAccessible(stage); }

// Call this after the label has its new text, since a listener that reacts reads the name from the
// item.
void AnnounceNewText(Stage& stage, const Element& label) {
    // Without an assistive client, this spares building the stage's interface and searching it.
    if (!QAccessible::isActive()) return;
    // The cast gives null if Qt supplies another kind of interface for the stage, or none; nothing
    // is announced then.
    auto* view = dynamic_cast<StageAccessible*>(QAccessible::queryAccessibleInterface(&stage));
    if (view == nullptr) return;
    if (QAccessibleInterface* decoration = view->Of(label)) {
        // Built from the interface, as a decoration has no QObject to name as the source.
        QAccessibleEvent changed(decoration, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

}  // namespace hirei
