#include "cad/base/tipi_linea.h"

#include "cad/base/file_supporto.h"
#include "cad/base/liste_disegno.h"
#include "cad/base/messaggi.h"
#include "cad/base/testi.h"

#include <cmath>
#include <limits>

namespace cad {

namespace {

ElementoTipoLinea tratto(double lunghezza) { return {ElementoTratto, lunghezza}; }

// The elements of a pattern line: fields 2 on, up to the first empty one. Every element is
// trimmed, so that a blank after a comma never turns a gap into a dash.
std::vector<ElementoTipoLinea> elementiDaRiga(const QString &riga)
{
    QStringList campi;
    for (int n = 2;; ++n) {
        const QString campo = TogliSpazi(Campo(riga, n));
        if (campo.isEmpty())
            break;
        campi << campo;
    }
    return ElementiTipoLineaDaTesti(campi);
}

}  // namespace

std::vector<ElementoTipoLinea> ElementiTipoLineaDaTesti(const QStringList &campi)
{
    std::vector<ElementoTipoLinea> elementi;
    double somma = 0;
    for (const QString &testo : campi) {
        const QString campo = TogliSpazi(testo);
        ElementoTipoLinea e;
        if (campo.startsWith(QLatin1Char('-'))) {
            e = {ElementoSpazio, std::fabs(NumeroCampo(campo))};
        } else if (campo.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)) {
            e = {ElementoTrattoLungo, std::fabs(NumeroCampo(campo.mid(1)))};
        } else {
            const double v = std::fabs(NumeroCampo(campo));
            e = v < 1e-7 ? ElementoTipoLinea{ElementoPunto, 0} : tratto(v);
        }
        somma += e.Lunghezza;
        if (int(elementi.size()) < kMassimoElementi)
            elementi.push_back(e);
    }
    if (elementi.empty() || somma == 0)
        return {tratto(std::numeric_limits<double>::max())};
    return elementi;
}

DefinizioneTipoLinea TipoLineaContinua()
{
    return {QStringLiteral("CONTINUA"), QString(29, QLatin1Char('_')), {tratto(std::numeric_limits<double>::max())}};
}

void CaricaFileTipiLinea(const QString &file, std::vector<DefinizioneTipoLinea> &lista, RigaMessaggi &messaggi)
{
    if (!IniziaCaricamento(messaggi, file, "Caricamento file tipolinea: %1 ...")) {
        lista.push_back(TipoLineaContinua());
        return;
    }
    try {
        LettoreRighe lettore(file);
        QString intestazione;
        bool ancora = lettore.leggiNonCommento(intestazione);
        while (ancora) {
            DefinizioneTipoLinea d;
            d.Nome = Maiuscolo(Campo(intestazione, 1).mid(1)).left(kLunghezzaNomeTipoLinea);
            d.Descrizione = Campo(intestazione, 2).left(kLunghezzaDescrizioneTipoLinea);
            d.Elementi = elementiDaRiga(TogliSpazi(lettore.leggi()));
            if (CercaTipoLineaCaricato(d.Nome, lista) < 0)
                lista.push_back(d);
            ancora = lettore.leggiNonCommento(intestazione);
        }
        messaggi.AccodaMessaggio(AssegnaTesto(QStringLiteral("Ok")));
    } catch (const ErroreFileSupporto &errore) {
        lista.clear();
        lista.push_back(TipoLineaContinua());
        MessaggioErroreLettura(messaggi, errore.testo());
    }
}

int CercaTipoLineaCaricato(const QString &nome, const std::vector<DefinizioneTipoLinea> &lista)
{
    return CercaNomeInLista(nome, lista);
}

}  // namespace cad
