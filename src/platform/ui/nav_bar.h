#pragma once
// A navigation bar: groups one under the other, each a header that folds the group and a
// list of links (caption, image, hint) or a control of its own (the project tree). Its look
// is a view chosen by number among the views registered (the margins between the bar's edges
// and its groups).

#include <QIcon>
#include <QScrollArea>
#include <QSize>
#include <QToolButton>
#include <functional>
#include <vector>

class QVBoxLayout;

namespace ui {

class NavGroup : public QWidget {
    Q_OBJECT
public:
    QToolButton *addLink(const QString &caption, const QIcon &icon = {}, const QString &hint = {});
    void setControl(QWidget *control);  // the group shows this control in place of links
    void setExpanded(bool on);
    bool expanded() const { return expanded_; }
    void setCollapsible(bool on);
    QString caption() const;
    const std::vector<QToolButton *> &links() const { return links_; }

signals:
    void linkClicked(QToolButton *link);
    void expandedChanged(bool expanded);  // the group was folded or unfolded

private:
    friend class NavBar;
    NavGroup(const QString &caption, QWidget *parent);
    QToolButton *header_;
    QWidget *body_;
    QVBoxLayout *bodyLayout_;
    QVBoxLayout *barLayout_ = nullptr;
    std::vector<QToolButton *> links_;
    bool expanded_ = true, collapsible_ = true;
};

class NavBar;

// A view of navigation bars: its name and the margins (horizontal, vertical, in pixels) between
// a bar's edges and its groups, asked of each bar that shows it.
struct NavBarView {
    QString name;
    std::function<QSize(const NavBar &bar)> groupEdges;
};
// View 0 is the bar's own (margins of 4 pixels); others are registered by number.
void registerNavBarView(int id, NavBarView view);
void unregisterNavBarView(int id);
bool navBarViewRegistered(int id);

class NavBar : public QScrollArea {
    Q_OBJECT
public:
    explicit NavBar(QWidget *parent = nullptr);
    NavGroup *addGroup(const QString &caption);
    const std::vector<NavGroup *> &groups() const { return groups_; }
    void setGroupSpacing(int pixels);

    // A view not registered counts as view 0; the bar asks its view again when set.
    void setView(int id);
    int view() const { return view_; }
    QSize groupEdges() const;

signals:
    void linkClicked(ui::NavGroup *group, QToolButton *link);

private:
    QWidget *content_;
    QVBoxLayout *layout_;
    std::vector<NavGroup *> groups_;
    int view_ = 0;
};

} // namespace ui
