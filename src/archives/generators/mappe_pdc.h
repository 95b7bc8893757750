#pragma once
// The declared performance of a heat pump: its four maps (thermal power, COP or GUE,
// auxiliary and residual power, one value per pair of cold-source and hot-sink temperatures)
// edited in the work table PDCPRESTAZIONI of MEMORY, one row per cold temperature and one
// field per hot temperature and value kind, and its part-load factors of prospetti 27 and 28.
// The maps are written back only by Salva, in one transaction; what the show sets on the
// generator row and on its part-load rows is posted at once.

#include "archives/envelope/common/tabella_lavoro.h"
#include "platform/db/table.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The kind of machine, from its carrier and its pump type.
enum class ClassePdc { Elettrica, MotoreCompressione, AltraNonElettrica };
ClassePdc ClasseMacchinaPdc(const QString &combustibile, const QString &tipologiaPompa);

// The value kinds edited: 4 for an engine-driven compression machine, 2 for the others.
int TipiValorePdc(ClassePdc classe);

// The map table of the kind (1 thermal power, 2 COP, 3 auxiliary, 4 residual power) and the
// caption of its column.
QString TabellaMappaPdc(int tipo);
QString DidascaliaTipoPdc(int tipo, bool elettrica);

// The field of the work table holding the kind's value at that hot temperature.
QString CampoPrestazionePdc(int tipo, int calda);

// The temperatures a generator without maps starts from.
struct TemperaturePdc {
    QList<int> fredde, calde;
};
TemperaturePdc TemperatureDefaultPdc(bool daArchivio, const QString &fonteFredda, const QString &fluido,
                                     bool servizioRsc, bool servizioAcs);

// The width in pixels of a value column for that many hot temperatures and kinds.
int LarghezzaColonnaPdc(int numeroCalde, int tipi);

// A hot temperature typed by the user: an integer above 0, nothing otherwise.
std::optional<int> TemperaturaCaldaValida(const QString &testo);

// "Calcola prestazioni della pompa di calore" refuses an electric machine of the absorption
// type, saying why; true when the performance dialog may open on the generator.
bool PrestazioniPdcApribili(db::Table &generatore);

inline constexpr char kTestoTemperaturaNonValida[] = "Attenzione, il valore inserito non è valido";
inline constexpr char kTestoCaldaEsistente[] = "Attenzione, temperatura sorgente calda già esistente!";

class MappePdc {
public:
    // The generator table stands on the heat pump; the maps and the part-load rows live in
    // its database. Runs the show: the part-load rows of the generator (taken over from the
    // project's template rows, or copied from the archive's), the defaults of the row, the
    // temperatures (of the maps, or the defaults) and the work table with the map values.
    MappePdc(db::Table &generatore, bool daArchivio);
    ~MappePdc();
    MappePdc(const MappePdc &) = delete;
    MappePdc &operator=(const MappePdc &) = delete;

    db::Table &prestazioni() { return lavoro_->tabella(); }
    ClassePdc classe() const { return classe_; }
    int tipi() const { return tipi_; }
    bool elettrica() const { return classe_ == ClassePdc::Elettrica; }
    const QList<int> &calde() const { return calde_; }
    const QList<int> &fredde() const { return fredde_; }

    // The prospetto of the operation type ("1" on/off: 27, else 28) and the CD of the
    // generator's rows of a prospetto, in CR order.
    int ProspettoFunzionamento() const;
    QList<double> FattoriCd(int prospetto) const;

    // "Appendi Temperatura sorgente calda": the temperature proposed, then the one typed;
    // the refusals are said to the user. True when the band was added.
    QString PropostaCalda() const;
    bool AppendiCalda(const QString &testo);
    // The hot temperature at that place of the list renamed, its values kept.
    bool RinominaCalda(int indice, const QString &testo);
    void EliminaCalda(int indice);
    // A cold-temperature row after the last (its temperature + 1), or the current one deleted.
    void AppendiFredda();
    void EliminaFredda();

    // "OK": the maps of the kinds edited replaced by the work table (an empty cell gives 0),
    // and the CD of the operation's prospetto from the values given, in one transaction.
    void Salva(const QList<double> &fattoriCd);

private:
    void PreparaProspetti();
    void ImpostaDefaultGeneratore();
    void LeggiTemperature();
    void CreaLavoro();
    void CaricaValori();
    void ControllaFredda(db::Field campo);
    void Ristruttura(const std::vector<db::FieldDef> &campi);
    std::optional<int> CaldaAccettata(const QString &testo, int esclusa) const;

    db::Table &generatore_;
    db::DatabasePtr database_;
    bool daArchivio_;
    qint64 id_ = 0;
    ClassePdc classe_ = ClassePdc::Elettrica;
    int tipi_ = 2;
    bool avevaMappe_ = false;
    QList<int> calde_, fredde_;
    std::unique_ptr<TabellaLavoro> lavoro_;
};
