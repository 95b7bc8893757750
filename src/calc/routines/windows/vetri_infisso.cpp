/*
 * Computes the thermal resistance of the gaps in a window component and, from it, the
 * transmittance of its glazing. The gap resistances are looked up in a table by gas, thickness and
 * emissivity and stored in the row, where LeggiStratiVetro and the two glazing functions read
 * them. The gap functions therefore have to run first, and CalcolaTrasmittanzaVetro before
 * CalcolaTrasmittanzaVetriInfissoDoppio when the component is a single window. Each function that
 * writes leaves the row in edit unless posta is set.
 */
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "common/physics/intercapedini_telai.h"
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

namespace {

// 1/h, a conductance of 0 (not given) adding nothing.
double ResistenzaSuperficiale(double h)
{
    // Tests for greater than 0, so a negative h is ignored too and cannot lower the total
    // resistance.
    return h > 0 ? 1.0 / h : 0.0;
}

} // namespace

double CalcolaResistenzaIntercapedineVetro(int intercapedine, db::Table &infisso, bool posta,
                                           const ArchiviCalcolo &archivi, db::Table *errori)
{
    // Gaps 1 and 2 belong to the inner window, 3 and 4 to the outer; odd numbers use the fields
    // ending in 1, even ones those ending in 2. Gap 3 is thus the first gap of the outer window.
    const int finestra = intercapedine <= 2 ? kFinestraInterna : kFinestraEsterna;
    const QString n = QString::number(intercapedine % 2 == 1 ? 1 : 2);
    const auto campo = [&](const char *nome) { return infisso.field(CampoFinestra(QLatin1String(nome) + n, finestra)); };
    const int gas = int(campo("TIPOGASINTERCAPVETRO").asInteger());
    const int spessore = int(campo("DIMINTERCAPVETRO").asInteger());
    const int emissivita = int(campo("EMISSIVITAINTERCAPVETRO").asInteger());
    // The value found goes into the resistance field as it is, with no reciprocal taken. Thickness
    // and emissivity are looked up as integers.
    const double r = archivi.intercapedini ? LeggiTrasmittanzaIntercapedine(*archivi.intercapedini, gas, spessore, emissivita)
                                           : 0.0;
    if (r <= 0 && errori)
        AggiungiErroreCalcolo(*errori,
                              QStringLiteral("Il componente finestrato [%1] ha un'intercapedine dei vetri (gas %2, "
                                             "%3 mm, emissività %4) che non è nella tabella delle intercapedini")
                                  .arg(infisso.field(QStringLiteral("CODICE")).asString())
                                  .arg(gas)
                                  .arg(spessore)
                                  .arg(emissivita),
                              int(infisso.field(QStringLiteral("IDUNICO")).asInteger()),
                              QLatin1String(kCodiceErroreElemento));
    infisso.edit();
    // Stored even when the lookup failed, so that a value from an earlier gas or thickness does
    // not remain in the row.
    campo("RESISTENZAINTERCAPVETRO").setDouble(r);
    if (posta)
        infisso.post();
    return campo("RESISTENZAINTERCAPVETRO").asDouble();
}

double CalcolaResistenzaIntercapedineInfisso(db::Table &infisso, bool posta, const ArchiviCalcolo &archivi,
                                             db::Table *errori)
{
    const int spessore = int(infisso.field(QStringLiteral("SPESSOREINTERCAPEDINE")).asInteger());
    const int emissivita = int(infisso.field(QStringLiteral("EMISSIVITASUPERFICIE")).asInteger());
    // The gas code is fixed at 1 here, as this gap has no gas field of its own to read.
    const double r = archivi.intercapedini ? LeggiTrasmittanzaIntercapedine(*archivi.intercapedini, 1, spessore, emissivita)
                                           : 0.0;
    if (r <= 0 && errori)
        AggiungiErroreCalcolo(*errori,
                              QStringLiteral("Il componente finestrato [%1] ha un'intercapedine tra i due infissi "
                                             "(%2 mm, emissività %3) che non è nella tabella delle intercapedini")
                                  .arg(infisso.field(QStringLiteral("CODICE")).asString())
                                  .arg(spessore)
                                  .arg(emissivita),
                              int(infisso.field(QStringLiteral("IDUNICO")).asInteger()),
                              QLatin1String(kCodiceErroreElemento));
    infisso.edit();
    infisso.field(QStringLiteral("RESISTENZAINTERCAPEDINEINFISSO")).setDouble(r);
    if (posta)
        infisso.post();
    return infisso.field(QStringLiteral("RESISTENZAINTERCAPEDINEINFISSO")).asDouble();
}

StratiVetro LeggiStratiVetro(db::Table &infisso, int finestra)
{
    const auto v = [&](const char *nome) { return infisso.field(CampoFinestra(nome, finestra)).asDouble(); };
    const QString tipo = infisso.field(CampoFinestra("TIPOVETRO", finestra)).asString();
    StratiVetro s;
    // The type is matched by its exact text, case included; any other text leaves the layers at
    // their initial values.
    if (tipo == QLatin1String("Singolo") || tipo == QLatin1String("Singolo con pellicola riflettente")) {
        s.spessore = v("DIMVETROINTERNO");
    } else if (tipo == QLatin1String("Doppio") || tipo == QLatin1String("Doppio con pellicola riflettente")) {
        s.spessore = v("DIMVETROINTERNO") + v("DIMVETROMEDIANO");
        // Two panes enclose one gap and three enclose two, so the second gap counts for triple
        // glazing alone, even if its field still holds a value.
        s.resistenza = v("RESISTENZAINTERCAPVETRO1");
    } else if (tipo == QLatin1String("Triplo") || tipo == QLatin1String("Triplo con pellicola riflettente")) {
        s.spessore = v("DIMVETROINTERNO") + v("DIMVETROMEDIANO") + v("DIMVETROESTERNO");
        s.resistenza = v("RESISTENZAINTERCAPVETRO1") + v("RESISTENZAINTERCAPVETRO2");
    }
    return s;
}

double CalcolaTrasmittanzaVetro(db::Table &infisso, int finestra, bool posta, double h1, double h2)
{
    // panes of conductivity 1 W/mK
    const StratiVetro s = LeggiStratiVetro(infisso, finestra);
    // Thickness is in mm, hence the division by 1000. Two 4 mm panes with a gap of 0.18, h1 25 and
    // h2 8 give 0.18 + 0.008 + 0.04 + 0.125 = 0.353, so Ug is 2.83.
    const double r = s.resistenza + s.spessore / 1000 + ResistenzaSuperficiale(h1) + ResistenzaSuperficiale(h2);
    const db::Field ug = infisso.field(CampoFinestra("COEFTRASMITTANZAVETRO", finestra));
    infisso.edit();
    ug.setDouble(r > 0 ? 1.0 / r : 0.0);
    if (posta)
        infisso.post();
    return ug.asDouble();
}

bool CalcolaTrasmittanzaVetriInfissoDoppio(db::Table &infisso, bool posta, double h1, double h2)
{
    const db::Field totale = infisso.field(QStringLiteral("TRASMITTANZATOTALEVETRI"));
    bool calcolata = true;
    infisso.edit();
    if (infisso.field(QStringLiteral("INFISSODOPPIO")).asBool()) {
        const StratiVetro interno = LeggiStratiVetro(infisso, kFinestraInterna);
        const StratiVetro esterno = LeggiStratiVetro(infisso, kFinestraEsterna);
        // The surface resistances enter once each, at the two outer faces, because the gap
        // resistance stands for what lies between the windows. With 8 mm of glass and 0.18 per
        // window, a gap of 0.18, h1 25 and h2 8, r is 0.721 and the transmittance 1.39.
        const double r = ResistenzaSuperficiale(h2) + (interno.spessore + esterno.spessore) / 1000
                         + interno.resistenza + esterno.resistenza
                         + infisso.field(QStringLiteral("RESISTENZAINTERCAPEDINEINFISSO")).asDouble()
                         + ResistenzaSuperficiale(h1);
        // False is returned in this case alone, a double window with no resistance, and 0 is
        // stored.
        calcolata = r > 0;
        totale.setDouble(calcolata ? 1.0 / r : 0.0);
    } else {
        // A single window takes the glass value already in the row and reports success even when
        // that value is 0.
        totale.setDouble(infisso.field(QStringLiteral("COEFTRASMITTANZAVETRO")).asDouble());
    }
    if (posta)
        infisso.post();
    return calcolata;
}
