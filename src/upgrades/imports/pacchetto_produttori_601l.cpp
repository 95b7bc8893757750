#include "upgrades/imports/pacchetto_produttori_601l.h"

#include "upgrades/imports/importa_pacchetto.h"
#include "upgrades/chain/passi_comuni.h"

#include "platform/db/database.h"
#include "platform/db/table.h"

#include <QHash>

namespace {

const QString kPadre = QStringLiteral("PADRE");
const QString kOrdine = QStringLiteral("ORDINE");
const QString kChiave = QStringLiteral("IDUNICO");

// The folder of the boiler manufacturers in GENERATORI.
constexpr qint64 kCartellaCaldaie = 35;

bool Tabella(const QString &t, const char *nome) { return t.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0; }
bool TabellaAlbero(const QString &t)
{
    return Tabella(t, "GENERATORI") || Tabella(t, "MATERIALI") || Tabella(t, "MURATURE") || Tabella(t, "SOLAI");
}
// The prefix of the item codes of the materials and blocks; empty for the other tables.
QString PrefissoCodice(const QString &t)
{
    if (Tabella(t, "MATERIALI"))
        return QStringLiteral("MAT.");
    if (Tabella(t, "MURATURE"))
        return QStringLiteral("MUR.");
    if (Tabella(t, "SOLAI"))
        return QStringLiteral("SOL.");
    return {};
}

// The highest number of the codes from their fifth character on, plus one; 0 when none reads.
qint64 ContatoreCodici(db::Table &destinazione)
{
    std::optional<qint64> massimo;
    for (destinazione.first(); !destinazione.eof(); destinazione.next()) {
        bool numero = false;
        const qint64 n = destinazione.field(QStringLiteral("CODICE")).asString().mid(4).toLongLong(&numero);
        if (numero && (!massimo || n > *massimo))
            massimo = n;
    }
    return massimo ? *massimo + 1 : 0;
}

// Appends a copy of the source's current row, every field but the target's own key.
void AggiungiCopia(db::Table &sorgente, db::Table &destinazione)
{
    destinazione.append();
    for (int i = 0; i < sorgente.fieldCount(); ++i) {
        const int j = destinazione.fieldIndex(sorgente.fieldDefs()[size_t(i)].name);
        if (j >= 0 && destinazione.fieldDefs()[size_t(j)].type != db::FieldType::AutoInc)
            destinazione.field(j).setValue(sorgente.field(i).value());
    }
}

QString SenzaVirgoletteTipografiche(QString testo)
{
    testo.remove(QChar(0x201C)).remove(QChar(0x201D));
    return testo.replace(QChar(0x2019), QLatin1Char('\''));
}

// The three manufacturer folders under the boiler folder; the boilers whose description begins
// with a folder's name, in the same letter case, move under it.
void CartelleProduttori(db::Table &generatori)
{
    for (const char *nome : {"ARISTON", "VAILLANT", "IMMERGAS"}) {
        const QString produttore = QLatin1String(nome);
        generatori.append();
        generatori.field(kPadre).setInteger(kCartellaCaldaie);
        generatori.field(kTipo).setInteger(0);
        generatori.field(QStringLiteral("DESCRIZIONE")).setString(produttore);
        generatori.post();
        const qint64 cartella = generatori.field(kChiave).asInteger();
        generatori.edit();
        generatori.field(kOrdine).setInteger(cartella);
        generatori.post();
        std::vector<db::Bookmark> caldaie;
        for (generatori.first(); !generatori.eof(); generatori.next())
            if (generatori.field(kTipo).asInteger() == 1 &&
                generatori.field(QStringLiteral("DESCRIZIONE")).asString().startsWith(produttore, Qt::CaseSensitive))
                caldaie.push_back(generatori.bookmark());
        for (const db::Bookmark &b : caldaie)
            if (generatori.gotoBookmark(b)) {
                generatori.edit();
                generatori.field(kPadre).setInteger(cartella);
                generatori.post();
            }
    }
}

class ImportazioneProduttori {
public:
    ImportazioneProduttori(db::Database &pacchetto, const db::DatabasePtr &archivi) : pacchetto_(pacchetto), archivi_(archivi) {}

    void importa(const QString &tabella)
    {
        db::Table destinazione(archivi_, tabella);
        destinazione.open();
        const QString prefisso = PrefissoCodice(tabella);
        qint64 contatore = prefisso.isEmpty() ? 0 : ContatoreCodici(destinazione);
        const bool albero = TabellaAlbero(tabella), generatori = Tabella(tabella, "GENERATORI");
        if (generatori)
            CartelleProduttori(destinazione);
        db::Table sorgente(db::Database::openFolder(pacchetto_.folder()), tabella);
        sorgente.open();
        QHash<qint64, qint64> cartelle;  // package folder key -> archive key
        if (albero)
            copiaCartelle(sorgente, destinazione, generatori, cartelle);
        for (sorgente.first(); !sorgente.eof(); sorgente.next()) {
            if (albero && sorgente.field(kTipo).asInteger() != 1)
                continue;
            AggiungiCopia(sorgente, destinazione);
            if (!prefisso.isEmpty())
                destinazione.field(QStringLiteral("CODICE")).setString(prefisso + QString::number(++contatore));
            if (albero) {
                const QString descrizione = generatori ? QStringLiteral("DESCRIZIONE") : QStringLiteral("DESCRIZIONEBREVE");
                destinazione.field(descrizione).setString(SenzaVirgoletteTipografiche(destinazione.field(descrizione).asString()));
            }
            if (generatori) {
                destinazione.field(QStringLiteral("ETAGN")).setDouble(1);
                destinazione.field(QStringLiteral("ACSETAGN")).setDouble(1);
            }
            destinazione.post();
            const qint64 nuova = destinazione.field(kChiave).asInteger();
            if (generatori)
                generatori_.insert(sorgente.field(kChiave).asInteger(), nuova);
            else if (!albero)
                ricollegaGeneratore(sorgente, destinazione);
            if (albero)
                ricollegaPadre(sorgente.field(kPadre).asInteger(), destinazione, cartelle);
        }
    }

private:
    // The package's folders first, then their links among themselves: a folder may come
    // before its parent in the package.
    void copiaCartelle(db::Table &sorgente, db::Table &destinazione, bool generatori, QHash<qint64, qint64> &cartelle)
    {
        std::vector<std::pair<qint64, db::Bookmark>> copiate;  // package parent, copy
        bool prima = true;
        for (sorgente.first(); !sorgente.eof(); sorgente.next()) {
            if (sorgente.field(kTipo).asInteger() != 0)
                continue;
            const qint64 chiave = sorgente.field(kChiave).asInteger();
            if (generatori && std::exchange(prima, false)) {
                cartelle.insert(chiave, kCartellaCaldaie);  // the package's root of the boilers
                continue;
            }
            AggiungiCopia(sorgente, destinazione);
            destinazione.post();
            cartelle.insert(chiave, destinazione.field(kChiave).asInteger());
            copiate.emplace_back(sorgente.field(kPadre).asInteger(), destinazione.bookmark());
        }
        for (const auto &[padre, copia] : copiate)
            if (destinazione.gotoBookmark(copia))
                ricollegaPadre(padre, destinazione, cartelle);
    }

    // The current row of the target under the new key of its package parent, ordered by its
    // own key, when that parent is one of the package's folders.
    static void ricollegaPadre(qint64 padre, db::Table &destinazione, const QHash<qint64, qint64> &cartelle)
    {
        const auto nuova = cartelle.constFind(padre);
        if (nuova == cartelle.cend())
            return;
        destinazione.edit();
        destinazione.field(kPadre).setInteger(*nuova);
        destinazione.field(kOrdine).setInteger(destinazione.field(kChiave).asInteger());
        destinazione.post();
    }

    // A row that hangs on a generator follows the generator's new key, when it was imported.
    void ricollegaGeneratore(db::Table &sorgente, db::Table &destinazione)
    {
        const auto nuova = generatori_.constFind(sorgente.field(QStringLiteral("IDGENERATORE")).asInteger());
        if (nuova == generatori_.cend())
            return;
        destinazione.edit();
        destinazione.field(QStringLiteral("IDGENERATORE")).setInteger(*nuova);
        destinazione.post();
    }

    db::Database &pacchetto_;
    db::DatabasePtr archivi_;
    QHash<qint64, qint64> generatori_;  // package generator key -> archive key, for the whole import
};

} // namespace

void AggiornaArchiviVersione601l()
{
    const QString nome = QStringLiteral("AGG601L.AGG");
    const QString file = FileAggiornamento(nome);
    if (file.isEmpty())
        return;
    PacchettoEstratto pacchetto(file);
    ImportazioneProduttori importazione(pacchetto.db(), DatabaseArchiviCondivisi());
    for (const QString &tabella : pacchetto.tabelleInOrdine())
        importazione.importa(tabella);
    EliminaFileAggiornamento(nome);
}
