#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// Purchase orders an incoming invoice delivers: finding an open order of the
// invoice's supplier group, the checks before a link is stored, the items the
// database makes from an order and the header totals the orders give.
namespace korva::nota_entrada {

// What the order rules read of the invoice's header.
struct NotaDasOrdens {
    QVariant chave;        // SEQUENCIAL_NOTA_ENTRADA
    QVariant empresa;      // CODIGO_EMPRESA
    QString cgcMatriz;     // CGC_MATRIZ
    QString cgcFornecedor; // CGC_FORNECEDOR
    QVariant dataEmissao;  // DATA_EMISSAO
    QVariant categoria;    // SEQUENCIAL_CATEGORIA_ENTRADA

    // The tax number that names the supplier group: the head office's when
    // known, else the supplier's own.
    QString GrupoFornecedor() const;
};

// An open order found by its document number, as the order edit shows it.
struct OrdemAberta {
    QVariant ano;
    QVariant numero;
    QString data;
    QString processo;
    QString valor;  // converted by the order's index, formatted by the database
};

// Sums over the invoice's orders that the header takes.
struct TotaisDasOrdens {
    platform::Decimal produtos;
    platform::Decimal servicos;
    platform::Decimal ipi;
    platform::Decimal descontos;
    platform::Decimal acrescimos;
};

// The link dataset's statement (view columns plus PRAZO_PAGAMENTO), by
// :SEQUENCIAL_NOTA_ENTRADA.
QString SQLOrdensDaNota();
// The order lookup: open orders of :CODIGO_EMPRESA and :FORNECEDOR not linked
// to an invoice still open, values converted on :DATA_EMISSAO.
QString SQLPesquisaOrdemCompra();

// Puts the orders' totals into the header: products, services and IPI always;
// discount and extra expenses when they apply, then their exits run.
void AplicaTotaisDasOrdens(platform::db::DataSet& cabecalho, const TotaisDasOrdens& totais,
                           const std::function<void()>& SaiDoDesconto, const std::function<void()>& SaiDasDespesas);

class OrdensCompraNota {
public:
    // Gives the invoice's header as it stands when a rule runs.
    using LeNota = std::function<NotaDasOrdens()>;

    // Binds the link dataset: update statements, cached updates, and the
    // events that key new rows, check them and store them at once.
    OrdensCompraNota(platform::db::Query& Q_Ordem_Compra_Entregue, LeNota nota);
    ~OrdensCompraNota();
    OrdensCompraNota(const OrdensCompraNota&) = delete;
    OrdensCompraNota& operator=(const OrdensCompraNota&) = delete;

    // Opens the links of the invoice.
    void Abre();
    NotaDasOrdens Nota() const { return nota_(); }

    // PERMITE_VARIAS_ORDENS_COMPRA of the invoice's company is 0.
    bool UmaOrdemPorNota() const;
    // Refuses a second order when the company allows one only (the linking
    // stops before the subform opens).
    void VerificaSegundaOrdem() const;

    // The open order of the supplier group with this document number
    // (trimmed); nullopt when there is none.
    std::optional<OrdemAberta> OrdemAbertaPorNumero(const QString& numeroOrdem) const;

    // Stores the link being edited (its error stops here) and makes the
    // invoice's items from its order.
    void GravaEGeraItens() const;
    // Makes the invoice's items from one of its orders and commits.
    void GeraItens(const QVariant& ano, const QVariant& numero) const;
    // Makes the items from every order of the invoice (the page change).
    void GeraItensDeTodas() const;

    TotaisDasOrdens Totais() const;

    // Whether the category wants the order issued no later than the invoice.
    bool ValidarEmissaoCompra() const;

private:
    void AoInserir(platform::db::DataSet& link) const;
    void AntesDeGravar(platform::db::DataSet& link) const;
    void Aplica(platform::db::DataSet& link) const;

    platform::db::Query& link_;
    LeNota nota_;
    platform::db::UpdateSQL upd_;
};

}  // namespace korva::nota_entrada
