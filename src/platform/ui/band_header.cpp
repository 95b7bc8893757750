#include "platform/ui/band_header.h"

#include "platform/ui/grid_model.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace ui {

BandHeader::BandHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

bool BandHeader::banded() const { return grid_ && grid_->bands() > 0; }

int BandHeader::bandOf(int logicalIndex) const
{
    return grid_ && logicalIndex >= 0 && logicalIndex < grid_->columns() ? grid_->column(logicalIndex).band : -1;
}

QSize BandHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (banded())
        s.setHeight(s.height() * 2);
    return s;
}

void BandHeader::paintSection(QPainter *painter, const QRect &rect, int section) const
{
    const int band = bandOf(section);
    if (!banded() || band < 0) {
        QHeaderView::paintSection(painter, rect, section);
        return;
    }
    const QRect upper(rect.left(), rect.top(), rect.width(), rect.height() / 2);
    const QRect lower(rect.left(), upper.bottom() + 1, rect.width(), rect.height() - upper.height());

    // The band's rectangle spans the neighbouring visible sections of the same band; each
    // section paints its own part of it, so the caption reads across them.
    int first = visualIndex(section), last = first;
    auto sameBand = [&](int visual) {
        const int logical = logicalIndex(visual);
        return logical >= 0 && !isSectionHidden(logical) && bandOf(logical) == band;
    };
    while (first > 0 && (isSectionHidden(logicalIndex(first - 1)) || sameBand(first - 1)))
        --first;
    while (last < count() - 1 && (isSectionHidden(logicalIndex(last + 1)) || sameBand(last + 1)))
        ++last;
    const int left = sectionViewportPosition(logicalIndex(first));
    const int right = sectionViewportPosition(logicalIndex(last)) + sectionSize(logicalIndex(last));

    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = QRect(left, upper.top(), right - left, upper.height());
    opt.text = grid_->bandCaption(band);
    opt.textAlignment = Qt::AlignCenter;
    opt.section = section;
    painter->save();
    painter->setClipRect(upper);
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();

    painter->save();
    QHeaderView::paintSection(painter, lower, section);
    painter->restore();
}

} // namespace ui
