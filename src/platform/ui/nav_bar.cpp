/*
 * Builds a scrollable column of foldable groups and relays each link's click from button to group
 * to bar. The bar's layout always ends in a stretch that holds the groups at the top, and both
 * adding a group and giving one a control count on it being last. Margins come from a program-wide
 * table of views, consulted when a view is set.
 */
#include "platform/ui/nav_bar.h"

#include <QHash>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr int kMarginePredefinito = 4;

QHash<int, NavBarView> &viste()
{
    static QHash<int, NavBarView> v;
    return v;
}

} // namespace

// Replaces a view already under that number. Bars showing it keep their margins until setView() is
// called on them again.
void registerNavBarView(int id, NavBarView view) { viste().insert(id, std::move(view)); }
void unregisterNavBarView(int id) { viste().remove(id); }
bool navBarViewRegistered(int id) { return viste().contains(id); }

// The members are built in the order the class declares them, so body_ exists before the layout
// that is installed on it.
NavGroup::NavGroup(const QString &caption, QWidget *parent)
    : QWidget(parent), header_(new QToolButton(this)), body_(new QWidget(this)), bodyLayout_(new QVBoxLayout(body_))
{
    header_->setText(caption);
    header_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header_->setAutoRaise(true);
    header_->setAutoFillBackground(true);
    header_->setBackgroundRole(QPalette::Dark);
    header_->setForegroundRole(QPalette::Base);
    QFont bold = header_->font();
    bold.setBold(true);
    header_->setFont(bold);
    body_->setAutoFillBackground(true);
    body_->setBackgroundRole(QPalette::Button);
    bodyLayout_->setContentsMargins(4, 4, 4, 4);
    bodyLayout_->setSpacing(2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(body_);
    connect(header_, &QToolButton::clicked, this, [this] {
        // Checked at click time, so setCollapsible() takes effect without reconnecting.
        if (collapsible_)
            setExpanded(!expanded_);
    });
}

QString NavGroup::caption() const { return header_->text(); }

QToolButton *NavGroup::addLink(const QString &caption, const QIcon &icon, const QString &hint)
{
    auto *link = new QToolButton(body_);
    link->setText(caption);
    link->setIcon(icon);
    link->setToolTip(hint);
    link->setAutoRaise(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    link->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bodyLayout_->addWidget(link);
    links_.push_back(link);
    // The lambda carries the button along, so one signal of the group serves all its links.
    connect(link, &QToolButton::clicked, this, [this, link] { emit linkClicked(link); });
    return link;
}

void NavGroup::setControl(QWidget *control)
{
    control->setParent(body_);
    bodyLayout_->addWidget(control, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Null until NavBar::addGroup() has set it. The bar's last item is its stretch: with two
    // groups the count is 3 and the stretch is item 2. It drops to 0 so that this group, at 1,
    // gets the spare height.
    if (barLayout_) {  // the group takes the height the bar has left
        barLayout_->setStretch(barLayout_->count() - 1, 0);
        barLayout_->setStretchFactor(this, 1);
    }
}

void NavGroup::setExpanded(bool on)
{
    const bool cambiato = on != expanded_;
    expanded_ = on;
    body_->setVisible(on);
    // Listeners hear of real changes only, and expanded() already gives the new state when they
    // do.
    if (cambiato)
        emit expandedChanged(on);
}

void NavGroup::setCollapsible(bool on)
{
    collapsible_ = on;
    // A folded group is opened, since its header would no longer respond to a click. setExpanded()
    // itself does not look at collapsible_, so code can still fold the group.
    if (!on)
        setExpanded(true);
}

NavBar::NavBar(QWidget *parent) : QScrollArea(parent), content_(new QWidget), layout_(new QVBoxLayout(content_))
{
    layout_->setContentsMargins(kMarginePredefinito, kMarginePredefinito, kMarginePredefinito, kMarginePredefinito);
    layout_->setSpacing(4);
    layout_->addStretch();
    // The scroll area takes ownership of content_, which was created without a parent.
    setWidget(content_);
    // Lets the content grow to the viewport, without which the stretch or a group's control would
    // have no spare height to fill.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

NavGroup *NavBar::addGroup(const QString &caption)
{
    auto *group = new NavGroup(caption, content_);
    group->barLayout_ = layout_;
    // Inserts just before the stretch: the first group goes to index 0 of a count of 1, the second
    // to index 1 of a count of 2.
    layout_->insertWidget(layout_->count() - 1, group);
    groups_.push_back(group);
    connect(group, &NavGroup::linkClicked, this, [this, group](QToolButton *link) { emit linkClicked(group, link); });
    return group;
}

void NavBar::setGroupSpacing(int pixels) { layout_->setSpacing(pixels); }

void NavBar::setView(int id)
{
    // Set before groupEdges() is asked, which reads view_ and passes this bar to the view's
    // function.
    view_ = navBarViewRegistered(id) ? id : 0;
    const QSize m = groupEdges();
    layout_->setContentsMargins(m.width(), m.height(), m.width(), m.height());
}

QSize NavBar::groupEdges() const
{
    const auto v = viste().constFind(view_);
    // Covers a view unregistered since it was chosen and one registered without a function; both
    // get the default 4 by 4.
    if (v == viste().constEnd() || !v->groupEdges)
        return {kMarginePredefinito, kMarginePredefinito};
    return v->groupEdges(*this);
}

} // namespace ui
