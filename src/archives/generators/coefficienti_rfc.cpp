/*
 * Holds the correction cases of a cooling machine as constant tables, chooses which of them, with
 * which titles and labels, belong to a machine kind, and multiplies the chosen coefficients.
 * ListePaginaRFC returns names that ListaCoefficienteRFCNome resolves to entries of the tables.
 * ApriRigaCoefficientiRFC positions a table on the row to edit; ScriviProdottoCoefficientiRFC then
 * reads the six stored coefficients from that row, has ProdottoCoefficientiRFC multiply them and
 * posts the result. The rules by kind in ValvolaRFC, UltimaPaginaRFC and the product have to stay
 * in step.
 */
#include "archives/generators/coefficienti_rfc.h"

#include "platform/db/database.h"

namespace {

// In each of these lists the reference case has the value 1, so choosing it leaves the product
// unchanged.
constexpr RigaValoreDefault kVelocVenti[] = {{"Alta (nominale)", 1}, {"Media", 0.99}, {"Bassa", 0.98}};
constexpr RigaValoreDefault kDeltaTacqua[] = {
    {"Delta T = 4°C", 0.99}, {"Delta T = 5°C (riferimento)", 1}, {"Delta T = 6°C", 1.01}, {"Delta T = 7°C", 1.03}};
constexpr RigaValoreDefault kEta3Aria[] = {{"3 metri", 1.04},  {"7,5 metri (rif.)", 1}, {"10 metri", 0.975},
                                           {"15 metri", 0.955}, {"20 metri", 0.94},     {"30 metri", 0.915},
                                           {"40 metri", 0.875}, {"50 metri", 0.81}};
constexpr RigaValoreDefault kEta3Acqua[] = {{"0,02202 [(mq x k) /kW]", 0.99},
                                            {"0,04403 [(mq x k) /kW] (rif.)", 1},
                                            {"0,08806 [(mq x k) /kW]", 0.986},
                                            {"0,13209 [(mq x k) /kW]", 0.974},
                                            {"0,17612 [(mq x k) /kW]", 0.95}};
constexpr RigaValoreDefault kEta4Aria[] = {{"80%", 0.96}, {"90%", 0.98}, {"100%", 1}, {"110%", 1.02}, {"120%", 1.03}};
constexpr RigaValoreDefault kEta4Acqua[] = {
    {"0% (condizione di riferimento)", 1}, {"10%", 0.986}, {"20%", 0.977}, {"30%", 0.969}};
constexpr RigaValoreDefault kEta5Aria[] = {{"80%", 0.94}, {"90%", 0.97}, {"100%", 1}, {"110%", 1.02}, {"120%", 1.04}};
constexpr RigaValoreDefault kEta5Acqua[] = {{"65%", 0.91}, {"100% (valore di riferimento)", 1}, {"130%", 1.05}};
constexpr RigaValoreDefault kEta5AcquaD4[] = {{"3 °C", 1.047}, {"4 °C", 1.021}, {"5 °C", 1},     {"6 °C", 0.966},
                                              {"7 °C", 0.956}, {"8 °C", 0.929}, {"9 °C", 0.907}, {"10 °C", 0.88}};
constexpr RigaValoreDefault kEta6Acqua[] = {{"0,02202 [(mq x k) /kW]", 1.006},
                                            {"0,04403 [(mq x k) /kW] (rif.)", 1},
                                            {"0,08806 [(mq x k) /kW]", 0.961},
                                            {"0,13209 [(mq x k) /kW]", 0.934},
                                            {"0,17612 [(mq x k) /kW]", 0.907}};
constexpr RigaValoreDefault kEta7Acqua[] = {
    {"0% (condizione di riferimento)", 1}, {"10%", 0.991}, {"20%", 0.989}, {"30%", 0.985}};

// The order counts: ListePaginaRFC returns the lists of a page in this order when the kind is
// unknown. The names are repeated there as literals, and each field name ends with the entry's
// coefficient number, the pattern by which ScriviProdottoCoefficientiRFC builds the names it
// reads. Alternative lists of one page write to the same field.
constexpr ListaCoefficienteRFC kListe[] = {
    {"cxDBImageComboBoxVelocVenti", 2, "RFC_ETAMM_ETA2", " Velocità del ventilatore unità interna: ", kVelocVenti},
    {"cxDBImageComboBoxDeltaTacqua", 2, "RFC_ETAMM_ETA2", " Differenza di temperatura acqua all'evaporatore: ",
     kDeltaTacqua},
    {"cxDBImageComboBoxETA3Aria", 3, "RFC_ETAMM_ETA3", " Lunghezza equivalente tubazione di aspirazione: ", kEta3Aria},
    {"cxDBImageComboBoxETA3acqua", 3, "RFC_ETAMM_ETA3", " Fattore di sporcamento dell'acqua: ", kEta3Acqua},
    {"cxDBImageComboBoxETA4Aria", 4, "RFC_ETAMM_ETA4", " Percentuale della portata nominale: ", kEta4Aria},
    {"cxDBImageComboBoxETA4Acqua", 4, "RFC_ETAMM_ETA4", " Percentuale di glicole nell'acqua: ", kEta4Acqua},
    {"cxDBImageComboBoxETA5Aria", 5, "RFC_ETAMM_ETA5", " Percentuale della portata nominale: ", kEta5Aria},
    {"cxDBImageComboBoxETA5Acqua", 5, "RFC_ETAMM_ETA5", " Percentuale portata d'acqua: ", kEta5Acqua},
    {"cxDBImageComboBoxETA5AcquaD4", 5, "RFC_ETAMM_ETA5", " Delta temperatura tra acqua in ingresso ed in uscita: ",
     kEta5AcquaD4},
    {"cxDBImageComboBoxETA6acqua", 6, "RFC_ETAMM_ETA6", " Fattore di sporcamento dell'acqua: ", kEta6Acqua},
    {"cxDBImageComboBoxETA7acqua", 7, "RFC_ETAMM_ETA7", " Percentuale di glicole nell'acqua: ", kEta7Acqua},
};

bool TipoNoto(int tipo) { return tipo >= kAriaAria && tipo <= kAcquaAcqua; }
bool Aria(int tipo) { return tipo == kAriaAria || tipo == kAcquaAria; }  // the indoor unit treats air

} // namespace

// The span refers to a constant with static storage, so callers may keep it, and pointers into it,
// for the whole run.
std::span<const ListaCoefficienteRFC> ListeCoefficientiRFC() { return kListe; }

const ListaCoefficienteRFC *ListaCoefficienteRFCNome(const QString &nome)
{
    // The comparison is exact and case sensitive, and the names differ in case: ETA3acqua but
    // ETA4Acqua. An unknown name gives nullptr, which the caller has to test.
    for (const ListaCoefficienteRFC &l : kListe)
        if (nome == QLatin1String(l.nome))
            return &l;
    return nullptr;
}

QStringList ListePaginaRFC(int tipo, int eta)
{
    QStringList out;
    // An unknown kind cannot choose between the alternatives, so it gets them all: two lists for
    // page 2, three for page 5.
    if (!TipoNoto(tipo)) {
        for (const ListaCoefficienteRFC &l : kListe)
            if (l.eta == eta)
                out << QLatin1String(l.nome);
        return out;
    }
    const bool aria = Aria(tipo);
    switch (eta) {
    case 2: out << QLatin1String(aria ? "cxDBImageComboBoxVelocVenti" : "cxDBImageComboBoxDeltaTacqua"); break;
    case 3: out << QLatin1String(aria ? "cxDBImageComboBoxETA3Aria" : "cxDBImageComboBoxETA3acqua"); break;
    case 4: out << QLatin1String(aria ? "cxDBImageComboBoxETA4Aria" : "cxDBImageComboBoxETA4Acqua"); break;
    case 5:
        // Page 5 is the one page where kinds 2 and 4 differ: the first corrects by the share of
        // water flow, the second by the water temperature difference. Kinds 1 and 3 share the air
        // flow list.
        out << QLatin1String(tipo == kAcquaAria    ? "cxDBImageComboBoxETA5Acqua"
                             : tipo == kAcquaAcqua ? "cxDBImageComboBoxETA5AcquaD4"
                                                   : "cxDBImageComboBoxETA5Aria");
        break;
    case 6:
        // Kinds 1 and 3 leave pages 6 and 7 empty, in agreement with UltimaPaginaRFC, which ends
        // at 5 for them.
        if (ValvolaRFC(tipo))
            out << QStringLiteral("cxDBImageComboBoxETA6acqua");
        break;
    case 7:
        if (ValvolaRFC(tipo))
            out << QStringLiteral("cxDBImageComboBoxETA7acqua");
        break;
    default: break;
    }
    return out;
}

// An unknown kind counts as having the box, as it also gets the lists of every page.
bool ValvolaRFC(int tipo) { return tipo == kAcquaAria || tipo == kAcquaAcqua || !TipoNoto(tipo); }

int UltimaPaginaRFC(int tipo, bool valvola)
{
    if (tipo == kAriaAria || tipo == kAriaAcqua)
        return 5;
    // The valve box ends the sequence at page 4 because ProdottoCoefficientiRFC then leaves out η5
    // to η7. Both conditions name the same kinds and must change together. An unknown kind goes on
    // to page 7 even with the box ticked.
    if ((tipo == kAcquaAria || tipo == kAcquaAcqua) && valvola)
        return 4;
    return 7;
}

QString TitoloPaginaRFC(int tipo, int eta)
{
    // Titles need a single choice, so an unknown kind takes the air wording here, although it is
    // shown both the air and the water lists.
    const bool aria = !TipoNoto(tipo) || Aria(tipo);
    switch (eta) {
    case 1: return QStringLiteral("       Coefficiente correttivo per macchine in condizioni diverse da quelle nominali");
    case 2:
        return aria ? QStringLiteral("       Coefficiente correttivo in funzione della velocità del ventilatore")
                    : QStringLiteral("       Coefficiente correttivo per differenza temperatura diversa dal "
                                     "riferimento (5°C)");
    case 3:
        return aria ? QStringLiteral("       Coefficiente correttivo in funzione della tubazione tra unità interna "
                                     "ed esterna")
                    : QStringLiteral("        Coefficiente correttivo in funzione del fattore di sporcamento "
                                     "dell'acqua");
    case 4:
        return aria ? QStringLiteral("       Coefficiente correttivo in funzione della portata dei canali dell'unità "
                                     "interna")
                    : QStringLiteral("       Coefficiente correttivo per percentuale di miscela incongelabile "
                                     "aggiunta all'acqua");
    case 5:
        if (tipo == kAcquaAria)
            return QStringLiteral("       Coefficiente correttivo per la portata d'acqua diversa da quella di "
                                  "riferimento");
        if (tipo == kAcquaAcqua)
            return QStringLiteral("       Coefficiente correttivo in unità a portata fissa per delta T diversi dal "
                                  "riferimento");
        return QStringLiteral("       Coefficiente correttivo in funzione della portata dei canali dell'unità esterna");
    case 6:
        return QStringLiteral("              Coefficiente correttivo in funzione del fattore di sporcamento "
                              "dell'acqua");
    case 7:
        return QStringLiteral("       Coefficiente correttivo per percentuale di miscela incongelabile aggiunta "
                              "all'acqua");
    default: return {};
    }
}

TemperatureRFC TemperaturePaginaRFC(int tipo)
{
    switch (tipo) {
    case kAriaAria: return {false, {}, QStringLiteral(" Temperatura a bulbo umido dell'aria interna: ")};
    case kAcquaAria:
        return {true, QStringLiteral("Temperatura acqua in ingresso: "),
                QStringLiteral("Temperatura a bulbo umido dell'aria interna: ")};
    case kAriaAcqua: return {false, {}, QStringLiteral("Temperatura acqua in uscita: ")};
    // Kind 4 and any unknown kind show both water temperatures.
    default:
        return {true, QStringLiteral(" Temperatura acqua in ingresso: "), QStringLiteral("Temperatura acqua in uscita: ")};
    }
}

double ProdottoCoefficientiRFC(const std::array<double, 6> &eta, bool valvola, int tipo)
{
    // The box alone is not enough: the flag may be stored on a row of kind 1 or 3, where it has no
    // effect.
    const bool senzaUltimi = valvola && (tipo == kAcquaAria || tipo == kAcquaAcqua);
    double prodotto = 1;
    for (int i = 2; i <= 7; ++i) {
        if (senzaUltimi && i >= 5)
            continue;
        // Index 0 holds η2, hence the shift by two. Values not above zero are passed over, since
        // an unset coefficient would otherwise wipe out the product. For kind 2 with 0.98, 0.94,
        // 1.02, 0.91, 0, 0 the result is about 0.855, or about 0.940 with the valve box ticked.
        if (const double e = eta[size_t(i - 2)]; e > 0)
            prodotto *= e;
    }
    return prodotto;
}

// Four cases share this function, and the order of the tests separates them. The table stays open
// in every case, also when the result is false.
bool ApriRigaCoefficientiRFC(db::Table &riga, int idZona, const QString &cartella, const QString &tabella,
                             int idImpianto)
{
    const bool memoria = cartella.compare(QLatin1String("MEMORY"), Qt::CaseInsensitive) == 0;
    riga.setDatabase(memoria ? db::Database::memory() : db::Database::openFolder(cartella));
    // The memory database has one fixed table, so `tabella` is ignored there.
    riga.setTableName(memoria ? QStringLiteral("DATICOMPOSIZIONE") : tabella.isEmpty() ? QStringLiteral("EDIFICIO") : tabella);
    riga.open();
    if (!memoria && !tabella.isEmpty() && idZona >= 0)
        return riga.locate(QStringLiteral("IDUNICO"), idZona);
    // Here no id selects the row: the table is used on the row it opened on, and only an empty
    // table fails.
    if (memoria || !tabella.isEmpty())
        return !riga.isEmpty();
    // From here on the table is EDIFICIO. A zone is found by IDUNICO alone, while the plant also
    // needs its TIPO in the key.
    if (idZona == -1)
        return riga.locate(QStringLiteral("TIPO;IDUNICO"), {10, idImpianto});
    return riga.locate(QStringLiteral("IDUNICO"), idZona);
}

void ScriviProdottoCoefficientiRFC(db::Table &riga, int tipo)
{
    // A row already being edited keeps its pending entries; they enter the product and are saved
    // with it by the post below.
    if (!riga.editing())
        riga.edit();
    std::array<double, 6> eta{};
    // The fields are numbered 2 to 7 and the array 0 to 5, the layout ProdottoCoefficientiRFC
    // expects.
    for (int i = 2; i <= 7; ++i)
        eta[size_t(i - 2)] = riga.field(QStringLiteral("RFC_ETAMM_ETA%1").arg(i)).asDouble();
    const bool valvola = riga.field(QStringLiteral("RFC_VALVOLAPRESSOSTATICA")).asBool();
    riga.field(QStringLiteral("RFC_ETAMM_ETA2TO7")).setDouble(ProdottoCoefficientiRFC(eta, valvola, tipo));
    riga.post();
}
