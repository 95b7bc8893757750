/*
 * Derives the folder, table names, field lists and index lists of a drawing's measurement data,
 * and creates the tables. A drawing path first goes through LuogoMisureDisegno, which splits it
 * into a folder and a name; the later calls take that pair. Each function that checks or creates a
 * table opens the database through DatabaseMisure, which makes the folder first. SalvataggioMisure
 * keeps a transaction open on that database, so that a group of writes is confirmed or taken back
 * as one.
 */
#include "cad/building/tabelle_misure.h"

#include "platform/db/error.h"

#include <QDir>
#include <QFileInfo>

namespace cad {

using db::FieldType;
using db::fField;
using db::fString;

QString LuogoMisure::CartellaDatabase() const
{
    return QDir(CartellaDisegno).filePath(QStringLiteral("Misure"));
}

QString LuogoMisure::TabellaMisure() const
{
    return QStringLiteral("MISURE_") + Nome;
}

QString LuogoMisure::TabellaFori() const
{
    // The name stands between prefix and suffix: the drawing "pianta.v2.dxf" has
    // "MISURE_pianta.v2" and "FORI_pianta.v2DettFori".
    return QStringLiteral("FORI_") + Nome + QStringLiteral("DettFori");
}

std::optional<LuogoMisure> LuogoMisureDisegno(const QString &percorsoDisegno)
{
    // Outside Windows a backslash is an ordinary character of a file name, so without this step
    // QFileInfo would take "lavori\pianta.dxf" as one name with no folder.
    const QString percorso = QString(percorsoDisegno).replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
    const QFileInfo info(percorso);
    // A path that ends in a slash has an empty file name, so a bare folder gives no place either.
    if (percorso.isEmpty() || info.fileName().isEmpty())
        return std::nullopt;
    // Only the last extension goes: "pianta.v2.dxf" is measured as "pianta.v2".
    QString nome = info.fileName();
    const int punto = nome.lastIndexOf(QLatin1Char('.'));
    // A name without a dot is kept whole. For ".dxf" the dot is at 0, the name is cut to nothing
    // and the next test refuses it.
    if (punto >= 0)
        nome.truncate(punto);
    if (nome.trimmed().isEmpty())
        return std::nullopt;
    // A relative path is resolved against the current directory of the process, so the stored
    // folder is absolute.
    return LuogoMisure{info.absolutePath(), nome};
}

QString MessaggioDisegnoSenzaNome()
{
    return QStringLiteral("Prima di procedere alle misure, occorre Salvare Con Nome il disegno corrente");
}

const std::vector<db::FieldDef> &CampiMisure()
{
    // The lambda runs once, at the first call; later calls get a reference to the same vector.
    static const std::vector<db::FieldDef> campi = [] {
        std::vector<db::FieldDef> c{fString(QStringLiteral("TIPOLOGIA"), 20), fString(QStringLiteral("GRUPPO"), 20),
                                    fString(QStringLiteral("DESCRIZIONE"), 25),
                                    fField(QStringLiteral("AUTOINC"), FieldType::AutoInc)};
        for (const char *n : {"SUPNETTA", "SUPPARETI", "SUPFORIINTERNI", "SOMMALARGHEZZEFORIINTERNI",
                              "ALTEZZAFORIINTERNI", "SUPFORIESTERNI", "SOMMALARGHEZZEFORIESTERNI", "ALTEZZAFORIESTERNI",
                              "PERIMETRO", "ALTEZZAPARETI", "SPESSOREMURI", "VOLUMESTRUTTURA", "SOMMAVOLUMIFORI"})
            c.push_back(fField(QString::fromLatin1(n), FieldType::BCD, 4));
        c.push_back(fField(QStringLiteral("IMMAGINE"), FieldType::Graphic));
        c.push_back(fField(QStringLiteral("IDENTITA"), FieldType::Integer));
        c.push_back(fField(QStringLiteral("FORMULA"), FieldType::Memo));
        c.push_back(fField(QStringLiteral("TIPOFORMULA"), FieldType::SmallInt));
        c.push_back(fField(QStringLiteral("NUMFORI"), FieldType::Integer));
        // Each of these memos pairs with a number field above by name, with an F in front:
        // FSUPFORIINTERNI goes with SUPFORIINTERNI. A renamed field needs the same change here.
        for (const char *n : {"FSUPFORIINTERNI", "FSOMMALARGHEZZEFORIINTERNI", "FSUPFORIESTERNI",
                              "FSOMMALARGHEZZEFORIESTERNI", "FSOMMAVOLUMIFORI"})
            c.push_back(fField(QString::fromLatin1(n), FieldType::Memo));
        return c;
    }();
    return campi;
}

const std::vector<db::IndexDef> &IndiciMisure()
{
    // AUTOINC closes the first key, so two measures with the same TIPOLOGIA, GRUPPO and
    // DESCRIZIONE still have different keys.
    static const std::vector<db::IndexDef> indici{
        {QString(), QStringLiteral("TIPOLOGIA;GRUPPO;DESCRIZIONE;AUTOINC"), true, true, false},
        {QStringLiteral("DescIndex"), QStringLiteral("DESCRIZIONE"), false, false, false},
        {QStringLiteral("CodIndex"), QStringLiteral("AUTOINC"), false, true, false},
        {QStringLiteral("GruppoIndex"), QStringLiteral("GRUPPO;DESCRIZIONE;AUTOINC"), false, false, false},
    };
    return indici;
}

const std::vector<db::FieldDef> &CampiFori()
{
    static const std::vector<db::FieldDef> campi{
        fField(QStringLiteral("ID_MISURA"), FieldType::Integer), fString(QStringLiteral("DESCRIZIONE"), 30),
        fField(QStringLiteral("AUTOINC"), FieldType::AutoInc),   fField(QStringLiteral("P_UGUALI"), FieldType::BCD, 4),
        fField(QStringLiteral("LUNGHEZZA"), FieldType::BCD, 4),  fField(QStringLiteral("LARGHEZZA"), FieldType::BCD, 4),
        fString(QStringLiteral("LETTERA"), 5),                   fField(QStringLiteral("ALTEZZA"), FieldType::BCD, 4),
        fField(QStringLiteral("SPESSORE"), FieldType::BCD, 4),
    };
    return campi;
}

const std::vector<db::IndexDef> &IndiciFori()
{
    // ID_MISURA leads the key, which keeps the openings of one measure next to each other in key
    // order.
    static const std::vector<db::IndexDef> indici{
        {QString(), QStringLiteral("ID_MISURA;DESCRIZIONE;AUTOINC"), true, true, false}};
    return indici;
}

const std::vector<db::FieldDef> &CampiRilievo()
{
    static const std::vector<db::FieldDef> campi{
        fField(QStringLiteral("TIPOLOGIA"), FieldType::Integer),   fString(QStringLiteral("ZONA"), 30),
        fString(QStringLiteral("VANO"), 30),                       fField(QStringLiteral("DESCRIZIONE"), FieldType::Memo),
        fField(QStringLiteral("IDUNICO"), FieldType::AutoInc),     fField(QStringLiteral("IDSTRUTTURA"), FieldType::Integer),
        fString(QStringLiteral("CODICESTRUTTURA"), 15),            fField(QStringLiteral("DIMENSIONE"), FieldType::BCD, 3),
        fField(QStringLiteral("SELEZIONATO"), FieldType::Integer), fField(QStringLiteral("ALTEZZA"), FieldType::BCD, 3),
        fString(QStringLiteral("GESTORE"), 20),                    fField(QStringLiteral("EST1"), FieldType::BCD, 3),
        fField(QStringLiteral("NORD1"), FieldType::BCD, 3),        fField(QStringLiteral("EST2"), FieldType::BCD, 3),
        fField(QStringLiteral("NORD2"), FieldType::BCD, 3),        fString(QStringLiteral("TIPOENTITA"), 20),
    };
    return campi;
}

const std::vector<db::IndexDef> &IndiciRilievo()
{
    static const std::vector<db::IndexDef> indici{
        {QString(), QStringLiteral("TIPOLOGIA;IDUNICO"), true, true, false},
        {QStringLiteral("ZonaVanoIndex"), QStringLiteral("ZONA;VANO;TIPOLOGIA;IDUNICO"), false, false, false},
    };
    return indici;
}

db::DatabasePtr DatabaseMisure(const LuogoMisure &luogo)
{
    const QString cartella = luogo.CartellaDatabase();
    // mkpath makes missing parent folders too and succeeds when the folder is already there, so
    // false is a real failure. It must come before openFolder, which is given this path.
    if (!QDir().mkpath(cartella))
        throw db::Error(QStringLiteral("Impossibile creare la cartella delle misure \"%1\"").arg(QDir::toNativeSeparators(cartella)),
                        db::Error::Kind::Open);
    return db::Database::openFolder(cartella, db::Database::Mode::Create);
}

void CreaTabelleMisure(const LuogoMisure &luogo)
{
    const db::DatabasePtr d = DatabaseMisure(luogo);
    // Both tables are made under one transaction: an exception from any step leaves before the
    // commit.
    db::Database::Transaction t(*d);
    d->createTable(luogo.TabellaMisure(), CampiMisure(), IndiciMisure());
    // Reached only after the measure table was created anew, so the openings dropped here belong
    // to no measure in it.
    d->dropTableIfExists(luogo.TabellaFori());
    d->createTable(luogo.TabellaFori(), CampiFori(), IndiciFori());
    t.commit();
}

void AssicuraTabelleMisure(const LuogoMisure &luogo)
{
    // The measure table stands for the pair, because CreaTabelleMisure commits both together.
    if (!DatabaseMisure(luogo)->tableExists(luogo.TabellaMisure()))
        CreaTabelleMisure(luogo);
}

void CreaTabellaLEGGE10(const LuogoMisure &luogo)
{
    DatabaseMisure(luogo)->createTable(kTabellaRilievo, CampiRilievo(), IndiciRilievo());
}

void AssicuraTabellaLEGGE10(const LuogoMisure &luogo)
{
    // The table name is fixed, so only the folder of luogo counts: two drawings in one folder
    // share this table.
    if (!DatabaseMisure(luogo)->tableExists(kTabellaRilievo))
        CreaTabellaLEGGE10(luogo);
}

// db_ is declared before transazione_, so it is set first and destroyed last; the transaction
// never outlives this object's hold on its database.
SalvataggioMisure::SalvataggioMisure(const LuogoMisure &luogo) : db_(DatabaseMisure(luogo))
{
    // Joined to a transaction already open the cancel could not take anything back.
    if (db_->inTransaction())
        throw db::Error(QStringLiteral("Le misure del disegno sono già in modifica"), db::Error::Kind::Open);
    transazione_.emplace(*db_);
}

// Without a Conferma the optional still holds the transaction, and destroying it takes the writes
// back just as Annulla does.
SalvataggioMisure::~SalvataggioMisure() = default;

void SalvataggioMisure::Conferma()
{
    // The reset makes a second Conferma, or an Annulla after it, do nothing. If commit throws, the
    // reset is skipped and the transaction can still be ended by Annulla or the destructor.
    if (transazione_) {
        transazione_->commit();
        transazione_.reset();
    }
}

void SalvataggioMisure::Annulla()
{
    transazione_.reset();
}

}  // namespace cad
