/*
 * Recognises start parameters by their text alone, without opening or looking for a file; the type
 * tests and the name of the picture copy share one extension helper.
 */
#include "cad/shell/window/parametri_avvio.h"

#include <QFileInfo>

namespace cad {

namespace {

// The dot must follow the last slash of either kind: "rilievi.v2/pianta" has no extension, while
// "A.DXF" gives ".dxf".
QString estensione(const QString &file)
{
    const int punto = file.lastIndexOf(QLatin1Char('.'));
    const int barra = std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
    return punto > barra ? file.mid(punto).toLower() : QString();
}

}  // namespace

bool FileRaster(const QString &file)
{
    const QString e = estensione(file);
    return e == QLatin1String(".jpg") || e == QLatin1String(".jpeg") || e == QLatin1String(".bmp");
}

bool FileDXF(const QString &file) { return estensione(file) == QLatin1String(".dxf"); }

bool FileAvvioAccettato(const QString &parametro) { return FileDXF(parametro) || FileRaster(parametro); }

bool ParametroCreaSfondo(const QStringList &parametri) { return parametri.contains(QStringLiteral("/CREASFONDO")); }

QStringList PercorsiSalva(const QStringList &parametri)
{
    QStringList percorsi;
    // The seven characters are those of "/SALVA:"; just the switch is compared in capitals, and
    // the path keeps its case.
    for (const QString &p : parametri)
        if (p.left(7).toUpper() == QLatin1String("/SALVA:"))
            percorsi << p.mid(7);
    return percorsi;
}

QString CopiaRasterAccanto(const QString &pianta, const QString &immagine)
{
    const QFileInfo fi(pianta);
    // completeBaseName drops the last extension alone, so "casa.v2.dxf" with "foto.JPG" gives
    // "casa.v2.jpg".
    return fi.absolutePath() + QLatin1Char('/') + fi.completeBaseName() + estensione(immagine);
}

}  // namespace cad
