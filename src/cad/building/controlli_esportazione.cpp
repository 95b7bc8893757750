#include "cad/building/controlli_esportazione.h"

#include "cad/building/elementi.h"

#include <QStringList>

namespace cad {

bool SolaiAssegnati(const std::vector<RigaPlanimetria> &righe)
{
    for (const RigaPlanimetria &r : righe)
        if (r.TIPO == tipo_riga::Vano && r.VanoDellElenco()
            && (r.SOLAIOSUP.isEmpty() || (r.SOLAIOINF.isEmpty() && r.CONFINEINF != confine::SuTerreno)))
            return false;
    return true;
}

QString MessaggioStruttureMancanti(const std::vector<RigaPlanimetria> &righe)
{
    QString elenco;
    for (const RigaPlanimetria &r : righe)
        if (r.TIPO != tipo_riga::Vano && r.STRUTTURA.isEmpty())
            elenco += QStringLiteral("- ") + r.DESCRIZIONE + QLatin1Char('\n');
    if (elenco.isEmpty())
        return {};
    return QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli elementi abbiano una "
                          "struttura associata\n\n")
           + elenco;
}

QString MessaggioAltezzeMancanti(const std::vector<RigaPlanimetria> &righe)
{
    QString elenco;
    for (const RigaPlanimetria &r : righe) {
        const bool altezza = !r.STRUTTURA.isEmpty() && r.ALTEZZA == 0;
        const bool parapetto = !r.STRUTTURAPARA.isEmpty() && r.ALTEZZAPARA == 0;
        const bool cassonetto = !r.STRUTTURACASSO.isEmpty() && r.ALTEZZACASSO == 0;
        if (!altezza && !parapetto && !cassonetto)
            continue;
        elenco += QStringLiteral("- ") + r.DESCRIZIONE;
        if (r.TIPO == tipo_riga::Finestra) {
            QStringList motivi;
            if (r.ALTEZZA == 0)
                motivi << QStringLiteral("altezza finestra");
            if (parapetto)
                motivi << QStringLiteral("altezza sottofinestra");
            if (cassonetto)
                motivi << QStringLiteral("altezza cassonetto");
            elenco += QStringLiteral(" (") + motivi.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        elenco += QLatin1Char('\n');
    }
    if (elenco.isEmpty())
        return {};
    return QStringLiteral("Attenzione, per effettuare l'esportazione è necessario che tutti gli elementi abbiano un "
                          "altezza maggiore di zero\n\n")
           + elenco;
}

QString MessaggioVaniSuTerreno(const QString &titoloProgramma)
{
    return QStringLiteral("In presenza di vani con confine inferiore \"Su terreno\", è necessario definire lo scambio "
                          "terreno-pavimento in ")
           + titoloProgramma
           + QStringLiteral(", tramite l'apposito strumento \"Scambi termini terreno-pavimenti\" accessibile dal "
                            "dettaglio dei vani");
}

QString MessaggioSenzaNord()
{
    return QStringLiteral("Attenzione, nel disegno manca il simbolo di orientamento: gli orientamenti di muri e "
                          "finestre prendono come nord l'asse est del disegno");
}

}  // namespace cad
