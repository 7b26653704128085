#pragma once

#include "src/settlement/TiposBaixaLiquidacao.h"

#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"

#include <QGroupBox>

#include <memory>

class QLabel;

namespace platform::ui {
class DBGrid;
}

// The " Tipos de &Baixa " box of the settlement detail window: one row per
// receipt kind, the amount the only column typed; each amount is stored as
// soon as it is typed, and the total below shows what came in.
namespace korva::liquidacao {

class PainelTiposBaixa : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelTiposBaixa(QWidget* parent = nullptr,
                              tipos::TiposBaixaLiquidacao::Gravador gravador = tipos::sql::GeraTransacaoTipoBaixa);
    ~PainelTiposBaixa() override;

    // Shows the kinds of the transaction (the first filter stays in force).
    void Abre(const tipos::TransacaoDosTipos& transacao, tipos::FiltroTipos filtro);

    const tipos::TiposBaixaLiquidacao& Tipos() const { return *tipos_; }
    platform::ui::DBGrid* Grade() const { return grade_; }
    platform::db::DataSet& Linhas() { return linhas_; }
    QLabel* Total() const { return total_; }
    bool OkHabilitado() const { return tipos_->OkHabilitado(); }
    // The current kind's panel on the right.
    tipos::Painel PainelAtual() const;
    // The current kind's row; none without rows.
    const tipos::LinhaTipoBaixa* LinhaAtual() const;
    // Makes a kind's row (index of Tipos()) the current one.
    void Seleciona(int linha);
    // The amount shown for a kind's row (index of Tipos()).
    QString ValorMostrado(int linha);

    // Types an amount into a kind's row as the cashier would (Brazilian
    // format) and posts it.
    void DigitaValor(int linha, const QString& texto);
    // Sets the amount of the kind with that code and posts it as a typed
    // amount is; false when the kind is not in the list.
    bool DefineValorDoTipo(qint64 codigo, const platform::Decimal& valor);
    // The change given back on a kind's cheques, and the withholding voucher
    // of a kind R, typed and posted (so they reach the server routine); false
    // when refused, with the message shown and nothing stored.
    bool DigitaTroco(int linha, const platform::Decimal& troco);
    bool DigitaRetencao(int linha, const QString& comprovante, const QDate& dataPagamento, const QString& fatura);

signals:
    void okHabilitadoMudou(bool habilitado);
    void moedaRecebimentoEditavelMudou(bool editavel);
    void painelMudou(korva::liquidacao::tipos::Painel painel);
    // A new kind B was stored: the bank receipt starts with these values.
    void recebimentoBancoNovo(const korva::liquidacao::tipos::NovoRecebimentoBanco& recebimento);
    // A kind B with an amount is about to be left: its bank receipt being
    // typed is stored first.
    void saindoDeBancoComValor(qint64 idTransacaoTipoBaixa);
    // After each kind posted: whether the "Existem Adiantamentos..." warning shows.
    void adiantamentosMudou(bool existem);
    // A new kind C was stored: the cheque dialog opens at once.
    void chequeNovo(qint64 idTransacaoTipoBaixa);
    // The amount was refused because the titles are in another currency than
    // the settlement's: the settlement currency is the one to change.
    void moedaDiferenteRecusada();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Preenche();
    int LinhaDoRegistro() const;
    void AntesDePostar();
    void DepoisDePostar();
    void PostaPendente();
    void Ordena(const QString& campo);
    void AvisaTotais();
    bool PostaCampos(int linha);
    void VerificaAdiantamento();

    std::unique_ptr<tipos::TiposBaixaLiquidacao> tipos_;
    platform::db::MemTable linhas_;
    platform::db::DataSource fonte_{&linhas_};
    platform::ui::DBGrid* grade_ = nullptr;
    QLabel* total_ = nullptr;
    bool preenchendo_ = false;
    std::optional<tipos::ResultadoPostagem> postado_;
};

}  // namespace korva::liquidacao
