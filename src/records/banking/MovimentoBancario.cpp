/*
 * Reads and writes bank movements through one table description, which maps each field of the
 * record to its column. Whole-row calls go straight to that table, while changes to one or two
 * columns run their own UPDATE text through a shared helper that binds the movement's key.
 * Numbering a cheque first reads the movement's present number and looks for another cheque with
 * the new one, and only then writes. Those are separate statements, so the account's numbering
 * lock has to be taken before them in the same transaction. The remaining methods fill update
 * objects with the columns that each kind of movement writes.
 */
#include "src/records/banking/MovimentoBancario.h"

#include "platform/db/Query.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/records/tabela/TabelaRegistro.h"

namespace korva::registros {

namespace {

using M = MovimentoBancario;
using C = Coluna<M>;

// Maps the record to its table: one key column, one version column, and plain columns for the
// rest. A field added to the record is not stored until it also has a line here, and the column
// names used by the Prepara methods are the ones listed here.
const Tabela<M>& Movimentos()
{
    // A function-local static is built on the first call and shared by all later ones, so the
    // returned reference stays valid between calls.
    static const Tabela<M> tabela("korva_fin.movimento_bancario", {
        C{"SEQUENCIAL_MOVIMENTO_BANCARIO", &M::sequencialMovimentoBancario}.Chave(),
        C{"SEQUENCIAL_CONTA_CORRENTE", &M::sequencialContaCorrente},
        C{"CODIGO_EMPRESA", &M::codigoEmpresa},
        C{"DATA", &M::data},
        C{"DATA_VENCIMENTO", &M::dataVencimento},
        C{"CODIGO_HISTORICO", &M::codigoHistorico},
        C{"CODIGO_ESPECIE_MOVIMENTO", &M::codigoEspecieMovimento},
        C{"ESPECIE", &M::especie},
        C{"DOCUMENTO", &M::documento},
        C{"COMPLEMENTO", &M::complemento},
        C{"NOMINAL", &M::nominal},
        C{"VALOR", &M::valor},
        C{"CODIGO_EMPENHO", &M::codigoEmpenho},
        C{"CODIGO_OBJETO_CUSTO", &M::codigoObjetoCusto},
        C{"SEQUENCIAL_COBRANCA", &M::sequencialCobranca},
        C{"ORIGEM", &M::origem},
        C{"SITUACAO", &M::situacao},
        C{"DATA_CONCILIACAO", &M::dataConciliacao},
        C{"USUARIO_ESTORNO", &M::usuarioEstorno},
        C{"JUSTIFICATIVA_ESTORNO", &M::justificativaEstorno},
        C{"DATA_ESTORNO", &M::dataEstorno},
        C{"IMPRIME_RECIBO", &M::imprimeRecibo},
        C{"VERSAO_REGISTRO", &M::versaoRegistro}.Versao(),
    });
    return tabela;
}

// Runs one statement on a single movement. The text must contain a parameter named :sequencial,
// which is bound here, and liga binds whatever other parameters the text has. The lambdas passed
// as liga capture by reference, so they rely on being run before this call returns.
void ExecutaNoMovimento(platform::db::Database& banco, platform::db::Transaction& transacao, const QString& texto,
                        qint64 sequencial, const std::function<void(platform::db::Query&)>& liga)
{
    Movimentos().Esquema().Executa(
        banco, transacao, texto,
        [&](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(sequencial);
            liga(q);
        },
        true);
}

}  // namespace

// The key is taken from the record as given; no number is drawn here, unlike in
// RegistraChequeCancelado.
void MovimentosBancarios::Insere(platform::db::Transaction& transacao, const MovimentoBancario& movimento)
{
    Movimentos().Insere(banco_, transacao, movimento);
}

// Takes two full records: comoLido is the row as the caller read it, version included, and novo is
// the row wanted. Keep an untouched copy of what Le returned to pass as comoLido, instead of
// editing it in place.
void MovimentosBancarios::Atualiza(platform::db::Transaction& transacao, const MovimentoBancario& comoLido,
                                   const MovimentoBancario& novo)
{
    Movimentos().Atualiza(banco_, transacao, comoLido, novo);
}

void MovimentosBancarios::Exclui(platform::db::Transaction& transacao, const MovimentoBancario& comoLido)
{
    Movimentos().Exclui(banco_, transacao, comoLido);
}

std::optional<MovimentoBancario> MovimentosBancarios::Le(qint64 sequencialMovimentoBancario)
{
    // Only the key of this record is filled; the other fields keep their defaults and serve no
    // purpose in the lookup.
    MovimentoBancario chave;
    chave.sequencialMovimentoBancario = sequencialMovimentoBancario;
    return Movimentos().Le(banco_, chave);
}

// The amount replaces the stored one and is not subtracted from it. For a movement of 100.00 that
// loses a payment of 30.00, the caller passes 70.00.
void MovimentosBancarios::AlteraValor(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                                      const platform::Decimal& valor)
{
    ExecutaNoMovimento(banco_, transacao,
                       QStringLiteral("UPDATE korva_fin.movimento_bancario SET valor = :valor\n"
                                      " WHERE sequencial_movimento_bancario = :sequencial"),
                       sequencialMovimentoBancario,
                       [&](platform::db::Query& q) { q.ParamByName(QStringLiteral("valor"))->SetAsDecimal(valor); });
}

// Must run before NumeraCheque or TrocaNumeroCheque, in the same transaction. Both check the
// number in one statement and write it in another, so without the lock two users could each find
// number 1050 free and both store it. The lock is per account, so cheques of other accounts need
// their own call.
void MovimentosBancarios::TravaNumeracaoCheques(platform::db::Transaction& transacao, qint64 sequencialContaCorrente)
{
    Comando(banco_, QStringLiteral("SELECT korva_fin.trava_numeracao_cheques(CAST(:conta AS numeric))"))
        .Inteiro(QStringLiteral("conta"), sequencialContaCorrente)
        .Executa(transacao);
}

namespace {

// An empty document reads as null: "-" and empty both mean not numbered.
bool SemNumero(const QString& d) { return d.trimmed().isEmpty() || d.trimmed() == QLatin1String("-"); }

// What the checks need from one read: the number stored now, the account number for the messages,
// and whether the wanted number is taken.
struct NumeroAtual {
    QString documento, conta;
    bool outroComONumero = false;
};

// The movement's number now and whether another cheque of its account holds
// `documento`; nothing when the movement is gone.
std::optional<NumeroAtual> LeNumeroAtual(platform::db::Database& banco, qint64 sequencialMovimentoBancario,
                                         const QString& documento)
{
    platform::db::Query q(&banco);
    // The LEFT JOIN keeps the movement in the result even when it has no matching account. With an
    // inner join such a movement would look as if it were gone. The movement's own key goes to the
    // server function along with the account and the wanted number.
    q.SQL().SetText(QStringLiteral(
        "SELECT m.documento, c.numero_conta, "
        "korva_fin.cheque_com_numero(m.sequencial_conta_corrente, CAST(:documento AS varchar), "
        "m.sequencial_movimento_bancario) AS outro "
        "FROM korva_fin.movimento_bancario m "
        "LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente "
        "WHERE m.sequencial_movimento_bancario = CAST(:sequencial AS numeric)"));
    q.ParamByName(QStringLiteral("sequencial"))->SetAsInteger(sequencialMovimentoBancario);
    q.ParamByName(QStringLiteral("documento"))->SetAsString(documento);
    q.Open();
    // The WHERE is on the movement's key, so no row means that the movement does not exist; a
    // missing account alone does not lead here.
    if (q.IsEmpty())
        return std::nullopt;
    // The account number is trimmed here because it is only shown in messages. The document is
    // returned as stored, so the callers trim it before comparing. A null OUTRO means that no
    // other cheque has the number.
    return NumeroAtual{q.FieldByName(QStringLiteral("DOCUMENTO"))->AsString(),
                       q.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString().trimmed(),
                       !q.FieldByName(QStringLiteral("OUTRO"))->IsNull()};
}

}  // namespace

// Both refusals are thrown before the write, so a refused swap changes nothing. Only the number is
// replaced; the payee stays as it was, unlike in NumeraCheque.
void MovimentosBancarios::TrocaNumeroCheque(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                                            const QString& documentoLido, const QString& documento)
{
    const auto atual = LeNumeroAtual(banco_, sequencialMovimentoBancario, documento);
    // A movement that is gone is refused like one whose number changed, with an empty account in
    // the message. The comparison is on trimmed text: a cheque read as "1050" and now stored as
    // "1051" is refused, while "1050 " still matches.
    if (!atual || atual->documento.trimmed() != documentoLido.trimmed())
        throw ChequeJaNumerado(QStringLiteral("O cheque %1 da conta %2 já foi trocado por outro usuário. O cheque não foi "
                                              "trocado.")
                                   .arg(documentoLido.trimmed(), atual ? atual->conta : QString()));
    if (atual->outroComONumero)
        throw ChequeJaNumerado(QStringLiteral("O número de cheque %1 já existe na conta %2!").arg(documento.trimmed(), atual->conta));
    AlteraDocumento(transacao, sequencialMovimentoBancario, documento);
}

void MovimentosBancarios::NumeraCheque(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                                       const QString& documentoLido, const QString& documento, const QString& nominal)
{
    if (const auto atual = LeNumeroAtual(banco_, sequencialMovimentoBancario, documento)) {
        // Two unnumbered forms count as equal, so a cheque listed as "-" whose document is stored
        // empty can still be numbered. If it was listed as "-" and now holds "1050", neither test
        // passes and the numbering is refused.
        const bool comoListado = atual->documento.trimmed() == documentoLido.trimmed() ||
                                 (SemNumero(atual->documento) && SemNumero(documentoLido));
        if (!comoListado)
            throw ChequeJaNumerado(QStringLiteral("O cheque %1 da conta %2 já foi numerado por outro usuário. Nenhum "
                                                  "cheque foi numerado.")
                                       .arg(atual->documento.trimmed(), atual->conta));
        // This comes after the test for a change by another user, so when both apply the user is
        // told about that change and not about the duplicate.
        if (atual->outroComONumero)
            throw ChequeJaNumerado(
                QStringLiteral("O número de cheque %1 já existe na conta %2!").arg(documento.trimmed(), atual->conta));
    }
    // Number and payee go in one UPDATE, so a printed cheque cannot be left with its new number
    // and its old payee.
    ExecutaNoMovimento(banco_, transacao,
                       QStringLiteral("UPDATE korva_fin.movimento_bancario SET documento = :documento, nominal = :nominal\n"
                                      " WHERE sequencial_movimento_bancario = :sequencial"),
                       sequencialMovimentoBancario, [&](platform::db::Query& q) {
                           q.ParamByName(QStringLiteral("documento"))->SetAsString(documento);
                           q.ParamByName(QStringLiteral("nominal"))->SetAsString(nominal);
                       });
}

// Writes the number without checking it. TrocaNumeroCheque calls this after its own checks; any
// other caller must make sure beforehand that the number is free on the account.
void MovimentosBancarios::AlteraDocumento(platform::db::Transaction& transacao, qint64 sequencialMovimentoBancario,
                                          const QString& documento)
{
    ExecutaNoMovimento(banco_, transacao,
                       QStringLiteral("UPDATE korva_fin.movimento_bancario SET documento = :documento\n"
                                      " WHERE sequencial_movimento_bancario = :sequencial"),
                       sequencialMovimentoBancario, [&](platform::db::Query& q) {
                           q.ParamByName(QStringLiteral("documento"))->SetAsString(documento);
                       });
}

// Lists the columns an inserted receipt writes, including the charge, the reconciliation date and
// the reversal fields. The key, the version and the due date are not in the list.
void MovimentosBancarios::PreparaRecebimentoBanco(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.insercao = {QStringLiteral("SEQUENCIAL_COBRANCA"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                       QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("DATA"),
                       QStringLiteral("CODIGO_EMPENHO"), QStringLiteral("CODIGO_HISTORICO"),
                       QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("DOCUMENTO"),
                       QStringLiteral("COMPLEMENTO"), QStringLiteral("NOMINAL"), QStringLiteral("VALOR"),
                       QStringLiteral("DATA_CONCILIACAO"), QStringLiteral("ORIGEM"), QStringLiteral("USUARIO_ESTORNO"),
                       QStringLiteral("JUSTIFICATIVA_ESTORNO"), QStringLiteral("DATA_ESTORNO"),
                       QStringLiteral("CODIGO_EMPRESA")};
    perfil.exclui = false;
    Movimentos().Prepara(atualizacao, perfil);
}

// This list has the due date, which the other two profiles leave out, and it has no reconciliation
// or reversal fields.
void MovimentosBancarios::PreparaBaixaPagamento(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.insercao = {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("DATA"),
                       QStringLiteral("CODIGO_HISTORICO"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"),
                       QStringLiteral("COMPLEMENTO"), QStringLiteral("NOMINAL"), QStringLiteral("VALOR"),
                       QStringLiteral("ORIGEM"), QStringLiteral("DOCUMENTO"), QStringLiteral("CODIGO_EMPRESA"),
                       QStringLiteral("DATA_VENCIMENTO")};
    // Copied after the list is complete, so insert and modify write the same columns. A column
    // added to insercao below this line would be inserted but not modified.
    perfil.alteracao = perfil.insercao;
    perfil.exclui = false;
    Movimentos().Prepara(atualizacao, perfil);
}

// ORIGEM stays in the insert list although its value is fixed: the list names the column and the
// expression supplies what is written. The inner quotes belong to the SQL, which makes R a text
// literal and not a column name.
void MovimentosBancarios::PreparaDevolucaoCredito(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    perfil.insercao = {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QStringLiteral("CODIGO_HISTORICO"),
                       QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("CODIGO_EMPENHO"),
                       QStringLiteral("DOCUMENTO"), QStringLiteral("DATA"), QStringLiteral("VALOR"),
                       QStringLiteral("ORIGEM"), QStringLiteral("NOMINAL")};
    // A return movement is always of origin 'R'.
    perfil.expressoes = {{QStringLiteral("ORIGEM"), QStringLiteral("'R'")}};
    perfil.exclui = false;
    Movimentos().Prepara(atualizacao, perfil);
}

}  // namespace korva::registros
