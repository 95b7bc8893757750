/*
 * Works out where a view's style would paint a node's picture and cuts the leading square out of
 * it. It rebuilds the style option by hand and asks the style for the decoration rectangle.
 */
#include "platform/ui/item_state.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace ui {

QRect stateImageRect(const QAbstractItemView &view, const QModelIndex &index)
{
    if (!index.isValid())
        return {};
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    if (icon.isNull())
        return {};
    // the option the styled delegate paints the node with
    QStyleOptionViewItem opt;
    // Goes first, because it fills in the widget's own rectangle and font metrics, which the next
    // lines replace with the item's.
    opt.initFrom(&view);
    opt.widget = &view;
    opt.rect = view.visualRect(index);
    opt.font = view.font();
    opt.fontMetrics = view.fontMetrics();
    opt.text = index.data(Qt::DisplayRole).toString();
    opt.icon = icon;
    opt.features = QStyleOptionViewItem::HasDecoration;
    if (!opt.text.isEmpty())
        opt.features |= QStyleOptionViewItem::HasDisplay;
    const int lato = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    // The view's icon size applies when set, else the style's small icon size; the icon may then
    // come out smaller than asked.
    opt.decorationSize = icon.actualSize(view.iconSize().isValid() ? view.iconSize() : QSize(lato, lato));
    opt.decorationPosition = QStyleOptionViewItem::Left;
    opt.decorationAlignment = Qt::AlignCenter;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect picture = view.style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &opt, &view);
    // the box is the picture's first square
    return QRect(picture.topLeft(), QSize(std::min(picture.width(), picture.height()), picture.height()));
}

} // namespace ui
