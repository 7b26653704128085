#pragma once

#include <QGroupBox>

class QPlainTextEdit;

// The observation of a cancellation kind (TIPO 'N'): shown with the kind and
// stored at once when the memo is left.
namespace korva::liquidacao {

class PainelObservacaoCancelamento : public QWidget {
    Q_OBJECT
public:
    explicit PainelObservacaoCancelamento(QWidget* parent = nullptr);

    // The kind's row (0: none yet, nothing is stored).
    void Abre(qint64 idTransacaoTipoBaixa);
    // Leaving the memo: one UPDATE of the kind's OBSERVACAO; a failure
    // shows its error and stores nothing.
    void mmObservacaoExit();

    QPlainTextEdit* Observacao() const { return memo_; }

private:
    qint64 id_ = 0;
    QPlainTextEdit* memo_ = nullptr;
};

}  // namespace korva::liquidacao
