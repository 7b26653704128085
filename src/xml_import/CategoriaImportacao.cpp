/*
 * Loads the settings of one entry category and turns them into the panels and flags the import
 * window works with. LeConfiguracaoCategoria reads a single row into a ConfiguracaoCategoria, and
 * DecidePaineisCategoria works from that struct and two booleans alone, without touching the
 * database. RegraFinanceiraAtiva is a plain date test. The functions share no state, so the
 * decision can be repeated for other inputs without reading the category again.
 */
#include "src/xml_import/CategoriaImportacao.h"

#include "platform/db/Query.h"

namespace korva::xml {

std::optional<ConfiguracaoCategoria> LeConfiguracaoCategoria(platform::db::Database& banco, qint64 categoria)
{
    platform::db::Query q(&banco);
    // A null switch comes back as 0 and so reads as off. ID_MODALIDADE_TRANSPORTE has no COALESCE
    // because its null must stay distinct from a real id; it leaves the optional empty below.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT DESCRICAO,
       COALESCE(DEVOLUCAO, 0) DEVOLUCAO,
       COALESCE(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,
       COALESCE(RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS,
       COALESCE(UTILIZA_QUANTIDADE_CAIXA, 0) UTILIZA_QUANTIDADE_CAIXA,
       COALESCE(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,
       COALESCE(SERVICOS, 0) SERVICOS,
       ID_MODALIDADE_TRANSPORTE,
       COALESCE(PERMITIR_TRANSP_INTERESTADUAL, 0) PERMITIR_TRANSP_INTERESTADUAL,
       COALESCE(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,
       COALESCE(CONTRATO_DESPESA, 0) CONTRATO_DESPESA,
       COALESCE(EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)SQL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))->SetAsInteger(categoria);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    auto inteiro = [&q](const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsInteger(); };
    ConfiguracaoCategoria c;
    c.codigo = categoria;
    c.descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    // Boolean switches are on for exactly 1, so a stored 2 reads as off. The fields declared as
    // int keep the stored number instead.
    c.devolucao = inteiro("DEVOLUCAO") == 1;
    c.notaComplemento = inteiro("NOTA_COMPLEMENTO") == 1;
    c.relacionarDocumentos = inteiro("RELACIONAR_DOCUMENTOS") == 1;
    c.utilizaQuantidadeCaixa = inteiro("UTILIZA_QUANTIDADE_CAIXA") == 1;
    c.realizarApontamentoRetRem = inteiro("REALIZAR_APONTAMENTO_RET_REM");
    c.servicos = inteiro("SERVICOS");
    if (!q.FieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE"))->IsNull())
        c.idModalidadeTransporte = q.FieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE"))->AsLargeInt();
    c.permitirTranspInterestadual = inteiro("PERMITIR_TRANSP_INTERESTADUAL");
    c.solicitarBoletimOcorrencia = inteiro("SOLICITAR_BOLETIM_OCORRENCIA") == 1;
    c.contratoDespesa = inteiro("CONTRATO_DESPESA") == 1;
    c.exigeOrdemCompraAnimais = inteiro("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1;
    return c;
}

PaineisCategoria DecidePaineisCategoria(const ConfiguracaoCategoria& categoria, bool documentoNFe,
                                        bool regraFinanceiraAtiva)
{
    PaineisCategoria p;
    // The first match wins: with both the bulletin and the contract switch set, only the bulletin
    // side is filled. The financial rule panel can open in this branch alone.
    if (categoria.solicitarBoletimOcorrencia) {
        p.solicita_boletim_ocorrencia = 1;
        p.boletim = true;
        p.regraFinanceira = regraFinanceiraAtiva;
    } else if (categoria.contratoDespesa) {
        p.contrato = true;
        p.contrato_despesa = 1;
    } else {
        p.ordemCompra = documentoNFe;
    }
    // Has to run after the chain above, since it takes back panels chosen there. A category with
    // both bulletin and cattle orders ends with boletim false and ordemCompraAnimais true.
    if (categoria.exigeOrdemCompraAnimais) {
        p.boletim = p.contrato = p.ordemCompra = p.regraFinanceira = false;
        p.ordemCompraAnimais = true;
        p.solicita_boletim_ocorrencia = 0;
        p.ordem_compra_animais = 1;
    }
    return p;
}

// The start day itself counts: with a start of 1 March, an entry on 1 March passes and one on the
// last day of February does not. A null QDate sorts before every valid one, so without the
// validity test a missing start would switch the rule on for any dated entry.
bool RegraFinanceiraAtiva(const QDate& inicio, const QDate& dataEntrada)
{
    return inicio.isValid() && dataEntrada.isValid() && dataEntrada >= inicio;
}

}  // namespace korva::xml
