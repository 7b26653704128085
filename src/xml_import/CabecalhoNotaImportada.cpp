#include "src/xml_import/CabecalhoNotaImportada.h"

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/records/invoice/RegistroNotaEntrada.h"

namespace korva::xml {

namespace {

using platform::db::Query;

void Inteiro(Query& q, const char* nome, std::optional<qint64> valor)
{
    if (valor)
        q.ParamByName(QLatin1String(nome))->SetAsInteger(*valor);
    else
        q.ParamByName(QLatin1String(nome))->Clear();
}

// Weights are texts of the document: a point-decimal number, empty as 0.
platform::Decimal NumeroDoTexto(const QString& texto)
{
    return texto.trimmed().isEmpty() ? platform::Decimal() : platform::Decimal::Parse(texto.trimmed());
}

}  // namespace

QString EspecieNotaImportada(const QString& especie)
{
    if (especie == QLatin1String("55") || especie == QLatin1String("NFe"))
        return QStringLiteral("NFe");
    if (especie == QLatin1String("57") || especie == QLatin1String("CTe"))
        return QStringLiteral("CTe");
    return QStringLiteral("NF");
}

QString ChaveAcessoNotaImportada(const QString& chave)
{
    QString semPrefixo = chave;
    return semPrefixo.remove(QStringLiteral("NFe"));
}

QString TipoFreteNotaImportada(bool documentoNFe, const QString& modFrete)
{
    return !documentoNFe || modFrete == QLatin1String("0") ? QStringLiteral("C") : QStringLiteral("F");
}

void AjustaCabecalhoPorCategoria(CabecalhoNotaImportada& c, const ValoresCabecalhoImportacao& v,
                                 const platform::Decimal& valorServicoCTe, qint64 codigoParceiro)
{
    c.tipoFrete = TipoFreteNotaImportada(v.documentoNFe, v.modFrete);
    if (v.categoriaServico) {
        c.valorServico = v.documentoNFe ? c.totalProdutos : valorServicoCTe;
        c.totalProdutos = platform::Decimal();
    } else {
        c.valorServico = platform::Decimal();
    }
    c.codigoFornecedor.reset();
    c.codigoCliente.reset();
    (v.devolucao ? c.codigoCliente : c.codigoFornecedor) = codigoParceiro;
}

void InsereCabecalhoNotaImportada(platform::db::Database& banco, const CabecalhoNotaImportada& c)
{
    registros::LinhaNotaImportada linha;
    linha.sequencialNotaEntrada = c.sequencialNotaEntrada;
    linha.codigoFornecedor = c.codigoFornecedor;
    linha.codigoCliente = c.codigoCliente;
    linha.codigoEmpresa = c.codigoEmpresa;
    linha.notaEntrada = c.notaEntrada;
    linha.serie = c.serie;
    linha.especie = EspecieNotaImportada(c.especieDocumento);
    linha.modelo = c.especieDocumento;
    linha.dataEmissao = c.dataEmissao;
    linha.dataEntrada = c.dataEntrada;
    linha.despesasAcessorias = c.despesasAcessorias;
    linha.valorTotal = c.valorTotal;
    linha.descontos = c.descontos;
    linha.totalProdutos = c.totalProdutos;
    linha.valorIpi = c.valorIpi;
    linha.frete = c.frete;
    linha.substituicaoIcms = c.substituicaoIcms;
    linha.valorServico = c.valorServico;
    linha.pesoBruto = NumeroDoTexto(c.pesoBruto);
    linha.pesoLiquido = NumeroDoTexto(c.pesoLiquido);
    linha.categoria = c.categoria;
    linha.tipoFrete = c.tipoFrete;
    linha.especieVolumes = c.especieVolumes;
    linha.uf = c.uf;
    linha.placaVeiculo = c.placaVeiculo;
    linha.ufPlaca = c.ufPlaca;
    linha.chaveAcesso = ChaveAcessoNotaImportada(c.chaveAcesso);
    linha.municipioOrigem = c.municipioOrigem;
    linha.municipioDestino = c.municipioDestino;
    linha.idModalidadeTransporte = c.idModalidadeTransporte;
    linha.idContrato = c.idContrato;
    linha.vencimentoParcela = c.vencimentoParcela;
    platform::db::Transaction transacao(banco);
    registros::InsereNotaImportada(transacao, linha);
    transacao.Commit();
}

void GravaXMLNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, const QString& texto)
{
    platform::db::Transaction transacao(banco);
    registros::GravaArquivoXml(transacao, sequencialNotaEntrada, texto);
    transacao.Commit();
}

void InsereOrdemCompraGado(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idOrdemCompraGado)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO KORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
  (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES (nextval('korva_mat.sq_nota_entrada_ord_comp_gado'), :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO))SQL"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    Inteiro(q, "ID_ORDEM_COMPRA_GADO", idOrdemCompraGado);
    q.ExecSQL();
}

void VinculaBoletimNotaImportada(platform::db::Database& banco, qint64 sequencialNotaEntrada, qint64 idBoletim,
                                 bool marcaNotaEntrada)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA = CASE WHEN :MARCA = 1 THEN 1 ELSE NOTA_ENTRADA END
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID
   AND COALESCE(OPERACAO, ' ') <> 'R')SQL"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    Inteiro(q, "MARCA", marcaNotaEntrada ? 1 : 0);
    Inteiro(q, "ID", idBoletim);
    q.ExecSQL();
}

void DesvinculaBoletimNotaImportada(platform::db::Database& banco, qint64 idBoletim)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(UPDATE KORVA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = NULL, NOTA_ENTRADA = 0
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID
   AND COALESCE(OPERACAO, ' ') <> 'R')SQL"));
    Inteiro(q, "ID", idBoletim);
    q.ExecSQL();
}

void MarcaRegraFinanceiraReembolso(platform::db::Database& banco, qint64 sequencialNotaEntrada)
{
    platform::db::Transaction transacao(banco);
    registros::MarcaRegraFinanceiraReembolso(transacao, sequencialNotaEntrada);
    transacao.Commit();
}

void AtualizaQuantidadeCaixasNota(platform::db::Database& banco, qint64 sequencialNotaEntrada)
{
    Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(:SEQUENCIAL_NOTA_ENTRADA)"));
    Inteiro(q, "SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada);
    q.Open();
}

}  // namespace korva::xml
