/*
 * Moves text between the linked field and the editor, with the document's modified flag marking
 * what is still to be written. A refresh loads the field's text and clears the flag; a commit
 * writes only while it is set.
 */
#include "platform/ui/db_memo.h"

#include <QKeyEvent>
#include <QMimeData>

namespace ui {

DbMemo::DbMemo(QWidget *parent)
    : QPlainTextEdit(parent), link_(new FieldLink(this, [this] { showField(); }, [this] { commit(); }))
{
    // as every field of a form, Tab goes on to the next one: no tab character in the text
    setTabChangesFocus(true);
    showField();
}

bool DbMemo::commit()
{
    if (!document()->isModified() || !link_->canModify())
        return true;
    if (!link_->write(toPlainText()))
        return false;
    // Reached only once the write succeeded: a refused text is not marked as stored here.
    document()->setModified(false);
    return true;
}

void DbMemo::showField()
{
    setReadOnly(!link_->canModify());
    const QString text = link_->editText();
    // Setting an equal text would still reset the cursor and the undo history.
    if (text != toPlainText())
        setPlainText(text);
    document()->setModified(false);
}

void DbMemo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    commit();
}

void DbMemo::keyPressEvent(QKeyEvent *event)
{
    if (!lineBreaks_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DbMemo::insertFromMimeData(const QMimeData *source)
{
    if (lineBreaks_ || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // The pair goes first, so that "a\r\nb" gets one blank, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    insertPlainText(text);
}

} // namespace ui
