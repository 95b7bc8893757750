// The detail pages of the window archive: every field of a window type with its caption and
// unit, the inner and outer window's panels built by one routine each, and the sub-pages the
// transmittance methods switch.

#include "archives/envelope/ui/tabella_infissi_form.h"

#include "calc/routines/windows/componenti_infisso.h"
#include "common/ui/form_handlers.h"
#include "common/ui/view_img_form.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_combo_box.h"
#include "platform/ui/db_line_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_spin_edit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using Voci = QList<std::pair<QVariant, QString>>;

// Turns a window number into the index of the per-window arrays: 1, the inner window, gives 0 and
// 2, the outer one, gives 1. std::array does not check its index, and a window number of 0 would
// give -1, which the casts to size_t turn into a huge index, so only the two kFinestra constants
// may be passed.
int Indice(int finestra) { return finestra - 1; }

// Gives the name of the column that holds a datum for the chosen window. The panels built twice
// take their field names through here, so one routine serves both windows and the inner and outer
// values stay in separate columns.
QString Campo(const char *nome, int finestra) { return CampoFinestra(nome, finestra); }

// Builds entries whose value is the integer itself and whose text is the same number: 12 becomes
// the value 12 shown as "12". It suits fields that store a real measure, such as a cavity
// thickness, rather than a code.
Voci VociNumeri(std::initializer_list<int> valori)
{
    Voci v;
    for (int n : valori)
        v << std::pair{QVariant(n), QString::number(n)};
    return v;
}

// Builds entries where the text is also the value. Rewording an entry therefore changes the value
// it carries, and a row holding the old wording no longer matches it, so these strings are data as
// much as captions.
Voci VociTesti(std::initializer_list<const char *> testi)
{
    Voci v;
    for (const char *t : testi)
        v << std::pair{QVariant(QString::fromUtf8(t)), QString::fromUtf8(t)};
    return v;
}

// Numbers the texts one after the other from primo, and the number is the entry's value. The
// position in the list is therefore the code: a text inserted in the middle shifts the codes after
// it and changes the meaning of rows already saved. With primo 7, two texts get the codes 7 and 8.
Voci VociCodici(std::initializer_list<const char *> testi, int primo = 1)
{
    Voci v;
    int codice = primo;
    for (const char *t : testi)
        v << std::pair{QVariant(codice++), QString::fromUtf8(t)};
    return v;
}

// Codes 1 to 5 for the surfaces facing a cavity, used between the two windows and between the
// panes of the inner window. The outer window's panes have a list of their own with other classes
// under the same codes, so a code cannot be read without knowing which field it comes from.
const Voci &VociEmissivita()
{
    // Built at the first call and kept until the program ends, so returning a reference is valid
    // and the later pages share one list.
    static const Voci v = VociCodici({"Superficie non trattata", "emissività fino a 0,8", "emissività fino a 0,4",
                                      "emissività fino a 0,2", "emissività fino a 0,1"});
    return v;
}

// Codes 1, 2 and 3 of the calculation method, shared by the frame and the glass. The sub-pages of
// PageControlTELAIO and PageControlVETRO are added in the same order, so method 1 corresponds to
// page 0, method 2 to page 1 and method 3 to page 2.
const Voci &VociMetodo()
{
    static const Voci v =
        VociCodici({"da normativa UNI 10077-1", "Appendice C - UNI/TS 11300-1", "Fornita dal produttore"});
    return v;
}

// The glass type is stored as its wording, not as a code. The standard page and the manufacturer's
// page both bind the same field to this one list, which keeps the wording identical on the two.
const Voci &VociTipoVetro()
{
    static const Voci v = VociTesti({"Singolo", "Singolo con pellicola riflettente", "Doppio",
                                     "Doppio con pellicola riflettente", "Triplo", "Triplo con pellicola riflettente"});
    return v;
}

// Makes a titled box with its grid and hands the grid back through griglia, overwriting whatever
// the pointer held. A field takes column 0 for its caption and columns 1 and 2 for its value;
// column 3 soaks up the spare width, so the controls stay beside their captions when the dialog
// widens.
QGroupBox *Gruppo(QWidget *padre, const QString &titolo, QGridLayout *&griglia)
{
    auto *g = new QGroupBox(titolo, padre);
    griglia = new QGridLayout(g);
    griglia->setColumnStretch(3, 1);
    return g;
}

// A picture that grows to its full size when clicked.
class ImmagineIngrandibile : public QLabel {
public:
    // Keeps the whole image beside the thumbnail. The label's pixmap is scaled down to 120 pixels
    // wide, so a 360 by 260 drawing shows at about a third of its size, and enlarging that pixmap
    // on a click would give a blurred picture.
    ImmagineIngrandibile(const QImage &immagine, QWidget *padre) : QLabel(padre), immagine_(immagine)
    {
        setPixmap(QPixmap::fromImage(immagine.scaledToWidth(120, Qt::SmoothTransformation)));
        setCursor(Qt::PointingHandCursor);
        setToolTip(QStringLiteral("Fare clic per ingrandire"));
        setFrameShape(QFrame::StyledPanel);
    }

protected:
    // The press itself opens the picture, without waiting for the release. The class adds no
    // signal or slot of its own, so it needs no Q_OBJECT macro and no moc step for this source
    // file.
    void mousePressEvent(QMouseEvent *) override { MostraImmagine(immagine_); }

private:
    QImage immagine_;
};

// The section of a metal frame with its areas: the developed ones in contact with the inner
// and outer air (Ad), or their projections on the window's plane (Af).
QImage DisegnoAreeTelaio(bool proiettate)
{
    QImage img(360, 260, QImage::Format_RGB32);
    // A QImage made from a size and a format has uninitialised pixels, so the background must be
    // filled before anything is drawn.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The profile is a block from x 80 to 280 and y 40 to 200, cut from the top by a slot between
    // x 170 and 190 down to y 120. The slot parts the inner half on the left from the outer half
    // on the right, and the coloured lines below reuse these coordinates: moving the profile means
    // moving them too.
    QPainterPath profilo;
    profilo.moveTo(80, 40);
    profilo.lineTo(170, 40);
    profilo.lineTo(170, 120);
    profilo.lineTo(190, 120);
    profilo.lineTo(190, 40);
    profilo.lineTo(280, 40);
    profilo.lineTo(280, 200);
    profilo.lineTo(80, 200);
    profilo.closeSubpath();
    p.fillPath(profilo, QColor(190, 190, 190));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(profilo);
    QFont f = p.font();
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(QRect(0, 225, 180, 30), Qt::AlignCenter, QStringLiteral("interno"));
    p.drawText(QRect(180, 225, 180, 30), Qt::AlignCenter, QStringLiteral("esterno"));
    const QColor interno(200, 30, 30), esterno(30, 60, 200);
    if (proiettate) {
        // The projections are straight lines drawn off the profile, at x 40 and x 320, both from y
        // 40 to 200. They are as tall as the frame however its surface bends, which is what sets
        // Af apart from Ad.
        p.setPen(QPen(interno, 4));
        p.drawLine(40, 40, 40, 200);
        p.drawText(QRect(0, 10, 120, 24), Qt::AlignCenter, QStringLiteral("Af,i"));
        p.setPen(QPen(esterno, 4));
        p.drawLine(320, 40, 320, 200);
        p.drawText(QRect(260, 10, 100, 24), Qt::AlignCenter, QStringLiteral("Af,e"));
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        // Dashed guides at the top and bottom edges join the profile to the two projection lines,
        // from x 40 to 80 on the inner side and from 280 to 320 on the outer one.
        for (int y : {40, 200}) {
            p.drawLine(40, y, 80, y);
            p.drawLine(280, y, 320, y);
        }
    } else {
        p.setPen(QPen(interno, 4));
        // The developed area follows the surface around the inner half: from the lip of the slot
        // at x 170 leftwards, down the side and back along the bottom to x 175. The outer line
        // stops at 185, so a gap of 10 pixels keeps the two colours apart at the bottom.
        p.drawPolyline(QPolygonF({QPointF(170, 40), QPointF(80, 40), QPointF(80, 200), QPointF(175, 200)}));
        p.drawText(QRect(20, 10, 120, 24), Qt::AlignCenter, QStringLiteral("Ad,i"));
        p.setPen(QPen(esterno, 4));
        p.drawPolyline(QPolygonF({QPointF(190, 40), QPointF(280, 40), QPointF(280, 200), QPointF(185, 200)}));
        p.drawText(QRect(220, 10, 120, 24), Qt::AlignCenter, QStringLiteral("Ad,e"));
    }
    return img;
}

} // namespace

// Builds one numeric field on a grid: caption in column colonna, value and unit in the two columns
// after it. A second field on the same row therefore starts three columns further on.
// wwDataSourceINFISSI must exist already, since the control is bound at once. The maps are keyed
// by field name, and inserting an existing key replaces its entry: when a field appears on several
// pages, cxDBEdit, Etichette and righe_ give the control built last.
ui::DbLineEdit *TTabellaInfissiForm::Numero(QWidget *padre, QGridLayout *griglia, int riga, int colonna,
                                            const QString &campo, const QString &didascalia, const QString &unita,
                                            bool calcolato)
{
    auto *etichetta = new QLabel(didascalia, padre);
    auto *e = new ui::DbLineEdit(padre);
    e->setObjectName(QStringLiteral("cxDBEdit") + campo);
    e->setFixedWidth(90);
    e->setAlignment(Qt::AlignRight);
    // The prefix test for values above zero also takes in COEFTRASMITTANZAOPACO, the panel's
    // transmittance. The spacer fields begin with TRASMITTANZADISTANZIA instead, so they do not
    // match and are not held above zero here.
    ui::NumberRule regola;
    regola.caption = ui::captionWithoutUnit(didascalia);
    // the transmittances of the window, of its glass and of its frame are above zero
    regola.positive = campo == QLatin1String("CONDUTTIVITATERMICA") || campo.startsWith(QLatin1String("COEFTRASMITTANZA"));
    e->setNumberRule(regola);
    e->bind(wwDataSourceINFISSI, campo);
    if (calcolato) {
        // what the calculation gives is read, not typed
        e->link().setReadOnly(true);
        ImpostaSolaLettura(e, true);
        // Taking the focus away leaves the calculated fields out of the Tab order, so the keyboard
        // moves only through the values that can be typed.
        e->setFocusPolicy(Qt::NoFocus);
    }
    griglia->addWidget(etichetta, riga, colonna);
    // the unit right after the value, whatever the width of the choices above it
    auto *valore = new QHBoxLayout;
    valore->setContentsMargins(0, 0, 0, 0);
    valore->addWidget(e);
    // The unit label is recorded only when there is one, so unita_ has no entry for a pure number
    // such as FSHUT, and a lookup there must allow for a null result.
    if (!unita.isEmpty()) {
        auto *u = new QLabel(unita, padre);
        valore->addWidget(u);
        unita_.insert(campo, u);
    }
    // The stretch goes last and keeps the control and its unit together at the left. It also fixes
    // the positions inside the row: the control is item 0, followed by the unit if there is one,
    // then by the stretch.
    valore->addStretch();
    // The value row spans two columns, so its unit does not have to line up with a column widened
    // by a long choice list in the same grid.
    griglia->addLayout(valore, riga, colonna + 1, 1, 2);
    righe_.insert(campo, valore);
    cxDBEdit.insert(campo, e);
    Etichette.insert(campo, etichetta);
    return e;
}

// Builds one choice field from a fixed list of value and text pairs. The value goes to the bound
// field and the text is only shown, so the value's type matters: the callers pass integers,
// doubles or strings to suit the column. As in Numero, a second choice for the same field replaces
// the first in the maps. The unit label, unlike Numero's, is not kept in unita_.
ui::DbComboBox *TTabellaInfissiForm::Scelta(QWidget *padre, QGridLayout *griglia, int riga, int colonna,
                                            const QString &campo, const QString &didascalia, const Voci &voci,
                                            const QString &unita)
{
    auto *etichetta = new QLabel(didascalia, padre);
    auto *c = new ui::DbComboBox(padre);
    c->setObjectName(QStringLiteral("cxDBComboBox") + campo);
    for (const auto &[valore, testo] : voci)
        c->addItem(valore, testo);
    c->bind(wwDataSourceINFISSI, campo);
    // long choices are cut short rather than widen the pages beyond the screen
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Short lists get room for 4 characters, the others for 18, judging by the count and by the
    // first text alone. Six thicknesses starting with "6" give 4; the six glass types start with
    // "Singolo", 7 characters, and give 18. The test on an empty list must come first, because
    // front() may not be called on one, and the pattern choices do pass an empty list.
    c->setMinimumContentsLength(voci.size() > 0 && voci.size() <= 6 && voci.front().second.size() <= 6 ? 4 : 18);
    griglia->addWidget(etichetta, riga, colonna);
    if (unita.isEmpty()) {
        griglia->addWidget(c, riga, colonna + 1, Qt::AlignLeft);
    } else {
        auto *valore = new QHBoxLayout;
        valore->setContentsMargins(0, 0, 0, 0);
        valore->addWidget(c);
        valore->addWidget(new QLabel(unita, padre));
        valore->addStretch();
        griglia->addLayout(valore, riga, colonna + 1, 1, 2);
    }
    cxDBCombo.insert(campo, c);
    Etichette.insert(campo, etichetta);
    return c;
}

// Builds a whole-number field limited to minimo and massimo. It has no unit and takes two columns
// only, and it is filed in cxDBSpin, so code that looks a field up by name must know which of the
// three maps its kind of control belongs to.
ui::DbSpinEdit *TTabellaInfissiForm::Intero(QWidget *padre, QGridLayout *griglia, int riga, int colonna,
                                            const QString &campo, const QString &didascalia, int minimo, int massimo)
{
    auto *etichetta = new QLabel(didascalia, padre);
    auto *s = new ui::DbSpinEdit(padre);
    s->setObjectName(QStringLiteral("cxDBSpinEdit") + campo);
    s->setRange(minimo, massimo);
    s->setFixedWidth(90);
    s->bind(wwDataSourceINFISSI, campo);
    griglia->addWidget(etichetta, riga, colonna);
    griglia->addWidget(s, riga, colonna + 1);
    cxDBSpin.insert(campo, s);
    Etichette.insert(campo, etichetta);
    return s;
}

// Builds the pages and adds them as tabs in the order of the array. The five data sources must
// have been created before this call, because the controls and the lookups bind to them during
// construction.
void TTabellaInfissiForm::CreaPagine(QTabWidget *pagine)
{
    // The nine Crea calls run while this array is being initialised, in the order written and
    // before any TabSheet member is set. A Crea routine therefore cannot use the TabSheet
    // pointers, not even its own.
    const std::pair<QWidget **, std::pair<QWidget *, const char *>> schede[] = {
        {&TabSheetGENERALI, {CreaGenerali(), "Dati Generali"}},
        {&TabSheetSTRUTTURA, {CreaStruttura(), "Struttura"}},
        {&TabSheetTELAIO, {CreaTelaio(), "Telaio"}},
        {&TabSheetVETRO, {CreaVetro(), "Vetro"}},
        {&TabSheetPANNELLO, {CreaPannello(), "Pannello opaco"}},
        {&TabSheetAGGIUNTIVI, {CreaAggiuntivi(), "Elementi aggiuntivi "}},
        {&TabSheetSOLARI, {CreaSolari(), "Apporti solari "}},
        {&TabSheetDISEGNO, {CreaDisegno(), " Disegno "}},
        {&TabSheetILLUMINAZIONE, {CreaIlluminazione(), "Dati Illuminazione"}},
    };
    for (const auto &[membro, scheda] : schede) {
        *membro = scheda.first;
        // The pages are created without a parent; addTab hands them to the tab widget, which
        // deletes them with itself.
        pagine->addTab(scheda.first, QString::fromUtf8(scheda.second));
    }
}

// Builds the page with the identity of the type, the flags that decide its kind, its overall size
// and the final Uw. The panels are kept in members so that they can be shown or hidden as a whole
// when the row or its flags change.
QWidget *TTabellaInfissiForm::CreaGenerali()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    auto *alto = new QGridLayout;
    cxDBTextEditCODICE = new ui::DbLineEdit(pagina);
    cxDBTextEditCODICE->setObjectName(QStringLiteral("cxDBTextEditCODICE"));
    cxDBTextEditCODICE->bind(wwDataSourceINFISSI, QStringLiteral("CODICE"));
    cxDBTextEditCODICE->setMaximumWidth(160);
    cxDBMemoDESCRIZIONEBREVE = new ui::DbMemo(pagina);
    cxDBMemoDESCRIZIONEBREVE->bind(wwDataSourceINFISSI, QStringLiteral("DESCRIZIONEBREVE"));
    // The short description stays on one line, while the extended one below accepts line breaks.
    cxDBMemoDESCRIZIONEBREVE->setAcceptLineBreaks(false);
    cxDBMemoDESCRIZIONEBREVE->setFixedHeight(40);
    cxDBMemoDESCRIZIONEESTESA = new ui::DbMemo(pagina);
    cxDBMemoDESCRIZIONEESTESA->bind(wwDataSourceINFISSI, QStringLiteral("DESCRIZIONEESTESA"));
    cxDBMemoDESCRIZIONEESTESA->setFixedHeight(54);
    alto->addWidget(new QLabel(QStringLiteral(" Codice:"), pagina), 0, 0);
    alto->addWidget(cxDBTextEditCODICE, 0, 1, Qt::AlignLeft);
    alto->addWidget(new QLabel(QStringLiteral(" Descrizione breve:"), pagina), 1, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEBREVE, 1, 1);
    alto->addWidget(new QLabel(QStringLiteral(" Descrizione estesa:"), pagina), 2, 0, Qt::AlignTop);
    alto->addWidget(cxDBMemoDESCRIZIONEESTESA, 2, 1);
    alto->setColumnStretch(1, 1);
    v->addLayout(alto);

    auto *caselle = new QHBoxLayout;
    // These flags are only bound to their fields and returned to the caller for their members. The
    // check boxes of the additional elements page go further and also post the row at each click.
    const auto casella = [&](const char *testo, const char *campo) {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo), pagina);
        c->setObjectName(QStringLiteral("cxDBCheckBox") + QLatin1String(campo));
        c->bind(wwDataSourceINFISSI, QLatin1String(campo));
        caselle->addWidget(c);
        return c;
    };
    cxDBCheckBoxINFISSOCALCOLATO = casella("Infisso Calcolato", "INFISSOCALCOLATO");
    cxDBCheckBoxINFISSODOPPIO = casella("Infisso Doppio", "INFISSODOPPIO");
    cxDBCheckBoxLUCERNARIO = casella("Lucernario/tettoia falda unica", "LUCERNARIO");
    caselle->addStretch();
    v->addLayout(caselle);

    PanelDIMENSIONI = new QWidget(pagina);
    PanelDIMENSIONI->setObjectName(QStringLiteral("PanelDIMENSIONI"));
    // Two fields share row 0: the width takes columns 0 to 2 and the height columns 3 to 5. The
    // stretch therefore sits in column 6, past both; in column 3 it would push them apart.
    auto *gd = new QGridLayout(PanelDIMENSIONI);
    gd->setContentsMargins(0, 0, 0, 0);
    Numero(PanelDIMENSIONI, gd, 0, 0, QStringLiteral("LARGHEZZAINFISSO"), QStringLiteral(" Larghezza infisso: "),
           QStringLiteral("mm"));
    Numero(PanelDIMENSIONI, gd, 0, 3, QStringLiteral("ALTEZZAINFISSO"), QStringLiteral(" Altezza infisso: "),
           QStringLiteral("mm"));
    gd->setColumnStretch(6, 1);
    v->addWidget(PanelDIMENSIONI);

    PanelADDUTTANZE = new QWidget(pagina);
    PanelADDUTTANZE->setObjectName(QStringLiteral("PanelADDUTTANZE"));
    auto *ga = new QGridLayout(PanelADDUTTANZE);
    ga->setContentsMargins(0, 0, 0, 0);
    // The values are doubles while the texts use the Italian decimal comma, so the number carried
    // by an entry does not depend on how it is written in the list.
    const Voci proposte = {{5.9, QStringLiteral("5,9")}, {7.7, QStringLiteral("7,7")}, {10.0, QStringLiteral("10")},
                           {25.0, QStringLiteral("25")}};
    const QString wm2k = QStringLiteral("W/m²K");
    Scelta(PanelADDUTTANZE, ga, 0, 0, QStringLiteral("ADDUTTANZAINTERNA"), QStringLiteral(" Adduttanza interna:"), proposte,
           wm2k);
    Scelta(PanelADDUTTANZE, ga, 0, 3, QStringLiteral("ADDUTTANZAESTERNA"), QStringLiteral(" Adduttanza esterna:"), proposte,
           wm2k);
    ga->setColumnStretch(6, 1);
    v->addWidget(PanelADDUTTANZE);

    QGridLayout *gu = nullptr;
    // Uw and Aw are results, passed as calculated and so read-only here. A transmittance declared
    // by the manufacturer is typed in cxDBEditDICHIARATO on the frame page instead.
    GroupBoxUW = Gruppo(pagina, QStringLiteral(" Calcolo della trasmittanza complessiva dell'infisso"), gu);
    Numero(GroupBoxUW, gu, 0, 0, QStringLiteral("CONDUTTIVITATERMICA"), QStringLiteral(" Trasmittanza Uw: "),
           QStringLiteral("W/m²K"), true);
    Numero(GroupBoxUW, gu, 1, 0, QStringLiteral("SUPERFICIEINFISSO"), QStringLiteral(" Superficie infisso Aw: "),
           QStringLiteral("m²"), true);
    v->addWidget(GroupBoxUW);

    // This box matters only between two windows, so it is a panel of its own. Its thickness list
    // reaches 50 mm, further than the 20 mm where the list for the cavities between panes ends.
    PanelINTERCAPEDINE = new QGroupBox(QStringLiteral(" Intercapedine tra infisso esterno ed infisso interno: "), pagina);
    PanelINTERCAPEDINE->setObjectName(QStringLiteral("PanelINTERCAPEDINE"));
    auto *gi = new QGridLayout(PanelINTERCAPEDINE);
    Scelta(PanelINTERCAPEDINE, gi, 0, 0, QStringLiteral("SPESSOREINTERCAPEDINE"), QStringLiteral(" Spessore: "),
           VociNumeri({6, 9, 12, 15, 20, 50}), QStringLiteral("mm"));
    Scelta(PanelINTERCAPEDINE, gi, 1, 0, QStringLiteral("EMISSIVITASUPERFICIE"), QStringLiteral(" Emissività superfici: "),
           VociEmissivita());
    Numero(PanelINTERCAPEDINE, gi, 2, 0, QStringLiteral("RESISTENZAINTERCAPEDINEINFISSO"),
           QStringLiteral(" Resistenza intercapedine: "), QStringLiteral("m²K/W"), true);
    gi->setColumnStretch(4, 1);
    v->addWidget(PanelINTERCAPEDINE);
    v->addStretch();
    return pagina;
}

// Builds the geometry of one window, inner or outer, from which the areas can be worked out. Both
// boxes have the same rows, so a change here reaches both windows. There is at least one leaf,
// while the crosspieces may be none, hence the different lower limits of the two counters.
QGroupBox *TTabellaInfissiForm::CreaAnte(QWidget *padre, int finestra)
{
    QGridLayout *g = nullptr;
    const bool esterno = finestra == kFinestraEsterna;
    QGroupBox *box = Gruppo(padre, esterno ? QStringLiteral(" Infisso esterno: ") : QStringLiteral(" Infisso interno: "), g);
    const QString mm = QStringLiteral("mm");
    Intero(box, g, 0, 0, Campo("NUMEROANTE", finestra), QStringLiteral(" Numero ante: "), 1, 50);
    Numero(box, g, 1, 0, Campo("DIMTELAIOSUPERIORE", finestra), QStringLiteral(" Telaio superiore: "), mm);
    Numero(box, g, 2, 0, Campo("DIMTELAIOINFERIORE", finestra), QStringLiteral(" Telaio inferiore: "), mm);
    Numero(box, g, 3, 0, Campo("DIMTELAIOLATERALE", finestra), QStringLiteral(" Telaio laterale: "), mm);
    Numero(box, g, 4, 0, Campo("DIMTELAIOCENTRALE", finestra), QStringLiteral(" Telaio centrale: "), mm);
    Intero(box, g, 5, 0, Campo("NUMTRAVERSE", finestra), QStringLiteral(" Numero traverse: "), 0, 50);
    Numero(box, g, 6, 0, Campo("DIMTRAVERSE", finestra), QStringLiteral(" Dimensione traverse: "), mm);
    QGridLayout *gs = nullptr;
    QGroupBox *sopraluce = Gruppo(box, QStringLiteral(" Sopraluce: "), gs);
    Numero(sopraluce, gs, 0, 0, Campo("SOPRALUCEALTEZZA", finestra), QStringLiteral(" Altezza: "), mm);
    Numero(sopraluce, gs, 1, 0, Campo("SOPRALUCEDIMTELAIOSUP", finestra), QStringLiteral(" Telaio superiore: "), mm);
    Numero(sopraluce, gs, 2, 0, Campo("SOPRALUCEDIMTELAIOINF", finestra), QStringLiteral(" Telaio inferiore: "), mm);
    Numero(sopraluce, gs, 3, 0, Campo("SOPRALUCEDIMTELAIOLAT", finestra), QStringLiteral(" Telaio laterale: "), mm);
    // The transom light has its own box across the four columns of row 7, with its own height and
    // frame sizes; the opaque panel follows at rows 8 and 9, and row 10 takes the spare height.
    g->addWidget(sopraluce, 7, 0, 1, 4);
    Numero(box, g, 8, 0, Campo("ALTEZZAOPACO", finestra), QStringLiteral(" Altezza pannello opaco: "), mm);
    Numero(box, g, 9, 0, Campo("DIMTELAIOSUPOPACO", finestra), QStringLiteral(" Telaio sopra il pannello: "), mm);
    g->setRowStretch(10, 1);
    return box;
}

// Builds two alternative sub-pages: index 0 holds the sizes from which the areas are calculated,
// index 1 the areas and perimeters entered directly. The order of the two addWidget calls sets
// these indexes, so another page should go after them.
QWidget *TTabellaInfissiForm::CreaStruttura()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    PageControlSTRUTTURA = new QStackedWidget(pagina);
    auto *calcolato = new QWidget;
    auto *hc = new QHBoxLayout(calcolato);
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        GroupBoxSTRUTTURA[size_t(Indice(f))] = CreaAnte(calcolato, f);
        hc->addWidget(GroupBoxSTRUTTURA[size_t(Indice(f))]);
    }
    PageControlSTRUTTURA->addWidget(calcolato);

    auto *dichiarato = new QWidget;
    auto *hd = new QHBoxLayout(dichiarato);
    const QString m2 = QStringLiteral("m²"), m = QStringLiteral("m");
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        const bool esterno = f == kFinestraEsterna;
        QGridLayout *g = nullptr;
        QGroupBox *box = Gruppo(dichiarato, esterno ? QStringLiteral(" Dimensioni e forma dell'infisso esterno: ")
                                                    : QStringLiteral(" Dimensioni e forma dell'infisso: "), g);
        Numero(box, g, 0, 0, Campo("SUPERFICIETELAIO", f), QStringLiteral(" Af: "), m2);
        Numero(box, g, 1, 0, Campo("PERIMETROVETRO", f), QStringLiteral(" Lg: "), m);
        Numero(box, g, 2, 0, Campo("SUPERFICIEVETRO", f), QStringLiteral(" Ag: "), m2);
        // The opaque area, its perimeter and the whole area Aw appear once, in the inner window's
        // box; the outer box has just the frame, the glass and the glass perimeter.
        if (!esterno) {
            Numero(box, g, 3, 0, QStringLiteral("SUPERFICIEOPACO"), QStringLiteral(" Ap: "), m2);
            Numero(box, g, 4, 0, QStringLiteral("PERIMETROOPACO"), QStringLiteral(" Lp: "), m);
            // the whole area is always the product of the two sides
            auto *aw = new ui::DbLineEdit(box);
            // Built by hand rather than through Numero, which would file this second view of
            // SUPERFICIEINFISSO under the same key and take the place of the general page's
            // control in the maps. It is disabled because the area is shown here, not entered.
            aw->bind(wwDataSourceINFISSI, QStringLiteral("SUPERFICIEINFISSO"));
            aw->setFixedWidth(90);
            aw->setAlignment(Qt::AlignRight);
            aw->setEnabled(false);
            g->addWidget(new QLabel(QStringLiteral(" Aw: "), box), 5, 0);
            g->addWidget(aw, 5, 1);
            g->addWidget(new QLabel(m2, box), 5, 2);
        }
        g->setRowStretch(6, 1);
        GroupBoxDICHIARATO[size_t(Indice(f))] = box;
        hd->addWidget(box);
    }
    PageControlSTRUTTURA->addWidget(dichiarato);
    v->addWidget(PageControlSTRUTTURA);
    return pagina;
}

// The flag chooses the drawing, not the window: false gives the developed areas Ad and true the
// projected ones Af.
QWidget *TTabellaInfissiForm::ImmagineAreeTelaio(QWidget *padre, bool proiettate)
{
    return new ImmagineIngrandibile(DisegnoAreeTelaio(proiettate), padre);
}

// Builds the frame data for the calculation by the standard, for one window: material, section
// type, the section's sizes, the four areas and the resulting Uf. The controls are made for every
// case at once, and those that the chosen material does not need can be hidden later.
QGroupBox *TTabellaInfissiForm::CreaTelaioNorma(QWidget *padre, int finestra)
{
    const bool esterno = finestra == kFinestraEsterna;
    const size_t i = size_t(Indice(finestra));
    QGridLayout *g = nullptr;
    QGroupBox *box = Gruppo(padre, esterno ? QStringLiteral(" Telaio infisso esterno: ") : QStringLiteral(" Telaio infisso interno: "), g);
    const Voci materiali = VociCodici({"Legno Duro (700 Kg/m³)", "Legno Tenero (500 Kg/m³)", "Metallo con taglio termico",
                                       "Metallo senza taglio termico", "Poliuretano con anima di metallo",
                                       "PVC profilo vuoto con due camere", "PVC profilo vuoto con tre camere"});
    ui::DbComboBox *materiale = Scelta(box, g, 0, 0, Campo("MATERIALETELAIO", finestra), QStringLiteral(" Materiale telaio: "),
                                       materiali);
    // the two PVC profiles differ only at the end of their names: every material is shown whole
    qsizetype lunghezza = 0;
    for (const auto &voce : materiali)
        lunghezza = std::max(lunghezza, voce.second.size());
    // Seven entries are more than the six Scelta treats as short, so it reserved 18 characters;
    // the longest names here have 32, and this call replaces the 18 with that.
    materiale->setMinimumContentsLength(int(lunghezza));
    // the wood sections and the metal ones take the same place: the material shows one list
    LabelGEOMETRIA[i] = new QLabel(QStringLiteral(" Geometria telaio: "), box);
    cxDBComboBoxSEZIONILEGNO[i] = new ui::DbComboBox(box);
    cxDBComboBoxSEZIONILEGNO[i]->setObjectName(QStringLiteral("cxDBComboBoxSEZIONILEGNO") + (esterno ? QStringLiteral("EXT") : QString()));
    // Codes 1 to 6 for the sections of this list. The sixth has a different text for the outer
    // window but the same code, so its meaning depends on the window.
    const Voci legno = VociCodici({"Tipo 1 - Legno ", "Tipo 2 - Metallo e Legno", "Tipo 3 - Metallo e Legno", "Tipo 4 - Legno",
                                   "Tipo 5 - Legno", esterno ? "Tipo 6 - Legno" : "Tipo 6 - Metallo e Legno"});
    for (const auto &[valore, testo] : legno)
        cxDBComboBoxSEZIONILEGNO[i]->addItem(valore, testo);
    cxDBComboBoxSEZIONIMETALLO[i] = new ui::DbComboBox(box);
    cxDBComboBoxSEZIONIMETALLO[i]->setObjectName(QStringLiteral("cxDBComboBoxSEZIONIMETALLO") + (esterno ? QStringLiteral("EXT") : QString()));
    // The metal sections go on from 7, so "Tipo 1 - Metallo" is stored as 7 and "Tipo 2 - Metallo"
    // as 8. Both lists write to the one TIPOTELAIO field, and without the offset a metal section
    // could not be told from a wood one.
    for (const auto &[valore, testo] : VociCodici({"Tipo 1 - Metallo   ", "Tipo 2 - Metallo   "}, 7))
        cxDBComboBoxSEZIONIMETALLO[i]->addItem(valore, testo);
    // Page 0 is the wood list and page 1 the metal one. The stack has no member of its own and the
    // two lists are not in cxDBCombo: they are reached through their arrays.
    auto *sezioni = new QStackedWidget(box);
    for (ui::DbComboBox *c : {cxDBComboBoxSEZIONILEGNO[i], cxDBComboBoxSEZIONIMETALLO[i]}) {
        // Both lists stay bound to the same field even when hidden, so a code from the other
        // range, say 7 for the wood list, has no matching entry there.
        c->bind(wwDataSourceINFISSI, Campo("TIPOTELAIO", finestra));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(18);
        sezioni->addWidget(c);
    }
    sezioni->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    g->addWidget(LabelGEOMETRIA[i], 1, 0);
    g->addWidget(sezioni, 1, 1, 1, 2, Qt::AlignLeft);
    const QString mm = QStringLiteral("mm");
    // The four sizes d1 to d4 take rows 2 to 5, below the material and the section type. The name
    // is held in a local variable because Campo gets a bare pointer into it.
    for (int d = 1; d <= 4; ++d) {
        const QByteArray nome = "TIPOTELAIODIM" + QByteArray::number(d);
        Numero(box, g, 1 + d, 0, Campo(nome.constData(), finestra), QStringLiteral(" d%1: ").arg(d), mm);
    }
    const std::pair<const char *, const char *> aree[] = {{"TELAIOAREA_ADI", " Area Ad,interno: "},
                                                          {"TELAIOAREA_ADE", " Area Ad,esterno: "},
                                                          {"TELAIOAREA_AFI", " Area Af,interno: "},
                                                          {"TELAIOAREA_AFE", " Area Af,esterno: "}};
    // The areas start right after d4 and fill rows 6 to 9, Uf lands on row 10 and the stretch on
    // row 11. Adding a size to the loop above means raising this start as well.
    int riga = 6;
    for (const auto &[campo, didascalia] : aree)
        Numero(box, g, riga++, 0, Campo(campo, finestra), QString::fromUtf8(didascalia));
    Numero(box, g, riga++, 0, Campo("COEFTRASMITTANZATELAIO", finestra), QStringLiteral(" Trasmittanza telaio Uf: "),
           QStringLiteral("W/m²K"), true);
    g->setRowStretch(riga, 1);
    return box;
}

// Builds the choice of the method for Uf and, below it, one sub-page per method: the standard's
// calculation, the value picked from a table and the manufacturer's value. They are added in the
// order of the method codes, and the choice stays outside the stack so that it remains visible
// whichever page is shown.
QWidget *TTabellaInfissiForm::CreaTelaio()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    auto *metodo = new QGridLayout;
    Scelta(pagina, metodo, 0, 0, QStringLiteral("TIPOCALCOLOTELAIO"),
           QStringLiteral(" Scegli il metodo di calcolo della trasmittanza (Uf) del telaio: "), VociMetodo());
    metodo->setColumnStretch(3, 1);
    v->addLayout(metodo);
    PageControlTELAIO = new QStackedWidget(pagina);

    auto *norma = new QWidget;
    auto *hn = new QHBoxLayout(norma);
    auto *definizioni = new QGroupBox(QStringLiteral("  Definizioni aree telaio:"), norma);
    auto *vd = new QVBoxLayout(definizioni);
    vd->addWidget(ImmagineAreeTelaio(definizioni, false));
    vd->addWidget(ImmagineAreeTelaio(definizioni, true));
    vd->addStretch();
    hn->addWidget(definizioni);
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        GroupBoxTELAIO[size_t(Indice(f))] = CreaTelaioNorma(norma, f);
        hn->addWidget(GroupBoxTELAIO[size_t(Indice(f))]);
    }
    PageControlTELAIO->addWidget(norma);

    auto *appendice = new QWidget;
    auto *va = new QVBoxLayout(appendice);
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        QGridLayout *g = nullptr;
        QGroupBox *box = Gruppo(appendice, f == kFinestraEsterna
                                               ? QStringLiteral(" Trasmittanza del telaio ESTERNO da Prospetto B.2 UNI/TS 11300-1:2014")
                                               : QStringLiteral(" Trasmittanza del telaio da Prospetto B.2 UNI/TS 11300-1:2014"), g);
        // The field is passed as calculated, so it cannot be typed: on this page Uf comes in
        // through the button, which runs ScegliUf for the window the box belongs to.
        ui::DbLineEdit *uf = Numero(box, g, 0, 0, Campo("COEFTRASMITTANZATELAIO", f), QStringLiteral(" Uf: "),
                                    QStringLiteral("W/m²K"), true);
        // Renamed because the standard page already has a control for this field with the name
        // Numero gives, and two controls could not be told apart by object name.
        uf->setObjectName(QStringLiteral("cxDBButtonEditUF") + (f == kFinestraEsterna ? QStringLiteral("EXT") : QString()));
        uf->addButton({}, QStringLiteral("Trasmittanza del telaio da prospetto"));
        // The window number is captured by value, in both lambdas, because the loop variable is
        // long gone when the button is pressed.
        connect(uf, &ui::DbLineEdit::buttonClicked, this, [this, f] { Esegui([this, f] { ScegliUf(f); }); });
        GroupBoxTELAIOAPPENDICE[size_t(Indice(f))] = box;
        va->addWidget(box);
    }
    va->addStretch();
    PageControlTELAIO->addWidget(appendice);

    auto *dichiarato = new QWidget;
    auto *vc = new QVBoxLayout(dichiarato);
    auto *gd = new QGridLayout;
    GroupBoxTELAIODICHIARATO = new QGroupBox(dichiarato);
    GroupBoxTELAIODICHIARATO->setLayout(gd);
    LabelDICHIARATO = new QLabel(GroupBoxTELAIODICHIARATO);
    LabelSIMBOLODICHIARATO = new QLabel(GroupBoxTELAIODICHIARATO);
    // Made without Numero, since its field is not fixed: it may be Uw or Uf, so it is not bound
    // here and does not enter the maps. For the same reason both labels in front of it start
    // without a text.
    cxDBEditDICHIARATO = new ui::DbLineEdit(GroupBoxTELAIODICHIARATO);
    cxDBEditDICHIARATO->setObjectName(QStringLiteral("cxDBEditDICHIARATO"));
    cxDBEditDICHIARATO->setFixedWidth(90);
    cxDBEditDICHIARATO->setAlignment(Qt::AlignRight);
    {
        ui::NumberRule regola;  // Uw or Uf as the manufacturer declares it: above zero
        regola.caption = QStringLiteral("Trasmittanza dichiarata");
        regola.positive = true;
        cxDBEditDICHIARATO->setNumberRule(regola);
    }
    gd->addWidget(LabelDICHIARATO, 0, 0);
    gd->addWidget(LabelSIMBOLODICHIARATO, 0, 1);
    gd->addWidget(cxDBEditDICHIARATO, 0, 2);
    gd->addWidget(new QLabel(QStringLiteral("W/m²K"), GroupBoxTELAIODICHIARATO), 0, 3);
    gd->setColumnStretch(4, 1);
    vc->addWidget(GroupBoxTELAIODICHIARATO);
    QGridLayout *ge = nullptr;
    GroupBoxTELAIODICHIARATOEXT =
        Gruppo(dichiarato, QStringLiteral(" Trasmittanza del telaio ESTERNO dichiarata dal produttore"), ge);
    // The outer frame has a plain typed field, always for the same column. It gets the rule of
    // values above zero through the prefix of its name, while the shared field above needs the
    // rule set by hand.
    Numero(GroupBoxTELAIODICHIARATOEXT, ge, 0, 0, QStringLiteral("COEFTRASMITTANZATELAIOEXT"),
           QStringLiteral(" Trasmittanza telaio: "), QStringLiteral("W/m²K"));
    vc->addWidget(GroupBoxTELAIODICHIARATOEXT);
    vc->addStretch();
    PageControlTELAIO->addWidget(dichiarato);
    v->addWidget(PageControlTELAIO);
    return pagina;
}

// Builds the glass data for the calculation by the standard, for one window: the type, the first
// pane, then one box for each possible cavity with the pane beyond it, and the results. The second
// box adds to the first: triple glazing uses both, double glazing the first alone.
QGroupBox *TTabellaInfissiForm::CreaVetroNorma(QWidget *padre, int finestra)
{
    const bool esterno = finestra == kFinestraEsterna;
    const size_t i = size_t(Indice(finestra));
    QGridLayout *g = nullptr;
    QGroupBox *box = Gruppo(padre, esterno ? QStringLiteral(" Vetro infisso esterno: ") : QStringLiteral(" Vetro infisso interno: "), g);
    const QString mm = QStringLiteral("mm");
    Scelta(box, g, 0, 0, Campo("TIPOVETRO", finestra), QStringLiteral(" Tipo vetro: "), VociTipoVetro());
    Numero(box, g, 1, 0, Campo("DIMVETROINTERNO", finestra), QStringLiteral(" Spessore primo vetro: "), mm);
    // the emissivity classes of an outer window's panes go one step further
    const Voci emissivita = esterno ? VociCodici({"Superficie non trattata", "emissività fino a 0,4", "emissività fino a 0,2",
                                                  "emissività fino a 0,1", "emissività fino a 0,05"})
                                    : VociEmissivita();
    const Voci gas = VociCodici({"Aria ", "Argon ", "Krypton ", "SF6 "});
    int riga = 2;
    // The cavity number ends the field names, so cavity 1 uses DIMINTERCAPVETRO1 and cavity 2 uses
    // DIMINTERCAPVETRO2. The boxes take rows 2 and 3, the results rows 4 and 5.
    for (int cavita : {1, 2}) {
        QGridLayout *gv = nullptr;
        QGroupBox *gruppo = Gruppo(box, cavita == 1 ? QStringLiteral(" Doppio Vetro: ") : QStringLiteral(" Triplo Vetro: "), gv);
        const QByteArray n = QByteArray::number(cavita);
        Scelta(gruppo, gv, 0, 0, Campo(("DIMINTERCAPVETRO" + n).constData(), finestra), QStringLiteral(" Intercapedine: "),
               VociNumeri({6, 9, 12, 15, 20}), mm);
        Scelta(gruppo, gv, 1, 0, Campo(("TIPOGASINTERCAPVETRO" + n).constData(), finestra), QStringLiteral(" Gas: "), gas);
        Scelta(gruppo, gv, 2, 0, Campo(("EMISSIVITAINTERCAPVETRO" + n).constData(), finestra),
               QStringLiteral(" Emissività: "), emissivita);
        // The second pane is stored in DIMVETROMEDIANO even when the glazing is double and that
        // pane is the last one; DIMVETROESTERNO is the third pane's thickness only.
        Numero(gruppo, gv, 3, 0, Campo(cavita == 1 ? "DIMVETROMEDIANO" : "DIMVETROESTERNO", finestra),
               cavita == 1 ? QStringLiteral(" Spessore secondo vetro: ") : QStringLiteral(" Spessore terzo vetro: "), mm);
        Numero(gruppo, gv, 4, 0, Campo(("RESISTENZAINTERCAPVETRO" + n).constData(), finestra),
               QStringLiteral(" Resistenza intercapedine: "), QStringLiteral("m²K/W"), true);
        (cavita == 1 ? GroupBoxDOPPIOVETRO : GroupBoxTRIPLOVETRO)[i] = gruppo;
        g->addWidget(gruppo, riga++, 0, 1, 4);
    }
    Numero(box, g, riga++, 0, Campo("COEFTRASMITTANZAVETRO", finestra), QStringLiteral(" Trasmittanza vetro Ug: "),
           QStringLiteral("W/m²K"), true);
    // With this method the spacer value is a result and read-only, while the other two methods let
    // the user type the same field on their own pages.
    Numero(box, g, riga++, 0, Campo("TRASMITTANZADISTANZIAVETRO", finestra), QStringLiteral(" Distanziatore Ψg: "),
           QStringLiteral("W/mK"), true);
    g->setRowStretch(riga, 1);
    return box;
}

// Builds the choice of the method for Ug and its three sub-pages, in the order of the method
// codes. Ug, the spacer value and the glass type appear on more than one of them, bound to the
// same fields, so switching method changes how a value is entered, not where it is kept.
QWidget *TTabellaInfissiForm::CreaVetro()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    auto *metodo = new QGridLayout;
    Scelta(pagina, metodo, 0, 0, QStringLiteral("TIPOCALCOLOVETRO"),
           QStringLiteral(" Scegli il metodo di calcolo della trasmittanza (Ug) del vetro: "), VociMetodo());
    auto *emissivita = new QPushButton(QStringLiteral("da UNI 11300-1 11.4"), pagina);
    emissivita->setObjectName(QStringLiteral("ButtonEMISSIVITADEFAULT"));
    emissivita->setAutoDefault(false);
    connect(emissivita, &QPushButton::clicked, this, [this] { Esegui([this] { EmissivitaDefault(); }); });
    Numero(pagina, metodo, 1, 0, QStringLiteral("EMISSIVITARADIAZIONIVETRI"),
           QStringLiteral(" Emissività per radiazione termica ad elevata lunghezza d'onda: "));
    // Puts the button right after the control. This field has no unit, so position 1 is just
    // before the stretch. The line must follow the Numero call for the same field: before it
    // righe_ would return a null pointer.
    righe_.value(QStringLiteral("EMISSIVITARADIAZIONIVETRI"))->insertWidget(1, emissivita);
    metodo->setColumnStretch(3, 1);
    v->addLayout(metodo);
    LabelNOTAVETRO = new QLabel(pagina);
    LabelNOTAVETRO->setObjectName(QStringLiteral("LabelNOTAVETRO"));
    LabelNOTAVETRO->setWordWrap(true);
    // The note starts hidden and takes no room until there is a reason to show.
    LabelNOTAVETRO->hide();
    v->addWidget(LabelNOTAVETRO);
    PageControlVETRO = new QStackedWidget(pagina);

    auto *norma = new QWidget;
    auto *hn = new QHBoxLayout(norma);
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        GroupBoxVETRO[size_t(Indice(f))] = CreaVetroNorma(norma, f);
        hn->addWidget(GroupBoxVETRO[size_t(Indice(f))]);
    }
    PageControlVETRO->addWidget(norma);

    auto *appendice = new QWidget;
    auto *va = new QVBoxLayout(appendice);
    auto *dichiarato = new QWidget;
    auto *vd = new QVBoxLayout(dichiarato);
    // One pass fills two sub-pages, so each window gets its table box and its manufacturer's box
    // together. Neither page is in the stack yet; the addWidget calls after the loop set their
    // order.
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        const bool esterno = f == kFinestraEsterna;
        QGridLayout *g = nullptr;
        QGroupBox *box = Gruppo(appendice, esterno ? QStringLiteral(" Trasmittanza del vetro dell'infisso ESTERNO da Prospetto B.1 UNI/TS 11300-1:2014")
                                                   : QStringLiteral(" Trasmittanza del vetro da Prospetto B.1 UNI/TS 11300-1:2014"), g);
        // Read-only like Uf on the table page: the button runs ScegliUg for this window, while the
        // spacer value below it is typed by hand.
        ui::DbLineEdit *ug = Numero(box, g, 0, 0, Campo("COEFTRASMITTANZAVETRO", f), QStringLiteral(" Ug: "),
                                    QStringLiteral("W/m²K"), true);
        ug->setObjectName(QStringLiteral("cxDBButtonEditUG") + (esterno ? QStringLiteral("EXT") : QString()));
        ug->addButton({}, QStringLiteral("Trasmittanza del vetro da prospetto"));
        connect(ug, &ui::DbLineEdit::buttonClicked, this, [this, f] { Esegui([this, f] { ScegliUg(f); }); });
        Numero(box, g, 1, 0, Campo("TRASMITTANZADISTANZIAVETRO", f), QStringLiteral(" Distanziatore Ψg: "),
               QStringLiteral("W/mK"));
        GroupBoxVETROAPPENDICE[size_t(Indice(f))] = box;
        va->addWidget(box);

        QGridLayout *gd = nullptr;
        QGroupBox *dich = Gruppo(dichiarato, esterno ? QStringLiteral(" Trasmittanza del vetro dell'infiso ESTERNO dichiarata dal produttore")
                                                     : QStringLiteral(" Trasmittanza del vetro dichiarata dal produttore"), gd);
        // The third control built for this field, after those of the standard page and of the
        // table page. Being the last, it is the one that cxDBEdit returns for Ug, and the same
        // holds for the spacer value and, in cxDBCombo, for the glass type.
        Numero(dich, gd, 0, 0, Campo("COEFTRASMITTANZAVETRO", f), QStringLiteral(" Ug: "), QStringLiteral("W/m²K"));
        Numero(dich, gd, 1, 0, Campo("TRASMITTANZADISTANZIAVETRO", f), QStringLiteral(" Distanziatore Ψg: "),
               QStringLiteral("W/mK"));
        Scelta(dich, gd, 2, 0, Campo("TIPOVETRO", f), QStringLiteral(" Tipo vetro: "), VociTipoVetro());
        GroupBoxVETRODICHIARATO[size_t(Indice(f))] = dich;
        vd->addWidget(dich);
    }
    va->addStretch();
    vd->addStretch();
    PageControlVETRO->addWidget(appendice);
    PageControlVETRO->addWidget(dichiarato);
    v->addWidget(PageControlVETRO);
    return pagina;
}

// Builds one box per window for the opaque panel: which structure it is, its spacer value and its
// transmittance Up, the last read-only.
QWidget *TTabellaInfissiForm::CreaPannello()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    for (int f : {kFinestraInterna, kFinestraEsterna}) {
        const bool esterno = f == kFinestraEsterna;
        QGridLayout *g = nullptr;
        QGroupBox *box = Gruppo(pagina, esterno ? QStringLiteral(" Pannello opaco infisso esterno") : QStringLiteral(" Pannello opaco"), g);
        const QString campo = Campo("CODICEPANNELLOOPACO", f);
        auto *etichetta = new QLabel(QStringLiteral(" Struttura: "), box);
        auto *c = new ui::DbComboBox(box);
        c->setObjectName(QStringLiteral("cxDBComboBox") + campo);
        // The list comes from the panels' table, not from fixed entries, so Scelta does not fit
        // and the maps are filled by hand. The code is what the window's row keeps; the short
        // description is what the user sees.
        c->setLookup(wwDataSourcePANNELLI, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONEBREVE"));
        c->bind(wwDataSourceINFISSI, campo);
        c->setMinimumWidth(320);
        cxDBCombo.insert(campo, c);
        Etichette.insert(campo, etichetta);
        // a panel once chosen can be taken away again
        auto *nessuno = new QToolButton(box);
        nessuno->setText(QStringLiteral("×"));
        nessuno->setToolTip(QStringLiteral("Nessun pannello opaco"));
        connect(nessuno, &QToolButton::clicked, this, [this, campo] {
            Esegui([this, campo] {
                // Nothing to clear without a current type, and a read-only dialog must not write.
                if (!VoceCorrente() || lSolaLettura)
                    return;
                // The row is put in edit, cleared and posted in one go, so the removal is saved at
                // once and does not wait for the user to leave the field.
                DBISAMTableINFISSI.edit();
                DBISAMTableINFISSI.field(campo).setString(QString());
                DBISAMTableINFISSI.post();
            });
        });
        g->addWidget(etichetta, 0, 0);
        g->addWidget(c, 0, 1, 1, 2, Qt::AlignLeft);
        g->addWidget(nessuno, 0, 3, Qt::AlignLeft);
        Numero(box, g, 1, 0, Campo("TRASMITTANZADISTANZIAOPACO", f), QStringLiteral(" Distanziatore Ψp: "),
               QStringLiteral("W/mK"));
        Numero(box, g, 2, 0, Campo("COEFTRASMITTANZAOPACO", f), QStringLiteral(" Trasmittanza pannello Up: "),
               QStringLiteral("W/m²K"), true);
        // Gruppo already stretches column 3, where the removal button sits aligned to the left;
        // column 4 shares the spare width with it.
        g->setColumnStretch(4, 1);
        GroupBoxPANNELLO[size_t(Indice(f))] = box;
        v->addWidget(box);
    }
    v->addStretch();
    return pagina;
}

// Builds the boxes of what goes with the window: the wall below it, the shutter box, the thermal
// bridge and the closures' added resistance. The first three follow one pattern, a check box on
// row 0 and a lookup on row 1, and the two local routines keep them alike.
QWidget *TTabellaInfissiForm::CreaAggiuntivi()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    // The source is a parameter because each element is looked up in its own table, while the
    // chosen code always goes into the window's row.
    const auto elenco = [this](QGroupBox *box, QGridLayout *g, int riga, const char *campo, ui::DataSource *sorgente) {
        auto *etichetta = new QLabel(QStringLiteral(" Codice: "), box);
        auto *c = new ui::DbComboBox(box);
        c->setObjectName(QStringLiteral("cxDBComboBox") + QLatin1String(campo));
        c->setLookup(sorgente, QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONEBREVE"));
        c->bind(wwDataSourceINFISSI, QLatin1String(campo));
        c->setMinimumWidth(320);
        g->addWidget(etichetta, riga, 0);
        g->addWidget(c, riga, 1, 1, 3, Qt::AlignLeft);
        cxDBCombo.insert(QLatin1String(campo), c);
        Etichette.insert(QLatin1String(campo), etichetta);
    };
    const auto casella = [this](QGroupBox *box, QGridLayout *g, const char *testo, const char *campo) {
        auto *c = new ui::DbCheckBox(QString::fromUtf8(testo), box);
        c->setObjectName(QStringLiteral("cxDBCheckBox") + QLatin1String(campo));
        c->bind(wwDataSourceINFISSI, QLatin1String(campo));
        // The clicked signal comes from the user's action only. With toggled, moving to a row with
        // another value would also fire it, and merely scrolling through the types would post
        // rows.
        connect(c, &QCheckBox::clicked, this, [this] { Esegui([this] { PostaEAggiorna(); }); });
        g->addWidget(c, 0, 0, 1, 4);
    };
    // One pointer serves the four boxes, and each call to Gruppo redirects it. The controls of a
    // box must therefore be added before the next box is made, or they would land in the wrong
    // grid.
    QGridLayout *g = nullptr;
    GroupBoxMURETTO = Gruppo(pagina, QStringLiteral(" Sottofinestra associato all'infisso"), g);
    casella(GroupBoxMURETTO, g, "Aggiungi automaticamente sottofinestra", "CONSIDERAMURETTO");
    elenco(GroupBoxMURETTO, g, 1, "CODICEMURETTO", wwDataSourcePARAPETTI);
    Numero(GroupBoxMURETTO, g, 2, 0, QStringLiteral("MURETTOALTEZZA"), QStringLiteral(" Altezza: "), QStringLiteral("mm"));
    v->addWidget(GroupBoxMURETTO);
    GroupBoxCASSONETTO = Gruppo(pagina, QStringLiteral(" Cassonetto associato all'infisso"), g);
    casella(GroupBoxCASSONETTO, g, "Aggiungi automaticamente cassonetto", "CONSIDERACASSONETTO");
    elenco(GroupBoxCASSONETTO, g, 1, "CODICECASSONETTO", wwDataSourceSTRUTTURE);
    Numero(GroupBoxCASSONETTO, g, 2, 0, QStringLiteral("CASSONETTOALTEZZA"), QStringLiteral(" Altezza: "), QStringLiteral("mm"));
    v->addWidget(GroupBoxCASSONETTO);
    GroupBoxPONTETERMICO = Gruppo(pagina, QStringLiteral(" Ponte termico associato all'infisso"), g);
    casella(GroupBoxPONTETERMICO, g, "Aggiungi automaticamente ponte termico", "CONSIDERAPONTETERMICO");
    elenco(GroupBoxPONTETERMICO, g, 1, "CODICEPONTETERMICO", wwDataSourcePONTI);
    v->addWidget(GroupBoxPONTETERMICO);

    GroupBoxTAPPARELLE = Gruppo(pagina, QStringLiteral(" Resistenza aggiuntiva chiusure oscuranti (UNI/TS 11300-1:2014 11.1.2): "), g);
    casella(GroupBoxTAPPARELLE, g, "Considera resistenza aggiuntiva", "CONSIDERATAPPARELLE");
    // Both choices of this box store their wording, so the texts must stay exactly as the rows and
    // the calculation know them.
    Scelta(GroupBoxTAPPARELLE, g, 1, 0, QStringLiteral("PERMEABILITAARIATAPP"), QStringLiteral(" Permeabilità all'aria: "),
           VociTesti({"Molto elevata", "Alta", "Media", "Bassa", "A tenuta"}));
    Scelta(GroupBoxTAPPARELLE, g, 2, 0, QStringLiteral("TIPOTAPPARELLE"), QStringLiteral(" Tipo chiusura: "),
           VociTesti({"Alluminio", "Legno e plastica senza schiuma", "Legno e plastica con schiuma", "Legno (25 a 30 mm)"}));
    // A fraction of time with no unit, so a value of 0.5 means closed for half of it; nothing here
    // limits the entry to the range from 0 to 1.
    Numero(GroupBoxTAPPARELLE, g, 3, 0, QStringLiteral("FSHUT"), QStringLiteral(" Frazione di tempo con chiusura (fshut): "));
    Numero(GroupBoxTAPPARELLE, g, 4, 0, QStringLiteral("RESISTENZAAGGIUNTIVATAPP"), QStringLiteral(" Resistenza aggiuntiva R: "),
           QStringLiteral("m²K/W"), true);
    v->addWidget(GroupBoxTAPPARELLE);
    v->addStretch();
    return pagina;
}

// Builds the page of the solar gains: one value to enter, the glass's total solar transmittance,
// and two results, the frame factor and the effective area.
QWidget *TTabellaInfissiForm::CreaSolari()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    QGridLayout *g = nullptr;
    QGroupBox *box = Gruppo(pagina, QStringLiteral(" Definizione parametri per apporti solari"), g);
    ui::DbLineEdit *ggl = Numero(box, g, 0, 0, QStringLiteral("TRASMISSIONESOLAREVETRO"),
                                 QStringLiteral(" Trasmittanza di energia solare totale del vetro interno Ggln,i: "));
    // Unlike the Uf and Ug fields with a button, this one is not read-only: the value can be
    // typed, and the button is a second way in, through ScegliTrasmissioneSolare.
    ggl->addButton({}, QStringLiteral("Valori di UNI/TS 11300-1 prospetto B.5"));
    connect(ggl, &ui::DbLineEdit::buttonClicked, this, [this] { Esegui([this] { ScegliTrasmissioneSolare(); }); });
    // what the factor is, right after it as a unit is (the value's row spans the columns beside it)
    Numero(box, g, 1, 0, QStringLiteral("FATTORETELAIO"), QStringLiteral(" Fattore telaio FF: "),
           QStringLiteral("= Rapporto fra area trasparente e telaio"), true);
    Numero(box, g, 2, 0, QStringLiteral("AREAEFFETTIVASOLEGGIATA"), QStringLiteral(" Area effettiva soleggiata As: "),
           QStringLiteral("m²"), true);
    v->addWidget(box);
    v->addStretch();
    return pagina;
}

// Builds one pattern choice per part of the drawing, first those of the inner window and of the
// additional elements, then the three of the outer window.
QWidget *TTabellaInfissiForm::CreaDisegno()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    QGridLayout *g = nullptr;
    QGroupBox *box = Gruppo(pagina, QStringLiteral(" Pattern per la composizione infisso"), g);
    const std::pair<const char *, const char *> scelte[] = {
        {"PATTERNTELAIO", " Telaio:"},          {"PATTERNVETRO", " Vetro:"},
        {"PATTERNOPACO", " Pannello opaco:"},   {"PATTERNMURETTO", " Sottofinestra:"},
        {"PATTERNCASSONETTO", " Cassonetto:"},  {"PATTERNTELAIOEXT", " Telaio infisso esterno:"},
        {"PATTERNVETROEXT", " Vetro infisso esterno:"}, {"PATTERNOPACOEXT", " Pannello opaco infisso esterno:"},
    };
    int riga = 0;
    for (const auto &[campo, didascalia] : scelte) {
        // The lists are created without entries, so this page fixes only their fields and
        // captions. They are filed in cxDBCombo under the field name, which is how the patterns
        // can be added to them later.
        ui::DbComboBox *c = Scelta(box, g, riga++, 0, QLatin1String(campo), QString::fromUtf8(didascalia), {});
        // Leaves room for a wide sample of the pattern beside its name.
        c->setIconSize(QSize(32, 16));
        c->setMinimumWidth(260);
    }
    g->setRowStretch(riga, 1);
    v->addWidget(box);
    v->addStretch();
    return pagina;
}

// Builds the daylight page in two parts: the geometry of a skylight or canopy, inside a stack, and
// the daylight factors below, outside it. Lengths are in metres here, unlike the millimetres of
// the frame and of the window's sides, so a value cannot be carried over as it is.
QWidget *TTabellaInfissiForm::CreaIlluminazione()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    PageControlILLUMINAZIONE = new QStackedWidget(pagina);
    auto *lucernario = new QWidget;
    auto *vl = new QVBoxLayout(lucernario);
    vl->setContentsMargins(0, 0, 0, 0);
    auto *tipologia = new QGridLayout;
    // The values are the strings "1" and "2", not the integers that VociCodici would give, so this
    // list is written out by hand.
    Scelta(lucernario, tipologia, 0, 0, QStringLiteral("TIPOLUCERNARIO"), QStringLiteral(" Tipologia struttura:"),
           {{QStringLiteral("1"), QStringLiteral("Lucernario")}, {QStringLiteral("2"), QStringLiteral("Tettoia a falda unica")}});
    tipologia->setColumnStretch(3, 1);
    vl->addLayout(tipologia);
    QGridLayout *g = nullptr;
    QGroupBox *geometria = Gruppo(lucernario, QStringLiteral(" Dati geometrici lucernario / tettoia a falda unica"), g);
    const QString m = QStringLiteral("m"), gradi = QStringLiteral("°");
    // The opening with its light well and the canopy's glazing have a panel each, one above the
    // other in the same box. Either can be hidden without touching the angle and the illuminances
    // below, which both kinds of structure use.
    PanelAPERTURA = new QWidget(geometria);
    auto *ga = new QGridLayout(PanelAPERTURA);
    ga->setContentsMargins(0, 0, 0, 0);
    Numero(PanelAPERTURA, ga, 0, 0, QStringLiteral("AS_APERTURA"), QStringLiteral(" Lunghezza netta apertura: "), m);
    Numero(PanelAPERTURA, ga, 1, 0, QStringLiteral("BS_APERTURA"), QStringLiteral(" Larghezza netta apertura: "), m);
    Numero(PanelAPERTURA, ga, 2, 0, QStringLiteral("ARB_POZZETTO"), QStringLiteral(" Lunghezza pozzetto: "), m);
    Numero(PanelAPERTURA, ga, 3, 0, QStringLiteral("BRB_POZZETTO"), QStringLiteral(" Larghezza pozzetto: "), m);
    Numero(PanelAPERTURA, ga, 4, 0, QStringLiteral("HS_POZZETTO"), QStringLiteral(" Altezza pozzetto: "), m);
    PanelTETTOIA = new QWidget(geometria);
    auto *gt = new QGridLayout(PanelTETTOIA);
    gt->setContentsMargins(0, 0, 0, 0);
    Numero(PanelTETTOIA, gt, 0, 0, QStringLiteral("HG_APERTURA"), QStringLiteral(" Altezza vetrata: "), m);
    Numero(PanelTETTOIA, gt, 1, 0, QStringLiteral("HW_COSTRUZIONE"), QStringLiteral(" Altezza costruzione: "), m);
    Numero(PanelTETTOIA, gt, 2, 0, QStringLiteral("YF_POZZETTO"), QStringLiteral(" Angolo vetrata: "), gradi);
    g->addWidget(PanelAPERTURA, 0, 0, 1, 4);
    g->addWidget(PanelTETTOIA, 1, 0, 1, 4);
    // the light well's angle of a skylight is the ceiling's of a canopy: one field for both
    Numero(geometria, g, 2, 0, QStringLiteral("YW_POZZETTO"), QStringLiteral(" Angolo pozzetto / soffitto: "), gradi);
    // The two illuminances are a pair in the same unit, one on the skylight and one outdoors on
    // the horizontal.
    Numero(geometria, g, 3, 0, QStringLiteral("EF_LUCERNARIO"), QStringLiteral(" Illuminamento sul lucernario: "),
           QStringLiteral("lux"));
    Numero(geometria, g, 4, 0, QStringLiteral("EXT_LUCERNARIO"), QStringLiteral(" Illuminamento esterno orizzontale: "),
           QStringLiteral("lux"));
    vl->addWidget(geometria);
    vl->addStretch();
    PageControlILLUMINAZIONE->addWidget(lucernario);  // shown for a skylight; every type has the factors below
    v->addWidget(PageControlILLUMINAZIONE);

    QGridLayout *gf = nullptr;
    QGroupBox *fattori = Gruppo(pagina, QStringLiteral(" Fattori per il calcolo del fattore di luce diurna"), gf);
    // The four factors are pure numbers, so they have no unit and no entry in unita_. Their names
    // do not start with COEFTRASMITTANZA either, so the rule of values above zero is not set for
    // them.
    Numero(fattori, gf, 0, 0, QStringLiteral("KOBL01"), QStringLiteral(" Fattore telaio K1: "));
    Numero(fattori, gf, 1, 0, QStringLiteral("KOBL02"), QStringLiteral(" Fattore sporcamento K2: "));
    Numero(fattori, gf, 2, 0, QStringLiteral("KOBL03"), QStringLiteral(" Fattore incidenza non normale K3: "));
    Numero(fattori, gf, 3, 0, QStringLiteral("TAUD65"), QStringLiteral(" Trasmissione luminosa τD65: "));
    v->addWidget(fattori);
    v->addStretch();
    return pagina;
}
