#pragma once
// The hatch-pattern table of the shared archives ("Tabella pattern"): the patterns as a tree
// with their pictures, and the selected one's description and 16 x 16 picture, shown as it is
// and enlarged ten times. Patterns are appended, duplicated and deleted from the tree's menu;
// pictures are inserted from bitmap or JPEG files, cleared and viewed from the pictures' menu.

#include "platform/db/table.h"
#include "platform/ui/data_source.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
namespace ui {
class DbImage;
class DbLineEdit;
class DbTreeList;
class PopupMenu;
} // namespace ui

// The picture a pattern stores for a file: a bitmap scaled to 16 x 16 pixels, a JPEG drawn
// scaled into a 16 x 16 bitmap; null for a file of another kind or that does not load.
QImage ImmaginePatternDaFile(const QString &file);

class TTabellaPatternForm : public QDialog {
    Q_OBJECT
public:
    explicit TTabellaPatternForm(QWidget *parent = nullptr);
    ~TTabellaPatternForm() override;

    db::Table DBISAMTablePATTERN;
    ui::DataSource DataSourcePATTERN;
    ui::DbTreeList *cxDBTreeListPATTERN = nullptr;
    ui::DbLineEdit *cxDBTextEditDESCRIZIONE = nullptr;
    ui::DbImage *cxDBImagePATTERN = nullptr;      // at its size
    QLabel *cxDBImagePATTERNZOOM = nullptr;       // ten times, each pixel a square
    QPushButton *ButtonOPERAZIONI = nullptr;
    QPushButton *ButtonCHIUDI = nullptr;
    ui::PopupMenu *PopupMenuLISTA = nullptr;
    ui::PopupMenu *PopupMenuIMMAGINE = nullptr;
    QAction *InserisciImmagine1 = nullptr, *EliminaImmagine1 = nullptr, *VisualizzaImmagine1 = nullptr;

    // The picture file to insert (the open dialog unless replaced; empty when cancelled), and
    // the viewer of a picture (the image viewer unless replaced).
    std::function<QString()> ScegliFileImmagine;
    std::function<void(const QImage &)> VisualizzaImmagine;

    void Appendi();
    void Elimina();
    void Duplica();
    void InserisciImmagine();
    void EliminaImmagine();
    void MostraImmagine();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void AggiornaVociImmagine();
    bool mostrato_ = false;
};

// Opens the dialog modally over the shared archives' PATTERN table.
void ApriTabellaPattern(QWidget *parent = nullptr);
