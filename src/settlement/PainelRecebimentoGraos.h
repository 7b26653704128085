#pragma once

#include "platform/db/Query.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace korva::liquidacao {

// "Detalhes Recebimento de Grãos" of a grain receipt kind: the warehouse
// stored on the kind's row (name, city, capacity, unit) and two plain edits,
// the supplier and the warehouse. A valid warehouse is stored at once on the
// kind's row; the supplier is never stored.
class PainelRecebimentoGraos : public QWidget {
    Q_OBJECT

public:
    explicit PainelRecebimentoGraos(QWidget* parent = nullptr);

    // Reads the warehouse of the receipt kind's row (0: none).
    void Abre(qint64 idTransacaoTipoBaixa);

    // Lookups (also F3 on the edits) and the checks on leaving the edits. A
    // refusal is an error box, the focus back on the edit and an abort.
    void b_FornecedorClick();
    void e_FornecedorExit();
    void b_ArmazemClick();
    void Edit1Exit();

    // Before a posting: a supplier typed and the kind's stored warehouse his;
    // a refusal is an error box, the focus on the edit and an abort.
    void ConfereParaEfetivar(qint64 idTransacaoTipoBaixa);

    platform::db::Query Q_Recebimento_Graos;
    QLineEdit* e_Fornecedor = nullptr;
    QToolButton* b_Fornecedor = nullptr;
    QLabel* lbl_Nome_Fornecedor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* b_Armazem = nullptr;
    QLabel* lbl_Armazem = nullptr;
    QLabel* lbl_Cidade = nullptr;
    QLabel* lbl_Capacidade = nullptr;
    QLabel* lbl_Unidade = nullptr;

private:
    void Recusa(const QString& texto, QLineEdit* campo);
    void MostraArmazem();

    qint64 idTransacaoTipoBaixa_ = 0;
};

}  // namespace korva::liquidacao
