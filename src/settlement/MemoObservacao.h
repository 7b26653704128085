#pragma once

#include <QPlainTextEdit>

#include <functional>

// The remarks of a cancellation kind: what is typed turns to upper case and
// stops at 512 characters; leaving it runs OnExit.
namespace korva::liquidacao {

class MemoObservacao : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kTamanho = 512;
    explicit MemoObservacao(QWidget* parent = nullptr);

    std::function<void()> OnExit;

protected:
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void Ajusta();
};

}  // namespace korva::liquidacao
