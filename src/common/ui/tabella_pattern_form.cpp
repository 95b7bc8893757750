/*
 * Builds and runs the modal dialog that edits the pattern table. The constructor only creates
 * widgets, menus and signal connections; the table is opened on the first show, and while it is
 * closed the editing methods return at once. The list, the description and the small picture share
 * one data source, whose signals also refresh the enlarged picture and the picture menu. A picture
 * goes from its file through a reduction to 16 x 16 into the record, and is decoded from the
 * record again for display. Closing goes through done, which posts what is still pending.
 */
#include "common/ui/tabella_pattern_form.h"

#include "common/messages.h"
#include "common/table_routines.h"
#include "common/ui/form_handlers.h"
#include "common/ui/view_img_form.h"
#include "platform/db/database.h"
#include "platform/db/restore_on_exit.h"
#include "platform/os/program_settings.h"
#include "platform/ui/db_image.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_tree_list.h"
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Side in pixels of a stored pattern, used for import, tree icons and frame sizes. Pictures
// already in the table are not rescaled when it changes, and the labels that say 16x16 and 10x are
// fixed texts.
constexpr int kLatoPattern = 16;
constexpr int kZoom = 10;
const QString kCampoPattern = QStringLiteral("PATTERN");
const QString kCampoDescrizione = QStringLiteral("DESCRIZIONE");

// The result is null in four cases: table closed, table empty, field null, or bytes that Qt cannot
// decode. Callers test only isNull and treat them alike.
QImage PatternDelRecord(db::Table &t)
{
    if (!t.active() || t.isEmpty())
        return {};
    const db::Field f = t.field(kCampoPattern);
    return f.isNull() ? QImage() : QImage::fromData(f.asBytes());
}

} // namespace

// The file's extension, compared in upper case, chooses the branch after loading, so a PNG that Qt
// loads well still gives a null image. Both branches ignore the proportions: a 64 x 32 picture is
// squeezed to 16 x 16.
QImage ImmaginePatternDaFile(const QString &file)
{
    const QString estensione = QFileInfo(file).suffix().toUpper();
    QImage immagine;
    if (!immagine.load(file))
        return {};
    if (estensione == QLatin1String("BMP"))
        return immagine.scaled(kLatoPattern, kLatoPattern, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    if (estensione == QLatin1String("JPG") || estensione == QLatin1String("JPEG")) {
        QImage bitmap(kLatoPattern, kLatoPattern, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        QPainter p(&bitmap);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, kLatoPattern, kLatoPattern), immagine);
        return bitmap;
    }
    return {};
}

// The data source receives the address of the table, a member declared before it, so the table is
// already constructed here and outlives the source.
TTabellaPatternForm::TTabellaPatternForm(QWidget *parent) : QDialog(parent), DataSourcePATTERN(&DBISAMTablePATTERN)
{
    setObjectName(QStringLiteral("TabellaPatternForm"));
    setWindowTitle(QStringLiteral("Tabella pattern"));
    setProperty("HelpContext", 156);
    ScegliFileImmagine = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Scegli l'immagine del pattern"), QString(),
                                            QStringLiteral("Tutti i file (*.BMP *.bmp *.JPG *.jpg *.JPEG *.jpeg);;"
                                                           "Formato Bitmap (*.BMP *.bmp);;"
                                                           "Formato JPEG (*.JPG *.jpg *.JPEG *.jpeg)"));
    };
    // The leading :: selects the free function; inside the class the plain name would find the
    // member MostraImmagine, which takes no argument.
    VisualizzaImmagine = [](const QImage &immagine) { ::MostraImmagine(immagine); };

    auto *layout = new QVBoxLayout(this);
    auto *riga = new QHBoxLayout;
    layout->addLayout(riga, 1);

    // the list
    cxDBTreeListPATTERN = new ui::DbTreeList(this);
    cxDBTreeListPATTERN->setObjectName(QStringLiteral("cxDBTreeListPATTERN"));
    cxDBTreeListPATTERN->setSource(&DataSourcePATTERN);
    // Rows are linked by PADRE to the IDUNICO of their parent; 0 marks the top level, which is why
    // Appendi writes 0 there.
    cxDBTreeListPATTERN->setKeyFields(QStringLiteral("IDUNICO"), QStringLiteral("PADRE"), 0);
    ui::Column descrizione;
    descrizione.field = kCampoDescrizione;
    descrizione.caption = QStringLiteral("STRUTTURA DEL DOCUMENTO");
    descrizione.width = 260;
    descrizione.editable = false;
    cxDBTreeListPATTERN->addColumn(descrizione);
    cxDBTreeListPATTERN->setImageField(kCampoPattern, [](const QVariant &v) {
        const QImage immagine = QImage::fromData(v.toByteArray());
        return immagine.isNull() ? QIcon() : QIcon(QPixmap::fromImage(immagine));
    });
    cxDBTreeListPATTERN->setIconSize(QSize(kLatoPattern, kLatoPattern));
    cxDBTreeListPATTERN->setHeaderHidden(false);
    RotellaAlbero(cxDBTreeListPATTERN);
    riga->addWidget(cxDBTreeListPATTERN, 1);

    // the detail
    auto *dettaglio = new QGroupBox(QStringLiteral(" Dettaglio del pattern selezionato"), this);
    auto *colonna = new QVBoxLayout(dettaglio);
    colonna->addWidget(new QLabel(QStringLiteral(" Descrizione: "), dettaglio));
    cxDBTextEditDESCRIZIONE = new ui::DbLineEdit(dettaglio);
    cxDBTextEditDESCRIZIONE->setObjectName(QStringLiteral("cxDBTextEditDESCRIZIONE"));
    cxDBTextEditDESCRIZIONE->bind(&DataSourcePATTERN, kCampoDescrizione);
    colonna->addWidget(cxDBTextEditDESCRIZIONE);
    colonna->addWidget(new QLabel(QStringLiteral(" Pattern (16x16 pixel): "), dettaglio));
    cxDBImagePATTERN = new ui::DbImage(dettaglio);
    cxDBImagePATTERN->setObjectName(QStringLiteral("cxDBImagePATTERN"));
    cxDBImagePATTERN->bind(&DataSourcePATTERN, kCampoPattern);
    // The 4 extra pixels leave room for the frame around the picture: 16 + 4 = 20 here and 16 * 10
    // + 4 = 164 for the enlarged one.
    cxDBImagePATTERN->setFixedSize(kLatoPattern + 4, kLatoPattern + 4);
    cxDBImagePATTERN->setFrameShape(QFrame::Box);
    cxDBImagePATTERN->setAlignment(Qt::AlignCenter);
    colonna->addWidget(cxDBImagePATTERN);
    colonna->addWidget(new QLabel(QStringLiteral(" Pattern (zoom 10x): "), dettaglio));
    cxDBImagePATTERNZOOM = new QLabel(dettaglio);
    cxDBImagePATTERNZOOM->setObjectName(QStringLiteral("cxDBImagePATTERNZOOM"));
    cxDBImagePATTERNZOOM->setFixedSize(kLatoPattern * kZoom + 4, kLatoPattern * kZoom + 4);
    cxDBImagePATTERNZOOM->setFrameShape(QFrame::Box);
    cxDBImagePATTERNZOOM->setAlignment(Qt::AlignCenter);
    colonna->addWidget(cxDBImagePATTERNZOOM);
    ButtonOPERAZIONI = new QPushButton(QStringLiteral("OPERAZIONI"), dettaglio);
    ButtonOPERAZIONI->setObjectName(QStringLiteral("ButtonOPERAZIONI"));
    ButtonOPERAZIONI->setAutoDefault(false);
    colonna->addWidget(ButtonOPERAZIONI);
    colonna->addStretch();
    riga->addWidget(dettaglio);

    auto *basso = new QHBoxLayout;
    basso->addStretch();
    ButtonCHIUDI = new QPushButton(QStringLiteral("Chiudi"), this);
    ButtonCHIUDI->setObjectName(QStringLiteral("ButtonCHIUDI"));
    ButtonCHIUDI->setAutoDefault(false);
    basso->addWidget(ButtonCHIUDI);
    layout->addLayout(basso);
    connect(ButtonCHIUDI, &QPushButton::clicked, this, &QDialog::reject);

    // the menus
    PopupMenuLISTA = new ui::PopupMenu(this);
    PopupMenuLISTA->addItem(QStringLiteral("Appendi"), [this] { Appendi(); }, QKeySequence(QStringLiteral("Ctrl+Ins")));
    PopupMenuLISTA->addItem(QStringLiteral("Elimina"), [this] { Elimina(); }, QKeySequence(QStringLiteral("Ctrl+Del")));
    PopupMenuLISTA->addItem(QStringLiteral("Duplica"), [this] { Duplica(); }, QKeySequence(Qt::Key_F7));
    PopupMenuLISTA->attachTo(cxDBTreeListPATTERN);
    PopupMenuIMMAGINE = new ui::PopupMenu(this);
    InserisciImmagine1 = PopupMenuIMMAGINE->addItem(QStringLiteral("Inserisci immagine"), [this] { InserisciImmagine(); });
    EliminaImmagine1 = PopupMenuIMMAGINE->addItem(QStringLiteral("Elimina immagine"), [this] { EliminaImmagine(); });
    VisualizzaImmagine1 = PopupMenuIMMAGINE->addItem(QStringLiteral("Visualizza immagine"), [this] { MostraImmagine(); });
    PopupMenuIMMAGINE->attachTo(cxDBImagePATTERN);
    PopupMenuIMMAGINE->attachTo(cxDBImagePATTERNZOOM);
    connect(ButtonOPERAZIONI, &QPushButton::clicked, this, [this] { PopupMenuIMMAGINE->popupBelow(ButtonOPERAZIONI); });

    // the enlarged picture and the items that need a record follow the cursor
    const auto aggiorna = [this] {
        const QImage immagine = PatternDelRecord(DBISAMTablePATTERN);
        // The enlargement starts from the picture's own size, so 16 x 16 becomes 160 x 160; the
        // fast transformation repeats pixels instead of blending them, which keeps each one a
        // sharp square.
        if (immagine.isNull())
            cxDBImagePATTERNZOOM->clear();
        else
            cxDBImagePATTERNZOOM->setPixmap(QPixmap::fromImage(
                immagine.scaled(immagine.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        AggiornaVociImmagine();
    };
    connect(&DataSourcePATTERN, &ui::DataSource::recordChanged, this, aggiorna);
    connect(&DataSourcePATTERN, &ui::DataSource::dataChanged, this, aggiorna);
    connect(&DataSourcePATTERN, &ui::DataSource::fieldChanged, this, aggiorna);
    connect(&DataSourcePATTERN, &ui::DataSource::stateChanged, this, aggiorna);
    // The table is still closed here, so this first call leaves the three picture items disabled.
    AggiornaVociImmagine();
    resize(640, 420);
}

TTabellaPatternForm::~TTabellaPatternForm()
{
    // The child widgets are destroyed by the QWidget base, after this class's members. The tree is
    // therefore detached here while the source still exists, and then the source from its table.
    db::restoreOnExit([&] {
        cxDBTreeListPATTERN->setSource(nullptr);
        DataSourcePATTERN.setTable(nullptr);
    });
}

// A dialog can be shown more than once, so the flag limits the setup to the first time. It is set
// before the table is looked for, so a missing table is reported once and not tried again on a
// later show.
void TTabellaPatternForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mostrato_)
        return;
    mostrato_ = true;
    AttaccaGestoriEditor(this);
    const QString cartella = os::sharedArchivesFolder();
    if (!db::Database::folderHasTable(cartella, kCampoPattern)) {
        MostraMessaggioErrore(QStringLiteral("La tabella \"PATTERN\" non si trova negli archivi del programma (%1).").arg(cartella));
        return;
    }
    DBISAMTablePATTERN.setDatabase(db::Database::openFolder(cartella));
    DBISAMTablePATTERN.setTableName(kCampoPattern);
    DBISAMTablePATTERN.open();
    DBISAMTablePATTERN.first();
    AggiornaVociImmagine();
}

// The Chiudi button, Esc and the window's close box all end in QDialog::done, so saving here
// covers them together. They keep the edits although their result is Rejected.
void TTabellaPatternForm::done(int result)
{
    if (DBISAMTablePATTERN.active()) {
        // Text still in an editor must reach the record first; posting before this would leave it
        // out.
        DataSourcePATTERN.commitControls();
        PostaSeInModifica(DBISAMTablePATTERN);
    }
    QDialog::done(result);
}

void TTabellaPatternForm::AggiornaVociImmagine()
{
    const bool record = DBISAMTablePATTERN.active() && !DBISAMTablePATTERN.isEmpty();
    for (QAction *a : {InserisciImmagine1, EliminaImmagine1, VisualizzaImmagine1})
        if (a)
            a->setEnabled(record);
}

void TTabellaPatternForm::Appendi()
{
    if (!DBISAMTablePATTERN.active())
        return;
    PostaSeInModifica(DBISAMTablePATTERN);
    DBISAMTablePATTERN.append();
    DBISAMTablePATTERN.field(QStringLiteral("PADRE")).setInteger(0);
    DBISAMTablePATTERN.field(kCampoDescrizione).setString(QStringLiteral("Nuovo Pattern"));
    DBISAMTablePATTERN.post();
    // This code never assigns IDUNICO, so the key is read back after post, when the record is
    // stored, and used to select the new node.
    cxDBTreeListPATTERN->focusKey(DBISAMTablePATTERN.field(QStringLiteral("IDUNICO")).asInteger());
}

void TTabellaPatternForm::Elimina()
{
    if (!DBISAMTablePATTERN.active() || DBISAMTablePATTERN.isEmpty())
        return;
    const QString nome = DBISAMTablePATTERN.field(kCampoDescrizione).asString();
    if (!ChiediConfermaOkAnnulla(QStringLiteral("Eliminare il pattern \"%1\"?").arg(nome), QStringLiteral("CANCEL")))
        return;
    DBISAMTablePATTERN.remove();
}

void TTabellaPatternForm::Duplica()
{
    if (!DBISAMTablePATTERN.active() || DBISAMTablePATTERN.isEmpty())
        return;
    PostaSeInModifica(DBISAMTablePATTERN);
    // The three values are taken before append, because afterwards the fields belong to the new
    // record. Keeping PADRE puts the copy beside its source.
    const QVariant padre = DBISAMTablePATTERN.field(QStringLiteral("PADRE")).value();
    const QString descrizione = DBISAMTablePATTERN.field(kCampoDescrizione).asString();
    const QVariant pattern = DBISAMTablePATTERN.field(kCampoPattern).value();
    DBISAMTablePATTERN.append();
    DBISAMTablePATTERN.field(QStringLiteral("PADRE")).setValue(padre);
    // The name is not checked for duplicates: "Righe" gives "Righe (copia)", and duplicating that
    // gives "Righe (copia) (copia)".
    DBISAMTablePATTERN.field(kCampoDescrizione).setString(descrizione + QStringLiteral(" (copia)"));
    DBISAMTablePATTERN.field(kCampoPattern).setValue(pattern);
    DBISAMTablePATTERN.post();
    cxDBTreeListPATTERN->focusKey(DBISAMTablePATTERN.field(QStringLiteral("IDUNICO")).asInteger());
}

void TTabellaPatternForm::InserisciImmagine()
{
    if (!DBISAMTablePATTERN.active() || DBISAMTablePATTERN.isEmpty())
        return;
    const QString file = ScegliFileImmagine ? ScegliFileImmagine() : QString();
    if (file.isEmpty())
        return;
    // The file is converted before the record is touched, so an unreadable one leaves the stored
    // picture as it was.
    const QImage immagine = ImmaginePatternDaFile(file);
    if (immagine.isNull()) {
        MostraMessaggioErrore(QStringLiteral("Il file \"%1\" non contiene un'immagine bitmap o JPEG leggibile.")
                                  .arg(QDir::toNativeSeparators(file)));
        return;
    }
    cxDBImagePATTERN->setImage(immagine, "BMP");
    PostaSeInModifica(DBISAMTablePATTERN);
}

void TTabellaPatternForm::EliminaImmagine()
{
    if (!DBISAMTablePATTERN.active() || DBISAMTablePATTERN.isEmpty())
        return;
    cxDBImagePATTERN->setImage(QImage());
    PostaSeInModifica(DBISAMTablePATTERN);
}

void TTabellaPatternForm::MostraImmagine()
{
    if (!DBISAMTablePATTERN.active() || DBISAMTablePATTERN.isEmpty())
        return;
    const QImage immagine = PatternDelRecord(DBISAMTablePATTERN);
    // With nothing to view, the command turns into an insertion, so a new pattern can get its
    // picture from the same menu item.
    if (immagine.isNull()) {
        InserisciImmagine();
        return;
    }
    if (VisualizzaImmagine)
        VisualizzaImmagine(immagine);
}

void ApriTabellaPattern(QWidget *parent)
{
    TTabellaPatternForm f(parent);
    f.exec();
}
