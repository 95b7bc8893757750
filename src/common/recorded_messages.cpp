/*
 * Takes the place of the current message sink while it exists, noting each box and answering from
 * a queue. Buttons and texts share that one queue, so they must be scripted in the order in which
 * the boxes will ask for them; plain messages take nothing from it. The earlier sink is put back
 * on destruction, so nested objects have to end in reverse order.
 */
#include "common/recorded_messages.h"

#include <algorithm>
#include <stdexcept>

// previous_ is the last member declared, so the queue and the list already exist when this object
// becomes the sink.
RecordedMessages::RecordedMessages() : previous_(setMessageSink(this)) {}

RecordedMessages::~RecordedMessages()
{
    setMessageSink(previous_);
}

void RecordedMessages::answer(Button button)
{
    answers_.emplace_back(button);
}

void RecordedMessages::answerText(const QString &text)
{
    // Wrapped in an optional so that confirming and cancelling are one kind of answer: an empty
    // string here still confirms, while an optional without a value cancels.
    answers_.emplace_back(std::optional<QString>(text));
}

void RecordedMessages::cancelText()
{
    answers_.emplace_back(std::optional<QString>());
}

QStringList RecordedMessages::texts() const
{
    QStringList list;
    for (const RecordedMessage &m : messages_)
        list << m.text;
    return list;
}

QStringList RecordedMessages::texts(RecordedMessage::Kind kind) const
{
    QStringList list;
    for (const RecordedMessage &m : messages_)
        if (m.kind == kind)
            list << m.text;
    return list;
}

int RecordedMessages::unscripted() const
{
    // Entries added by show keep the default scripted = true, so only confirmations and input
    // boxes can be counted.
    return int(std::count_if(messages_.begin(), messages_.end(), [](const RecordedMessage &m) { return !m.scripted; }));
}

void RecordedMessages::clear()
{
    // Answers not yet used are dropped along with the record, and the object stays installed as
    // the sink.
    answers_.clear();
    messages_.clear();
}

void RecordedMessages::show(MessageKind kind, const QString &text)
{
    RecordedMessage m;
    m.kind = kind == MessageKind::Error ? RecordedMessage::Kind::Error : RecordedMessage::Kind::Information;
    m.text = text;
    messages_.push_back(m);
}

Button RecordedMessages::ask(ConfirmKind kind, const QString &text, Button focus)
{
    static constexpr RecordedMessage::Kind kinds[] = {RecordedMessage::Kind::OkCancel, RecordedMessage::Kind::YesNo,
                                                      RecordedMessage::Kind::YesNoCancel};
    RecordedMessage m;
    // The number of the ConfirmKind is the index, so the array must keep the order of that
    // enumeration.
    m.kind = kinds[int(kind)];
    m.text = text;
    m.focus = focus;
    m.answer = focus;
    m.scripted = !answers_.empty();
    if (m.scripted) {
        const Button *b = std::get_if<Button>(&answers_.front());
        // A scripted button must be one that the box offers. A misfit throws before the answer is
        // removed or the box recorded, so both lists stay as they were.
        const std::vector<Button> buttons = buttonsOf(kind);
        if (!b || std::find(buttons.begin(), buttons.end(), *b) == buttons.end())
            throw std::logic_error("RecordedMessages: the scripted answer does not fit the box \""
                                   + text.toStdString() + "\"");
        m.answer = *b;
        answers_.pop_front();
    }
    messages_.push_back(m);
    return m.answer;
}

bool RecordedMessages::askText(const QString &title, const QString &prompt, QString &text)
{
    RecordedMessage m;
    m.kind = RecordedMessage::Kind::Text;
    m.text = prompt;
    m.title = title;
    // Saved now because text, the caller's variable, may be overwritten below.
    m.proposed = text;
    m.scripted = !answers_.empty();
    bool confirmed = true;
    if (m.scripted) {
        const auto *t = std::get_if<std::optional<QString>>(&answers_.front());
        if (!t)
            throw std::logic_error("RecordedMessages: a button was scripted for the input box \""
                                   + prompt.toStdString() + "\"");
        // On a cancelled box text keeps the proposal, and only the return value tells the caller.
        confirmed = t->has_value();
        if (confirmed)
            text = **t;
        answers_.pop_front();
    }
    messages_.push_back(m);
    return confirmed;
}
