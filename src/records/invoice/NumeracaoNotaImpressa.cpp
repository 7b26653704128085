/*
 * Gives a printed invoice its number from the company's sequence and writes it wherever it is
 * kept. The order matters: TravaSequenciaNotas first, then the reads of the next number and of the
 * number already stored, then GravaNumeroNotaImpressa, whose last statement commits. The
 * statements run on the shared connection, and the transaction passed in is checked to be open
 * before any of them.
 */
#include "src/records/invoice/NumeracaoNotaImpressa.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/ComandoRegistro.h"

namespace korva::registros {

namespace {

// The trailing space keeps the mark apart from the next word of the statement; an empty mark
// leaves the text as it was.
QString Marcado(const QString& marca) { return marca.isEmpty() ? QString() : marca + u' '; }

// Without an open transaction the table lock would not last until the number is written.
void ExigeAtiva(const platform::db::Transaction& transacao)
{
    if (!transacao.Active())
        throw platform::Exception(QStringLiteral("Numeração da nota fora de uma transação aberta."));
}

}  // namespace

void TravaSequenciaNotas(platform::db::Transaction& transacao)
{
    ExigeAtiva(transacao);
    // This mode still lets plain queries read the table, so a numbering that skips this call is
    // not held back when it reads the sequence.
    BancoCompartilhado().Execute(QStringLiteral("LOCK TABLE KORVA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE"));
}

// Call it with the lock already held. Otherwise two clerks who both read 120 would both be given
// 121.
std::optional<platform::Decimal> ProximoNumeroSequencia(platform::db::Transaction& transacao, qint64 codigoEmpresa,
                                                        const QString& marcaPrograma)
{
    ExigeAtiva(transacao);
    platform::db::Query consulta(&BancoCompartilhado());
    consulta.SQL().Add(QStringLiteral("Select %1Max(sequencia_nota) + 1 proxima_nota ").arg(Marcado(marcaPrograma)));
    consulta.SQL().Add(QStringLiteral("  from korva_mat.nota_saida_sequencia "));
    consulta.SQL().Add(QStringLiteral(" where codigo_empresa = :empresa "));
    consulta.ParamByName(QStringLiteral("empresa"))->SetAsInteger(codigoEmpresa);
    consulta.Open();
    const auto* proxima = consulta.FieldByName("proxima_nota");
    // Max over no rows still returns one row, holding null, and null plus 1 stays null. The test
    // is therefore on the value and not on an empty result.
    if (proxima->IsNull())
        return std::nullopt;
    return proxima->AsDecimal();
}

std::optional<NumeroGuardado> LeNumeroNotaEntrada(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    ExigeAtiva(transacao);
    platform::db::Query consulta(&BancoCompartilhado());
    consulta.SQL().SetText(QStringLiteral("SELECT USO_INTERNO, NOTA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA "
                                          "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    consulta.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetAsInteger(sequencialNotaEntrada);
    consulta.Open();
    if (consulta.IsEmpty())
        return std::nullopt;
    return NumeroGuardado{consulta.FieldByName("USO_INTERNO")->AsString(),
                          consulta.FieldByName("NOTA_ENTRADA")->AsDecimal()};
}

void GravaNumeroNotaImpressa(platform::db::Transaction& transacao, const NumeroImpresso& n)
{
    ExigeAtiva(transacao);
    platform::db::Database& banco = BancoCompartilhado();
    // Sets all the company's rows to the number: after 121 is written, the next Max + 1 is 122. A
    // company without a sequence row gets none here.
    Comando(banco, QStringLiteral(" UPDATE %1KORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota"
                                  "  WHERE CODIGO_EMPRESA = :empresa")
                       .arg(Marcado(n.marcaPrograma)))
        .Numero(QStringLiteral("nota"), n.numero)
        .Inteiro(QStringLiteral("empresa"), n.codigoEmpresa)
        .Executa(transacao);

    // The property column and its parameter enter together or not at all, which is why the binding
    // below repeats the test. When none is given, the stored property stays.
    Comando nota(banco, QStringLiteral(" UPDATE KORVA_MAT.NOTA_ENTRADA"
                                       "    SET USO_INTERNO = 'I', NOTA_ENTRADA = :nota%1"
                                       "  WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada")
                            .arg(n.idPropriedadeRural ? QStringLiteral(", ID_PROPRIEDADE_RURAL = :propriedade")
                                                      : QString()));
    nota.Numero(QStringLiteral("nota"), n.numero).Inteiro(QStringLiteral("sequencial_nota_entrada"), n.sequencialNotaEntrada);
    if (n.idPropriedadeRural)
        nota.Inteiro(QStringLiteral("propriedade"), *n.idPropriedadeRural);
    nota.Executa(transacao);

    // Has to remain the last of the three writes, because it carries the commit. A failure in an
    // earlier one leaves nothing committed by this method.
    Comando estoque(banco, QStringLiteral(" UPDATE KORVA_MAT.CONTA_CORRENTE_ESTOQUE SET DOCUMENTO = :documento"
                                          "  WHERE SEQUENCIAL_MATERIAL IN (SELECT SEQUENCIAL_MATERIAL"
                                          "                                  FROM KORVA_MAT.ITEM_ENTRADA"
                                          "                                 WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada)"));
    // The caller's commit of the whole connection, taken with the last write.
    estoque.Consulta().EndsWithCommit = true;
    estoque.Numero(QStringLiteral("documento"), n.numero)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), n.sequencialNotaEntrada)
        .Executa(transacao);
}

}  // namespace korva::registros
