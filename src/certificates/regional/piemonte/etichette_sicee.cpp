/*
 * Turns the names of missing fields into the text of an error box. A constant table pairs field
 * names with captions; ElencaEtichetteSICEE unpacks it into two parallel lists, EtichettaSICEE
 * looks one name up in them, and EtichetteCampiSICEE does so for a whole list, which
 * RapportoCampiMancantiSICEE frames with its opening and closing sentences. Nothing is kept
 * between calls, and the caller's order of fields is the order of the report.
 */
#include "certificates/regional/piemonte/etichette_sicee.h"

namespace {

// Both members point at string literals, so the table is built at compile time; the UTF-8 text
// becomes QString only when ElencaEtichetteSICEE unpacks it.
struct EtichettaCampoSICEE {
    const char *campo;
    const char *etichetta;
};

// In the order in which the file first reads the fields.
constexpr EtichettaCampoSICEE kEtichetteSICEE[] = {
    {"PRODUTTORE", "6.1 PRODUTTORE SOFTWARE"},
    {"SOFTWARE", "6.1 SOFTWARE UTILIZZATO"},
    {"DESTINAZIONEUSO", "2 DESTINAZIONE D'USO"},
    {"ANNOCOSTRUZIONE", "2 ANNO COSTRUZIONE"},
    {"TIPOEDIFICIO", "2 TIPO EDIFICIO"},
    {"VOLUMELORDO", "2 VOLUME LORDO"},
    {"SUPERFICIEDISPERDENTE", "2 SUPERFICIE DISPERDENTE"},
    {"RAPPORTOSV", "2 RAPPORTO S/V"},
    {"U_MEDIA_OPACHE", "2 U MEDIA SUPERFICI OPACHE"},
    {"U_MEDIA_VETRI", "2 U MEDIA SUPERFICI VETRATE"},
    {"ZONACLIMATICA", "2 ZONA CLIMATICA"},
    {"GRADIGIORNO", "2 GRADI GIORNO"},
    {"SUPERFICIEUTILE", "2 SUPERFICIE UTILE"},
    {"QH", "3 QH,nd"},
    {"QH_LIM", "3 QH,Limite"},
    {"QHW", "3 QH,w"},
    {"QACS_RINNOVABILI", "3 FABBISOGNO DI ACS DA RINNOVABILI"},
    {"EPACS", "3 EPacs"},
    {"ETAG", "4.1 etaG"},
    {"EPI", "4.1 EPi,r"},
    {"EPI_LORDO", "4.1 EPL,lordo"},
    {"QH_TO", "4.2 QH LOCALIZZAZIONE TEORICA"},
    {"QH_LIM_TO", "4.2 QH,Limite LOCALIZZAZIONE TEORICA"},
    {"EPI_TO", "4.2 EPi LOCALIZZAZIONE TEORICA"},
    {"QHW_TO", "4.2 QH,w LOCALIZZAZIONE TEORICA"},
    {"QACS_RINNOVABILI_TO", "4.2 FABBISOGNO DI ACS DA RINNOVABILI, LOC.TEORICA"},
    {"EPACS_TO", "4.2 EPacs LOCALIZZAZIONE TEORICA"},
    {"EPI_LORDO_TO", "4.2 EPL,lordo LOCALIZZAZIONE TEORICA"},
    {"CLASSEENERGETICA", "4.2 CLASSE ENERGETICA"},
    {"MOTIVAZIONE", "6.1 MOTIVAZIONE RILASCIO ACE"},
    {"METODOCALCOLO", "6.1 METODO DI CALCOLO"},
    {"RISPONDENZAUNI11300", "6.1 RISPONDENZA A UNI 11300"},
    {"CLASSENAZIONALE", "6.3 CLASSE ENERGETICA NAZIONALE"},
    {"EPGL_RAGGIUNGIBILE", "6.3 PRESTAZIONE ENERGETICA RAGGIUNGIBILE"},
    {"EPI_NAZIONALE", "6.3 EPI,naz"},
    {"EPI_LIM_NAZIOANLE", "6.3  LIMITE NORMATIVO NAZIONALE RISCALDAMENTO:"},
    {"QUALITAINVOLUCRO", "6.3 QUALITA' TERMICA ESTIVA"},
    {"DATIREDAZIONE", "6.4 ORIGINE DATI REDAZIONE"},
    {"CODICEIMPIANTO", "8.1 CODICE IMPIANTO"},
    {"POTENZANOMINALE", "8.1 POTENZA COMPLESSIVA"},
    {"COMBUSTIBILE", "8.1 FONTE ENERGETICA"},
    {"TIPOIMPIANTO", "8.1 TIPO IMPIANTO"},
    {"GASSERRA", "9 GAS SERRA"},
    {"BOSCOEQUIVALENTE", "9 BOSCO EQUIVALENTE"},
    // two entries the writer names as the sheet does not: the certifier sees the captions
    {"ETAG_LIM_NAZIOANLE", "8.1 LIMITE NORMATIVO REGIONALE IMPIANTO TERMICO"},
    {"COMBUSTIBILE PER ACS", "8.2 FONTE ENERGETICA ACS"},
};

} // namespace

void ElencaEtichetteSICEE(QStringList &nomi, QStringList &etichette)
{
    // Entries are appended and the lists are not cleared first: lists handed in with unequal
    // lengths would pair names with the wrong captions.
    for (const EtichettaCampoSICEE &e : kEtichetteSICEE) {
        nomi.append(QString::fromUtf8(e.campo));
        etichette.append(QString::fromUtf8(e.etichetta));
    }
}

QString EtichettaSICEE(const QStringList &nomi, const QStringList &etichette, const QString &nome)
{
    // The shorter list sets the bound, so no index runs past either one. "etag" finds "4.1 etaG";
    // "PROVINCIA" has no entry and comes back unchanged.
    for (qsizetype j = 0; j < nomi.size() && j < etichette.size(); ++j)
        if (nomi[j].compare(nome, Qt::CaseInsensitive) == 0)
            return etichette[j];
    return nome;
}

QStringList EtichetteCampiSICEE(const QStringList &campi)
{
    QStringList nomi, etichette, risultato;
    // Unpacked once per call, before the loop, so the names share the same two lists.
    ElencaEtichetteSICEE(nomi, etichette);
    for (const QString &nome : campi)
        risultato << EtichettaSICEE(nomi, etichette, nome);
    return risultato;
}

QString RapportoCampiMancantiSICEE(const QStringList &mancanti)
{
    const QString fineRiga = QStringLiteral("\r\n");
    QString testo = QStringLiteral("Il file SICEE non è stato scritto: i seguenti campi mancano o hanno valori non validi:")
                    + fineRiga + fineRiga;
    // Fields QH and ETAG give the lines "3 QH,nd" and "4.1 etaG". A repeated name is listed again,
    // and an empty list still yields both sentences, so the caller decides whether there is
    // anything to report.
    for (const QString &etichetta : EtichetteCampiSICEE(mancanti))
        testo += etichetta + fineRiga;
    return testo + fineRiga + QStringLiteral("Inserire le informazioni mancanti e ripetere l'esportazione.");
}
