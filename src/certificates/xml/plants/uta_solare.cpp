/*
 * Builds two optional branches of a plant element, each left out entirely when its conditions
 * fail. Both read series by code and key from the same result table and end with twelve `mese`
 * nodes and one `valoriAnnuali` node, filled by one helper so that months and year carry the same
 * fields. The solar branch also walks a generator cursor: its first row describes the collectors,
 * then the loop sums area and heat over all rows.
 */
#include "certificates/xml/plants/uta_solare.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/writing/valori_xml.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <cmath>

namespace {

// The method of solar systems assembled on design (method B), whose collectors count in the area.
constexpr qint64 kMetodoSolareB = 2;
// tipoCollettori of a collector kind that is not given.
const QString kCollettoreAltro = QStringLiteral("4");

void ScriviMeseUTA(ScritturaXML &s, xml::Element nodo, double fabbisogno, double elettrica)
{
    FigliXML f(s, nodo);
    f.numero("fabbisogno", fabbisogno, 2);
    f.numero("energiaElettrica", elettrica, 2);
}

// The surplus is worked out separately for each call, so the yearly one can differ from the sum of
// the months. With 100 produced and 150 useful in one month, then 200 and 100 in another, the
// months give 0 and 100, but the year gives 300 - 250 = 50.
void ScriviMeseSolare(ScritturaXML &s, xml::Element nodo, double prodotta, double utileH, double utileW)
{
    FigliXML f(s, nodo);
    f.numero("energiaProdotta", prodotta, 2);
    f.numero("energiaUtileH", utileH, 2);
    f.numero("energiaUtileW", utileW, 2);
    f.numero("energiaExtra", std::max(0.0, prodotta - utileH - utileW), 2);
}

} // namespace

void ScriviUTA(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element impianto,
               const ServizioImpiantoXML &sv)
{
    if (!sv.vero("DIST_ARIA_PRESENTE") || !sv.vero("RSC_UTA"))
        return;
    FigliXML f(scrittura, impianto.appendChild(QStringLiteral("UTA")).appendChild(QStringLiteral("unitaTrattamentoAria")));
    f.testo("descrizione", QStringLiteral("UTA"));
    const bool recupero = sv.vero("RSC_UTA_CONRECUPERO");
    f.testo("recuperatore", recupero ? QStringLiteral("1") : QStringLiteral("0"));
    // Without heat recovery the efficiency is written as 0, even if the row still holds a nominal
    // value.
    f.numero("efficienzaRecuperatore", recupero ? sv.numero("RSC_UTA_ETA_NOM_RECUPERATORE") : 0, 2);
    f.testo("umidificatore", sv.intero("HUM_TIPOUMIDIFCAZIONE") == 1 ? QStringLiteral("0") : QStringLiteral("1"));
    f.testo("deumidificatore", QStringLiteral("0"));

    db::Table &r = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    const SerieMensile batteria = LeggiSerie(r, 71, sv.chiave, sv.impianto);
    const SerieMensile ventilatori = LeggiSerie(r, 150, sv.chiave, sv.impianto);
    xml::Element risultati = f.figlio("risultati");
    xml::Element mensili = risultati.appendChild(QStringLiteral("valoriMensili"));
    for (size_t m = 0; m < 12; ++m)
        ScriviMeseUTA(scrittura, mensili.appendChild(QStringLiteral("mese")), batteria.mesi[m], ventilatori.mesi[m]);
    ScriviMeseUTA(scrittura, risultati.appendChild(QStringLiteral("valoriAnnuali")), batteria.anno, ventilatori.anno);
}

void ScriviSolareTermico(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                         xml::Element impianto, const ServizioImpiantoXML &sv)
{
    if (sv.servizio != 'H' && sv.servizio != 'W')
        return;
    // The parentheses are needed because AND binds tighter than OR in SQL: without them the type
    // filter would cover only the first flag and the plant filter only the second.
    const QString servizio = sv.servizio == 'W' ? QStringLiteral("SERVIZIO_ACS")
                             : sv.combinato     ? QStringLiteral("(SERVIZIO_RSC OR SERVIZIO_ACS)")
                                                : QStringLiteral("SERVIZIO_RSC");
    db::Query q(db::Database::openFolder(pratica.cArchivioPath));
    // The order decides which generator describes the collectors, since the code below takes the
    // first row. The plant placeholder is in the text only for a key of 0 or more, so its binding
    // depends on the same test.
    q.setSql(QStringLiteral("SELECT * FROM GENERATORE WHERE UPPER(TIPOGENERATORE) = :TIPO AND ") + servizio +
             (sv.impianto >= 0 ? QStringLiteral(" AND IDIMPIANTO = :IMPIANTO") : QString()) +
             QStringLiteral(" ORDER BY ORDINE, IDUNICO"));
    q.bind(QStringLiteral("TIPO"), QStringLiteral("SOLARE TERMICO"));
    if (sv.impianto >= 0)
        q.bind(QStringLiteral("IMPIANTO"), sv.impianto);
    db::Table &g = q.open();
    // Leaving before the element is appended avoids an empty `solareTermico`.
    if (g.eof())
        return;

    // The collector data must be read before the loop, while the cursor is still on the first row.
    FigliXML f(scrittura, impianto.appendChild(QStringLiteral("solareTermico")));
    const qint64 metodo = g.field(QStringLiteral("METODO_SOLARE")).asInteger();
    const qint64 collettore = g.field(QStringLiteral("ST_TIPOCOLLETTORE")).asInteger();
    // Stored kinds count from 1 and written ones from 0, so kind 3 becomes 2; another method, or a
    // kind below 1, falls back to 4.
    f.testo("tipoCollettori", metodo == kMetodoSolareB && collettore >= 1 ? QString::number(collettore - 1)
                                                                          : kCollettoreAltro);
    const int decimaliSuperficie = DecimaliDichiarati(g.field(QStringLiteral("ST_SUPERFICIE")));
    // The node is created here to keep its place among its siblings, and gets its value once the
    // loop has summed the area.
    xml::Element superficie = f.figlio("superficieCollettori");
    f.numero("inclinazioneCollettori", double(g.field(QStringLiteral("INCLINAZIONE")).asInteger()), 2);
    f.testo("orientamentoCollettori", CodiceOrientamento(double(g.field(QStringLiteral("AZIMUT")).asInteger())));
    f.testo("circolazione", QString::number(g.field(QStringLiteral("ST_TIPOCIRCOLAZIONE")).asInteger() - 1));
    // The volume is cut to whole units, not rounded: 299.8 gives 299.
    f.testo("volumeAccumulo",
            QString::number(qint64(std::trunc(g.field(QStringLiteral("ST_VOLUMEACCUMULO")).asDouble()))));

    db::Table &r = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    double area = 0;
    SerieMensile prodotta;
    for (; !g.eof(); g.next()) {
        if (g.field(QStringLiteral("METODO_SOLARE")).asInteger() == kMetodoSolareB)
            area += g.field(QStringLiteral("ST_SUPERFICIE")).asDouble();
        // the producible heat of each generator, for heating and for hot water
        const qint64 chiave = -10 * g.field(QStringLiteral("IDUNICO")).asInteger();
        // Producible heat is stored per generator, not per plant: generator 7 is read under key
        // -70 with plant -1. A missing row gives zeros, so a generator with only one of the two
        // rows adds just that one.
        prodotta += LeggiSerie(r, -8, chiave, -1);
        prodotta += LeggiSerie(r, -9, chiave, -1);
    }
    ImpostaNumeroNodo(scrittura, superficie, area, decimaliSuperficie);
    // Useful heat is kept per plant, so it is read once, outside the loop. Both series are read
    // whichever service is being written, as the surplus subtracts both.
    const SerieMensile utileH = LeggiSerie(r, 218, sv.chiave, sv.impianto);
    const SerieMensile utileW = LeggiSerie(r, 222, sv.chiave, sv.impianto);

    xml::Element risultati = f.figlio("risultati");
    xml::Element mensili = risultati.appendChild(QStringLiteral("valoriMensili"));
    for (size_t m = 0; m < 12; ++m)
        ScriviMeseSolare(scrittura, mensili.appendChild(QStringLiteral("mese")), prodotta.mesi[m], utileH.mesi[m],
                         utileW.mesi[m]);
    ScriviMeseSolare(scrittura, risultati.appendChild(QStringLiteral("valoriAnnuali")), prodotta.anno, utileH.anno,
                     utileW.anno);
}
