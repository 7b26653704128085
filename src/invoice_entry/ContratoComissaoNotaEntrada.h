#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QToolButton;
class QWidget;

namespace platform::db {
class Query;
}
namespace platform::ui {
class DBEdit;
class DBDateEdit;
}  // namespace platform::ui

// What an incoming invoice settles instead of titles of its own: an expense
// contract's instalment, a sales commission closing or a purchase commission
// or freight closing; and the header's currency lookup.
namespace korva::nota_entrada {

// Contracts of :CODIGO_FORNECEDOR with instalments still open for
// :SEQUENCIAL_NOTA_ENTRADA (those other invoices settle do not count).
QString SQLPesquisaContratos();
// The description of a contract of the supplier with a pending value; Null
// when it is not one.
QVariant DescricaoContrato(const QVariant& contrato, const QVariant& fornecedor, const QVariant& nota);
// The contract's open instalments, latest due date first.
QString SQLPesquisaParcelas();

struct ParcelaContrato {
    QVariant sequencial;
    QVariant vencimento;
    QVariant numero;
    QVariant valor;
};
// The open instalment the invoice may settle: by key when it has one, else by
// the contract and title number; only of the supplier's contracts.
std::optional<ParcelaContrato> ParcelaAberta(const QVariant& sequencial, const QVariant& contrato, const QString& numero,
                                             const QVariant& fornecedor, const QVariant& nota);

// The due date comes before the entry date; an empty date counts as the
// earliest possible.
bool VencimentoAntesDaEntrada(const QVariant& vencimento, const QVariant& entrada);

// Closings the invoice may take: "CV" sales commission (representative's
// account), "CG" purchase commission and "FG" purchase freight (entity's account).
QString SQLPesquisaFechamentos(const QString& tipo);
// The supplier code the closing belongs to; nullopt when the closing cannot
// be taken by the invoice.
std::optional<QVariant> FornecedorDoFechamento(const QString& tipo, const QVariant& fechamento, const QVariant& nota);
// The warning of a purchase closing that was not found.
QString AvisoFechamentoCompraNaoLocalizado(const QString& tipo);

// The group "Contrato Despesas", the closing panels and the currency lookup
// of the incoming-invoice detail. Nothing here writes: the fields go with
// the header's save.
class ContratoComissaoNotaEntrada {
public:
    // The five contract controls may all be null: no contract group.
    struct Controles {
        platform::ui::DBEdit* contrato;
        QToolButton* pesquisaContrato;
        platform::ui::DBEdit* parcela;
        QToolButton* pesquisaParcela;
        platform::ui::DBDateEdit* vencimento;
        platform::ui::DBEdit* fechamentoVenda;
        QToolButton* pesquisaFechamentoVenda;
        platform::ui::DBEdit* fechamentoCompra;
        QToolButton* pesquisaFechamentoCompra;
        platform::ui::DBEdit* moeda;
        QToolButton* pesquisaMoeda;
        QWidget* fornecedor;
    };
    struct Categoria {
        int contratoDespesa = 0;
        bool validaComissao = false;
        bool validaComissaoCompra = false;
        bool validaFechamentoFreteCompra = false;
    };
    struct Detalhe {
        std::function<platform::db::Query&()> Cabecalho;
        std::function<Categoria()> LeCategoria;
        std::function<void()> SaiDaMoeda;
    };

    ContratoComissaoNotaEntrada(Detalhe detalhe, const Controles& controles);

    void btnContratoClick();
    void edtContratoExit();
    void btnParcelaClick();
    void edtParcelaExit();
    void edtDataVencimentoExit();
    void btnFechamentoVendaClick();
    void FechamentoVendaExit();
    void btnFechamentoCompraClick();
    void FechamentoCompraExit();
    void b_moedaClick();

private:
    // Without a supplier the contract group is emptied and the step stops.
    void ExigeFornecedor(const QVariant& fornecedor);
    platform::db::Query& Cabecalho() const { return detalhe_.Cabecalho(); }
    bool SituacaoEditavel() const;
    void PoeEmEdicao() const;
    void Limpa(std::initializer_list<const char*> campos) const;
    QString TipoCompra() const;
    void RecusaFechamento(platform::ui::DBEdit* edit, const char* campo, const QString& aviso) const;

    Detalhe detalhe_;
    Controles controles_;
};

}  // namespace korva::nota_entrada
