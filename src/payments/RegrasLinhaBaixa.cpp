/*
 * Checks a write-off row before it is stored and raises RecusaBaixa at the first rule broken. The
 * account check queries the database for each filled slot and returns the keys found; the ceiling,
 * sign and date checks work only on their arguments. The date range and the money format are also
 * used by the reversal rules.
 */
#include "src/payments/RegrasLinhaBaixa.h"

#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/payments/RecusaBaixa.h"

using platform::Decimal;

namespace korva::pagamento {

namespace {

// Both name tables are indexed by slot, so their order must match NumerosContas.
const char* const kNomesContas[4] = {"acréscimo 1", "acréscimo 2", "desconto 1", "desconto 2"};
const char* const kNomesAtiva[4] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};

// The account of the number for the company or a head office of it.
const char* const kValidaConta = R"SQL(SELECT C.codigo_conta_contabil,
       pkg_conta_contabil.possui_filhos(C.codigo_conta_contabil) POSSUI_FILHOS
  FROM korva_fis.conta_contabil C
 WHERE C.conta = :numero_conta
   AND (C.codigo_empresa = :codigo_empresa
        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM korva_fis.filial F
                                 WHERE F.codigo_empresa_filial = :codigo_empresa))
 ORDER BY C.codigo_conta_contabil)SQL";

// An account with children fails this query as well, so a row found here is both active and a
// leaf.
const char* const kContaAtiva = R"SQL(SELECT 1
  FROM korva_fis.conta_contabil C
 WHERE C.conta = :numero_conta
   AND C.ativa = 1
   AND pkg_conta_contabil.possui_filhos(C.codigo_conta_contabil) = 0
   AND (C.codigo_empresa = :empresa
        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM korva_fis.filial F
                                 WHERE F.codigo_empresa_filial = :empresa)))SQL";

bool Vazia(const QString& numero)
{
    // Only a single "0" counts as empty; "00" is looked up like any other number.
    const QString t = numero.trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

}  // namespace

// The first failing slot ends the call by exception, so no partial set of keys is returned.
ChavesContas ValidaContasLinha(const NumerosContas& numeros, qint64 empresaLocal, qint64 empresa)
{
    ChavesContas chaves;
    for (int i = 0; i < 4; ++i) {
        const QString numero = numeros[size_t(i)].trimmed();
        if (Vazia(numero))
            continue;
        // Several accounts can share the number; the query sorts by key and the lowest one is
        // used.
        auto conta = sql::Abre(QString::fromUtf8(kValidaConta), {{"numero_conta", numero}, {"codigo_empresa", empresaLocal}});
        // Tested before the active query, which also rejects parents and would report this account
        // as inactive instead.
        if (!conta->IsEmpty() && conta->FieldByName("POSSUI_FILHOS")->AsInteger() > 0)
            throw RecusaBaixa(CaixaRecusa::Erro, QStringLiteral("A conta %1 não é do último nível !")
                                                     .arg(QString::fromUtf8(kNomesContas[i])));
        // This runs even when the first query found nothing, so a number unknown to both companies
        // is refused here. A slot stays without a key only when it was empty or when `empresa` has
        // the account and `empresaLocal` does not.
        if (!sql::Existe(QString::fromUtf8(kContaAtiva), {{"numero_conta", numero}, {"empresa", empresa}}))
            throw RecusaBaixa(CaixaRecusa::Erro,
                              QStringLiteral("ATENÇÃO: Conta %1 não está ativa. Por Favor, selecione outra.")
                                  .arg(QString::fromUtf8(kNomesAtiva[i])));
        if (!conta->IsEmpty())
            chaves[size_t(i)] = conta->FieldByName("CODIGO_CONTA_CONTABIL")->AsLargeInt();
    }
    return chaves;
}

void ValidaTetoLiquido(bool bloqueiaValorMaior, bool linhaLida, const Decimal& liquido, const Decimal& liquidoLido)
{
    // Equal or lower values pass: with 100.00 read, 100.00 is accepted and 100.01 is refused.
    if (bloqueiaValorMaior && linhaLida && liquido > liquidoLido)
        throw RecusaBaixa(CaixaRecusa::Erro,
                          QStringLiteral("Operação não permitida! O valor líquido do título não pode ser maior que o "
                                         "valor calculado R$ ") +
                              FormataValor(liquidoLido) + QLatin1Char('!'));
}

QString FormataValor(const Decimal& valor) { return FormatFloat(QStringLiteral("#,###,###,##0.00"), valor); }

bool DataForaDoIntervalo(const QDate& data)
{
    // Both limits are included. An invalid date answers false, so a caller that needs a date must
    // test for it separately.
    return data.isValid() && (data < QDate(1900, 1, 1) || data > QDate(2099, 12, 31));
}

void ValidaEntradaLinha(const ValoresDigitados& v, const QDate& data)
{
    const std::pair<const char*, const Decimal*> valores[] = {
        {"O Valor Bruto", &v.bruto},    {"O Acréscimo 1", &v.acrescimo1}, {"O Acréscimo 2", &v.acrescimo2},
        {"O Desconto 1", &v.desconto1}, {"O Desconto 2", &v.desconto2},
    };
    // Zero passes. With discount 1 at -1 and discount 2 at -2, the message names discount 1.
    for (const auto& [nome, valor] : valores)
        if (*valor < Decimal(0))
            throw RecusaBaixa(CaixaRecusa::Erro,
                              QString::fromUtf8(nome) + QStringLiteral(" da baixa não pode ser negativo!"));
    if (DataForaDoIntervalo(data))
        throw RecusaBaixa(CaixaRecusa::Erro, QString::fromUtf8(kDataInvalida));
}

}  // namespace korva::pagamento
