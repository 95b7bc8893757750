#pragma once
// The column header of a banded grid: a line of band captions, each spanning the columns
// of its band, above the column captions. Without bands it is a plain header.

#include <QHeaderView>

namespace ui {

class GridModel;

class BandHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit BandHeader(QWidget *parent = nullptr);
    void setGridModel(GridModel *model) { grid_ = model; }
    // The width the column's caption needs to be read whole.
    int captionWidth(int logicalIndex) const { return sectionSizeFromContents(logicalIndex).width(); }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    bool banded() const;
    int bandOf(int logicalIndex) const;
    GridModel *grid_ = nullptr;
};

} // namespace ui
