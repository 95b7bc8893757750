#pragma once
// The text print window "Stampa": printer, body font and margins; the page header (lines, a
// picture, date and time, a frame) and footer (text, page number, separator); the "Edita" page
// with the text or the column editor of a table; the settings kept in "STAMPA.INI" of the program
// folder. "Stampa" stores them and prints, on the chosen printer or into a PDF file; "Anteprima"
// shows the pages, written to "TXTRPT.TMP" in the user's own temporary folder meanwhile.

#include "cad/shell/printing/impostazioni_stampa_testo.h"
#include "platform/report/record.h"

#include <QDialog>
#include <QPageLayout>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTextEdit;

namespace cad {

class TFinAnteprimaTesto;

// A group of exclusive choices whose value is the index of the one chosen (-1 none).
class GruppoScelte : public QWidget {
    Q_OBJECT
public:
    GruppoScelte(const QString &titolo, const QStringList &voci, QWidget *parent = nullptr);
    int indice() const;
    void impostaIndice(int i);  // outside the items: none chosen
    QRadioButton *voce(int i) const { return voci_[size_t(i)]; }
signals:
    void scelta(int indice);

private:
    std::vector<QRadioButton *> voci_;
    QButtonGroup *gruppo_;
};

class TFinStampaTesto : public QDialog {
    Q_OBJECT
public:
    // `cartellaProgramma`: where "STAMPA.INI" is, ending with a separator.
    TFinStampaTesto(const QString &cartellaProgramma, QWidget *parent = nullptr);
    ~TFinStampaTesto() override;

    // The lines to print; the "Edita" page edits them.
    QStringList TestoDaStampare;

    // Reads "STAMPA.INI" into the controls and applies the enabling rules (also on every show).
    void FormShow();
    // What the controls say now.
    ImpostazioniStampaTesto Impostazioni() const;
    void MostraImpostazioni(const ImpostazioniStampaTesto &s);
    // Stores every key of "STAMPA.INI" from the controls.
    void SalvaImpostazioni();
    // The lines that print now: on the "Edita" page of a plain text, those being edited.
    QStringList TestoCorrente() const;
    // The pages the print makes now; throws report::Error.
    std::vector<report::PageRecord> Impagina() const;

    // "Stampa": stores the settings, prints on the printer or into the PDF file and closes; an
    // error is shown and the window stays open.
    void StampaButtonClick();
    // "Anteprima": the pages through "TXTRPT.TMP", shown in the preview window, then the file
    // deleted. An error is shown.
    void AnteprimaButtonClick();
    // The column editor: the dragged item's descriptor moves before the target's.
    void ListaColonneDragDrop(int trascinata, int bersaglio);
    void ImpostaFonteButtonClick();
    void SfogliaButtonClick();
    // Where the preview file is written.
    static QString FileAnteprima();

    // The dialogs the window runs; tests put recorded answers in their place.
    std::function<bool(report::Font &fonte)> ScegliFonte;  // false: cancelled, the font unchanged
    std::function<QString()> ScegliImmagine;               // empty: cancelled
    std::function<void(TFinAnteprimaTesto &)> MostraAnteprima;

    // --- controls, with the names the settings speak of ---
    QTabWidget *Pagine;
    QLabel *Nome, *Percorso, *Driver, *Orientamento;
    QPushButton *SceltaPrint, *ImpostaStampanteButton;
    QComboBox *CBPrint;
    QCheckBox *StampaSuFile;
    QLineEdit *NomeFilePdf;
    QPushButton *SfogliaPdfButton;
    QLabel *NomeFonte, *Dimensione, *Effetti, *Colore;
    QPushButton *ImpostaFonteButton;
    QSpinBox *MargSup, *MargInf, *MargSx, *MargDx;

    QCheckBox *StampaIntestazione;
    QPushButton *FonteIntestazioneButton;
    GruppoScelte *AllineamentoInt, *PrimaOTutte;
    QTextEdit *StringaIntestazione;
    QCheckBox *InserireBmp;
    QLineEdit *NomeFile;
    QPushButton *SfogliaButton;
    QScrollArea *AreaBitmap;
    QLabel *Bitmap;
    GruppoScelte *PosizioneBmp;
    QLineEdit *BmpAltezza, *BmpLarghezza;
    QCheckBox *InserireDataOra;
    QLineEdit *FormatoDataOra;
    GruppoScelte *PosizioneDataOra;
    QSpinBox *DimDataOra;
    GruppoScelte *Cornice;
    QCheckBox *CorniceArrotondata, *OmbraCornice;

    QCheckBox *StampaPieDiPagina;
    QPushButton *FontePieDiPaginaButton;
    QLineEdit *StringaPieDiPagina;
    GruppoScelte *AllineamentoPie, *Separatore, *TutteONoPrima;
    QCheckBox *InserirePagina;
    QLineEdit *FormatoPagina;
    GruppoScelte *PosizionePagina;
    QSpinBox *InizioPagina;

    QWidget *EditorColonne, *EditorTesto;
    QCheckBox *GrigliaOrizzontale, *GrigliaVerticale, *LineeEsterne;
    QLineEdit *DistGriglia;
    QListWidget *ListaColonne;
    QPlainTextEdit *Testo;

    QPushButton *StampaButton, *AnnullaButton, *btnAnteprimaNew, *AnteprimaButton;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int risultato) override;

private:
    void costruisciStampante();
    void costruisciIntestazione();
    void costruisciPieDiPagina();
    void costruisciEdita();
    void ApplicaAbilitazioni();
    void PagineChange(int pagina);
    void riempiColonne();
    void mostraFonteCorpo(const report::Font &f);
    // The body font of the labels; a size that is not an integer is shown as an error.
    std::optional<report::Font> fonteEtichette() const;
    void mostraFonteMemo(QWidget *memo, const report::Font &f);
    void allineaMemo();
    void aggiornaStampante();
    bool controllaMisura(QLineEdit *campo, const char *nonValido, const char *nonPositivo);
    bool caricaAnteprimaBitmap(const QString &file, QString *errore);
    void stampaSuStampante(const std::vector<report::PageRecord> &pagine);
    QSizeF carta() const;

    QString cartella_;
    report::Font fonteIntestazione_, fontePie_;
    QPageLayout layout_;
    QString stampante_;
    int paginaPrecedente_ = 0;
};

// The preview of the text print: the pages of a PDF file one at a time, zoomed in and out by
// steps of 20 per cent, the whole page, the previous and the next page.
class TFinAnteprimaTesto : public QDialog {
    Q_OBJECT
public:
    explicit TFinAnteprimaTesto(QWidget *parent = nullptr);
    ~TFinAnteprimaTesto() override;
    // False when the file is not a readable PDF.
    bool Carica(const QString &file);
    int NumeroPagine() const;
    int PaginaCorrente() const { return pagina_; }
    // The page shown, as drawn at the zoom.
    QImage Immagine() const;
    double Zoom() const { return zoom_; }

    QScrollArea *Sfondo;
    QLabel *Foglio, *Stato;
    QPushButton *ZoomIn, *ZoomOut, *PagPrec, *PagSucc, *ZoomPag, *ChiudiButton;

private:
    void mostra();
    struct Documento;
    Documento *doc_;
    int pagina_ = 0;
    double zoom_ = 1;
};

// Opens the text print window on the lines (four blanks added to the first; an empty text
// becomes one line of four blanks), modally, and frees it after.
void ApriStampaTesto(const QStringList &righe, const QString &cartellaProgramma, QWidget *parent = nullptr);

}  // namespace cad
