#include "archives/envelope/ui/immagini_archivio.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

QIcon IconaCategoriaArchivio() { return QApplication::style()->standardIcon(QStyle::SP_DirIcon); }

QIcon IconaVoceArchivio() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

QIcon IconaCasellaArchivio(bool spuntata)
{
    // the style's own check box, as the user knows it from every other list
    QPixmap immagine(16, 16);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    QStyleOptionButton opzione;
    opzione.rect = QRect(1, 1, 14, 14);
    opzione.state = QStyle::State_Enabled | (spuntata ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opzione, &p);
    p.end();
    return QIcon(immagine);
}
