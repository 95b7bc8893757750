#pragma once
// A picture taken from a PDF file ("Estrazione immagini da file PDF"): one of its pages, or one
// of the pictures embedded in it, stored as JPEG in a picture field or, without a field, in a
// temporary file of its own. The dialog is shown only when there is a choice to make.

#include "platform/db/field.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

// Files larger than this are not read.
inline constexpr qint64 kMassimoFilePdf = 64ll * 1024 * 1024;

class TExtractImagesFromPDFForm : public QDialog {
    Q_OBJECT
public:
    explicit TExtractImagesFromPDFForm(QWidget *parent = nullptr);

    bool lResult = false;
    std::optional<db::Field> FieldIMMAGINE;  // none: the picture goes to a file
    bool lSalvaSuFile = false;
    QString cFileSalvato;  // the file written when there is no field

    // The two lists: a picture per page, a picture per embedded image.
    std::vector<QImage> Pagine, Immagini;

    QTabWidget *cxPageControl = nullptr;  // "Pagine", "Immagini"
    QLabel *cxImagePAGES = nullptr, *cxImageIMAGES = nullptr;
    QSpinBox *cxSpinEditPAGES = nullptr, *cxSpinEditIMAGES = nullptr;
    QPushButton *cxButtonOK = nullptr, *cxButtonANNULLA = nullptr;

    // The lists filled: the navigators' ranges and the first picture of each.
    void Riempi();
    // Stores the picture the current list shows; false when the list has none or the store fails.
    bool Seleziona();
    // Stores that picture directly (a document with no choice to make).
    bool Memorizza(const QImage &immagine);

    // Navigation of a list (0 pages, 1 images).
    void Primo(int lista);
    void Precedente(int lista);
    void Successivo(int lista);
    void Ultimo(int lista);

private:
    void MostraNumero(int lista);
};

// What the entry does with a document of that many pages and embedded images.
enum class SceltaPdf { Nulla, PrimaPagina, PrimaImmagine, Dialogo };
SceltaPdf ComeScegliereDaPdf(int pagine, int immagini);

// Reads the PDF file and stores a picture of it in the field, or without a field in a temporary
// file named in `salvato`. `esegui` shows the dialog (modally unless a test replaces it) and
// gives its result. True when a picture was stored; a file too large, unreadable or without
// pictures is said in a message and gives false.
bool ApriExtractImagesFromPDF(std::optional<db::Field> campo, const QString &file, QString *salvato = nullptr,
                              const std::function<int(TExtractImagesFromPDFForm &)> &esegui = {});

// Makes the picture fields take PDF files through ApriExtractImagesFromPDF.
void UsaImportatorePdf();
