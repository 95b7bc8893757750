/*
 * Works out the frame transmittance of a window and the linear transmittance at its glass and
 * panel edges, both from the frame material code, and writes them to the window row. The frame
 * value comes from a fixed figure or the frame table, and for metal it is then corrected for the
 * profile's developed areas. Both functions leave the row in edit state when `posta` is false.
 */
#include "calc/routines/base/archivi_calcolo.h"
#include "calc/routines/base/codici_errore.h"
#include "calc/routines/windows/componenti_infisso.h"
#include "common/physics/intercapedini_telai.h"
#include "project/document/errori_calcolo.h"

#include "platform/db/table.h"

namespace {

// Frame materials.
constexpr int kLegnoDuro = 1, kLegnoTenero = 2, kMetalloTaglioTermico = 3, kMetalloSenzaTaglio = 4;

} // namespace

double CalcolaTrasmittanzaTelaio(int finestra, db::Table &infisso, bool posta, double hi, double he,
                                 const ArchiviCalcolo &archivi, db::Table *errori)
{
    const auto v = [&](const char *nome) { return infisso.field(CampoFinestra(nome, finestra)).asDouble(); };
    const db::Field uf = infisso.field(CampoFinestra("COEFTRASMITTANZATELAIO", finestra));
    const int materiale = int(infisso.field(CampoFinestra("MATERIALETELAIO", finestra)).asInteger());
    // Without a frame table this gives 0, which ends in the error report below.
    const auto daTabella = [&](int m, double spessore) {
        return archivi.telai ? LeggiTrasmittanzaTelaio(*archivi.telai, m, spessore) : 0.0;
    };

    double valore = 0.0;
    switch (materiale) {
    case kMetalloTaglioTermico:
    case kMetalloSenzaTaglio: {
        // Only the metal with thermal break needs the table, entered with its first dimension; the
        // other metal starts from 5.9.
        const double uf0 = materiale == kMetalloSenzaTaglio ? 5.9 : daTabella(kMetalloTaglioTermico, v("TIPOTELAIODIM1"));
        valore = uf0;
        const double adi = v("TELAIOAREA_ADI"), ade = v("TELAIOAREA_ADE");
        // If an area or a surface coefficient is missing, the uncorrected uf0 stands. A uf0 of 0
        // also skips the correction, so it still reaches the error check.
        if (uf0 > 0 && adi > 0 && ade > 0 && hi > 0 && he > 0) {
            // the developed areas of the profile against its projected ones
            const double r = v("TELAIOAREA_AFI") / hi / adi + (1.0 / uf0 - 0.17) + v("TELAIOAREA_AFE") / he / ade;
            if (r > 0)
                valore = 1.0 / r;
        }
        break;
    }
    case 5: valore = 2.8; break;
    case 6: valore = 2.2; break;
    case 7: valore = 2.0; break;
    case kLegnoDuro:
    case kLegnoTenero: {
        const int sezione = int(infisso.field(CampoFinestra("TIPOTELAIO", finestra)).asInteger());
        // The section type decides how many dimensions enter the thickness; the sum is halved in
        // each case. Type 1 with 70 and 60 gives 65. A type outside 1..6 looks up thickness 0.
        double spessore = 0.0;
        if (sezione >= 1 && sezione <= 3)
            spessore = (v("TIPOTELAIODIM1") + v("TIPOTELAIODIM2")) / 2;
        else if (sezione == 4 || sezione == 5)
            spessore = (v("TIPOTELAIODIM1") + v("TIPOTELAIODIM2") + v("TIPOTELAIODIM3")) / 2;
        else if (sezione == 6)
            spessore = (v("TIPOTELAIODIM1") + v("TIPOTELAIODIM2") + v("TIPOTELAIODIM3") + v("TIPOTELAIODIM4")) / 2;
        valore = daTabella(materiale, spessore);
        break;
    }
    default:
        // Any other material keeps the transmittance already on the row: nothing is edited, posted
        // or reported.
        return uf.asDouble();
    }
    // The error does not stop the calculation: the value is still stored and returned. Without an
    // error list it goes unreported.
    if (valore <= 0 && errori)
        AggiungiErroreCalcolo(*errori,
                              QStringLiteral("Il componente finestrato [%1] ha un telaio (materiale %2) che non è "
                                             "nella tabella delle trasmittanze dei telai")
                                  .arg(infisso.field(QStringLiteral("CODICE")).asString())
                                  .arg(materiale),
                              int(infisso.field(QStringLiteral("IDUNICO")).asInteger()),
                              QLatin1String(kCodiceErroreElemento));
    infisso.edit();
    uf.setDouble(valore);
    if (posta)
        infisso.post();
    return uf.asDouble();
}

double CalcolaPonteTermicoDistanziatore(int finestra, db::Table &infisso, bool posta)
{
    // The upper-cased text must match in full. Any other glass, single included, gets psi = 0.
    const QString vetro = infisso.field(CampoFinestra("TIPOVETRO", finestra)).asString().toUpper();
    const int materiale = int(infisso.field(CampoFinestra("MATERIALETELAIO", finestra)).asInteger());
    // columns: metal with thermal break, metal without, any other frame
    static constexpr double kNormale[3] = {0.06, 0.0, 0.04};
    // Each entry is 0.02 above its counterpart for plain glass: a thermally broken metal frame
    // goes from 0.06 to 0.08.
    static constexpr double kRiflettente[3] = {0.08, 0.02, 0.06};
    const int colonna = materiale == kMetalloTaglioTermico ? 0 : materiale == kMetalloSenzaTaglio ? 1 : 2;
    double psi = 0.0;
    if (vetro == QLatin1String("DOPPIO") || vetro == QLatin1String("TRIPLO"))
        psi = kNormale[colonna];
    else if (vetro == QLatin1String("DOPPIO CON PELLICOLA RIFLETTENTE")
             || vetro == QLatin1String("TRIPLO CON PELLICOLA RIFLETTENTE"))
        psi = kRiflettente[colonna];
    infisso.edit();
    // The same value serves the edge of the glass and that of the opaque panel.
    infisso.field(CampoFinestra("TRASMITTANZADISTANZIAVETRO", finestra)).setDouble(psi);
    infisso.field(CampoFinestra("TRASMITTANZADISTANZIAOPACO", finestra)).setDouble(psi);
    if (posta)
        infisso.post();
    return psi;
}
