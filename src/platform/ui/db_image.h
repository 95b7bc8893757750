#pragma once
// A picture bound to a picture field: shows the stored picture, scaled to fit when asked.

#include "platform/ui/field_link.h"

#include <QImage>
#include <QLabel>

namespace ui {

class DbImage : public QLabel {
    Q_OBJECT
public:
    explicit DbImage(QWidget *parent = nullptr);

    FieldLink &link() { return *link_; }
    void bind(DataSource *source, const QString &field) { link_->bind(source, field); }

    QImage image() const { return image_; }  // null when the field holds no picture
    // Stores the picture in the field in the given format (JPEG unless told); a null
    // picture empties the field.
    bool setImage(const QImage &image, const char *format = "JPG");
    void setFit(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showField();
    void showImage();
    FieldLink *link_;
    QImage image_;
    bool fit_ = false;
};

} // namespace ui
