#pragma once
// A navigation bar: groups one under the other, each a header that folds the group and a
// list of links (caption, image, hint) or a control of its own (the project tree).

#include <QIcon>
#include <QScrollArea>
#include <QToolButton>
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

class NavBar : public QScrollArea {
    Q_OBJECT
public:
    explicit NavBar(QWidget *parent = nullptr);
    NavGroup *addGroup(const QString &caption);
    const std::vector<NavGroup *> &groups() const { return groups_; }
    void setGroupSpacing(int pixels);

signals:
    void linkClicked(ui::NavGroup *group, QToolButton *link);

private:
    QWidget *content_;
    QVBoxLayout *layout_;
    std::vector<NavGroup *> groups_;
};

} // namespace ui
