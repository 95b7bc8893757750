#pragma once
// A message sink for tests: records every box and answers with the buttons and texts
// scripted beforehand, in order. It installs itself for its lifetime.
//
//   RecordedMessages messages;
//   messages.answer(Button::No);
//   ... code under test ...
//   EXPECT_EQ(messages.texts(), QStringList{"Eliminare la zona?"});

#include "common/message_sink.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

struct RecordedMessage {
    enum class Kind { Information, Error, OkCancel, YesNo, YesNoCancel, Text };
    Kind kind = Kind::Information;
    QString text;          // as shown, final "." included; the prompt of an input box
    Button focus = Button::Ok;  // confirmations: the button that had the focus
    QString title;         // input box
    QString proposed;      // input box: the text proposed
    Button answer = Button::Ok;  // confirmations: the button pressed
    bool scripted = true;  // false when no answer was scripted and Enter was pressed
};

class RecordedMessages : public MessageSink {
public:
    RecordedMessages();
    ~RecordedMessages() override;
    RecordedMessages(const RecordedMessages &) = delete;
    RecordedMessages &operator=(const RecordedMessages &) = delete;

    // Answers for the next boxes, in the order they are shown. A confirmation or input box
    // with no scripted answer is answered as Enter would (the focused button, OK with the
    // text proposed) and marked unscripted; an answer of the wrong kind throws.
    void answer(Button button);
    void answerText(const QString &text);  // the input box is confirmed with this text
    void cancelText();                     // the input box is cancelled

    const std::vector<RecordedMessage> &messages() const { return messages_; }
    QStringList texts() const;
    QStringList texts(RecordedMessage::Kind kind) const;
    int pendingAnswers() const { return int(answers_.size()); }
    int unscripted() const;
    void clear();

    void show(MessageKind kind, const QString &text) override;
    Button ask(ConfirmKind kind, const QString &text, Button focus) override;
    bool askText(const QString &title, const QString &prompt, QString &text) override;

private:
    using Answer = std::variant<Button, std::optional<QString>>;
    std::deque<Answer> answers_;
    std::vector<RecordedMessage> messages_;
    MessageSink *previous_;
};
