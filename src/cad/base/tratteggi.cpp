#include "cad/base/tratteggi.h"

#include "cad/base/file_supporto.h"
#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"

#include <cmath>
#include <numbers>

namespace cad {

namespace {

// A pattern beyond the capacity of the record: the whole file is refused, so that no pattern
// is drawn other than its file says.
class MotivoTroppoGrande : public ErroreFileSupporto {
public:
    using ErroreFileSupporto::ErroreFileSupporto;
};

FamigliaTratteggio famigliaDaRiga(const QString &riga, const QString &nome)
{
    FamigliaTratteggio f;
    f.Angolo = AngoloFamiglia(NumeroCampo(Campo(riga, 1)));
    f.OrigineX = NumeroCampo(Campo(riga, 2));
    f.OrigineY = NumeroCampo(Campo(riga, 3));
    f.DeltaX = NumeroCampo(Campo(riga, 4));
    f.DeltaY = NumeroCampo(Campo(riga, 5));
    for (int n = 6;; ++n) {
        const QString campo = TogliSpazi(Campo(riga, n));
        if (campo.isEmpty())
            break;
        const double v = NumeroCampo(campo);
        f.LunghezzaTotale += std::fabs(v);
        if (f.NumTratti() >= kMassimoElementi)
            throw MotivoTroppoGrande(AssegnaTesto(QStringLiteral("una famiglia del motivo %1 ha più di %2 tratti"))
                                         .arg(nome)
                                         .arg(kMassimoElementi));
        if (v == 0)
            f.Tratti.push_back({ElementoPunto, 0});
        else
            f.Tratti.push_back({v > 0 ? ElementoTratto : ElementoSpazio, std::fabs(v)});
    }
    return f;
}

bool intestazione(const QString &riga) { return TogliSpazi(riga).startsWith(QLatin1Char('*')); }

}  // namespace

double AngoloFamiglia(double gradi)
{
    constexpr double giro = 2 * std::numbers::pi;
    double a = gradi * std::numbers::pi / 180.0;
    if (std::fabs(a - giro) < 1e-7)
        a = 0;
    if (a > giro)
        a -= giro;
    else if (a < 0)
        a += giro;
    return a;
}

void CaricaFileTratteggi(const QString &file, std::vector<DefinizioneTratteggio> &lista, RigaMessaggi &messaggi)
{
    if (!IniziaCaricamento(messaggi, file, "Caricamento file tratteggio: %1 ..."))
        return;
    const std::size_t prima = lista.size();
    try {
        LettoreRighe lettore(file);
        QString riga;
        bool ancora = lettore.leggiNonCommento(riga);
        while (ancora) {
            DefinizioneTratteggio d;
            d.Nome = Maiuscolo(Campo(riga, 1).mid(1)).left(kLunghezzaNomeTratteggio);
            // The line right after the header is a family line as it stands: an empty one is
            // an error like any incomplete family.
            ancora = !lettore.fine();
            if (ancora)
                riga = lettore.leggi();
            while (ancora && !intestazione(riga)) {
                if (d.NumFamiglie() >= kMassimoFamiglie)
                    throw MotivoTroppoGrande(AssegnaTesto(QStringLiteral("il motivo %1 ha più di %2 famiglie di linee"))
                                                 .arg(d.Nome)
                                                 .arg(kMassimoFamiglie));
                d.Famiglie.push_back(famigliaDaRiga(riga, d.Nome));
                ancora = lettore.leggiNonCommento(riga);
            }
            lista.push_back(std::move(d));
        }
        messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("Ok")));
    } catch (const MotivoTroppoGrande &errore) {
        lista.resize(prima);
        MessaggioErroreLettura(messaggi, errore.testo());
    } catch (const ErroreFileSupporto &errore) {
        MessaggioErroreLettura(messaggi, errore.testo());
    }
}

int CercaTratteggioCaricato(const QString &nome, const std::vector<DefinizioneTratteggio> &lista)
{
    return CercaNomeInLista(nome, lista);
}

}  // namespace cad
