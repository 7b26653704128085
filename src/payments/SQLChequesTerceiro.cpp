/*
 * Builds the SQL text for finding received cheques and for listing the ones chosen to pay with.
 * The text is put together from a condition for the search, the shared conditions and a test
 * against key list 9, which holds the chosen cheques. Key list 1 carries the input of some search
 * modes, so it must be filled before those statements run. Nothing is executed here: callers bind
 * the named parameters, including those of the shared conditions.
 */
#include "src/payments/SQLChequesTerceiro.h"

namespace korva::pagamento::cheques_terceiro::sql {

namespace {

// Conditions every search shares: the session's and the dialog's companies,
// not written off, something still open today.
const char* const kCondicoesComuns = R"SQL(
   AND KORVA.PERMISSAO_EMPRESA(C.CODIGO_EMPRESA) = 1
   AND (CAST(:CODIGO_EMPRESA AS numeric) = 0 OR C.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))
   AND C.DATA_BAIXA IS NULL
   AND C.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS numeric)
   AND PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, KORVA.AGORA()::date) > 0)SQL";

// False adds NOT EXISTS and gives cheques still free to choose; true gives those already in list
// 9. The text relies on the outer query naming the cheque table C.
QString Escolhido(bool jaEscolhido)
{
    return QStringLiteral("\n   AND %1 EXISTS ( SELECT 1 FROM KORVA.CLAUSULA_IN WHERE NUMERO = C.SEQUENCIAL_CHEQUE_PRE AND CHAVE = 9 )")
        .arg(jaEscolhido ? QString() : QStringLiteral("NOT"));
}

// The condition is joined to the others with AND and gets no parentheses, so one with an OR at its
// top level must bring its own, or the OR would bypass the company and open-value conditions. Tag
// and condition are read as Latin-1, so they should stay plain ASCII.
QString Procura(const char* tag, const char* condicao, bool jaEscolhido)
{
    return QStringLiteral("SELECT /*PRG #%1*/ C.SEQUENCIAL_CHEQUE_PRE\n  FROM KORVA_FIN.CHEQUE_PRE C\n WHERE %2")
               .arg(QLatin1String(tag), QLatin1String(condicao)) +
           QLatin1String(kCondicoesComuns) + Escolhido(jaEscolhido) + QStringLiteral("\n ORDER BY C.SEQUENCIAL_CHEQUE_PRE");
}

}  // namespace

QString MontaSQLCheques(ModoPesquisa modo)
{
    QString condicao;
    // A new mode needs a case here: with condicao empty, WHERE would be followed directly by AND
    // and the statement would not parse.
    switch (modo) {
    case ModoPesquisa::Chave:
    case ModoPesquisa::NumeroCheque:
        // Both modes expect cheque keys in list 1. A search by cheque number must therefore be
        // turned into keys first, which is what TextoProcuraCheque returns.
        condicao = QStringLiteral("C.SEQUENCIAL_CHEQUE_PRE IN ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1 )");
        break;
    case ModoPesquisa::Cliente: condicao = QStringLiteral("C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS numeric)"); break;
    case ModoPesquisa::Periodo:
        condicao = QStringLiteral("C.DATA_VENCIMENTO BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date)");
        break;
    case ModoPesquisa::CodigoBarras:
        // Bar codes are text, so they come from the CARACTER column of the list and not from
        // NUMERO.
        condicao = QStringLiteral("C.CODIGO_BARRA IN ( SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1 )");
        break;
    }
    // Modes in which UsuarioMarca holds start with the rows unticked; in the others the hits
    // arrive already ticked.
    const QString flag = UsuarioMarca(modo) ? QStringLiteral("0") : QStringLiteral("1");
    return QStringLiteral("SELECT /*PRG #0000*/ %1 FLAG,\r\n       TABELA.*\r\n  FROM (SELECT C.SEQUENCIAL_CHEQUE_PRE CHAVE, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.CONTA NUMERO_CONTA,\r\n"
                          "               C.NUMERO_CHEQUE, C.DATA_VENCIMENTO, C.DATA_BAIXA, C.CODIGO_CLIENTE, C.CODIGO_EMPRESA,\r\n"
                          "               C.VALOR, C.VALOR_BAIXADO, C.CODIGO_TIPO_BAIXA, C.CODIGO_EMPENHO,\r\n"
                          "               PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, KORVA.AGORA()::date) VALOR_ABERTO,\r\n"
                          "               PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, KORVA.AGORA()::date) VALOR_ATUALIZADO\r\n"
                          "          FROM KORVA_FIN.CHEQUE_PRE C\r\n"
                          "         WHERE %2")
               .arg(flag, condicao) +
           QLatin1String(kCondicoesComuns) + Escolhido(false) + QStringLiteral(") TABELA\r\n ORDER BY TABELA.CHAVE,TABELA.CODIGO_BANCO");
}

// The open value is shown but not filtered, so a chosen cheque with nothing left open still
// appears. One that fails the company or write-off conditions is neither listed nor added to
// TOTAL_VALOR, even though its key is still in list 9.
QString TextoChequesSelecionados()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #0000*/ TABELA.*, SUM(TABELA.VALOR_ATUALIZADO) OVER() TOTAL_VALOR
  FROM (SELECT C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.CONTA NUMERO_CONTA, C.NUMERO_CHEQUE,
               C.DATA_VENCIMENTO, C.DATA_BAIXA, C.CODIGO_CLIENTE, C.CODIGO_EMPRESA, C.VALOR, C.VALOR_BAIXADO,
               C.CODIGO_TIPO_BAIXA, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
               PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, KORVA.AGORA()::date) VALOR_ABERTO,
               PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, KORVA.AGORA()::date) VALOR_ATUALIZADO,
               C.CODIGO_EMPENHO
          FROM KORVA_FIN.CHEQUE_PRE C
          LEFT JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE
         WHERE C.SEQUENCIAL_CHEQUE_PRE IN ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 9 )
           AND KORVA.PERMISSAO_EMPRESA(C.CODIGO_EMPRESA) = 1
           AND (CAST(:CODIGO_EMPRESA AS numeric) = 0 OR C.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS numeric))
           AND C.DATA_BAIXA IS NULL
           AND C.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS numeric)) TABELA
 ORDER BY TABELA.SEQUENCIAL_CHEQUE_PRE, TABELA.CODIGO_BANCO)SQL");
}

QString TextoProcuraChave(bool jaEscolhido)
{
    return Procura("6341", "C.SEQUENCIAL_CHEQUE_PRE = CAST(:chave AS numeric)", jaEscolhido);
}

// Agency and account are compared as text, so leading zeros count: '0123' does not find '123'. The
// bank is compared as a number.
QString TextoProcuraCheque(bool jaEscolhido)
{
    // An empty agency or account matches only cheques without one.
    return Procura("0000",
                   "C.NUMERO_CHEQUE = :numero\n"
                   "   AND C.CODIGO_BANCO = CAST(:banco AS numeric)\n"
                   "   AND ((coalesce(:agencia, '') = '' AND nullif(trim(C.CODIGO_AGENCIA), '') IS NULL) OR C.CODIGO_AGENCIA = :agencia)\n"
                   "   AND ((coalesce(:conta, '') = '' AND nullif(trim(C.CONTA), '') IS NULL) OR C.CONTA = :conta)",
                   jaEscolhido);
}

// There is no limit of one row: cheques that share a bar code all come back, in key order.
QString TextoProcuraCodigoBarra(bool jaEscolhido)
{
    return Procura("6341", "C.CODIGO_BARRA = :codigo_barra", jaEscolhido);
}

QString TextoPesquisaCliente()
{
    return QStringLiteral(R"SQL(SELECT /*PRG #0000*/ razao_social "Razão Social", codigo_cliente "Código", nome_fantazia "Fantasia" FROM KORVA_FIN.CLIENTE)SQL");
}

}  // namespace korva::pagamento::cheques_terceiro::sql
