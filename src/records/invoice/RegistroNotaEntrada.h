#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace platform::db {
class Transaction;
class UpdateSQL;
}  // namespace platform::db

// The incoming invoice's header row (korva_mat.nota_entrada): the only
// statements that insert, change or delete it.
namespace korva::registros {

// The invoice list's Upd_Nota_Entrada, keyed by the old
// SEQUENCIAL_NOTA_ENTRADA. The header's own rules are in them: the amounts
// (expenses, discounts, products, IPI, freight, ST, services) are never
// stored empty; partner codes of 0 are stored empty; an unchecked header is
// 'N'; the access key of an invoice the company issued, or of an imported
// one, stays as stored.
void PreparaAtualizacaoNotaEntrada(platform::db::UpdateSQL& atualizacao);

// The header of an invoice taken in from an electronic document, as the
// import writes it.
struct LinhaNotaImportada {
    qint64 sequencialNotaEntrada = 0;
    std::optional<qint64> codigoFornecedor;
    std::optional<qint64> codigoCliente;
    qint64 codigoEmpresa = 0;
    QString notaEntrada;  // the document's number, as it gives it
    QString serie;
    QString especie;  // "NFe", "CTe", "NF"
    QString modelo;   // the document's model code: "55", "57", "06", ...
    QDate dataEmissao;
    QDate dataEntrada;
    platform::Decimal despesasAcessorias, valorTotal, descontos, totalProdutos, valorIpi, frete, substituicaoIcms,
        valorServico;
    platform::Decimal pesoBruto, pesoLiquido;
    qint64 categoria = 0;
    QString tipoFrete;
    QString especieVolumes;
    QString uf;
    QString placaVeiculo, ufPlaca;
    QString chaveAcesso;
    QString municipioOrigem, municipioDestino;  // IBGE codes
    std::optional<qint64> idModalidadeTransporte;
    std::optional<qint64> idContrato;
    QDate vencimentoParcela;
};

// Inserts it open ('A'), unchecked ('N'), imported, with a new password, the
// header's tax boxes at 0, the entry date as book date and the connected
// user. The model code gives the document model and, for an electricity or
// gas bill (06, 28, 29), the company's connection type and voltage group;
// the municipality codes give the freight's cities when registered.
void InsereNotaImportada(platform::db::Transaction& transacao, const LinhaNotaImportada& linha);

// The document's text in the header, whole.
void GravaArquivoXml(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada, const QString& texto);

// The invoice's returns are settled by reimbursement ('R').
void MarcaRegraFinanceiraReembolso(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada);

// Sends the invoice's divergences to analysis ('O'), keeping the situation it
// had; and back to that situation.
void EnviaParaAnalise(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada);
void DesfazEnvioParaAnalise(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada);

// Marks the invoice as printed on its pre-printed form (USO_INTERNO 'I'),
// again on every reprint. marcaPrograma is the printing routine's program
// mark, written into the statement ("/*PRG#7783*/"; empty for none). As the
// server block it stands for, it commits everything pending on the
// connection, the caller's transaction included.
void MarcaNotaEntradaImpressa(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                              const QString& marcaPrograma);

// The NF-e's additional information of the invoice the company issued as
// that NF-e (the e-document window's observations); an empty text is empty.
void GravaObservacoesAdicionaisNFe(platform::db::Transaction& transacao, qint64 idNotaFiscal, const QString& texto);

}  // namespace korva::registros
