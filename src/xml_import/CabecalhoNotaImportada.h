#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"

namespace korva::xml {

// "NFe" for the model 55, "CTe" for the 57, "NF" for any other.
QString EspecieNotaImportada(const QString& especie);
// The access key as the invoice keeps it: the 44 digits, without "NFe".
QString ChaveAcessoNotaImportada(const QString& chave);
// 'C' for a CT-e and for an NF-e whose freight is the issuer's (modFrete 0).
QString TipoFreteNotaImportada(bool documentoNFe, const QString& modFrete);

// The header row of an imported invoice, as the save writes it.
struct CabecalhoNotaImportada {
    qint64 sequencialNotaEntrada = 0;
    std::optional<qint64> codigoFornecedor;  // not a return
    std::optional<qint64> codigoCliente;     // a return
    qint64 codigoEmpresa = 0;
    QString notaEntrada;
    QString serie;
    QString especieDocumento;  // the document's model: "55", "57", ...
    QDate dataEmissao;
    QDate dataEntrada;
    platform::Decimal despesasAcessorias, valorTotal, descontos, totalProdutos, valorIpi, frete, substituicaoIcms,
        valorServico;
    qint64 categoria = 0;
    QString tipoFrete;
    QString pesoBruto, pesoLiquido, especieVolumes;
    QString uf;  // the supplier's
    QString placaVeiculo, ufPlaca;
    QString chaveAcesso;  // as the document gives it
    QString municipioOrigem, municipioDestino;  // IBGE codes
    std::optional<qint64> idModalidadeTransporte;
    std::optional<qint64> idContrato;
    QDate vencimentoParcela;
};

struct ValoresCabecalhoImportacao {
    bool documentoNFe = true;
    bool categoriaServico = false;
    bool devolucao = false;
    QString modFrete;
};

// What the category and the document kind decide of the header: the species
// of the totals, the freight kind and which partner column is written.
void AjustaCabecalhoPorCategoria(CabecalhoNotaImportada& cabecalho, const ValoresCabecalhoImportacao& valores,
                                 const platform::Decimal& valorServicoCTe, qint64 codigoParceiro);

// Inserts the open, unchecked header (SITUACAO 'A', CONFERIDA 'N', IMPORTADA 1).
void InsereCabecalhoNotaImportada(platform::db::Database& banco, const CabecalhoNotaImportada& cabecalho);

// The document's text in the invoice row, whole.
void GravaXMLNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, const QString& texto);

// The cattle purchase orders the invoice pays.
void InsereOrdemCompraGado(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idOrdemCompraGado);

// The occurrence bulletin now belongs to the invoice; for a category that does
// not print the return note, it is also marked as taken by an incoming invoice.
// A bulletin of operation 'R' is left as it is.
void VinculaBoletimNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idBoletim,
                                 bool marcaNotaEntrada);
void DesvinculaBoletimNotaImportada(platform::db::Database& banco, qint64 idBoletim);
void MarcaRegraFinanceiraReembolso(platform::db::Database& banco, qint64 sequencialNotaEntrada);

// The box quantities that depend on the invoice (production side).
void AtualizaQuantidadeCaixasNota(platform::db::Database& banco, qint64 sequencialNotaEntrada);

}  // namespace korva::xml
