/*
 * Shows one picture in a scroll area that fills a dialog. The picture has to be set before the
 * dialog is shown, because the show event sizes the window from the dimensions stored with the
 * picture.
 */
#include "common/ui/view_img_form.h"

#include "platform/ui/colors.h"
#include "platform/ui/popup_menu.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QSize kProgettata(565, 323);
}

TViewImgForm::TViewImgForm(QWidget *parent)
    : QDialog(parent), area_(new QScrollArea(this)), immagine_(new QLabel)
{
    setWindowTitle(QStringLiteral("Visualizzatore immagini"));
    resize(kProgettata);
    QPalette p = palette();
    p.setColor(QPalette::Window, ui::colorFromBgr(0x8000000C, p));  // application workspace
    area_->setPalette(p);
    area_->setBackgroundRole(QPalette::Window);
    area_->setFrameShape(QFrame::NoFrame);
    area_->setAlignment(Qt::AlignCenter);
    immagine_->setAlignment(Qt::AlignCenter);
    // The label was created without a parent; the scroll area takes ownership of it here.
    area_->setWidget(immagine_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);

    auto *menu = new ui::PopupMenu(this);
    menu->addItem(QStringLiteral("Chiudi"), [this] { close(); }, QKeySequence(Qt::Key_Escape));
    menu->attachTo(this);
    menu->attachTo(immagine_);
}

void TViewImgForm::setImmagine(const QImage &immagine)
{
    dimensione_ = immagine.size();
    immagine_->setPixmap(QPixmap::fromImage(immagine));
    // A scroll area does not resize its widget by default, so the label takes the picture's full
    // size by hand and larger pictures scroll.
    immagine_->resize(dimensione_);
}

void TViewImgForm::FormShow()
{
    if (dimensione_.width() >= 800 || dimensione_.height() >= 600) {
        resize(kProgettata);
        return;
    }
    // A 300 × 100 picture gives a window of 310 × 200: the width is 300 + 10, while 100 + 26 falls
    // below the minimum height.
    resize(std::max(dimensione_.width() + 10, 250), std::max(dimensione_.height() + 26, 200));
}

void TViewImgForm::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void MostraImmagine(const QImage &immagine)
{
    TViewImgForm finestra(QApplication::activeWindow());
    finestra.setImmagine(immagine);
    finestra.exec();
}
