/*
 * Rules for envelope elements that work on plain values, so the table-reading code passes fields
 * in and no cursor is involved here. The category depends first on the four-character code prefix,
 * then on the inner-wall flag, and last on boundary, orientation or floor type. The floor-use
 * lists are built up one call at a time by the caller.
 */
#include "common/physics/elementi.h"

int InclinazioneElemento(int tipo, const QString &tipoSolaio)
{
    if (tipo == 4)
        return tipoSolaio == QLatin1String("4") ? 20 : 0;
    return 90;
}

int CategoriaElemento(const QString &codiceStruttura, bool pareteInterna, const QString &orientamento,
                      const QString &tipoSolaio, Confine confine)
{
    const QString tipo = codiceStruttura.left(4);
    const bool versoInterno = orientamento.toUpper() == QLatin1String("PARETE INTERNA");
    if (tipo == QLatin1String("STR.")) {
        if (!pareteInterna)
            return versoInterno ? 2 : 1;
        // Walls don't distinguish heated from unheated zones, unlike the floors and windows below.
        return confine == Confine::Mancante ? 2 : 3;
    }
    if (tipo == QLatin1String("SOL.")) {
        const bool inferiore = tipoSolaio == QLatin1String("1");
        if (!pareteInterna) {
            if (tipoSolaio == QLatin1String("5"))
                return 12;
            return inferiore ? 11 : 10;
        }
        // Each enumerator returns; a new one without a case would fall through to -1.
        switch (confine) {
        case Confine::Mancante: return 12;
        case Confine::ZonaNonRiscaldata: return inferiore ? 15 : 14;
        case Confine::Zona: return 13;
        }
    }
    if (tipo == QLatin1String("INF.")) {
        if (!pareteInterna)
            return versoInterno ? 22 : 21;
        switch (confine) {
        case Confine::Mancante: return 22;
        case Confine::ZonaNonRiscaldata: return 21;
        case Confine::Zona: return 23;
        }
    }
    return -1;
}

void AggiungiUsoSolaio(QStringList &codici, QStringList &usi, const QString &codice, const QString &tipoSolaio)
{
    const bool inferiore = tipoSolaio == QLatin1String("1");
    const qsizetype i = codici.indexOf(codice);
    if (i < 0) {
        codici.append(codice);
        usi.append(inferiore ? QStringLiteral("0") : QStringLiteral("1"));
        return;
    }
    // A stored "2" matches neither value, so it is final. Example: TIPOSOLAIO "1" stores "0"; a
    // later "4" looks for "0" and makes it "2".
    if (usi[i] == QLatin1String(inferiore ? "1" : "0"))
        usi[i] = QStringLiteral("2");
}
