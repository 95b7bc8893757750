/*
 * Writes the photovoltaic balance and the transport plants of the building data. The panels come
 * from a query on the project's own generators, the balance from the certificate's temporary
 * monthly tables. The twelve months and the year pass through one period record and one writer, so
 * that they share the element order and the rule for the export. The format profile decides
 * whether transport counts among the uses and which record a transport plant gets. The transport
 * writer walks the project's table and hands its cursor, row by row, to the writer of a single
 * plant.
 */
#include "certificates/xml/plants/fotovoltaico_trasporto.h"

#include "certificates/documents/contesto_certificato.h"
#include "certificates/xml/writing/elementi_xml.h"
#include "certificates/xml/codes/liste_codici.h"
#include "certificates/xml/plants/servizio_impianto_xml.h"
#include "certificates/xml/writing/valori_xml.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "project/document/pratica.h"

#include <algorithm>
#include <span>

namespace {

// One period of the photovoltaic balance: produced and used by each service.
struct PeriodoFotovoltaico {
    // The records are filled by position and every field is a double, so a changed order would
    // still compile and put one service's energy under another's name. Both initialisers in
    // ScriviFotovoltaico follow this order.
    double prodotta, h, c, w, v, l, t;
};

// The elements of a period in the format's order, before `energiaEsportata`.
struct VoceFotovoltaico {
    const char *nome;
    // The pointer to member ties a name to its value, so the order of the elements is plain data
    // in the two tables below.
    double PeriodoFotovoltaico::*valore;
};
using PeriodoFV = PeriodoFotovoltaico;
// This order differs from the other table's beyond the missing transport entry, so neither can be
// derived from the other.
constexpr VoceFotovoltaico kVociSenzaTrasporto[] = {
    {"energiaUtileL", &PeriodoFV::l},
    {"energiaUtileW", &PeriodoFV::w},
    {"energiaUtileC", &PeriodoFV::c},
    {"energiaProdotta", &PeriodoFV::prodotta},
    {"energiaUtileH", &PeriodoFV::h},
    {"energiaUtileV", &PeriodoFV::v},
};
constexpr VoceFotovoltaico kVociConTrasporto[] = {
    {"energiaProdotta", &PeriodoFV::prodotta},
    {"energiaUtileH", &PeriodoFV::h},
    {"energiaUtileC", &PeriodoFV::c},
    {"energiaUtileW", &PeriodoFV::w},
    {"energiaUtileV", &PeriodoFV::v},
    {"energiaUtileL", &PeriodoFV::l},
    {"energiaUtileT", &PeriodoFV::t},
};

// The period's elements; what is left of the production after every use the format lists is
// exported, never below 0.
void ScriviPeriodoFotovoltaico(ScritturaXML &s, xml::Element nodo, const PeriodoFotovoltaico &p)
{
    FigliXML f(s, nodo);
    const bool trasporto = s.profilo().fotovoltaicoConTrasporto;
    // Transport is subtracted only where the format also lists it. With 100 produced, 80 used by
    // the other services and 10 by transport, the export is 10 with transport and 20 without.
    const double usata = p.h + p.c + p.w + p.v + p.l + (trasporto ? p.t : 0);
    // The two arrays have different lengths and hence different types; the explicit spans give
    // both branches of the conditional one type.
    for (const VoceFotovoltaico &voce : trasporto ? std::span<const VoceFotovoltaico>(kVociConTrasporto)
                                                  : std::span<const VoceFotovoltaico>(kVociSenzaTrasporto))
        f.numero(voce.nome, p.*voce.valore, 2);
    // The difference is taken on the unrounded values. Production 50 against uses of 50.01 gives
    // 0, not -0.01.
    f.numero("energiaEsportata", std::max(0.0, p.prodotta - usata), 2);
}

QString TestoTrasporto(db::Table &t, const char *campo) { return t.field(QLatin1String(campo)).asString(); }

// tipologia of a transport plant from its kind (and, for a lift, its drive); "" for another kind.
QString CodiceTipologiaTrasporto(const QString &tipo, const QString &tipologia)
{
    // For kind 1 a drive other than "1", an empty one included, gives "2". The codes returned are
    // not in the order of the stored kinds: stored "4" becomes "3" and stored "5" becomes "4", so
    // a test on the kind must say which of the two codings it uses.
    if (tipo == QLatin1String("1"))
        return tipologia == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    if (tipo == QLatin1String("2"))
        return QStringLiteral("5");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("6");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("3");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("4");
    return {};
}

} // namespace

void ScriviFotovoltaico(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                        xml::Element fotovoltaico, qint64 zona)
{
    // The list is created before the query, so a project without panels still gets an empty
    // `listaPannelli`.
    xml::Element lista = fotovoltaico.appendChild(QStringLiteral("listaPannelli"));
    {
        db::Query q(db::Database::openFolder(pratica.cArchivioPath));
        // The zone does not restrict the panels, only the balance further down. The kind is
        // compared in upper case, and IDUNICO settles the order of rows with the same ORDINE.
        q.setSql(QStringLiteral("SELECT * FROM GENERATORE WHERE UPPER(TIPOGENERATORE) = :TIPO ORDER BY ORDINE, IDUNICO"));
        q.bind(QStringLiteral("TIPO"), QStringLiteral("FOTOVOLTAICO"));
        for (db::Table &g = q.open(); !g.eof(); g.next()) {
            FigliXML p(scrittura, lista.appendChild(QStringLiteral("pannelli")));
            const db::Field superficie = g.field(QStringLiteral("FV_SUPERFICIE"));
            p.numero("superficiePannelli", superficie.asDouble(), DecimaliDichiarati(superficie));
            const db::Field inclinazione = g.field(QStringLiteral("INCLINAZIONE"));
            p.numero("inclinazionePannelli", double(inclinazione.asInteger()), DecimaliDichiarati(inclinazione));
            p.testo("orientamentoPannelli", CodiceOrientamento(double(g.field(QStringLiteral("AZIMUT")).asInteger())));
            p.testo("tipologia", CodiceTipologiaFotovoltaico(g.field(QStringLiteral("FV_FATTOREPOTENZA")).asDouble()));
        }
    }

    // the production and its uses, of the building or of the zone, not per plant
    constexpr qint64 nessuno = -1;
    db::Table &h = certificato.DBISAMTableVERIFICHEMENSILITEMP;
    // All seven series are read with the same zone and no plant; mixing keys would subtract the
    // uses of one scope from the production of another.
    const SerieMensile prodotta = LeggiSerie(h, 250, zona, nessuno), usoH = LeggiSerie(h, 98, zona, nessuno),
                       usoW = LeggiSerie(h, 99, zona, nessuno), usoV = LeggiSerie(h, 154, zona, nessuno),
                       usoC = LeggiSerie(certificato.DBISAMTableVERIFICHEMENSILIRFCTEMP, 26, zona, nessuno),
                       usoL = LeggiSerie(certificato.DBISAMTableVERIFICHEMENSILIILLTEMP, 7, zona, nessuno),
                       usoT = LeggiSerie(certificato.DBISAMTableVERIFICHEMENSILITRATEMP, 12, zona, nessuno);
    xml::Element risultati = fotovoltaico.appendChild(QStringLiteral("risultati"));
    xml::Element mensili = risultati.appendChild(QStringLiteral("valoriMensili"));
    for (size_t m = 0; m < 12; ++m)
        ScriviPeriodoFotovoltaico(scrittura, mensili.appendChild(QStringLiteral("mese")),
                                  {prodotta.mesi[m], usoH.mesi[m], usoC.mesi[m], usoW.mesi[m], usoV.mesi[m],
                                   usoL.mesi[m], usoT.mesi[m]});
    // The year is written from the yearly totals of the series, so its export is worked out anew
    // from them and is not the sum of the monthly exports.
    ScriviPeriodoFotovoltaico(scrittura, risultati.appendChild(QStringLiteral("valoriAnnuali")),
                              {prodotta.anno, usoH.anno, usoC.anno, usoW.anno, usoV.anno, usoL.anno, usoT.anno});
}

void ScriviImpiantoTrasporto(ScritturaXML &scrittura, ContestoCertificato &certificato, xml::Element impianto,
                             db::Table &t)
{
    // ScriviTrasporto makes the same test, but this function can also be called directly with a
    // cursor of the caller's.
    const RecordTrasporto record = scrittura.profilo().recordTrasporto;
    if (record == RecordTrasporto::Nessuno)
        return;
    FigliXML f(scrittura, impianto);
    const QString tipo = TestoTrasporto(t, "TIPOTRASPORTO");
    f.testo("tipologia", CodiceTipologiaTrasporto(tipo, TestoTrasporto(t, "TIPOLOGIAIMPIANTO")));
    // escalators and moving walkways have no load
    if (tipo != QLatin1String("4") && tipo != QLatin1String("5"))
        f.numero("portata", t.field(QStringLiteral("PORTATA")).asDouble(), 2);
    const qint64 corse = t.field(QStringLiteral("NUMEROMEDIOCORSE")).asInteger();
    // Format 4 takes the one motor power under both names, has no travel height, and counts at
    // least one trip: 0 or a negative number is written as 1.
    if (record == RecordTrasporto::Formato4) {
        const double potenza = t.field(QStringLiteral("POTENZAMOTORE")).asDouble();
        f.numero("potenza", potenza, 2);
        f.numero("potenzaProQuota", potenza, 2);
        f.testo("corseGiornaliere", QString::number(corse > 0 ? corse : 1));
        return;
    }
    // Outside format 4 a missing count of trips depends on the region: for PIEMONTE the element is
    // left out, elsewhere it is written as 1.
    if (corse > 0)
        f.testo("corseGiornaliere", QString::number(corse));
    else if (certificato.Campo(QStringLiteral("EDIFICIO_REGIONE")).asString() != QLatin1String("PIEMONTE"))
        f.testo("corseGiornaliere", QStringLiteral("1"));
    f.numero("dislivello", t.field(QStringLiteral("CORSAIMPIANTO")).asDouble(), 0);
}

void ScriviTrasporto(ScritturaXML &scrittura, ContestoCertificato &certificato, Pratica &pratica,
                     xml::Element trasporto)
{
    // Tested before the loop because the loop appends `impianto` itself; otherwise each row would
    // leave an empty element behind.
    if (scrittura.profilo().recordTrasporto == RecordTrasporto::Nessuno)
        return;
    db::Table t(db::Database::openFolder(pratica.cArchivioPath), QStringLiteral("TRASPORTO"));
    t.open();
    for (t.first(); !t.eof(); t.next())
        ScriviImpiantoTrasporto(scrittura, certificato, trasporto.appendChild(QStringLiteral("impianto")), t);
}
