/*
 * Hands out the current style's own folder and file icons, looked up at each call.
 */
#include "archives/envelope/ui/immagini_archivio.h"

#include <QApplication>
#include <QStyle>

QIcon IconaCategoriaArchivio() { return QApplication::style()->standardIcon(QStyle::SP_DirIcon); }

QIcon IconaVoceArchivio() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }
