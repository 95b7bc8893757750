#include "archives/envelope/windows/appendi_infissi.h"

#include "archives/envelope/structures/ponti_termici_archivio.h"
#include "common/physics/elementi.h"
#include "common/table_routines.h"
#include "platform/db/database.h"

namespace {

const QString kCodiceInfisso = QStringLiteral("CODICE");
const QString kIdUnicoInfisso = QStringLiteral("IDUNICO");

// A cursor on the table of that name in the folder, on its code index where asked.
void ApriCursore(db::Table &t, const db::DatabasePtr &cartella, const QString &nome, bool perCodice = false)
{
    t.setDatabase(cartella);
    t.setTableName(nome);
    if (perCodice)
        t.setIndexName(QStringLiteral("CodiceIndex"));
    t.open();
}

// The new element, posted, takes its own key as its place.
qint64 PostaElemento(db::Table &elementi)
{
    elementi.post();
    const qint64 id = elementi.field(kIdUnicoInfisso).asInteger();
    elementi.edit();
    elementi.field(QStringLiteral("ORDINE")).setInteger(id);
    elementi.post();
    return id;
}

// What a wall or window element of the type shares: the room, the exposure, the width, and
// the tilt of a vertical plane, which the solar gains read.
void NuovoElementoInfisso(db::Table &elementi, qint64 vano, int tipo, const QString &codice, const QString &descrizione,
                          double larghezza, double altezza)
{
    elementi.append();
    elementi.field(QStringLiteral("IDVANO")).setInteger(vano);
    elementi.field(QStringLiteral("TIPO")).setInteger(tipo);
    elementi.field(QStringLiteral("CODICESTRUTTURA")).setString(codice);
    elementi.field(QStringLiteral("DESCRIZIONE")).setString(descrizione);
    elementi.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setDouble(1.0);
    elementi.field(QStringLiteral("ORIENTAMENTO")).setString(QStringLiteral("Sud"));
    elementi.field(QStringLiteral("DIMENSIONE")).setDouble(larghezza);
    elementi.field(QStringLiteral("ALTEZZA")).setDouble(altezza);
    elementi.field(QStringLiteral("ESCLUDIDAVERIFICHE")).setBool(false);
    elementi.field(QStringLiteral("TILT")).setInteger(InclinazioneElemento(tipo, QString()));
}

class AppendiInfissi {
public:
    AppendiInfissi(const SorgentiInfissi &s, const db::DatabasePtr &progetto, const CondizioniInfissiProgetto &c,
                   const VanoDestinazione &vano)
        : vano_(vano), temperaturaInterna_(vano.tipo >= 2 ? vano.temperaturaInterna : 0.0), condizioni_(c)
    {
        const db::DatabasePtr sorgente = s.infissi->database();
        ApriCursore(strutture_, sorgente, QStringLiteral("STRUTTUREV"), true);
        // the list the dialog offers, on a cursor of its own
        ApriCursore(elencoPonti_, s.ponti->database(), s.ponti->tableName());
        if (s.ponti->filtered() && !s.ponti->filter().isEmpty()) {
            elencoPonti_.setFilter(s.ponti->filter());
            elencoPonti_.setFiltered(true);
        }
        ApriCursore(infissi_, progetto, QStringLiteral("INFISSI"), true);
        ApriCursore(pontiProgetto_, progetto, QStringLiteral("PONTITERMICI"), true);
        ApriCursore(elementi_, progetto, QStringLiteral("ELEMENTI"));
        progetto_ = progetto;
    }

    // The type into the project unless its code is there; true when copied now.
    bool CopiaTipo(db::Table &tipo)
    {
        if (infissi_.findKey({tipo.field(kCodiceInfisso).asString()}))
            return false;  // the project's copy keeps its own values
        CopiaRecordArchivioInProgetto(tipo, infissi_);
        return true;
    }

    void AppendiFinestra(db::Table &tipo)
    {
        NuovoElementoInfisso(elementi_, vano_.id, 5, tipo.field(kCodiceInfisso).asString(),
                             QStringLiteral("Componente finestrato"), Millimetri(tipo, "LARGHEZZAINFISSO"),
                             Millimetri(tipo, "ALTEZZAINFISSO"));
        PostaElemento(elementi_);
    }

    // The under-window wall or the shutter box, when the type asks for it and names a structure.
    void AppendiParete(db::Table &tipo, const char *considera, const char *codice, const char *altezza)
    {
        if (!tipo.field(QLatin1String(considera)).asBool() || !TrovaStruttura(tipo.field(QLatin1String(codice)).asString()))
            return;
        NuovoElementoInfisso(elementi_, vano_.id, 3, strutture_.field(kCodiceInfisso).asString(),
                             strutture_.field(QStringLiteral("TIPOLOGIA")).asString(),
                             Millimetri(tipo, "LARGHEZZAINFISSO"), Millimetri(tipo, altezza));
        elementi_.field(QStringLiteral("PARETEINTERNA")).setBool(false);
        PostaElemento(elementi_);
        CopiaStruttura();
    }

    // The bridge round the window: its element (the window's perimeter long) and its record.
    void AppendiPonte(db::Table &tipo, QList<qint64> &aggiunti)
    {
        const QString codice = tipo.field(QStringLiteral("CODICEPONTETERMICO")).asString();
        if (codice.isEmpty() || !tipo.field(QStringLiteral("CONSIDERAPONTETERMICO")).asBool()
            || !elencoPonti_.locate(kCodiceInfisso, codice))
            return;
        NuovoElementoPonte(elementi_, vano_.id, codice);
        elementi_.field(QStringLiteral("LUNGHEZZAPONTE"))
            .setDouble(2 * Millimetri(tipo, "LARGHEZZAINFISSO") + 2 * Millimetri(tipo, "ALTEZZAINFISSO"));
        CopiaFormulaPonte(elementi_, elencoPonti_);
        for (const char *campo : {"UMPTVAR1", "UMPTVAR2", "UMPTVAR3"})
            elementi_.field(QLatin1String(campo)).setValue(elencoPonti_.field(QLatin1String(campo)).value());
        aggiunti << PostaElemento(elementi_);
        if (pontiProgetto_.findKey({codice}))
            return;
        CopiaRecordArchivioInProgetto(elencoPonti_, pontiProgetto_, [this](db::Table &ponte) {
            ponte.field(QStringLiteral("TEMPERATURAINTERNA")).setDouble(temperaturaInterna_);
            ponte.field(QStringLiteral("TEMPERATURAESTERNA")).setDouble(condizioni_.temperaturaEsterna);
        });
    }

    // An opaque panel is a structure of the project, with no element of its own.
    void CopiaPannello(const QString &codice)
    {
        if (!codice.isEmpty() && TrovaStruttura(codice))
            CopiaStruttura();
    }

private:
    static double Millimetri(db::Table &tipo, const char *campo) { return tipo.field(QLatin1String(campo)).asDouble() / 1000; }

    bool TrovaStruttura(const QString &codice) { return !codice.isEmpty() && strutture_.findKey({codice}); }

    // The structure current in the source, with its layers, unless the project has its code.
    void CopiaStruttura()
    {
        CondizioniStrutturaProgetto c;
        c.adduttanzaEsterna = condizioni_.adduttanzaEsterna;
        c.adduttanzaInterna = 7.7;
        c.temperaturaInterna = temperaturaInterna_;
        c.temperaturaEsterna = condizioni_.temperaturaEsterna;
        c.nonVerificareTrasmittanza = true;
        CopiaStrutturaInProgetto(strutture_, progetto_, c);
    }

    VanoDestinazione vano_;
    double temperaturaInterna_;
    CondizioniInfissiProgetto condizioni_;
    db::DatabasePtr progetto_;
    db::Table strutture_, elencoPonti_, infissi_, pontiProgetto_, elementi_;
};

} // namespace

EsitoAppendiInfissi AppendiInfissiAlProgetto(const SorgentiInfissi &sorgenti, const QList<qint64> &scelte,
                                             const db::DatabasePtr &progetto, const CondizioniInfissiProgetto &condizioni,
                                             ModoAppendiInfissi modo, const VanoDestinazione &vano,
                                             const QString &risultato)
{
    EsitoAppendiInfissi esito;
    esito.risultato = risultato;
    if (scelte.isEmpty() || !sorgenti.infissi || !sorgenti.ponti || !sorgenti.infissi->active())
        return esito;
    PostaSeInModifica(*sorgenti.infissi);
    // the types on a cursor of their own, in the table's order: the dialog's stays where it is
    db::Table tipo;
    ApriCursore(tipo, sorgenti.infissi->database(), sorgenti.infissi->tableName());
    db::Database::Transaction transazione(*progetto);
    AppendiInfissi appendi(sorgenti, progetto, condizioni, vano);
    for (tipo.first(); !tipo.eof(); tipo.next()) {
        if (!scelte.contains(tipo.field(kIdUnicoInfisso).asInteger()) || tipo.field(QStringLiteral("TIPO")).asInteger() <= 0)
            continue;
        const QString codice = tipo.field(kCodiceInfisso).asString();
        if (modo == ModoAppendiInfissi::Appendi)
            appendi.AppendiFinestra(tipo);
        const bool copiato = appendi.CopiaTipo(tipo);
        if (modo == ModoAppendiInfissi::Sostituisci) {
            esito.risultato = (copiato ? QStringLiteral("OK -") : QStringLiteral("NO -")) + codice;
            continue;
        }
        esito.risultato = QStringLiteral("VERO");
        appendi.AppendiParete(tipo, "CONSIDERAMURETTO", "CODICEMURETTO", "MURETTOALTEZZA");
        appendi.AppendiParete(tipo, "CONSIDERACASSONETTO", "CODICECASSONETTO", "CASSONETTOALTEZZA");
        appendi.AppendiPonte(tipo, esito.pontiAggiunti);
        appendi.CopiaPannello(tipo.field(QStringLiteral("CODICEPANNELLOOPACO")).asString());
        if (tipo.field(QStringLiteral("INFISSODOPPIO")).asBool())
            appendi.CopiaPannello(tipo.field(QStringLiteral("CODICEPANNELLOOPACOEXT")).asString());
    }
    transazione.commit();
    return esito;
}
