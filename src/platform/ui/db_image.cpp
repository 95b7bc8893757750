/*
 * Decodes the linked field's bytes into an image kept at full size, and makes the shown pixmap
 * from it again on each refresh, resize or change of fit.
 */
#include "platform/ui/db_image.h"

#include <QBuffer>
#include <QPixmap>

namespace ui {

DbImage::DbImage(QWidget *parent) : QLabel(parent), link_(new FieldLink(this, [this] { showField(); }))
{
    setAlignment(Qt::AlignCenter);
    showField();
}

bool DbImage::setImage(const QImage &image, const char *format)
{
    if (image.isNull())
        return link_->write(QVariant());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A picture that cannot be encoded in the format fails here, before the field is touched.
    if (!image.save(&buffer, format))
        return false;
    return link_->write(bytes);
}

void DbImage::setFit(bool on)
{
    fit_ = on;
    showImage();
}

void DbImage::showField()
{
    const auto f = link_->field();
    image_ = f && !f->isNull() ? QImage::fromData(f->asBytes()) : QImage();
    showImage();
}

void DbImage::showImage()
{
    if (image_.isNull()) {
        clear();
        return;
    }
    QPixmap p = QPixmap::fromImage(image_);
    // Only shrinks: in a 100x100 label a 400x200 picture becomes 100x50, while a 50x50 one keeps
    // its size.
    if (fit_ && (p.width() > width() || p.height() > height()))
        p = p.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(p);
}

void DbImage::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (fit_)
        showImage();
}

} // namespace ui
