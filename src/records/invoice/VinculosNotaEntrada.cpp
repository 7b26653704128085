#include "src/records/invoice/VinculosNotaEntrada.h"

#include "src/foundation/data/BancoCompartilhado.h"

namespace korva::registros {

void InsereDocumentoReferenciado(platform::db::Transaction& transacao, const DocumentoReferenciadoNota& d)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.nota_entrada_documentos
    (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada,
     chave_acesso, id_nota_fiscal_produtor, tipo, modelo, numero_documento, serie, data_emissao)
VALUES (:id, :sequencial_nota_entrada, :nota_entrada_relacionada, :nota_saida_relacionada, :chave_acesso,
        :id_nota_fiscal_produtor, :tipo, :modelo, :numero_documento, :serie, :data_emissao))SQL"))
        .Inteiro(QStringLiteral("id"), d.idNotaEntradaDocumentos)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), d.sequencialNotaEntrada)
        .Inteiro(QStringLiteral("nota_entrada_relacionada"), d.notaEntradaRelacionada)
        .Inteiro(QStringLiteral("nota_saida_relacionada"), d.notaSaidaRelacionada)
        .Texto(QStringLiteral("chave_acesso"), d.chaveAcesso)
        .Inteiro(QStringLiteral("id_nota_fiscal_produtor"), d.idNotaFiscalProdutor)
        .Texto(QStringLiteral("tipo"), d.tipo)
        .Texto(QStringLiteral("modelo"), d.modelo)
        .Texto(QStringLiteral("numero_documento"), d.numeroDocumento)
        .Texto(QStringLiteral("serie"), d.serie)
        .Data(QStringLiteral("data_emissao"), d.dataEmissao)
        .Executa(transacao);
}

void InsereOrdemCompraGadoNota(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                               qint64 idOrdemCompraGado)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.nota_entrada_ordem_compra_gado
    (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado)
VALUES (nextval('korva_mat.sq_nota_entrada_ord_comp_gado'), :sequencial_nota_entrada, :id_ordem_compra_gado))SQL"))
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), sequencialNotaEntrada)
        .Inteiro(QStringLiteral("id_ordem_compra_gado"), idOrdemCompraGado)
        .Executa(transacao);
}

void InsereOrdemCompraEntregue(platform::db::Transaction& transacao, const OrdemCompraEntregue& e)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(INSERT INTO korva_mat.ordem_compra_entregue
    (sequencial_ordem_compra, sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (:sequencial_ordem_compra, :sequencial_nota_entrada, :ano_ordem_compra, :numero_ordem_compra))SQL"))
        .Inteiro(QStringLiteral("sequencial_ordem_compra"), e.sequencialOrdemCompra)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), e.sequencialNotaEntrada)
        .Numero(QStringLiteral("ano_ordem_compra"), e.anoOrdemCompra)
        .Numero(QStringLiteral("numero_ordem_compra"), e.numeroOrdemCompra)
        .Executa(transacao);
}

}  // namespace korva::registros
