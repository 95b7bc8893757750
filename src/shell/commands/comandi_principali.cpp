/*
 * Holds the main window's commands, menus and toolbar as constant tables and hands them out.
 * kComandi describes a command once, under a name; the menu lists and kBarra refer to it by that
 * name, and CercaComando leads from the name back to the row. A new command therefore takes a row
 * in kComandi and its name in a menu list, in kBarra or in both. A name changed in one table must
 * be changed in the others too, since the compiler does not compare them.
 */
#include "shell/commands/comandi_principali.h"

namespace {

// A row gives the name, the text, the number of the project window's action, the shortcut and a
// flag. The values are positional and the last ones may be left out: btnNuovo writes 0 just to
// reach "Ctrl+N", and btnAssociaGenAlleZone writes an empty shortcut to reach the flag. Numbers
// are not unique: 34 stands in btnStampaCertificazione, btnQuadroSIPEE and
// btnStampaCertificatoLiguria, 66 in btnDiagnosi and btnTornaIndietro, so only the name identifies
// a command.
constexpr ComandoPrincipale kComandi[] = {
    // File
    {"btnNuovo", "Nuovo documento ...", 0, "Ctrl+N"},
    {"btnNuovoDaWizard", "Composizione guidata APE ..."},
    {"btnApri", "&Apri documento ...", 0, "Ctrl+F12"},
    {"btnChiudi", "&Chiudi documento"},
    {"btnSalva", "&Salva", 0, "Ctrl+S"},
    {"btnSalvaConNome", "Salva con &nome ..."},
    {"btnImportaArchiviVersione10x", "Importa archivi da versione precedente ... "},
    {"btnEsci", "&Esci"},
    // Modifica
    {"btnTaglia", "&Taglia", 1},
    {"btnCopia", "&Copia", 2},
    {"btnIncolla", "&Incolla", 3},
    {"btnDuplica", "Duplica", 4},
    {"btnAppendi", "Appendi", 5},
    {"btnInserisci", "Inserisci", 6},
    {"btnElimina", "Elimina", 7},
    {"btnSpostaSu", "Sposta su", 8},
    {"btnSpostaGiu", "Sposta giù", 9},
    {"btnAssociaGenAlleZone", "Associa il generatore ad una o più zone...", 46, "", true},
    {"btnAssociaTuttiaTutte", "Associa tutti i generatori a tutte le zone...", 47, "", true},
    {"btnEspandiTutto", "Espandi Tutto", 40},
    {"btnComprimiTutto", "Comprimi Tutto", 41},
    {"btnModificaCE", "Modifica coefficienti di esposizione ...", 17},
    {"btnSostituisciElementiStruttureV", "Strutture verticali ...", 19},
    {"btnSostituisciElementiStruttureH", "Strutture orizzontali ...", 20},
    {"btnSostituisciElementiFinestre", "Componenti finestrati ...", 21},
    // Stampe
    {"btnStampaCalcoli", "Stampa verifiche complete", 16},
    {"btnComponiVerificheComplete", "Componi verifiche complete", 23},
    {"btnStampaGeneratore", "Stampa schede sistema edificio-impianto", 15},
    {"btnStampaZone", "Stampa schede zone e relativi vani", 14},
    {"btnStampaStrutture", "Stampa schede elementi disperdenti", 13},
    {"btnStampaVerificaTrasmittanze", "Stampa verifica trasmittanze", 30},
    {"btnStampaBilancio", "Riepilogo edificio", 53},
    {"btnStampaBilancioZone", "Dettaglio zone", 69},
    {"btnComposizioneRelazione", "Composizione relazione tecnica", 12},
    {"btnComponiAsseverazione", "Composizione asseverazione delle opere", 25},
    {"btnComponiRelazioneDGN", "Composizione relazione diagnosi energetica", 67},
    {"btnComponiRelazioneDLGS_102_2014", "Composizione relazione (art. 9, comma 5, D. Lgs. 102/2014)", 68},
    {"btnQuadroInterventiMigliorativi", "Stampa interventi migliorativi multipli ...", 55},
    {"btnStampaInterventiMigliorativi", "Stampa prospetto di raffronto fra due pratiche ...", 39},
    {"btnGraficoDispersioni", "Visualizza grafico dispersioni", 60},
    {"btnStampaCertificazione", "Stampa attestato di prestazione energetica ...", 34},
    {"btnComponiAPE", "Composizione attestato di prestazione energetica ...", 52},
    {"btnAttestatoQualificazione", "Stampa attestato di qualificazione energetica ...", 24},
    {"btnComponiAQE", "Composizione attestato di qualificazione energetica ...", 56},
    {"btnStampaAnnuncio", "Stampa annuncio commerciale", 58},
    {"btnComponiANNUNCIO", "Composizione annuncio commerciale", 57},
    {"btnDicSost1152008", "Stampa autodichiarazione di conformità  ...", 36},
    {"btnStampaDetrFiscaliENEA", "Stampa riepilogo detrazioni fiscali per ENEA", 70},
    {"btnQuadroSIPEE", "Esporta file XML in formato SIPEE (Regione Piemonte) ", 34},
    {"btnStampaQuadroSACE", "Esporta file XML in formato SACE (Regione Emilia Romagna) ", 38},
    {"btnStampaCertificatoLiguria", "Esporta file XML in formato Regione Liguria ...", 34},
    {"btnEsportaDatiPartimoIV", "Esporta file XML per Partimo IV", 59},
    {"btnEsportaXMLVENET", "Esporta file XML in formato VE.NET (Regione Veneto) ...", 51},
    {"btnEsportaCsvEneaAbruzzo", "Esporta file CSV (ENEA - Regione Abruzzo) ", 50},
    {"btnStampaProtocolloITACA", "Stampa prospetto riassuntivo Protocollo ITACA ...", 45},
    {"btnStampaITACA_FVG", "Stampa prospetto VEA-ITACA Friuli Venezia Giulia ...", 48},
    {"btnComposizioneDicClasseG", "Composizione autodichiarazione Classe G (D.M. 26/06/2009) ...", 35, "", true},
    {"btnSchedaInformativa", "Composizione scheda informativa (all. E - D.M. 19/2/2007) ...", 32},
    // Toolbar only
    {"btnStampaSchedaElemento", "Stampa", 11},
    {"btnComponiSchedaElemento", "Componi", 22},
    {"btnEsportaXLS", "Esporta", 54},
    {"btnDiagnosi", "Diagnosi", 66},
    {"btnTornaIndietro", "Torna indietro", 66},
    // Strumenti
    {"btnImpostazioni", "Impostazioni generali ..."},
    {"btnModificaTestiBase", "Modifica testi base ..."},
    {"btnDatabaseBrowser", "Esplora tabelle del database ..."},
    {"btnEliminaTempDir", "Elimina cartelle temporanee ..."},
    {"btnInfoSistema", "Informazioni di sistema ..."},
    {"btnRicercaAggiornamentiInternet", "Ricerca aggiornamenti su internet ..."},
    // Tabelle di sistema
    {"btnTabellaDatiClimatici", "Dati climatici delle località ..."},
    {"btnReqZoneClimatiche", "1. Indice di prestazione energetica per la climatizzazione invernale ..."},
    {"btnReqTrasmittanzaStrutturaVertOpache", "2. Trasmittanza termica delle strutture opache verticali ..."},
    {"btnReqTrasmittanzaStruttureOrizzOpache", "3.1. Trasmittanza termica delle strutture opache di copertura ..."},
    {"btnReqTrasmittanzaPavimenti", "3.2. Trasmittanza termica delle strutture opache di pavimento ..."},
    {"btnReqTrasmittanzaInfissi", "4a. Trasmittanza termica delle chiusure trasparenti ..."},
    {"btnReqTrasmittanzaVetri", "4b. Trasmittanza termica centrale dei vetri ..."},
    {"btnEpiLimiteFISCALE", "Indice di prestazione energetica per la climatizzazione invernale (D.M. 11/03/2008)"},
    {"btnFISCALEReqTrasmittanzaStrutturaVertOpache", "Trasmittanza termica delle strutture opache verticali ..."},
    {"btnFISCALEReqTrasmittanzaStruttureOrizzOpache", "Trasmittanza termica delle strutture opache di copertura ..."},
    {"btnFISCALEReqTrasmittanzaInfissi", "Trasmittanza termica degli infissi ..."},
    {"btnFISCALEReqTrasmittanzaPavimenti", "Trasmittanza termica delle strutture opache di pavimento ..."},
    {"dxBarButtonEPiPiemonte", "Fabbisogno annuo di energia degli edifici residenziali ..."},
    {"dxBarButtonUMaxPiemonte", "Trasmittanza dei singoli elementi fino al 30/09/2009 ..."},
    {"btnEPiPiemonteNonRes", "Fabbisogno annuo di energia degli edifici non residenziali ..."},
    {"btnUMaxPiemonte2009", "Trasmittanza dei singoli elementi dal 01/10/2009 ..."},
    {"btnAppendiceD1", "Appendice D.1 (ostruzioni esterne)"},
    {"btnAppendiceD2", "Appendice D.2 (aggetti orizzontali)"},
    {"btnAppendiceD3", "Appendice D.3 (aggetti verticali)"},
    {"btnProspetto14", "Prospetto B.6 (Tendaggi)"},
    {"btnProspetto20_11300_1", "Fattore di esposizione per elementi vetrati (Prospetto 20 UNI 11300-1:2014)"},
    {"btnProspettiA10A11", "Canali all'interno di locali non climatizzati (Prospetti A10 e A11)"},
    {"btnProspettiA12A13", "Canali all'esterno (Prospetti A12 e A13)"},
    {"btnVentilazioneMinima", "Indici per aerazione minima edifici (UNI 10339) ..."},
    {"btnTabellaLimitiEPe", "Limiti prestazionali per il raffrescamento estivo (DPR 59/2009) ..."},
    {"btnTabellaLimitiEPiInvol", "Prestazione energetica invernale di edifici non climatizzati (DM 29/06/2009, Allegato 1)"},
    {"btnTabellaMateriali", "Materiali omogenei (UNI 10351) ..."},
    {"btnTabellaMaterialiSolai", "Solai ..."},
    {"btnTabellaMaterialiMurature", "Murature ..."},
    {"btnTabellaStruttureOrizzontali", "Orizzontali ..."},
    {"btnTabellaStruttureVerticali", "Verticali ..."},
    {"btnTabellaInfissi", "Componenti finestrati (UNI EN ISO 10077-1) ..."},
    {"btnTabellaPontiTermici", "Da Abaco ..."},
    {"btnPontiTermiciPersonalizzati", "Personalizzati ..."},
    {"btnTabellaGeneratoriCalore", "Generatori e pompe di calore ..."},
    {"btnArchivioSoggetti", "Archivio soggetti ..."},
    {"btnArchivioCertificatori", "Archivio certificatori ..."},
    {"btnEsportaArchiviDiSistema", "Esporta archivi di sistema su file .QVK ..."},
    {"btnImportaArchiviDiSistema", "Importa archivi di sistema da file .QVK ..."},
    {"btnTabellaPattern", "Tabella pattern ..."},
    {"btnTabellaCombustibili", "Tabella vettori energetici ..."},
    {"btnTabellaDescrizioni", "Tabella descrizioni impianti ..."},
    // Finestra
    {"BtnFinestreOrizzontali", "Finestre affiancate orizzontalmente"},
    {"brnFinestreVerticali", "Finestre affiancate verticalmente"},
    {"btnFinestreCascata", "Finestre in cascata"},
    // ?
    {"btnHelp", "Guida in linea ...", 0, "F1"},
    {"btnManuale", "Guida all'uso in formato PDF"},
    {"BtnGuida192", "Guida normativa"},
    {"btnAssistenza", "Invia una e-mail all'assistenza tecnica"},
    {"btnConsultaFAQ", "Visualizza i filmati di autoistruzione"},
    {"btnAssistenzaRemota", "Avvia assistenza remota ..."},
    {"btnCertificatoCTI", "Certificato di conformità del software"},
    {"btnLogoCTI", "Logo di conformità alle norme UNI/TS 11300"},
    {"btnAbout", "Informazioni sul programma ..."},
};

// The menu lists share a small notation: a plain entry is a command name, "|" a separator, "["
// followed by a title opens a submenu and "]" closes it. This list needs only names and
// separators.
constexpr const char *kFile[] = {
    "btnNuovo", "btnNuovoDaWizard", "btnApri", "btnChiudi", "|", "btnSalva", "btnSalvaConNome",
    "btnImportaArchiviVersione10x", "|", "btnEsci",
};

// The title after "[" is the text itself and has no row in kComandi. The three commands inside
// rely on it: "Strutture verticali ..." makes sense only under "Sostituisci elementi", so moving
// one out of the submenu calls for a longer text.
constexpr const char *kModifica[] = {
    "btnTaglia", "btnCopia", "btnIncolla", "btnDuplica", "|", "btnAppendi", "btnInserisci", "btnElimina", "|",
    "btnSpostaSu", "btnSpostaGiu", "|", "btnAssociaGenAlleZone", "btnAssociaTuttiaTutte", "|", "btnEspandiTutto",
    "btnComprimiTutto", "|", "btnModificaCE", "[Sostituisci elementi", "btnSostituisciElementiStruttureV",
    "btnSostituisciElementiStruttureH", "btnSostituisciElementiFinestre", "]",
};

// An entry after "]" belongs to the menu again: btnGraficoDispersioni stands in Stampe itself, not
// in the submenu closed just before it. The position comes from this list and not from the action
// numbers: btnStampaCertificazione (34) and btnComponiAPE (52) stand before
// btnAttestatoQualificazione (24).
constexpr const char *kStampe[] = {
    "btnStampaCalcoli", "btnComponiVerificheComplete", "|", "btnStampaGeneratore", "btnStampaZone",
    "btnStampaStrutture", "btnStampaVerificaTrasmittanze", "[Stampa bilancio energetico e consumi",
    "btnStampaBilancio", "btnStampaBilancioZone", "]", "|", "btnComposizioneRelazione", "btnComponiAsseverazione",
    "btnComponiRelazioneDGN", "btnComponiRelazioneDLGS_102_2014", "|", "[Gestione interventi migliorativi",
    "btnQuadroInterventiMigliorativi", "btnStampaInterventiMigliorativi", "]", "btnGraficoDispersioni", "|",
    "btnStampaCertificazione", "btnComponiAPE", "|", "btnAttestatoQualificazione", "btnComponiAQE", "|",
    "btnStampaAnnuncio", "btnComponiANNUNCIO", "|", "btnDicSost1152008", "|", "btnStampaDetrFiscaliENEA", "|",
    "btnQuadroSIPEE", "btnStampaQuadroSACE", "btnStampaCertificatoLiguria", "btnEsportaDatiPartimoIV",
    "btnEsportaXMLVENET", "btnEsportaCsvEneaAbruzzo", "|", "btnStampaProtocolloITACA", "btnStampaITACA_FVG", "|",
    "btnComposizioneDicClasseG", "|", "btnSchedaInformativa",
};

// Submenus nest here, so every "]" must match its "[". The depth is 1 from "[Tabelle di sistema",
// 2 inside "[Requisiti energetici ...", 1 again after its "]", and returns to 0 only at the "]"
// after btnTabellaDescrizioni; a lost bracket would move all the entries that follow.
// "@ParametriEdificioRif" has no row in kComandi, so whoever reads the list must recognise the "@"
// before looking up names.
constexpr const char *kStrumenti[] = {
    "btnImpostazioni", "[Tabelle di sistema", "btnTabellaDatiClimatici",
    "[Requisiti energetici degli edifici (Allegato C, D.Lgs. 311/06)", "btnReqZoneClimatiche",
    "btnReqTrasmittanzaStrutturaVertOpache", "btnReqTrasmittanzaStruttureOrizzOpache", "btnReqTrasmittanzaPavimenti",
    "btnReqTrasmittanzaInfissi", "btnReqTrasmittanzaVetri", "]", "@ParametriEdificioRif",
    "[Requisiti per riqualificazione energetica (detrazioni fiscali D.M. 26/01/2010)", "btnEpiLimiteFISCALE",
    "btnFISCALEReqTrasmittanzaStrutturaVertOpache", "btnFISCALEReqTrasmittanzaStruttureOrizzOpache",
    "btnFISCALEReqTrasmittanzaInfissi", "btnFISCALEReqTrasmittanzaPavimenti", "]",
    "[Fattori di riduzione apporti solari (UNI/TS UNI 11300-1:2014)", "btnAppendiceD1", "btnAppendiceD2", "btnAppendiceD3", "btnProspetto14", "]",
    "btnProspetto20_11300_1", "[Potenza frigorifera persa dai canali di distribuzione aria (UNI/TS 11300-3)",
    "btnProspettiA10A11", "btnProspettiA12A13", "]", "btnVentilazioneMinima", "btnTabellaLimitiEPe",
    "btnTabellaLimitiEPiInvol", "[Limiti prestazionali dell'involucro edilizio (Regione Piemonte)",
    "dxBarButtonEPiPiemonte", "dxBarButtonUMaxPiemonte", "btnEPiPiemonteNonRes", "btnUMaxPiemonte2009", "]", "|",
    "btnTabellaMateriali", "[Materiali non omogenei (UNI 10355)",
    "btnTabellaMaterialiSolai", "btnTabellaMaterialiMurature", "]", "|", "[Strutture complesse",
    "btnTabellaStruttureOrizzontali", "btnTabellaStruttureVerticali", "]", "btnTabellaInfissi", "[Ponti termici",
    "btnTabellaPontiTermici", "btnPontiTermiciPersonalizzati", "]", "btnTabellaGeneratoriCalore", "|",
    "btnArchivioSoggetti", "btnArchivioCertificatori", "|", "btnEsportaArchiviDiSistema",
    "btnImportaArchiviDiSistema", "|", "btnTabellaPattern", "btnTabellaCombustibili", "btnTabellaDescrizioni", "]",
    "|", "btnModificaTestiBase", "btnDatabaseBrowser", "|", "btnEliminaTempDir", "|", "btnInfoSistema",
    "btnRicercaAggiornamentiInternet",
};

// The names must match kComandi letter for letter, "Btn" and "brn" included. This is the one menu
// list that ends with a separator.
constexpr const char *kFinestra[] = {"BtnFinestreOrizzontali", "brnFinestreVerticali", "btnFinestreCascata", "|"};

// No separator follows the second submenu, so btnAbout comes directly after the certificates.
// btnHelp and btnAssistenzaRemota are in kBarra as well, with shorter texts.
constexpr const char *kAiuto[] = {
    "btnHelp", "btnManuale", "BtnGuida192", "|", "[Assistenza tecnica", "btnAssistenza", "btnConsultaFAQ",
    "btnAssistenzaRemota", "]", "|", "[Certificati di conformità CTI (D. Lgs. 115/08)", "btnCertificatoCTI",
    "btnLogoCTI", "]", "btnAbout",
};

// Joins the titles to the lists above and sets the order of the menus. A new list has no effect
// until it gets a row here, and it must be declared before this table.
constexpr MenuPrincipale kMenu[] = {
    {"File", kFile}, {"Modifica", kModifica}, {"Stampe", kStampe},
    {"Strumenti", kStrumenti}, {"Finestra", kFinestra}, {"?", kAiuto},
};

// A row with "|" and an empty text is a separator. The text is the button's own and can be shorter
// than the command's: "Nuovo" here, "Nuovo documento ..." in kComandi. btnStampaSchedaElemento,
// btnComponiSchedaElemento, btnEsportaXLS, btnDiagnosi and btnTornaIndietro are in no menu list,
// so without their rows here neither the menus nor the toolbar would offer them.
constexpr PulsanteBarra kBarra[] = {
    {"btnNuovo", "Nuovo"}, {"btnNuovoDaWizard", "Composizione guidata"}, {"btnApri", "Apri"}, {"btnSalva", "Salva"},
    {"|", ""}, {"btnTaglia", "Taglia"}, {"btnCopia", "Copia"}, {"btnIncolla", "Incolla"},
    {"|", ""}, {"btnStampaSchedaElemento", "Stampa"}, {"btnComponiSchedaElemento", "Componi"}, {"btnEsportaXLS", "Esporta"},
    {"|", ""}, {"btnAppendi", "Appendi"}, {"btnInserisci", "Inserisci"}, {"btnElimina", "Elimina"}, {"btnDuplica", "Duplica"},
    {"|", ""}, {"btnSpostaSu", "Sposta su"}, {"btnSpostaGiu", "Sposta giù"},
    {"|", ""}, {"btnTornaIndietro", ""}, {"btnDiagnosi", "Diagnosi"}, {"btnAssociaGenAlleZone", "Associa"},
    {"btnAssociaTuttiaTutte", "Associa tutti"},
    {"|", ""}, {"btnHelp", "Guida"}, {"btnAssistenzaRemota", "Assistenza remota"},
    {"|", ""}, {"btnEsci", "Esci"},
};

} // namespace

// A view of the constant table, not a copy: it stays valid as long as the program runs, and the
// caller cannot change the rows through it.
std::span<const ComandoPrincipale> ComandiPrincipali() { return kComandi; }

// Finds a command by its exact name, upper and lower case included: "btnGuida192" does not find
// "BtnGuida192". For "btnSalva" the search passes four rows and returns the fifth, the one with
// "Ctrl+S". The pointer leads into kComandi, so the caller must not delete it.
const ComandoPrincipale *CercaComando(const QString &nome)
{
    // The reference is essential: with a copy in c, the address returned would be that of an
    // object already gone. The scan starts at the top, so a second row with the same name would
    // never be reached. The names are plain ASCII, which makes the Latin-1 comparison exact; this
    // does not hold for the texts, which have accents as in "Sposta giù".
    for (const ComandoPrincipale &c : kComandi)
        if (nome == QLatin1String(c.nome))
            return &c;
    // Null answers a name without a row, but also the entries "|", "]" and those that start with
    // "[" or "@", so the result must be tested before use.
    return nullptr;
}

// The rows still carry the notation of the lists; the command names in them can be resolved with
// CercaComando.
std::span<const MenuPrincipale> MenuPrincipali() { return kMenu; }
// The separators are included, and "|" has no row in kComandi: tell them apart before looking up
// the names.
std::span<const PulsanteBarra> BarraPrincipale() { return kBarra; }
