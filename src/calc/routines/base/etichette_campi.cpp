#include "calc/routines/base/etichette_campi.h"

#include "calc/routines/climate/dati_climatici_comune.h"
#include "common/months.h"

#include <QHash>

namespace {

struct Voce {
    const char *tabella, *campo, *etichetta, *dove;
};

constexpr char kDatiOpera[] = "pagina \"Dati dell'opera\"";
constexpr char kClima[] = "pagina \"Dati climatici\"";
constexpr char kZona[] = "pagina della zona";
constexpr char kVano[] = "pagina del vano";
constexpr char kElemento[] = "griglia degli elementi del vano";
constexpr char kStruttura[] = "finestra delle strutture";
constexpr char kInfisso[] = "finestra dei serramenti";
constexpr char kPonte[] = "finestra dei ponti termici";
constexpr char kGeneratore[] = "pagina del generatore";

constexpr Voce kVoci[] = {
    {"ORIENTAMENTO", "VALORE", "Coefficiente di esposizione", "finestra \"Coefficienti di esposizione/orientamento\""},
    {"DATI", "TEMPERATURA", "Temperatura min", kClima},
    {"DATI", "TEMPERATURAMAXESTIVA", "Temperatura max", kClima},
    {"DATI", "UMIDITARELATIVA", "Umidità relativa", kClima},
    {"DATI", "VELOCITAVENTO", "Velocità Vento", kClima},
    {"DATI", "GRADIGIORNO", "Gradi giorno", kClima},
    {"DATI", "ALTITUDINE", "Altitudine", kClima},
    {"DATI", "RIFLETTANZACIRCOSTANTE", "Riflettanza superficie circostante", kClima},
    {"DATI", "VOLUMELORDO", "Volume lordo", kDatiOpera},
    {"DATI", "SUPERFICIEINVOLUCRO", "Superficie disperdente", kDatiOpera},
    {"EDIFICIO", "SUPERFICIENETTA", "Superficie utile netta", kVano},
    {"EDIFICIO", "ALTEZZAMEDIA", "Altezza media", kVano},
    {"EDIFICIO", "VOLUMENETTO", "Volume netto", kVano},
    {"EDIFICIO", "VOLUMELORDO", "Volume lordo", kZona},
    {"EDIFICIO", "TEMPERATURAINTERNA", "Temperatura interna", kZona},
    {"ELEMENTI", "DIMENSIONE", "Lunghezza, larghezza o superficie", kElemento},
    {"ELEMENTI", "ALTEZZA", "Altezza", kElemento},
    {"ELEMENTI", "TRASMITTANZALINEICA", "Trasmittanza lineica ψ", kElemento},
    {"ELEMENTI", "COEFFICIENTEESPOSIZIONE", "Coefficiente di esposizione", kElemento},
    {"ELEMENTI", "NUMERO", "Numero", kElemento},
    {"STRUTTUREV", "TRASMITTANZA", "Trasmittanza U", kStruttura},
    {"STRUTTUREV", "SPESSORE", "Spessore", kStruttura},
    {"STRUTTUREV", "ADDUTTANZAESTERNA", "Adduttanza esterna", kStruttura},
    {"STRUTTUREV", "ADDUTTANZAINTERNA", "Adduttanza interna", kStruttura},
    {"STRUTTUREH", "TRASMITTANZA", "Trasmittanza U", kStruttura},
    {"STRUTTUREH", "SPESSORE", "Spessore", kStruttura},
    {"STRUTTUREH", "ADDUTTANZAESTERNA", "Adduttanza esterna", kStruttura},
    {"STRUTTUREH", "ADDUTTANZAINTERNA", "Adduttanza interna", kStruttura},
    {"STRATISTRUTTUREV", "SPESSORE", "Spessore dello strato", kStruttura},
    {"STRATISTRUTTUREV", "CONDUTTANZAUNITARIA", "Conduttanza dello strato", kStruttura},
    {"STRATISTRUTTUREV", "RESISTENZATERMICA", "Resistenza termica dello strato", kStruttura},
    {"STRATISTRUTTUREV", "MASSAVOLUMICA", "Massa volumica dello strato", kStruttura},
    {"STRATISTRUTTUREH", "SPESSORE", "Spessore dello strato", kStruttura},
    {"STRATISTRUTTUREH", "CONDUTTANZAUNITARIA", "Conduttanza dello strato", kStruttura},
    {"STRATISTRUTTUREH", "RESISTENZATERMICA", "Resistenza termica dello strato", kStruttura},
    {"STRATISTRUTTUREH", "MASSAVOLUMICA", "Massa volumica dello strato", kStruttura},
    {"INFISSI", "CONDUTTIVITATERMICA", "Trasmittanza del serramento", kInfisso},
    {"INFISSI", "ALTEZZAINFISSO", "Altezza", kInfisso},
    {"INFISSI", "LARGHEZZAINFISSO", "Larghezza", kInfisso},
    {"INFISSI", "TRASMISSIONESOLARETOTALE", "Trasmittanza solare totale", kInfisso},
    {"PONTITERMICI", "COEFFICIENTELINEICO", "Coefficiente lineico ψ", kPonte},
    {"PONTITERMICI", "TRASMITTANZALINEICA", "Trasmittanza lineica ψ", kPonte},
    {"GENERATORE", "POTENZANOMINALE", "Potenza nominale [kW]", kGeneratore},
    {"GENERATORE", "ETAGN", "Rendimento di generazione [%]", kGeneratore},
    {"GENERATORE", "ACSETAGN", "Rendimento di generazione ACS [%]", kGeneratore},
    {"GENERATORE", "RENDIMENTODISTRIB", "Rendimento di distribuzione", kGeneratore},
};

QString Chiave(const QString &tabella, const QString &campo)
{
    QString t = tabella.toUpper();
    if (t.endsWith(QLatin1String("NON_RISC")))
        t.chop(8);
    return t + QLatin1Char('.') + campo.toUpper();
}

const QHash<QString, EtichettaCampo> &Etichette()
{
    static const QHash<QString, EtichettaCampo> etichette = [] {
        QHash<QString, EtichettaCampo> e;
        for (const Voce &v : kVoci)
            e.insert(Chiave(QLatin1String(v.tabella), QLatin1String(v.campo)),
                     {QString::fromUtf8(v.etichetta), QString::fromUtf8(v.dove)});
        // the monthly rows of the climate page, month by month
        const auto mensile = [&e](const QString &prefisso, const QString &riga) {
            for (const char *m : MesiAbbreviati)
                e.insert(Chiave(QStringLiteral("DATI"), prefisso + QLatin1String(m)),
                         {riga + QStringLiteral(" (") + QString::fromLatin1(m).toLower() + QLatin1Char(')'),
                          QString::fromUtf8(kClima)});
        };
        for (const RigaClimaMensile &r : kRigheClimaMensili)
            mensile(QLatin1String(r.prefisso), QString::fromUtf8(r.didascalia).trimmed());
        mensile(QStringLiteral("TEMPERATUREMESIINTERI_"), QStringLiteral("Temperatura media del mese intero"));
        return e;
    }();
    return etichette;
}

} // namespace

EtichettaCampo EtichettaCampoProgetto(const QString &tabella, const QString &campo)
{
    return Etichette().value(Chiave(tabella, campo));
}
