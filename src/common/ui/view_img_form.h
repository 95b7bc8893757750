#pragma once
// The image viewer: a picture in a modal window ("Visualizzatore immagini"), closed by its
// popup item "Chiudi" or Escape.

#include <QDialog>
#include <QImage>

class QLabel;
class QScrollArea;

class TViewImgForm : public QDialog {
    Q_OBJECT
public:
    explicit TViewImgForm(QWidget *parent = nullptr);
    void setImmagine(const QImage &immagine);
    // Sizes the window to the picture: pictures from 800 pixels wide or 600 high keep the
    // designed size and scroll; smaller ones get their size plus the borders, at least 250 × 200.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QScrollArea *area_;
    QLabel *immagine_;
    QSize dimensione_;
};

void MostraImmagine(const QImage &immagine);
