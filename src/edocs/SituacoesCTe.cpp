/*
 * Moves a CT-e between its situations on the database and runs the cancel procedures of CT-e and
 * NF-e. A send goes from D to P and from there to A, to G or back to D; a cancellation goes from A
 * to P and ends in C. The two moves into P that start an operation check the current situation in
 * the update itself, while most of the later writers go by id alone and rely on that first step.
 * Statements run through Roda inside a transaction, either Grava's or one the method opens itself.
 */
#include "src/edocs/SituacoesCTe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/ModoReplicacao.h"
#include "src/foundation/data/RotinasBanco.h"

#include <utility>
#include <vector>

namespace korva::edoc {

namespace {

using Parametros = std::vector<std::pair<QString, QVariant>>;

// Runs inside whatever transaction the caller has open and commits nothing, which lets a method
// put several statements in one transaction. It also serves for the SELECT and CALL of database
// procedures, whose result is not read. Each name in Params must exist as a parameter in Sql.
void Roda(platform::db::Database& Banco, const QString& Sql, const Parametros& Params)
{
    platform::db::Query q(&Banco);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Params)
        q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
}

// One statement committed on its own; a failure raises Prefixo + the text.
void Grava(platform::db::Database& Banco, const QString& Sql, const Parametros& Params, const QString& Prefixo)
{
    // The transaction is opened inside the try so that a failure to begin or to commit gets the
    // same prefix as a failure of the statement.
    try {
        platform::db::Transaction transacao(Banco);
        Roda(Banco, Sql, Params);
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(Prefixo + TextoDoErro(erro));
    }
}

// Sql must name its parameter id and its result column valor. A missing row gives an empty text,
// which JustificativaOuPadrao takes as nothing stored.
QString Texto(platform::db::Database& Banco, const QString& Sql, const QVariant& Id)
{
    platform::db::Query q(&Banco);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("id"))->SetValue(Id);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("valor"))->AsString();
}

// A given text made only of spaces counts as absent, but one that is accepted is returned as
// typed, without trimming. With Dada "  " and Guardada "Pedido duplicado" the result is "Pedido
// duplicado"; with both empty it is the fixed text.
QString JustificativaOuPadrao(const QString& Dada, const QString& Guardada)
{
    if (!Dada.trimmed().isEmpty())
        return Dada;
    return Guardada.isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : Guardada;
}

}  // namespace

// Values below 1 count as not set. Stored 12 and selected 57 give 57 when the flag is true and 12
// when it is false; 0 and 0 give a null whatever the flag says, and the procedure then receives
// NULL instead of a zero id.
QVariant ValorCancelamentoNFe(qint64 Guardado, qint64 Selecionado, bool VariosDocumentosComLeitor)
{
    if (Guardado < 1 && Selecionado < 1)
        return QVariant();
    return VariosDocumentosComLeitor ? Selecionado : Guardado;
}

// Only the first two delimiters split the text, so the message may contain the delimiter itself:
// "123|135|Evento|ok" gives protocol "123", status "135" and message "Evento|ok". A reply without
// a delimiter goes whole into the protocol and leaves the status empty, which
// validaRetornoCancelamentoCTe does not accept.
RetornoCancelamento LeRetornoCancelamento(const QString& Retorno, const QString& Delimitador)
{
    RetornoCancelamento r;
    // An empty delimiter would be found at position 0 and split off an empty protocol, so it is
    // handled as not found.
    const qsizetype a = Delimitador.isEmpty() ? -1 : Retorno.indexOf(Delimitador);
    if (a < 0) {
        r.protocolo = Retorno;
        return r;
    }
    r.protocolo = Retorno.left(a);
    const qsizetype b = Retorno.indexOf(Delimitador, a + Delimitador.size());
    if (b < 0) {
        r.status = Retorno.mid(a + Delimitador.size());
        return r;
    }
    // The length leaves out the first delimiter. In "123|135|ok" a is 3 and b is 7, so the status
    // starts at 4 and has 7 - 3 - 1 = 3 characters.
    r.status = Retorno.mid(a + Delimitador.size(), b - a - Delimitador.size());
    r.mensagem = Retorno.mid(b + Delimitador.size());
    return r;
}

// Writes P without looking at the current situation. In a send, iniciarEnvioCTe has already made
// the checked move from D, and this call adds the user who transmits.
void SituacoesCTe::setarSituacaoCTeProcessamento(double IdCte)
{
    Grava(banco_,
          QStringLiteral("UPDATE korva_fis.cte SET situacao = 'P', usuario_transmissao = trim(current_user) "
                         "WHERE id_cte = :id_cte"),
          {{QStringLiteral("id_cte"), IdCte}}, QStringLiteral("Problemas ao setar a CTe em processamento\r"));
}

namespace {

// One update of the CT-e that re-checks its situation under the row's lock;
// the rows it changed (0: the CT-e was no longer in the situation).
int MudaSituacaoTravada(platform::db::Database& Banco, qint64 IdCte, const char* De, bool MarcaUsuario,
                        const QString& Prefixo)
{
    // The check and the change are one statement, so two clerks cannot both win. Under
    // PostgreSQL's default isolation the second update waits for the first to commit, tests the
    // situation again, finds P and changes 0 rows. A separate SELECT before the update would let
    // both pass.
    try {
        platform::db::Transaction transacao(Banco);
        platform::db::Query q(&Banco);
        q.SQL() << (MarcaUsuario ? QStringLiteral("UPDATE korva_fis.cte SET situacao = 'P', usuario_transmissao = "
                                                  "trim(current_user) WHERE id_cte = :id_cte AND situacao = :de")
                                 : QStringLiteral("UPDATE korva_fis.cte SET situacao = 'P' "
                                                  "WHERE id_cte = :id_cte AND situacao = :de"));
        q.ParamByName(QStringLiteral("id_cte"))->SetValue(IdCte);
        q.ParamByName(QStringLiteral("de"))->SetAsString(QString::fromLatin1(De));
        q.ExecSQL();
        const int linhas = q.RowsAffected();
        transacao.Commit();
        return linhas;
    } catch (const std::exception& erro) {
        throw platform::Exception(Prefixo + TextoDoErro(erro));
    }
}

}  // namespace

void SituacoesCTe::iniciarEnvioCTe(qint64 IdCte, const QString& Numero)
{
    // The sender is recorded once the text is made (setarSituacaoCTeProcessamento):
    // a CT-e given back to typing keeps what it had.
    if (MudaSituacaoTravada(banco_, IdCte, "D", false, QStringLiteral("Problemas ao setar a CTe em processamento\r")) == 0)
        throw platform::Exception(
            QStringLiteral("Atenção! O CTe %1 não está mais em digitação: outro usuário já o enviou.").arg(Numero));
}

// Unlike the send, the user is recorded in the same update that takes the CT-e. A database failure
// raises, so false means only that no row was in A.
bool SituacoesCTe::iniciarCancelamentoCTe(qint64 IdCte)
{
    return MudaSituacaoTravada(banco_, IdCte, "A", true, QStringLiteral("Problemas ao setar a CTe em processamento\r")) > 0;
}

// The condition on P keeps this from pulling back to D a CT-e that has meanwhile reached another
// situation. No row changed is not reported.
void SituacoesCTe::devolverEnvioCTe(qint64 IdCte)
{
    try {
        platform::db::Transaction transacao(banco_);
        Roda(banco_, QStringLiteral("UPDATE korva_fis.cte SET situacao = 'D' WHERE id_cte = :id_cte AND situacao = 'P'"),
             {{QStringLiteral("id_cte"), IdCte}});
        transacao.Commit();
    } catch (const std::exception&) {
        // The CT-e then waits in P for Resolve, which finds nothing and types it again.
    }
}

// Has no condition on the current situation, unlike devolverEnvioCTe, and also resets the emission
// form, so the caller must already know that the CT-e may be typed again.
void SituacoesCTe::setarSituacaoCTeDigitacao(double IdCte)
{
    Grava(banco_, QStringLiteral("UPDATE korva_fis.cte SET situacao = 'D', forma_emissao = 1 WHERE id_cte = :id_cte"),
          {{QStringLiteral("id_cte"), IdCte}}, QStringLiteral("Problemas ao setar a CTe em digitação\r"));
}

// A result in any other situation is ignored silently, so the caller may pass every answer here.
// The row is found by id_documento, which must therefore be filled in the result.
void SituacoesCTe::setarSituacaoCTeAutorizada(const TRetornoManager& Retorno)
{
    if (Retorno.situacao != u"A")
        return;
    // nullif turns an empty date into NULL, so the authorisation is still recorded when the answer
    // brings no date. The mask reads the day before the month.
    Grava(banco_,
          QStringLiteral("UPDATE korva_fis.cte SET situacao = 'A', "
                         "data_autorizacao = to_timestamp(nullif(:data_autorizacao, ''), 'DD/MM/YYYY HH24:MI:SS'), "
                         "numero_protocolo = :numero_protocolo WHERE id_cte = :id_cte"),
          {{QStringLiteral("data_autorizacao"), Retorno.dataAutorizacao},
           {QStringLiteral("numero_protocolo"), Retorno.protocolo},
           {QStringLiteral("id_cte"), Retorno.id_documento}},
          QStringLiteral("Problemas ao setar a CTe para Autorizada\r"));
}

// Two transactions follow one another, both inside the replication mode. G is committed before the
// procedure starts, so an error in the procedure does not undo the situation.
void SituacoesCTe::setarSituacaoCTeDenegado(double IdCte)
{
    try {
        EmModoReplicacao(banco_, [&] {
            platform::db::Transaction transacao(banco_);
            Roda(banco_, QStringLiteral("UPDATE korva_fis.cte SET situacao = 'G' WHERE id_cte = :id_cte"),
                 {{QStringLiteral("id_cte"), IdCte}});
            transacao.Commit();
            platform::db::Transaction cancela(banco_);
            Roda(banco_, QStringLiteral("SELECT pkg_cte.cancelar_cte(:id_cte, korva.agora(), 'G')"),
                 {{QStringLiteral("id_cte"), IdCte}});
            cancela.Commit();
        });
    } catch (const std::exception& erro) {
        throw platform::Exception(TextoDoErro(erro));
    }
}

// The description is copied into the record before the write, so it stays there even if the update
// raises. Neither CASE has an ELSE: any form other than 5 sets the contingency date and reason to
// NULL, which clears what an earlier FS-DA left. With form 5 the date is the database's clock, not
// the workstation's.
void SituacoesCTe::setarFormaEmissaoCTe(TCTe& CTe, const TFormaEmissao& Forma, const QString& Motivo)
{
    CTe.descricaoFormaEmissao = Forma.descricao;
    const bool fsda = Forma.codigo == 5;
    Grava(banco_,
          QStringLiteral("UPDATE korva_fis.cte SET forma_emissao = :forma, "
                         "contingencia_data = CASE WHEN :fsda THEN korva.agora() END, "
                         "contingencia_justificativa = CASE WHEN :fsda THEN CAST(:motivo AS varchar) END "
                         "WHERE id_cte = :id_cte"),
          {{QStringLiteral("forma"), int(Forma.codigo)},
           {QStringLiteral("fsda"), fsda},
           {QStringLiteral("motivo"), Motivo},
           {QStringLiteral("id_cte"), CTe.id_cte}},
          QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "));
}

// The text stored here is the one RetornaDadosAverbacao later reads from arquivo_cte to send to
// the insurer.
void SituacoesCTe::gravarArquivoCTe(double IdCte, const QString& Xml)
{
    Grava(banco_, QStringLiteral("UPDATE korva_fis.cte SET arquivo_cte = :xml WHERE id_cte = :id_cte"),
          {{QStringLiteral("xml"), Xml}, {QStringLiteral("id_cte"), IdCte}},
          QStringLiteral("Problemas ao setar o XML no CTe!\r"));
}

// Only the update runs under the replication mode; the procedure runs after that mode's block has
// ended and in a transaction of its own. If the procedure fails, the C, the XML and the date are
// already committed, and the error is still raised. The XML saved here is what the insurance
// service receives when the operation is a cancellation.
void SituacoesCTe::gravarCancelamentoCTe(double IdCte, const QString& Xml, const QString& DataCancelamento,
                                         const QString& Tipo)
{
    try {
        EmModoReplicacao(banco_, [&] {
            platform::db::Transaction transacao(banco_);
            Roda(banco_,
                 QStringLiteral("UPDATE korva_fis.cte SET situacao = 'C', xml_cancelamento = :xml, "
                                "data_cancelamento = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS') "
                                "WHERE id_cte = :id_cte"),
                 {{QStringLiteral("xml"), Xml}, {QStringLiteral("data"), DataCancelamento},
                  {QStringLiteral("id_cte"), IdCte}});
            transacao.Commit();
        });
        if (Tipo == u"R") {
            platform::db::Transaction cancela(banco_);
            Roda(banco_, QStringLiteral("SELECT pkg_cte.cancelar_cte(:id_cte, korva.agora(), 'C')"),
                 {{QStringLiteral("id_cte"), IdCte}});
            cancela.Commit();
        }
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a CTe Cancelado\r") + TextoDoErro(erro));
    }
}

// The status is tested before the transaction is opened, so a refused cancellation leaves the row
// as it was. A reply "123|135|ok" stores protocol "123" and sets C, while "123|999|Recusado"
// raises "Recusado". The split reply is returned so that the caller can use its message.
RetornoCancelamento SituacoesCTe::validaRetornoCancelamentoCTe(const QString& Retorno, double IdCte,
                                                               const QString& Justificativa,
                                                               const QString& Delimitador)
{
    const RetornoCancelamento r = LeRetornoCancelamento(Retorno, Delimitador);
    if (r.status != u"101" && r.status != u"135")
        throw platform::Exception(r.mensagem);
    platform::db::Transaction transacao(banco_);
    Roda(banco_,
         QStringLiteral("UPDATE korva_fis.cte SET numero_protocolo_cancelamento = :protocolo, "
                        "justificativa_cancelamento = :justificativa, usuario_cancelamento = trim(current_user), "
                        "situacao = 'C' WHERE id_cte = :id_cte"),
         {{QStringLiteral("protocolo"), r.protocolo}, {QStringLiteral("justificativa"), Justificativa},
          {QStringLiteral("id_cte"), IdCte}});
    transacao.Commit();
    return r;
}

// Returning early spares the query when a usable text was given. The stored text is read only as a
// fallback.
QString SituacoesCTe::justificativaCancelamentoCTe(double IdCte, const QString& Justificativa)
{
    if (!Justificativa.trimmed().isEmpty())
        return Justificativa;
    return JustificativaOuPadrao(
        Justificativa,
        Texto(banco_, QStringLiteral("SELECT justificativa_cancelamento AS valor FROM korva_fis.cte WHERE id_cte = :id"), IdCte));
}

// Follows the same order as the CT-e version, but reads the stored text from the invoice table.
QString SituacoesCTe::justificativaCancelamentoNFe(qint64 IdNota, const QString& Justificativa)
{
    if (!Justificativa.trimmed().isEmpty())
        return Justificativa;
    return JustificativaOuPadrao(
        Justificativa, Texto(banco_,
                             QStringLiteral("SELECT justificativa_cancelamento AS valor FROM korva_nfe.nota_fiscal "
                                            "WHERE id_nota_fiscal = :id"),
                             IdNota));
}

// The user is set in the same transaction as the cancel, so both go through one commit. Data
// travels as text and the database converts it, so it must be in a form PostgreSQL reads as a
// timestamp; an empty text fails the conversion and raises.
void SituacoesCTe::cancelarCTeBanco(double IdCte, const QString& Data)
{
    try {
        platform::db::Transaction transacao(banco_);
        Roda(banco_, QStringLiteral("CALL pkg_korva.set_usuario(CAST(current_user AS varchar))"), {});
        Roda(banco_,
             QStringLiteral("SELECT pkg_cte.cancelar_cte(:id_cte, CAST(CAST(:data AS varchar) AS timestamp), 'C')"),
             {{QStringLiteral("id_cte"), IdCte}, {QStringLiteral("data"), Data}});
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(TextoDoErro(erro));
    }
}

void SituacoesCTe::cancelarNFeBanco(qint64 IdNota, const QDateTime& Data, const DadosCancelamentoNFe& Dados)
{
    // Settled before the transaction opens and outside the try, so an error while reading the
    // stored text reaches the caller as it is, without passing through RetornaMensagemPkg.
    const QString justificativa = justificativaCancelamentoNFe(IdNota, Dados.justificativa);
    try {
        platform::db::Transaction transacao(banco_);
        Roda(banco_, QStringLiteral("CALL pkg_korva.set_usuario(CAST(current_user AS varchar))"), {});
        // The casts fix the argument types even when ValorCancelamentoNFe gives a null, which has
        // no type of its own. The reception and the destination order are chosen separately but
        // with the same flag, so when it is set both come from the selected invoice.
        Roda(banco_,
             QStringLiteral("SELECT pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, "
                            "CAST(:justificativa AS varchar), CAST(:data_cancelamento AS timestamp), "
                            "CAST(:motivo_cancelamento AS varchar), CAST(:id_recepcao_fisica AS numeric), "
                            "CAST(:sequencia_pedido_destino AS numeric))"),
             {{QStringLiteral("id_nota_fiscal"), IdNota},
              {QStringLiteral("reimprime_nota"), Dados.reimprime},
              {QStringLiteral("justificativa"), justificativa},
              {QStringLiteral("data_cancelamento"), Data},
              {QStringLiteral("motivo_cancelamento"), Dados.motivo},
              {QStringLiteral("id_recepcao_fisica"),
               ValorCancelamentoNFe(Dados.id_recepcao_produto, Dados.id_recepcao_produto_selecionada,
                                    Dados.variosDocumentosComLeitor)},
              {QStringLiteral("sequencia_pedido_destino"),
               ValorCancelamentoNFe(Dados.sequencial_pedido_destino, Dados.sequencial_pedido_destino_selecionado,
                                    Dados.variosDocumentosComLeitor)}});
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(korva::RetornaMensagemPkg(TextoDoErro(erro)));
    }
}

// One title with a received value above zero is enough, so the search stops at the first. A CT-e
// without titles gives false.
bool SituacoesCTe::cteComTituloRecebido(double IdCte)
{
    platform::db::Query q(&banco_);
    q.SQL() << QStringLiteral(
        "SELECT 1 FROM korva_fis.cte_titulo_receber c WHERE c.id_cte = :id_cte "
        "AND pkg_titulo_receber.valor_recebido_todos(c.sequencial_titulo_receber) > 0 LIMIT 1");
    q.ParamByName(QStringLiteral("id_cte"))->SetValue(IdCte);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace korva::edoc
