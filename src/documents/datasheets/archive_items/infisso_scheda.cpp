#include "documents/datasheets/archive_items/infisso_scheda.h"

#include "calc/routines/base/errore_calcolo.h"
#include "calc/routines/base/tabelle_archivio.h"
#include "common/drawing/window_drawing.h"
#include "common/number_text.h"

namespace {

int Decimali(const db::Field &campo) { return DecimaliCampoNumerico(campo).value_or(3); }

QString Numero(const db::Field &campo) { return FormattaNumero(campo.asDouble(), Decimali(campo)); }

// 1 / the field with the field's decimals; empty for a zero.
QString Reciproco(const db::Field &campo)
{
    const double v = campo.asDouble();
    return v == 0 ? QString() : FormattaNumero(1 / v, Decimali(campo));
}

ValoreScheda ValoreReciproco(const db::Field &campo)
{
    return campo.asDouble() == 0 ? ValoreScheda::DiTesto(QString())
                                 : ValoreScheda::DiNumero(1 / campo.asDouble(), Decimali(campo));
}

// The eight values of the glass and frame table; `suffisso` "EXT" for the outer window.
QStringList ValoriCalcolo(db::Table &infisso, const QString &suffisso, const QString &uw)
{
    QStringList v;
    for (const char *nome : {"SUPERFICIEVETRO", "SUPERFICIETELAIO", "PERIMETROVETRO", "COEFTRASMITTANZAVETRO",
                             "COEFTRASMITTANZATELAIO", "TRASMITTANZADISTANZIAVETRO"})
        v << Numero(infisso.field(QLatin1String(nome) + suffisso));
    v << Numero(infisso.field(uw + suffisso));
    v << Numero(infisso.field(QStringLiteral("TRASMISSIONESOLAREVETRO") + suffisso));
    return v;
}

} // namespace

const std::vector<IntestazioneCalcoloInfisso> &IntestazioniCalcoloInfisso()
{
    static const std::vector<IntestazioneCalcoloInfisso> intestazioni{
        {"Ag", "[m²]"}, {"Af", "[m²]"}, {"Lg", "[m]"}, {"Ug", "[W/m²K]"},
        {"Uf", "[W/m²K]"}, {"kl", "[W/mK]"}, {"Uw", "[W/m²K]"}, {"g", "[-]"},
    };
    return intestazioni;
}

const std::vector<QStringList> &LegendaInfisso()
{
    static const std::vector<QStringList> legenda{
        {"Ag", "Area del vetro", "Uf", "Trasmittanza termica telaio"},
        {"Af", "Area del telaio", "kl", "Trasmittanza lineica"},
        {"Lg", "Lunghezza telaio", "Uw", "Trasmittanza totale infisso"},
        {"Ug", "Trasmittanza termica elemento vetrato", "g", "Coeff. di trasmittanza solare del vetro"},
    };
    return legenda;
}

ContenutoInfisso ContenutoSchedaInfisso(db::Table &infisso, Supporto supporto, int dimensione,
                                        const ElencoPattern &pattern)
{
    ContenutoInfisso c;
    if (!infisso.active() || infisso.isEmpty())
        return c;  // no window type: an empty sheet
    const auto campo = [&infisso](const char *nome) { return infisso.field(QLatin1String(nome)); };
    c.calcolato = campo("INFISSOCALCOLATO").asBool();
    c.doppio = campo("INFISSODOPPIO").asBool();
    c.titolo = campo("DESCRIZIONEBREVE").asString().toUpper();
    c.descrizione = campo("DESCRIZIONEESTESA").asString();

    const db::Field uw = campo("CONDUTTIVITATERMICA");
    const db::Field ug = c.doppio ? campo("TRASMITTANZATOTALEVETRI") : campo("COEFTRASMITTANZAVETRO");
    c.riepilogo = {
        {QStringLiteral("RESISTENZA TERMICA TOTALE"), ValoreReciproco(uw), QStringLiteral("m²K/W"), QStringLiteral("Rt")},
        {QStringLiteral("TRASMITTANZA TOTALE"), ValoreScheda::DiNumero(uw.asDouble(), Decimali(uw)),
         QStringLiteral("W/m²K"), QStringLiteral("Uw")},
        {supporto == Supporto::Stampa ? QStringLiteral("TRASMITTANZA VETRI") : QStringLiteral("TRASMITTANZA VETRO TOTALE"),
         ValoreScheda::DiNumero(ug.asDouble(), Decimali(ug)), QStringLiteral("W/m²K"), QStringLiteral("Ug")},
    };
    for (const auto &[etichetta, nome] : {std::pair{"SUPERFICIE INTERNA", "ADDUTTANZAINTERNA"},
                                          std::pair{"SUPERFICIE ESTERNA", "ADDUTTANZAESTERNA"}}) {
        const db::Field a = campo(nome);
        c.adduttanze.push_back({QLatin1String(etichetta), Numero(a), Reciproco(a)});
    }
    if (!c.calcolato)
        return c;

    if (c.doppio) {
        c.calcolo.push_back({QStringLiteral("INTERNO"), ValoriCalcolo(infisso, QString(), QStringLiteral("TRASMITTANZATOTALEINFISSO"))});
        c.calcolo.push_back({QStringLiteral("ESTERNO"), ValoriCalcolo(infisso, QStringLiteral("EXT"),
                                                                      QStringLiteral("TRASMITTANZATOTALEINFISSO"))});
    } else {
        c.calcolo.push_back({QStringLiteral("INFISSO"), ValoriCalcolo(infisso, QString(), QStringLiteral("CONDUTTIVITATERMICA"))});
    }
    DisegnaInfisso(infisso, c.interno, false, dimensione, pattern);
    if (c.doppio)
        DisegnaInfisso(infisso, c.esterno, true, dimensione, pattern);
    return c;
}

ElencoPattern PatternArchivio()
{
    try {
        db::Table pattern;
        ApriTabellaArchivio(pattern, QStringLiteral("PATTERN"));
        return CaricaElencoPattern(pattern);
    } catch (const ErroreCalcolo &) {
        return {};  // drawn without hatches
    }
}
