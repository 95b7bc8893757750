// Writes the sample project document: a small detached house in Florence with one heated
// zone of two rooms, its walls, floor, roof and windows, and one plant with a condensing gas
// boiler, made by the program's own creators and initialisers.
//   project_crea_esempio <document .QVN> <archive root>
// A document already there is replaced only when its tables differ from the new ones, so
// that rebuilding leaves an unchanged sample alone.

#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/table.h"
#include "platform/os/program_settings.h"
#include "project/documento.h"
#include "project/nuove_voci.h"
#include "project/pratica.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void modifica(db::Table &t, schema::InitialRecord valori)
{
    t.edit();
    ImpostaValori(t, valori);
    t.post();
}

void aggiungi(db::Table &t, schema::InitialRecord valori)
{
    t.append();
    ImpostaValori(t, valori);
    t.post();
}

bool vaiA(db::Table &albero, int tipo, const QString &descrizione)
{
    return albero.locate(QStringLiteral("TIPO;DESCRIZIONEBREVE"), {tipo, descrizione});
}

void datiGenerali(Pratica &p)
{
    p.DBISAMTableDATI.first();
    modifica(p.DBISAMTableDATI, {
        {"COMUNE", QStringLiteral("Firenze")}, {"SIGLA", QStringLiteral("FI")}, {"REGIONE", QStringLiteral("TOSCANA")},
        {"OGGETTOOPERA", QStringLiteral("Abitazione unifamiliare su un piano")},
        {"UBICAZIONE", QStringLiteral("Via dei Mille 12, Firenze")},
        {"DATAAPPLICAZIONE", QDate(2024, 3, 1)},
        {"GRADIGIORNO", 1821}, {"ZONACLIMA", QStringLiteral("D")}, {"ALTITUDINE", 50}, {"TEMPERATURA", 0.0},
        {"VOLUMELORDO", 345.0}, {"SUPERFICIEINVOLUCRO", 390.0},
    });
}

// The envelope components the elements refer to, with their layers.
void componenti(Pratica &p)
{
    aggiungi(p.DBISAMTableSTRUTTUREV, {
        {"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("STR.001")},
        {"DESCRIZIONEBREVE", QStringLiteral("Muratura in laterizio alveolato 30 cm intonacata")},
        {"SPESSORE", 330}, {"TRASMITTANZA", 0.596}, {"RESISTENZA", 1.678}, {"MASSAFRONTALE", 309},
        {"ADDUTTANZAINTERNA", 7.7}, {"ADDUTTANZAESTERNA", 25.0},
    });
    const qint64 parete = p.DBISAMTableSTRUTTUREV.field(QStringLiteral("IDUNICO")).asInteger();
    db::Table strati(p.DBISAMTableSTRUTTUREV.database(), QStringLiteral("STRATISTRUTTUREV"));
    strati.open();
    int ordine = 0;
    for (const auto &[codice, spessore] : {std::pair{"MAT.001", 15}, std::pair{"MUR.001", 300}, std::pair{"MAT.001", 15}})
        aggiungi(strati, {{"IDUNICOSTRUTTURA", parete}, {"ORDINE", ++ordine}, {"CODICESTRATO", QLatin1String(codice)},
                          {"SPESSORE", spessore}});

    aggiungi(p.DBISAMTableSTRUTTUREH, {
        {"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("SOL.001")},
        {"DESCRIZIONEBREVE", QStringLiteral("Pavimento su vespaio in calcestruzzo isolato")}, {"TIPOSOLAIO", QStringLiteral("1")},
        {"SPESSORE", 350}, {"TRASMITTANZA", 0.412}, {"RESISTENZA", 2.427},
    });
    aggiungi(p.DBISAMTableSTRUTTUREH, {
        {"PADRE", 0}, {"ORDINE", 2}, {"TIPO", 1}, {"CODICE", QStringLiteral("SOL.002")},
        {"DESCRIZIONEBREVE", QStringLiteral("Solaio di copertura in laterocemento 20+4 isolato")},
        {"TIPOSOLAIO", QStringLiteral("2")}, {"SPESSORE", 340}, {"TRASMITTANZA", 0.338}, {"RESISTENZA", 2.959},
    });
    aggiungi(p.DBISAMTableINFISSI, {
        {"PADRE", 0}, {"ORDINE", 1}, {"TIPO", 1}, {"CODICE", QStringLiteral("INF.001")},
        {"DESCRIZIONEBREVE", QStringLiteral("Finestra in PVC con vetrocamera basso emissiva 4-16-4")},
        {"LARGHEZZAINFISSO", 1200}, {"ALTEZZAINFISSO", 1400}, {"CONDUTTANZAUNITARIA", 1.6},
        {"SUPERFICIEINFISSO", 1.68},
    });
}

struct Elemento {
    int tipo;
    const char *codice;
    const char *descrizione;
    const char *orientamento;  // empty for floors and roofs
    double dimensione, altezza, trasmittanza;
    const char *tipoSolaio;
};

void elementi(Pratica &p, std::initializer_list<Elemento> lista)
{
    db::Table &e = p.DBISAMTableELEMENTI;
    db::Table &orientamenti = p.DBISAMTableORIENTAMENTO;
    const qint64 vano = p.DBISAMTableEDIFICIO.field(QStringLiteral("IDUNICO")).asInteger();
    for (const Elemento &x : lista) {
        e.append();
        ImpostaValori(e, {{"IDVANO", vano}, {"TIPO", x.tipo}, {"CODICESTRUTTURA", QLatin1String(x.codice)},
                          {"DESCRIZIONE", QString::fromUtf8(x.descrizione)}, {"DIMENSIONE", x.dimensione},
                          {"TRASMITTANZAU1", x.trasmittanza}, {"PARETEINTERNA", false}, {"IDPARETE", 0}});
        if (x.altezza > 0)  // floors and roofs have a surface, no height
            e.field(QStringLiteral("ALTEZZA")).setDouble(x.altezza);
        if (*x.orientamento) {
            e.field(QStringLiteral("ORIENTAMENTO")).setString(QLatin1String(x.orientamento));
            if (orientamenti.locate(QStringLiteral("ORIENTAMENTO"), QLatin1String(x.orientamento)))
                e.field(QStringLiteral("COEFFICIENTEESPOSIZIONE")).setValue(orientamenti.field(QStringLiteral("VALORE")).value());
        }
        if (*x.tipoSolaio)
            e.field(QStringLiteral("TIPOSOLAIO")).setString(QLatin1String(x.tipoSolaio));
        e.post();
        e.edit();
        e.field(QStringLiteral("ORDINE")).setInteger(e.field(QStringLiteral("IDUNICO")).asInteger());
        e.post();
    }
}

void vano(Pratica &p, const QString &zona, const QString &nome, double superficie, std::initializer_list<Elemento> lista)
{
    db::Table &albero = p.DBISAMTableEDIFICIO;
    vaiA(albero, 1, zona);
    AppendiNuovoVano(p, nome);
    modifica(albero, {{"SUPERFICIENETTA", superficie}, {"ALTEZZAMEDIA", 2.7}, {"VOLUMENETTO", superficie * 2.7},
                      {"TEMPERATURAINTERNA", 20.0}});
    elementi(p, lista);
}

void progetto(Pratica &p)
{
    datiGenerali(p);
    componenti(p);
    db::Table &albero = p.DBISAMTableEDIFICIO;

    vaiA(albero, 0, QStringLiteral("Edificio"));
    modifica(albero, {{"DESCRIZIONEBREVE", QStringLiteral("Casa unifamiliare")}, {"SUPERFICIENETTA", 95.0},
                      {"VOLUMENETTO", 256.5}, {"SUPERFICIELORDA", 115.0}});
    vaiA(albero, 10, QStringLiteral("Impianto"));
    modifica(albero, {{"DESCRIZIONEBREVE", QStringLiteral("Impianto di riscaldamento e ACS")}});
    AppendiNuovoGeneratore(p, QStringLiteral("Caldaia murale a condensazione"), QStringLiteral("CALDAIA A GAS A CONDENSAZIONE"),
                           true, true, false, -1);
    modifica(p.DBISAMTableGENERATORE, {{"POTENZANOMINALE", 24.0}});

    vaiA(albero, 0, QStringLiteral("Casa unifamiliare"));
    AppendiZonaProgetto(p, QStringLiteral("Abitazione"), false);
    modifica(albero, {{"SUPERFICIENETTA", 95.0}, {"ALTEZZAMEDIA", 2.7}, {"VOLUMENETTO", 256.5}});

    const QString zona = QStringLiteral("Abitazione");
    vano(p, zona, QStringLiteral("Soggiorno e cucina"), 55.0, {
        {3, "STR.001", "Parete esterna sud", "SUD", 8.5, 2.7, 0.596, ""},
        {3, "STR.001", "Parete esterna ovest", "OVEST", 6.5, 2.7, 0.596, ""},
        {5, "INF.001", "Porta finestra sud", "SUD", 1.2, 2.2, 1.6, ""},
        {5, "INF.001", "Finestra ovest", "OVEST", 1.2, 1.4, 1.6, ""},
        {4, "SOL.001", "Pavimento su vespaio", "", 55.0, 0.0, 0.412, "1"},
        {4, "SOL.002", "Copertura", "", 55.0, 0.0, 0.338, "2"},
    });
    vano(p, zona, QStringLiteral("Camera da letto"), 40.0, {
        {3, "STR.001", "Parete esterna nord", "NORD", 8.5, 2.7, 0.596, ""},
        {3, "STR.001", "Parete esterna est", "EST", 4.7, 2.7, 0.596, ""},
        {5, "INF.001", "Finestra nord", "NORD", 1.2, 1.4, 1.6, ""},
        {4, "SOL.001", "Pavimento su vespaio", "", 40.0, 0.0, 0.412, "1"},
        {4, "SOL.002", "Copertura", "", 40.0, 0.0, 0.338, "2"},
    });
}

// Every table's fields and rows as text: two documents with the same are the same sample.
QStringList contenuto(const QString &cartella)
{
    QStringList out;
    const auto database = db::Database::openFolder(cartella);
    for (const QString &nome : database->tables()) {
        db::Table t(database, nome);
        t.open();
        QStringList campi;
        for (const db::FieldDef &f : t.fieldDefs())
            campi << QStringLiteral("%1:%2:%3").arg(f.name).arg(int(f.type)).arg(f.size);
        out << nome + QLatin1Char('|') + campi.join(QLatin1Char(','));
        for (int r = 0; r < t.recordCount(); ++r) {
            QStringList riga;
            for (int f = 0; f < t.fieldCount(); ++f)
                riga << t.valueAt(r, f).toString();
            out << riga.join(QLatin1Char('|'));
        }
    }
    return out;
}

bool uguale(const QString &documento, const QString &cartellaNuova)
{
    if (!QFileInfo::exists(documento))
        return false;
    QString cartella;
    if (!ApriPratica(documento, false, cartella) || cartella.isEmpty())
        return false;
    return contenuto(cartella) == contenuto(cartellaNuova);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <documento .QVN> <cartella radice degli archivi>\n", argv[0]);
        return 2;
    }
    const QString documento = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QTemporaryDir temp;
    os::ProgramSettings impostazioni;
    impostazioni.TempPath = temp.path();
    impostazioni.SystemPath2015 = QString::fromLocal8Bit(argv[2]);
    os::setProgramSettings(impostazioni);
    try {
        QString cartella;
        if (const EsitoPratica esito = NuovaPratica(cartella); !esito) {
            std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
            return 1;
        }
        Pratica pratica(QStringLiteral("PraticaEsempio"));
        pratica.cArchivioPath = cartella;
        pratica.ApriTabelleArchivio();
        pratica.ApriTutto();
        progetto(pratica);
        pratica.ChiudiTutto();
        if (uguale(documento, cartella))
            return 0;
        QDir().mkpath(QFileInfo(documento).absolutePath());
        QFile::remove(documento);  // no backups of the sample
        if (const EsitoPratica esito = SalvaPratica(cartella, documento); !esito) {
            std::fprintf(stderr, "%s\n", esito.messaggio.toLocal8Bit().constData());
            return 1;
        }
    } catch (const db::Error &e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
