#pragma once
// The window "Editor": a composed certificate (RTF or HTML) retouched in memory, printed or
// made into a PDF file in the temporary folder. The file it shows is never written back.

#include "platform/richtext/document.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFontComboBox;
class QTextEdit;
class QToolButton;
class QPushButton;

class TEditorForm : public QDialog {
    Q_OBJECT
public:
    explicit TEditorForm(QWidget *parent = nullptr);

    // Loads the file; false, with the load message, when it cannot be read.
    bool Apri(const QString &file);

    QString cFileName;
    bool lTempDown = false;  // the down state of a style button when the mouse went down on it

    // The output file and title of the PDF that the button makes of `cFileName`.
    static QString NomeFilePdf(const QString &fileName);
    static QString TitoloPdf(const QString &fileName);

    // What prints the document: by default the system's print dialog and the printer chosen.
    // Tests install their own; an empty one restores the default.
    using Stampante = std::function<bool(richtext::Document &documento)>;
    static Stampante ImpostaStampante(Stampante stampante);

    richtext::Document &documento() { return documento_; }

    QTextEdit *Toc1 = nullptr;
    QToolButton *btnGrassetto = nullptr;
    QToolButton *btnCorsivo = nullptr;
    QToolButton *btnSottolineato = nullptr;
    QToolButton *btnSinistra = nullptr;
    QToolButton *btnCentro = nullptr;
    QToolButton *btnDestra = nullptr;
    QToolButton *btnColore = nullptr;
    QFontComboBox *cbCarattere = nullptr;
    QComboBox *cbDimensione = nullptr;
    QPushButton *btnPDF = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;

    void AggiornaBarra();
    void CreaPDF();
    void Stampa();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ApplicaStileCarattere(int stile, bool attivo);
    void ApplicaAllineamento(Qt::Alignment allineamento);
    void ApplicaFormato(const QTextCharFormat &formato);
    void ApplicaDimensione(const QString &testo);
    void MostraAllineamento(QToolButton *giu);
    QToolButton *PulsanteStile(const QString &testo, const QString &suggerimento, int stile);
    QToolButton *PulsanteAllineamento(int linee, Qt::Alignment allineamento, const QString &suggerimento);

    richtext::Document documento_;
};

// Shows the window on the file, modally. False when the file cannot be read.
bool ShowTextEditor(const QString &fileName);
