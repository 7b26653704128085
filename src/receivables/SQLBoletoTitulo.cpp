/*
 * Answers questions about a title's boletos, receipts and bank instructions, and reads the company
 * settings that govern them. BoletosDoTitulo returns a statement for the caller to run; the other
 * functions run theirs at once and give back a plain value. No state is kept between calls, so
 * each answer reflects the database at that moment.
 */
#include "src/receivables/SQLBoletoTitulo.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_receber::sql_boleto {

// Newest first, with the key settling equal creation times. An origin other than 'A', null
// included, is described as Manual.
QString BoletosDoTitulo()
{
    return QStringLiteral(R"SQL(/*PRG# 4050*/
SELECT b.id_titulo_receber_boleto, b.sequencial_titulo_receber, b.boleto_impresso, b.nome_arquivo,
       b.usuario_criacao, b.data_criacao, b.origem, b.valor_boleto, b.justificativa,
       CASE WHEN b.origem = 'A' THEN 'Faturamento' ELSE 'Manual' END AS descricao_origem
  FROM korva_fin.titulo_receber_boleto b
 WHERE b.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY b.data_criacao DESC, b.id_titulo_receber_boleto DESC)SQL");
}

// One row from one branch is enough, so UNION ALL spares the removal of duplicates. A new kind of
// receipt needs its own branch here.
bool TemRecebimento(const QVariant& titulo)
{
    // Whatever the page "Histórico Recebimento" lists: receipts by bank, by
    // cheque and by cash (invoice receipts, also those awaiting approval),
    // and a title written off without any of them.
    return korva::sql::Existe(QStringLiteral(R"SQL(
SELECT 1 FROM korva_fin.recebimento_titulo WHERE sequencial_titulo_receber = :t
UNION ALL
SELECT 1 FROM korva_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = :t
UNION ALL
SELECT 1 FROM korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = :t
UNION ALL
SELECT 1 FROM korva_ger.recebimento_fatura_wf WHERE sequencial_titulo_receber = :t AND situacao = 'P'
UNION ALL
SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :t AND data_baixa IS NOT NULL)SQL"),
                              {{"t", titulo}});
}

// Needs both an instruction of the kind filtered here and a boleto of the title; an instruction on
// a title without a boleto does not count.
bool ValorModificadoPorInstrucao(const QVariant& titulo)
{
    return korva::sql::Existe(QStringLiteral(R"SQL(
SELECT 1
  FROM korva_fin.instrucao_titulo i
  JOIN korva_fin.instrucao_cobranca c ON c.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
 WHERE i.sequencial_titulo_receber = :t
   AND c.campo_modificacao = 'V' AND c.tipo_complemento = 'N' AND c.atualiza_titulo = 1
   AND EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto b WHERE b.sequencial_titulo_receber = :t))SQL"),
                              {{"t", titulo}});
}

// Looks at the conversion from its result: the title must be the destination, not the origin.
bool OriginadoDeBoleto(const QVariant& titulo)
{
    return korva::sql::Existe(QStringLiteral(R"SQL(
SELECT 1 FROM korva_fin.item_conversao_receber
 WHERE sequencial_titulo_destino = :t AND origem = 'B')SQL"),
                              {{"t", titulo}});
}

// The package's number is passed on unchanged, except that null becomes 0.
int PossuiRetiradaBanco(const QVariant& titulo)
{
    return korva::sql::Valor(QStringLiteral("SELECT pkg_titulo_receber.possui_retirada_banco(CAST(:t AS numeric)) "
                                            "AS possui_retirada_banco"),
                             {{"t", titulo}})
        .toInt();
}

// A company without a row gets the struct's defaults. The flag is true for exactly 1; null counts
// as 0.
ParametrosVenda ParametrosVendaDaEmpresa(const QVariant& empresa)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT coalesce(desconto_abatimento_boleto, 0), codigo_instrucao_cancelamento
  FROM korva_ven.parametros WHERE codigo_empresa = :e)SQL"),
                                    {{"e", empresa}});
    ParametrosVenda p;
    if (!q->IsEmpty()) {
        p.descontoAbatimentoBoleto = q->Fields(0)->AsInteger() == 1;
        p.codigoInstrucaoCancelamento = q->Fields(1)->AsString();
    }
    return p;
}

// nullopt means that the company does not send boletos by e-mail. The process condition sits in
// the join, so a company that sends them but has no such text still gets a result; in the WHERE
// clause it would drop that row.
std::optional<TextoEmailBoleto> EmailBoletoDaEmpresa(const QVariant& empresa)
{
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT t.assunto, t.mensagem
  FROM korva_fin.parametros p
  LEFT JOIN korva.auto_texto t ON t.id_auto_texto = p.id_auto_texto AND t.id_processo_notificacao = 1
 WHERE p.codigo_empresa = :e AND p.enviar_email_boleto = 1)SQL"),
                                    {{"e", empresa}});
    if (q->IsEmpty())
        return std::nullopt;
    return TextoEmailBoleto{q->Fields(0)->AsString(), q->Fields(1)->AsString()};
}

// The inner join finds nothing for a title without an account, and the result is then an empty
// string.
QString NumeroContaDoTitulo(const QVariant& titulo)
{
    return korva::sql::Valor(QStringLiteral(R"SQL(
SELECT c.numero_conta
  FROM korva_fin.titulo_receber t
  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente
 WHERE t.sequencial_titulo_receber = :t)SQL"),
                             {{"t", titulo}})
        .toString();
}

// The mere presence of a row counts; its contents are not examined.
bool TemInconsistencia(const QVariant& titulo)
{
    return korva::sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.titulo_receb_inconsistencia "
                                             "WHERE sequencial_titulo_receber = :t"),
                              {{"t", titulo}});
}

}  // namespace korva::titulo_receber::sql_boleto
