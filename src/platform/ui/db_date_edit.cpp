#include "platform/ui/db_date_edit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace ui {

namespace {

// What may be typed of a date: digits and separators, as long as a date is written.
bool CaratteriData(const QString &testo)
{
    static const QRegularExpression ammessi(QStringLiteral("^[0-9/.\\- ]{0,10}$"));
    return ammessi.match(testo).hasMatch();
}

} // namespace

DbDateEdit::DbDateEdit(QWidget *parent)
    : QDateEdit(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(blankDate());
    setSpecialValueText(QStringLiteral(" "));
    calendarWidget()->installEventFilter(this);
    connect(this, &QDateEdit::editingFinished, this, [this] { commit(); });
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (calendarWidget() && calendarWidget()->isVisible())
            commit();
    });
    showField();
}

QDate DbDateEdit::dateItaliana(const QString &testo)
{
    const QString t = testo.trimmed();
    int g = 0, m = 0, a = 0;
    bool ok[3] = {false, false, false};
    QString anno;
    if (static const QRegularExpression cifre(QStringLiteral("^[0-9]{6}([0-9]{2})?$")); cifre.match(t).hasMatch()) {
        g = t.left(2).toInt(&ok[0]);
        m = t.mid(2, 2).toInt(&ok[1]);
        anno = t.mid(4);
    } else {
        static const QRegularExpression separatori(QStringLiteral("[/.\\- ]+"));
        const QStringList parti = t.split(separatori);
        if (parti.size() != 3 || parti[0].size() > 2 || parti[1].size() > 2)
            return {};
        g = parti[0].toInt(&ok[0]);
        m = parti[1].toInt(&ok[1]);
        anno = parti[2];
    }
    if (anno.size() != 2 && anno.size() != 4)
        return {};
    a = anno.toInt(&ok[2]);
    if (anno.size() == 2)
        a += a < 50 ? 2000 : 1900;
    const QDate d(a, m, g);
    return ok[0] && ok[1] && ok[2] && d.isValid() && d > blankDate() ? d : QDate();
}

QValidator::State DbDateEdit::validate(QString &input, int &) const
{
    if (!CaratteriData(input))
        return QValidator::Invalid;
    if (typing_)
        return QValidator::Intermediate;  // read when the typing ends
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;  // no date
    return dateItaliana(input).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
}

QDateTime DbDateEdit::dateTimeFromText(const QString &text) const
{
    const QDate d = dateItaliana(text);
    return QDateTime(d.isValid() ? d : blankDate(), QTime(0, 0));
}

void DbDateEdit::keyPressEvent(QKeyEvent *event)
{
    // Typed as a text: the sections of the date do not swallow the separators.
    const QString t = event->text();
    const bool carattere = t.size() == 1 && (t[0].isDigit() || QStringLiteral("/.- ").contains(t[0]))
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!isReadOnly() && (carattere || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        QLineEdit *e = lineEdit();
        // Unseen by the sections too, which would put their text back.
        const QSignalBlocker fermo(e);
        typing_ = true;
        if (date() == blankDate() && e->text().trimmed().isEmpty())
            e->clear();  // the blank that stands for no date
        if (carattere)
            e->insert(t);
        else if (event->key() == Qt::Key_Backspace)
            e->backspace();
        else
            e->del();
        event->accept();
        return;
    }
    if (typing_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        endTyping();
    QDateEdit::keyPressEvent(event);
}

void DbDateEdit::focusOutEvent(QFocusEvent *event)
{
    if (typing_)
        endTyping();
    QDateEdit::focusOutEvent(event);
}

bool DbDateEdit::focusNextPrevChild(bool next)
{
    // Tab after a typed date leaves the edit with the date read; the sections would put the
    // stored date's text back over it.
    if (typing_) {
        endTyping();
        return QWidget::focusNextPrevChild(next);
    }
    return QDateEdit::focusNextPrevChild(next);
}

void DbDateEdit::endTyping()
{
    typing_ = false;
    const QString testo = lineEdit()->text();
    if (testo.trimmed().isEmpty()) {
        setDate(blankDate());
        return;
    }
    const QDate d = dateItaliana(testo);
    if (d.isValid())
        setDate(d);
    else
        showField();
}

bool DbDateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // A blank date would show the calendar of its stand-in year.
    if (watched == calendarWidget() && event->type() == QEvent::Show && date() == blankDate())
        calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    return QDateEdit::eventFilter(watched, event);
}

bool DbDateEdit::commit()
{
    if (showing_ || !link_->canModify())
        return true;
    const QDate shown = date() == blankDate() ? QDate() : date();
    const auto f = link_->field();
    if (f && f->asDate() == shown)
        return true;
    if (link_->write(shown.isValid() ? QVariant(shown) : QVariant()))
        return true;
    showField();
    return false;
}

void DbDateEdit::showField()
{
    showing_ = true;
    setReadOnly(!link_->canModify());
    const auto f = link_->field();
    const QDate d = f ? f->asDate() : QDate();
    setDate(d.isValid() ? d : blankDate());
    showing_ = false;
}

} // namespace ui
