/*
 * Turns a search box entry into an SQL condition plus the value to bind. MontaCondicaoPesquisa
 * checks the operator against OperadoresPesquisa, normalises the text by field and takes the
 * column at the field's enum position. The caption list, the column array and CampoPesquisa must
 * therefore keep one order; a new field has to be added to all three.
 */
#include "src/invoice_entry/PesquisaNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"

namespace korva::nota_entrada {

namespace {

// These two fields take numbers: their text must parse, and the comparison operators treat it as
// NUMERIC rather than as text.
bool PesquisaNumerica(CampoPesquisa campo)
{
    return campo == CampoPesquisa::Documento || campo == CampoPesquisa::CodigoEmitente;
}

}  // namespace

const QStringList& CamposPesquisa()
{
    static const QStringList campos{QStringLiteral("Documento"), QStringLiteral("Chave de Acesso"),
                                    QStringLiteral("Código Emitente"), QStringLiteral("CPF/CNPJ Emitente"),
                                    QStringLiteral("Nome Emitente")};
    return campos;
}

const QStringList& OperadoresPesquisa()
{
    static const QStringList operadores{QStringLiteral("="),        QStringLiteral("<"),
                                        QStringLiteral("<="),       QStringLiteral(">"),
                                        QStringLiteral(">="),       QStringLiteral("<>"),
                                        QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                        QStringLiteral("Finalizado")};
    return operadores;
}

QString OperadorInicial(CampoPesquisa Campo)
{
    return Campo == CampoPesquisa::NomeEmitente ? QStringLiteral("Contendo") : QStringLiteral("=");
}

const ColunasPesquisa& ColunasPesquisaNotaEntrada()
{
    // The list query must supply the aliases N, F and C. A null F.CGC switches code, tax number
    // and name to C together, so the three never mix two partners.
    static const ColunasPesquisa colunas{
        QStringLiteral("N.NOTA_ENTRADA"),
        QStringLiteral("N.CHAVE_ACESSO_NFE"),
        QStringLiteral("CASE WHEN F.CGC IS NULL THEN C.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END"),
        QStringLiteral("NVL(F.CGC, C.CGC)"),
        QStringLiteral("CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END"),
    };
    return colunas;
}

std::optional<CondicaoPesquisa> MontaCondicaoPesquisa(CampoPesquisa Campo, const QString& Operador,
                                                      const QString& Texto, const ColunasPesquisa& Colunas)
{
    // Only the operators of the list ever reach the statement.
    if (!OperadoresPesquisa().contains(Operador))
        throw platform::Exception(QStringLiteral("Operador de pesquisa inválido: ") + Operador);

    QString valor = Texto.trimmed();
    double numero = 0;
    // This holds for the LIKE operators too: Contendo with 12a on Documento yields no condition.
    if (PesquisaNumerica(Campo) && !TryStrToFloat(valor, numero))
        return std::nullopt;
    if (Campo == CampoPesquisa::ChaveAcesso || Campo == CampoPesquisa::CpfCnpjEmitente)
        valor = SomenteNumeros(valor);

    const QString& coluna = Colunas.at(static_cast<std::size_t>(Campo));
    const QString parametro = QStringLiteral("CAST(:VALOR_PESQUISA AS VARCHAR)");
    CondicaoPesquisa condicao;
    condicao.valor = valor;
    if (Operador == QStringLiteral("Contendo") || Operador == QStringLiteral("Iniciado")
        || Operador == QStringLiteral("Finalizado")) {
        // Iniciado drops the leading wildcard and Finalizado the trailing one; Contendo keeps
        // both, giving LIKE '%' || value || '%'.
        const QString antes = Operador == QStringLiteral("Iniciado") ? QString() : QStringLiteral("'%' || ");
        const QString depois = Operador == QStringLiteral("Finalizado") ? QString() : QStringLiteral(" || '%'");
        condicao.sql = QStringLiteral(" AND CAST(%1 AS VARCHAR) LIKE %2%3%4").arg(coluna, antes, parametro, depois);
    } else if (PesquisaNumerica(Campo)) {
        condicao.sql = QStringLiteral(" AND %1 %2 CAST(:VALOR_PESQUISA AS NUMERIC)").arg(coluna, Operador);
        // The parsed number replaces the text, so 0123 finds 123 and 9 counts as less than 10,
        // which text order would reverse.
        condicao.valor = numero;
    } else {
        condicao.sql = QStringLiteral(" AND %1 %2 %3").arg(coluna, Operador, parametro);
    }
    return condicao;
}

}  // namespace korva::nota_entrada
