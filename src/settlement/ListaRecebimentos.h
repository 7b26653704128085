#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;

namespace platform::ui {
class DBGrid;
}

// The list on the right of the kinds grid of the settlement detail window
// that shows what came in under a cheque kind (its cheques) or a conversion
// or promissory kind (its titles), with the total less the kind's change.
// A click on a column title reorders the list by that column.
namespace korva::liquidacao {

class ListaRecebimentos : public QGroupBox {
    Q_OBJECT
public:
    enum class Conteudo { Cheques, Conversoes };

    explicit ListaRecebimentos(Conteudo conteudo, QWidget* parent = nullptr);
    ~ListaRecebimentos() override;

    // Shows the receipts of the kind's row (0 = none yet: the list is empty).
    void Abre(qint64 idTransacaoTipoBaixa, const platform::Decimal& trocoCheque);
    // Reads the total again (after a receipt was added, changed or removed,
    // or the change was typed).
    void AtualizaTotal(const platform::Decimal& trocoCheque);

    // "Troco" of the cheques, shown only with the cash register in use.
    void MostraTroco(bool caixaFinanceira);
    QLineEdit* Troco() const { return troco_; }

    platform::ui::DBGrid* Grade() const { return grade_; }
    QLabel* Total() const { return total_; }
    platform::db::Query& Consulta() { return consulta_; }
    platform::Decimal ValorTotal() const { return valorTotal_; }
    bool Vazia() const;

signals:
    // The change was typed and its field left: the kind's row posts it.
    void trocoDigitado(const platform::Decimal& troco);

private:
    void FormataCampos();
    void AoSairDoTroco();

    Conteudo conteudo_;
    platform::db::Query consulta_;
    platform::db::DataSource fonte_{&consulta_};
    platform::ui::DBGrid* grade_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* rotuloTroco_ = nullptr;
    QLineEdit* troco_ = nullptr;
    qint64 idTransacaoTipoBaixa_ = 0;
    platform::Decimal valorTotal_;
};

}  // namespace korva::liquidacao
