/*
 * Builds a tree of menus whose root holds the attached controls and the items, whichever menu they
 * were added to. Shortcuts work because the actions are added to the controls themselves: addItem
 * binds a new item to controls already attached, and attachTo binds the items that already exist,
 * so the two may be called in either order. Controls and items deleted meanwhile are skipped
 * through their QPointer.
 */
#include "platform/ui/popup_menu.h"

namespace ui {

// The root points at itself, so root_ needs no null check.
PopupMenu::PopupMenu(QWidget *parent) : QMenu(parent), root_(this) {}

PopupMenu::PopupMenu(PopupMenu *root, const QString &caption, QWidget *parent) : QMenu(caption, parent), root_(root) {}

QAction *PopupMenu::addItem(const QString &caption, std::function<void()> run, const QKeySequence &shortcut)
{
    QAction *a = addAction(caption);
    a->setShortcut(shortcut);
    // Limits the shortcut to the widgets that hold the action and their children, so separate
    // controls can reuse one key.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (run)
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    root_->actions_ << a;
    root_->bindShortcut(a);
    return a;
}

PopupMenu *PopupMenu::addSubMenu(const QString &caption)
{
    auto *sub = new PopupMenu(root_, caption, this);
    addMenu(sub);
    return sub;
}

QAction *PopupMenu::item(const char *name) const
{
    // in the menu's order, through the items it shows: not any action that lives below it
    for (QAction *a : actions()) {
        // A sub-menu's own entry is compared before its contents, so it wins over a namesake
        // inside it.
        if (a->objectName() == QLatin1String(name))
            return a;
        if (auto *sub = qobject_cast<PopupMenu *>(a->menu()))
            if (QAction *found = sub->item(name))
                return found;
    }
    return nullptr;
}

void PopupMenu::setItemEnabled(const char *name, bool enabled) const
{
    if (QAction *a = item(name))
        a->setEnabled(enabled);
}

void PopupMenu::setItemVisible(const char *name, bool visible) const
{
    if (QAction *a = item(name))
        a->setVisible(visible);
}

void PopupMenu::bindShortcut(QAction *action)
{
    if (action->shortcut().isEmpty())
        return;
    for (const QPointer<QWidget> &c : std::as_const(controls_))
        if (c)
            c->addAction(action);
}

void PopupMenu::attachTo(QWidget *control)
{
    root_->controls_ << control;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(control, &QWidget::customContextMenuRequested, this,
            [this, control](const QPoint &at) { popup(control->mapToGlobal(at)); });
    for (const QPointer<QAction> &a : std::as_const(root_->actions_))
        if (a && !a->shortcut().isEmpty())
            control->addAction(a);
}

void PopupMenu::popupBelow(QWidget *button) { popup(button->mapToGlobal(QPoint(0, button->height()))); }

} // namespace ui
