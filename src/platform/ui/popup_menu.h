#pragma once
// A popup menu whose items keep their shortcuts working while the control it is attached
// to (or a child of it) has the focus, also when the menu is closed.

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <functional>

namespace ui {

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);

    QAction *addItem(const QString &caption, std::function<void()> run, const QKeySequence &shortcut = {});
    PopupMenu *addSubMenu(const QString &caption);

    // The item of that object name, in this menu or below it (a sub-menu's own entry too);
    // null when there is none. The setters do nothing then.
    QAction *item(const char *name) const;
    void setItemEnabled(const char *name, bool enabled) const;
    void setItemVisible(const char *name, bool visible) const;

    // Opens on a right click of the control; the shortcuts act while it has the focus.
    void attachTo(QWidget *control);
    void popupBelow(QWidget *button);  // as a button that pops the menu up just below itself

private:
    PopupMenu(PopupMenu *root, const QString &caption, QWidget *parent);
    void bindShortcut(QAction *action);

    PopupMenu *root_;
    QList<QPointer<QWidget>> controls_;  // of the root menu
    QList<QPointer<QAction>> actions_;   // every item of the menu and its sub-menus
};

} // namespace ui
