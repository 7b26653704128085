#pragma once

#include "platform/ui/Form.h"
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The reprint question of freight letters printed before: Yes/No with the
// "Modo Rascunho." box (ticked: the copy is marked "Sem Valor").
class TF_ReimpressaoCartaFrete : public platform::ui::Form {
    Q_OBJECT

public:
    TF_ReimpressaoCartaFrete(const QString& titulo, const QString& texto, const QString& caixa,
                             QObject* owner = nullptr);

    QLabel* lblTexto = nullptr;
    QCheckBox* chkModoRascunho = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;
};

namespace korva::edoc::cte_impressao {

// Asks through the dialog service; closing the box answers No.
RespostaReimpressao PerguntaReimpressaoCartaFrete(const QString& titulo, const QString& texto, const QString& caixa);

}  // namespace korva::edoc::cte_impressao
