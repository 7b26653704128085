/*
 * Keeps the bank account fields of a title consistent with the registered accounts.
 * ResolveNumeroConta turns a typed number into an account key and name, and ValidaContaCorrente
 * checks the result before a save, possibly replacing it with a correspondent bank's account.
 * EstadoConta lives with the caller and carries the last validated bank and account between saves,
 * so unchanged data is not checked again. ContaPadraoDoBanco and SQLPesquisaContaCorrente offer
 * accounts to choose from, under the same company filter that the number search uses.
 */
#include "src/receivables/ContaCorrenteTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::titulo_receber {

using platform::db::DataSet;
using platform::db::Field;

namespace {

Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }
// A text of blanks counts as empty, just as null does.
bool Vazio(const Field* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }
QVariant Valor(const Field* f) { return f->IsNull() ? QVariant() : f->Value(); }
// Two missing values are equal, and a missing one differs from a present one. Present values are
// compared as text, so the number 12 and the string "12" match whatever type the field delivers.
bool Iguais(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.toString() == b.toString();
}

void LimpaChaveENome(DataSet& T)
{
    Campo(T, "SEQUENCIAL_CONTA_CORRENTE")->Clear();
    Campo(T, "NOME_CONTA_CORRENTE")->Clear();
}

// Does not return: Abort raises EAbort, which stops the save, so the code after a call can rely on
// the check having passed. The typed number stays in the title for correction; only the key and
// name are cleared. An empty `foca` is allowed.
[[noreturn]] void Recusa(DataSet& T, EstadoConta& estado, const QString& texto, const std::function<void()>& foca)
{
    estado.PesquisarConta = true;
    platform::ui::MessageDlg(texto, platform::ui::mtError, {platform::ui::mbOK});
    LimpaChaveENome(T);
    if (foca)
        foca();
    platform::Abort();
}

// Meant to be appended to a WHERE clause in which `c` is the account table. For company 5 it
// accepts accounts of company 5, and those of company 2 if a branch row names 2 as the company and
// 5 as its branch.
const char* const kFiltroEmpresa = R"SQL(
   AND (c.codigo_empresa = :empresa
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = :empresa)))SQL";

}  // namespace

void ValidaContaCorrente(DataSet& T, EstadoConta& estado, const std::function<void()>& FocaConta)
{
    // Taken before any field is rewritten, so the comparisons and queries below see what the user
    // left in the title.
    estado.new_banco = Valor(Campo(T, "CODIGO_BANCO"));
    estado.new_conta = Valor(Campo(T, "SEQUENCIAL_CONTA_CORRENTE"));
    if (Vazio(Campo(T, "DATA_BAIXA"))) {
        const bool temNumero = !Vazio(Campo(T, "NUMERO_CONTA"));
        // The query runs only for a title with a number whose bank or account changed since the
        // last validation. Going from bank 1, account 12 to bank 3, account 12 is checked again,
        // since the account may not belong to bank 3.
        if (temNumero && (!Iguais(estado.new_conta, estado.old_conta) || !Iguais(estado.new_banco, estado.old_banco))) {
            // Key and bank are both conditions, so an account of another bank yields no row. The
            // left joins keep accounts that have no correspondent.
            const auto conta = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4104*/ c.sequencial_conta_corrente, c.nome,
       c.codigo_empresa, coalesce(b.banco_correspondente, 0) AS banco_correspondente,
       coalesce(c.seq_conta_correspondente, 0) AS seq_conta_correspondente,
       cr.numero_conta AS numero_correspondente, cr.nome AS nome_correspondente,
       ar.codigo_banco AS banco_da_correspondente,
       c.numero_conta, b.codigo_banco, b.nome AS nome_banco
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cr ON cr.sequencial_conta_corrente = c.seq_conta_correspondente
  LEFT JOIN korva_fin.agencia ar ON ar.sequencial_agencia = cr.sequencial_agencia
 WHERE c.sequencial_conta_corrente = :conta
   AND b.codigo_banco = :banco)SQL"),
                                         {{"conta", estado.new_conta}, {"banco", estado.new_banco}});
            if (conta->IsEmpty())
                Recusa(T, estado, QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"),
                       FocaConta);
            auto coluna = [&conta](const char* nome) { return conta->FieldByName(QLatin1String(nome)); };
            // Applied only where the caller works by local company; otherwise accounts of other
            // companies pass.
            if (estado.nUtilizaEmpresaLocal &&
                coluna("CODIGO_EMPRESA")->AsString() != Campo(T, "CODIGO_EMPRESA_LOCAL")->AsString())
                Recusa(T, estado,
                       QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"),
                       FocaConta);
            Campo(T, "NOME_CONTA_CORRENTE")->SetValue(coluna("NOME")->Value());
            // Both are needed: the bank must be flagged as collecting through a correspondent and
            // the account must name the correspondent's account. The coalesce in the query turns
            // nulls into 0, which means no.
            const bool correspondente =
                coluna("BANCO_CORRESPONDENTE")->AsInteger() == 1 && coluna("SEQ_CONTA_CORRESPONDENTE")->AsInteger() != 0;
            if (!correspondente) {
                Campo(T, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(coluna("SEQUENCIAL_CONTA_CORRENTE")->Value());
                Campo(T, "SEQ_CONTA_CORRESPONDENTE")->Clear();
                Campo(T, "BANCO_CORRESPONDENTE")->Clear();
            } else {
                // The correspondent bank collects: the title goes to its account
                // and the chosen one becomes the correspondent data.
                Campo(T, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(coluna("SEQ_CONTA_CORRESPONDENTE")->Value());
                // Example: account 12 of bank 900 points to account 7 of bank 100. The title ends
                // with account 7 and bank 100, while SEQ_CONTA_CORRESPONDENTE gets 12 and
                // BANCO_CORRESPONDENTE gets 900.
                Campo(T, "CODIGO_BANCO")->SetValue(coluna("BANCO_DA_CORRESPONDENTE")->Value());
                Campo(T, "NUMERO_CONTA")->SetValue(coluna("NUMERO_CORRESPONDENTE")->Value());
                Campo(T, "NOME_CONTA_CORRENTE")->SetValue(coluna("NOME_CORRESPONDENTE")->Value());
                Campo(T, "SEQ_CONTA_CORRESPONDENTE")->SetValue(coluna("SEQUENCIAL_CONTA_CORRENTE")->Value());
                Campo(T, "BANCO_CORRESPONDENTE")->SetValue(coluna("CODIGO_BANCO")->Value());
                Campo(T, "NUMERO_CONTA_CORRES")->SetValue(coluna("NUMERO_CONTA")->Value());
                Campo(T, "NOME_BANCO_CORRESPONDENTE")->SetValue(coluna("NOME_BANCO")->Value());
                Campo(T, "NOME_CONTA_CORRES")->SetValue(coluna("NOME")->Value());
            }
        } else if (!temNumero && !Iguais(estado.new_conta, estado.old_conta) &&
                   !Vazio(Campo(T, "BANCO_CORRESPONDENTE")) && estado.new_conta.isValid()) {
            // Only the key changed: an inactive account is refused.
            const QVariant ativa = sql::Valor(
                QStringLiteral("SELECT ativa FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"),
                {{"conta", estado.new_conta}});
            // Only an exact "N" refuses the account; another value lets the save go on.
            if (ativa.toString() == QLatin1String("N")) {
                Campo(T, "SEQUENCIAL_CONTA_CORRENTE")->Clear();
                platform::ui::MessageDlg(QStringLiteral("Número da conta inválido! Verifique!"), platform::ui::mtWarning,
                                         {platform::ui::mbOK});
                platform::Abort();
            }
        }
        // Without a number the account data goes as a whole, the key included; the title's bank
        // stays.
        if (!temNumero)
            for (const char* nome : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE",
                                     "NOME_CONTA_CORRES", "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE",
                                     "NUMERO_CONTA_CORRES"})
                Campo(T, nome)->Clear();
    }
    // Read from the title again rather than copied from new_banco and new_conta, because the
    // correspondent branch may have replaced both. In the example above 100 and 7 are remembered,
    // so the next save sees no change. A settled title also reaches this point, unchecked.
    estado.old_banco = Valor(Campo(T, "CODIGO_BANCO"));
    estado.old_conta = Valor(Campo(T, "SEQUENCIAL_CONTA_CORRENTE"));
}

std::optional<ContaPadrao> ContaPadraoDoBanco(const QVariant& banco, const QVariant& empresa, bool empresaLocal)
{
    QString texto = QStringLiteral(R"SQL(SELECT c.sequencial_conta_corrente, c.numero_conta, c.nome
  FROM korva_fin.banco b
  JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = b.sequencial_conta_corrente
 WHERE b.codigo_banco = :banco)SQL");
    if (empresaLocal)
        texto += QLatin1String(kFiltroEmpresa);
    const auto conta = sql::Abre(texto, {{"banco", banco}, {"empresa", empresa}});
    // The fields are read by position: 0 is the key, 1 the number, 2 the name. An account without
    // a number is treated as no default.
    if (conta->IsEmpty() || conta->Fields(1)->AsString().isEmpty())
        return std::nullopt;
    return ContaPadrao{conta->Fields(0)->Value(), conta->Fields(1)->AsString(), conta->Fields(2)->AsString()};
}

// The text is returned unexecuted: whoever runs it must supply :banco and, with `empresaLocal`,
// :empresa as well. The "ID" column carries the account key, which is what ResolveNumeroConta
// expects from `escolhe`.
QString SQLPesquisaContaCorrente(bool empresaLocal)
{
    QString texto = QStringLiteral(R"SQL(SELECT /*PRG #4104*/ c.numero_conta AS "Conta", c.nome AS "Nome",
       b.nome AS "Banco", a.codigo_agencia AS "Agência", c.sequencial_conta_corrente AS "ID"
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE a.codigo_banco = :banco)SQL");
    if (empresaLocal)
        texto += QLatin1String(kFiltroEmpresa);
    return texto;
}

void ResolveNumeroConta(DataSet& T, bool empresaLocal, const std::function<QVariant()>& escolhe)
{
    // An erased number must not leave the key of the former account behind.
    if (Vazio(Campo(T, "NUMERO_CONTA"))) {
        LimpaChaveENome(T);
        return;
    }
    // Clears the typed number too, unlike LimpaChaveENome, which leaves it for the user to
    // correct.
    auto limpa = [&T] {
        for (const char* nome : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
            Campo(T, nome)->Clear();
    };
    try {
        // Only the title's bank's accounts (and the local company's) count.
        QString texto = QStringLiteral(R"SQL(SELECT c.sequencial_conta_corrente, c.nome
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE a.codigo_banco = :banco
   AND c.numero_conta = :numero)SQL");
        if (empresaLocal)
            texto += QLatin1String(kFiltroEmpresa);
        const auto contas = sql::Abre(texto, {{"banco", Valor(Campo(T, "CODIGO_BANCO"))},
                                             {"numero", Campo(T, "NUMERO_CONTA")->AsString()},
                                             {"empresa", Valor(Campo(T, "CODIGO_EMPRESA_LOCAL"))}});
        // Zero or one match is settled without asking. An unknown number keeps its text but loses
        // key and name, so an earlier account cannot remain attached to it.
        if (contas->RecordCount() < 2) {
            if (contas->IsEmpty()) {
                LimpaChaveENome(T);
                return;
            }
            Campo(T, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(contas->Fields(0)->Value());
            Campo(T, "NOME_CONTA_CORRENTE")->SetValue(contas->Fields(1)->Value());
            return;
        }
        platform::ui::MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a "
                                                "conta corrente desejada na pesquisa a seguir!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        // A missing callback and a search closed without a choice are treated alike: number, key
        // and name are cleared, since the number alone is ambiguous.
        const QVariant escolhida = escolhe ? escolhe() : QVariant();
        if (!escolhida.isValid() || escolhida.isNull()) {
            limpa();
            return;
        }
        Campo(T, "SEQUENCIAL_CONTA_CORRENTE")->SetValue(escolhida);
        // The callback returns only the key, so the name is fetched separately.
        Campo(T, "NOME_CONTA_CORRENTE")
            ->SetValue(sql::Valor(
                QStringLiteral("SELECT nome FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = :conta"),
                {{"conta", escolhida}}));
    } catch (const platform::EAbort&) {
        // Listed ahead of the general handler so that an abort reaches the caller instead of being
        // absorbed below.
        throw;
    } catch (const std::exception&) {
        // Another failure, such as a query error, is not reported: the title is left with no
        // account rather than a half-resolved one.
        limpa();
    }
}

}  // namespace korva::titulo_receber
